// SPDX-License-Identifier: MIT
// What the programs that report on many images share: their options, and
// writing the report so that its status tells whether it was written.
#ifndef SIGFLIP_REPORT_H_
#define SIGFLIP_REPORT_H_

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "platform.h"
#include "scan.h"

// What parse_report_options found the command line to ask for.
constexpr int OPTIONS_RUN = 0;      // report on the images
constexpr int OPTIONS_HELP = 1;     // --help or -h
constexpr int OPTIONS_VERSION = 2;  // --version
constexpr int OPTIONS_WRONG = 3;    // an unknown option, or no image

// The status of a report that could not be written.
constexpr int REPORT_NOT_WRITTEN = 1;

struct ReportOptions {
  bool json;                  // --json: one JSON object per line
  std::vector<char*> images;  // the other arguments, in their order
  const char* unknown;        // the first unknown option, or null
  const char* needs_value;    // an option given without its value, or null
  const char* repeated;       // an option with a value given again, or null
  const char* output;         // --output FILE, or null
  bool extract;               // --extract
  bool dry_run;               // --dry-run or -n
};

// The options a program takes besides --json, --help, -h and --version.
constexpr unsigned OPTION_OUTPUT = 1;   // --output FILE (or --output=FILE)
constexpr unsigned OPTION_EXTRACT = 2;  // --extract
constexpr unsigned OPTION_DRY_RUN = 4;  // --dry-run or -n

// Reads the options --json, --help, -h and --version wherever they stand
// before "--"; every other argument is an image, "-" included, and so is
// each one after "--". The first of --help, -h, --version or an unknown
// option, or of an option that takes a value given a second time (which
// value was meant cannot be told), decides; otherwise it is OPTIONS_RUN when
// there is an image.
// `extra` says which of the OPTION_ ones are taken too.
int parse_report_options(int argc, char* argv[], ReportOptions* options,
                         unsigned extra = 0);

// Tells a wrong command line: "PROGRAM: unknown option 'X'" first when an
// option was unknown ("PROGRAM: option 'X' needs a value" when one was given
// without its value, "PROGRAM: option 'X' may be given only once" when one
// was given again), then the usage line, on `err`.
void report_usage(std::FILE* err, const char* program,
                  const ReportOptions& options, const char* usage);

// A report in the making: its lines go to `out`, and the one message about
// it to `err`, under the program's name.
struct Report {
  std::FILE* out;
  std::FILE* err;
  const char* program;  // "sigflip-info"
  bool terminal;        // `out` is a terminal: names are shown as it may
  int error;            // the errno of the first write that failed, or 0
  bool reader_gone;     // that write failed as the pipe's reader had gone
};

// Starts a report. Standard output that was closed when the process
// started is no place for one: then the message is written at once and -1
// returned (end_report then gives REPORT_NOT_WRITTEN).
int start_report(Report* report, std::FILE* out, std::FILE* err,
                 const char* program);

// A file name as a report's line shows it: terminal_name on a terminal,
// line_name elsewhere, and an empty one as '' so that the line still names
// something.
std::string shown_name(bool terminal, const char* name);
std::string report_name(const Report& report, const char* name);

// What a program that reads many images says on a terminal once it has
// waited a second for an image's lock: "PROGRAM: waiting for another
// program to release NAME". `lock_wait` gives the LockWait for one image,
// or null where standard error is no terminal.
struct WaitNotice {
  std::FILE* err;
  const char* program;
  const char* path;
};
const LockWait* lock_wait(WaitNotice* notice, LockWait* wait);

// Writes one line and its line end. Returns 0, or -1 once any write has
// failed: nothing more is written, and the caller stops.
int write_report_line(Report* report, const std::string& line);

// Hands what is written so far on at once, for a report whose every line
// stands for a change made: a reader that has gone is then known before the
// next image is touched. Returns 0, or -1 once any write has failed.
int flush_report(Report* report);

// The system's words for the call that just failed (errno), or
// `otherwise` where it gave none (a file that shrank, a write that stopped
// short).
std::string system_reason(const char* otherwise);

// An offset as a report's lines show it, in hex: 0x8a00.
std::string hex_offset(Offset offset);

// What a run over many images shows on standard error when that is a
// terminal, more than one image is met and the lines are not --json, so
// that a script reads the same lines: while the run goes on, after
// PROGRESS_AFTER, which image it is on and how far through its read, redrawn
// at most every PROGRESS_EVERY; at the end, one line counting each outcome,
// "560 ROMs: 12 patched, 3 already, 540 without DLDI, 5 errors".
constexpr std::chrono::milliseconds PROGRESS_AFTER{500};
constexpr std::chrono::milliseconds PROGRESS_EVERY{250};

// The outcomes counted, in the order the count names them: what the run
// did (for sigflip-info: enabled), what it found already so (disabled), an
// image without either signature, an error.
constexpr int OUTCOME_CHANGED = 0;
constexpr int OUTCOME_ALREADY = 1;
constexpr int OUTCOME_NEITHER = 2;
constexpr int OUTCOME_ERROR = 3;
constexpr int OUTCOMES = 4;

struct Progress {
  bool on;
  std::FILE* err;
  const char* program;
  const char* const* words;  // OUTCOMES of them, the last one counted
                             // gets an "s" when not 1
  std::size_t items;         // images and unread folders, all told
  std::size_t at;            // the item begun last, from 1
  std::string name;          // its name as a terminal shows it
  Offset done;               // how much of its read is done, of `size`
  Offset size;
  std::size_t counts[OUTCOMES];
  std::size_t images;
  std::size_t unread_folders;
  std::chrono::steady_clock::time_point started;
  std::chrono::steady_clock::time_point drawn;
  std::size_t shown;  // the columns the drawn line takes, 0 for none
};

// Starts the progress of a run over `items`, on the report's standard error;
// `words` names the outcomes.
void start_progress(Progress* progress, const Report& report, bool json,
                    std::size_t items, const char* const* words);

// Item number `at` (from 1), the image at `path`, is begun.
void progress_image(Progress* progress, std::size_t at, const char* path);

// What came of the image begun last; or (progress_unread_folder) that the
// item was a folder that could not be read.
void progress_outcome(Progress* progress, int outcome);
void progress_unread_folder(Progress* progress);

// Takes the progress line away, and writes the count when it is due.
void end_progress(Progress* progress);

// The count's line for those outcomes (no line end), as end_progress
// writes it.
std::string count_line(const Progress& progress);

// Ends the report: writes out what is buffered. Returns `status` when all
// of it was written, and also when the reader of a pipe has gone (a reader
// such as `head` that has all it wants): that stops the report quietly.
// Any other failure is told on `err` as "PROGRAM: cannot write the report:
// REASON", in the system's words, and gives REPORT_NOT_WRITTEN.
int end_report(Report* report, int status);

// The whole output of --help or --version: `text`, or "PROGRAM VERSION", as
// a report of its own. Return 0, or REPORT_NOT_WRITTEN.
int report_text(std::FILE* out, std::FILE* err, const char* program,
                const char* text);
int report_version(std::FILE* out, std::FILE* err, const char* program);

#endif  // SIGFLIP_REPORT_H_
