// SPDX-License-Identifier: MIT
// What the report programs (sigflip-info, sigflip-set) share: their command
// line, how a name and an offset are shown, and writing a report to a
// stream that may fail or whose reader may go.
#ifndef SIGFLIP_REPORT_H_
#define SIGFLIP_REPORT_H_

#include <cstdio>
#include <string>
#include <vector>

#include "scan.h"

// What a report program's command line asks for.
enum ReportAsk { REPORT_RUN, REPORT_HELP, REPORT_VERSION, REPORT_USAGE };

struct ReportCommand {
  ReportAsk ask;
  bool json;                 // --json
  std::vector<char*> words;  // the other arguments, in order
};

// Reads the options (--json, --help or -h, --version) wherever they stand
// before "--"; every later argument, and every one that is not an option,
// is a word. The first of --help, --version or an unknown option decides.
ReportCommand read_report_command(int argc, char* argv[]);

// A path as a report line shows it: on a terminal or not.
std::string report_name(const char* path, bool terminal);

// An offset as the lines show it: 0x8a00.
std::string hex_offset(Offset offset);

// Writes one line of a report (its line end added) and hands it on at once,
// so that a reader that has gone is known before the next image. Returns 0,
// or -1 with errno set.
int write_report_line(std::FILE* out, const std::string& line);

// After a report could not be written: says so on `err` as "PROGRAM: cannot
// write the report: REASON", unless its reader has simply gone (a broken
// pipe, as `... | head` makes), which ends a report quietly.
void report_not_written(std::FILE* err, const char* program);

// Text that is this program's own words to a stream; returns 0, or -1.
int write_words(std::FILE* out, const char* text);

#endif  // SIGFLIP_REPORT_H_
