// SPDX-License-Identifier: MIT
#include "report.h"

#include <cerrno>
#include <cstring>

#include "names.h"
#include "platform.h"
#include "search.h"

#ifndef SIGFLIP_VERSION
#error "SIGFLIP_VERSION comes from project() in CMakeLists.txt"
#endif

namespace {

// Keeps why the write that just failed did.
void failed(Report* report) {
  // The error must not be 0, because the other report functions read 0 as no failure yet. EIO
  // stands in when the failed call left errno unset.
  const int error = errno != 0 ? errno : EIO;
  report->reader_gone = reader_has_gone(error);
  report->error = error;
}

}  // namespace

int parse_report_options(int argc, char* argv[], ReportOptions* options,
                         unsigned extra) {
  options->json = false;
  options->images.clear();
  options->unknown = nullptr;
  options->needs_value = nullptr;
  options->repeated = nullptr;
  options->output = nullptr;
  options->extract = false;
  options->dry_run = false;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    char* arg = argv[i];
    if (options_end || arg[0] != '-' || arg[1] == 0) {
      options->images.push_back(arg);
    } else if (std::strcmp(arg, "--") == 0) {
      options_end = true;
    } else if (std::strcmp(arg, "--json") == 0) {
      options->json = true;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      return OPTIONS_HELP;
    } else if (std::strcmp(arg, "--version") == 0) {
      return OPTIONS_VERSION;
    } else if ((extra & OPTION_EXTRACT) != 0 &&
               std::strcmp(arg, "--extract") == 0) {
      options->extract = true;
    } else if ((extra & OPTION_DRY_RUN) != 0 &&
               (std::strcmp(arg, "--dry-run") == 0 ||
                std::strcmp(arg, "-n") == 0)) {
      options->dry_run = true;
    } else if ((extra & OPTION_OUTPUT) != 0 &&
               (std::strncmp(arg, "--output=", 9) == 0 ||
                std::strcmp(arg, "--output") == 0)) {
      if (options->output != nullptr) {
        options->repeated = "--output";
        return OPTIONS_WRONG;
      }
      if (arg[8] == '=') {
        options->output = arg + 9;
      } else if (i + 1 >= argc) {
        options->needs_value = arg;
        return OPTIONS_WRONG;
      } else {
        options->output = argv[++i];
      }
    } else {
      options->unknown = arg;
      return OPTIONS_WRONG;
    }
  }
  return options->images.empty() ? OPTIONS_WRONG : OPTIONS_RUN;
}

int start_report(Report* report, std::FILE* out, std::FILE* err,
                 const char* program) {
  report->out = out;
  report->err = err;
  report->program = program;
  report->terminal = is_terminal(out);
  report->error = 0;
  report->reader_gone = false;
  // prepare_process put the null device there, which would take every
  // line and say that all went well.
  if (was_closed_at_start(out)) {
    // With error set, write_report_line and flush_report refuse at once. reader_gone stays false,
    // so end_report still tells of the failure.
    report->error = EBADF;
    return -1;
  }
  return 0;
}

void report_usage(std::FILE* err, const char* program,
                  const ReportOptions& options, const char* usage) {
  if (options.unknown != nullptr) {
    const std::string text = std::string(program) + ": unknown option '" +
                             shown_name(is_terminal(err), options.unknown) +
                             "'\n";
    write_text(err, text.c_str());
  } else if (options.needs_value != nullptr) {
    const std::string text = std::string(program) + ": option '" +
                             options.needs_value + "' needs a value\n";
    write_text(err, text.c_str());
  } else if (options.repeated != nullptr) {
    const std::string text = std::string(program) + ": option '" +
                             options.repeated + "' may be given only once\n";
    write_text(err, text.c_str());
  }
  write_text(err, usage);
  std::fflush(err);
}

std::string shown_name(bool terminal, const char* name) {
  if (name[0] == 0) return "''";
  return terminal ? terminal_name(name) : line_name(name);
}

std::string report_name(const Report& report, const char* name) {
  return shown_name(report.terminal, name);
}

namespace {

// The progress that this process shows, if any: its line is taken away
// before anything else is written to the terminal.
Progress* showing = nullptr;

void erase_progress() {
  if (showing == nullptr || showing->shown == 0) return;
  const std::string text = "\r" + std::string(showing->shown, ' ') + "\r";
  write_text(showing->err, text.c_str());
  std::fflush(showing->err);
  showing->shown = 0;
}

void say_waiting(void* context) {
  const auto* notice = static_cast<const WaitNotice*>(context);
  erase_progress();
  const std::string text = std::string(notice->program) +
                           ": waiting for another program to release " +
                           shown_name(true, notice->path) + "\n";
  write_text(notice->err, text.c_str());
  std::fflush(notice->err);
}

}  // namespace

// The wait keeps a pointer to the notice, so both must stay alive, and path current, for as long
// as the wait may be used.
const LockWait* lock_wait(WaitNotice* notice, LockWait* wait) {
  if (!is_terminal(notice->err)) return nullptr;
  wait->say = say_waiting;
  wait->context = notice;
  return wait;
}

int write_report_line(Report* report, const std::string& line) {
  if (report->error != 0) return -1;
  if (report->terminal) erase_progress();
  errno = 0;
  if (write_text(report->out, (line + "\n").c_str()) != 0) {
    failed(report);
    return -1;
  }
  return 0;
}

int flush_report(Report* report) {
  if (report->error != 0) return -1;
  errno = 0;
  if (std::fflush(report->out) != 0) {
    failed(report);
    return -1;
  }
  return 0;
}

std::string system_reason(const char* otherwise) {
  // Call this before anything else can change errno. `otherwise` is reached only if errno was
  // cleared before the failing call.
  return errno != 0 ? std::strerror(errno) : otherwise;
}

std::string hex_offset(Offset offset) {
  // A 64-bit value needs at most 16 digits, so with "0x" and the terminator 19 bytes are used.
  // Offset 35328 gives "0x8a00".
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx",
                static_cast<unsigned long long>(offset));
  return text;
}

int end_report(Report* report, int status) {
  // Buffered output may fail only now. After an earlier failure the flush is skipped, which keeps
  // the first error as the one told.
  if (report->error == 0) {
    errno = 0;
    if (std::fflush(report->out) != 0) failed(report);
  }
  if (report->error == 0 || report->reader_gone) return status;
  const std::string text =
      std::string(report->program) +
      ": cannot write the report: " + std::strerror(report->error) + "\n";
  write_text(report->err, text.c_str());
  std::fflush(report->err);
  return REPORT_NOT_WRITTEN;
}

int report_text(std::FILE* out, std::FILE* err, const char* program,
                const char* text) {
  Report report;
  errno = 0;
  // When the start fails nothing is written, and end_report below turns the error already stored
  // into the message and status.
  if (start_report(&report, out, err, program) == 0 &&
      write_text(out, text) != 0) {
    failed(&report);
  }
  return end_report(&report, 0);
}

int report_version(std::FILE* out, std::FILE* err, const char* program) {
  const std::string text = std::string(program) + " " SIGFLIP_VERSION "\n";
  return report_text(out, err, program, text.c_str());
}

namespace {

// The columns a terminal gives the character that begins at `text[at]`
// (UTF-8): two for the wide ones of East Asian scripts (Japanese names are
// common on a card), none for a byte inside a character, else one. A line
// wider than counted would wrap, and "\r" would then not take it back.
std::size_t columns_at(const std::string& text, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  const unsigned lead = byte(at);
  if ((lead & 0xC0) == 0x80) return 0;
  unsigned point = 0;
  if ((lead & 0xF0) == 0xE0) {
    point = (lead & 0x0F) << 12 | (byte(at + 1) & 0x3F) << 6 |
            (byte(at + 2) & 0x3F);
  } else if ((lead & 0xF8) == 0xF0) {
    point = (lead & 0x07) << 18 | (byte(at + 1) & 0x3F) << 12 |
            (byte(at + 2) & 0x3F) << 6 | (byte(at + 3) & 0x3F);
  } else {
    return 1;
  }
  const bool wide = (point >= 0x1100 && point <= 0x115F) ||
                    (point >= 0x2E80 && point <= 0xA4CF && point != 0x303F) ||
                    (point >= 0xAC00 && point <= 0xD7A3) ||
                    (point >= 0xF900 && point <= 0xFAFF) ||
                    (point >= 0xFE30 && point <= 0xFE4F) ||
                    (point >= 0xFF00 && point <= 0xFF60) ||
                    (point >= 0xFFE0 && point <= 0xFFE6) ||
                    (point >= 0x1F300 && point <= 0x1F64F) ||
                    (point >= 0x1F900 && point <= 0x1F9FF) ||
                    (point >= 0x20000 && point <= 0x3FFFD);
  return wide ? 2 : 1;
}

// Columns of UTF-8 text on a terminal.
std::size_t columns(const std::string& text) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < text.size(); ++at) n += columns_at(text, at);
  return n;
}

// The end of `text` that takes at most `keep` columns, after "...", when it
// is wider.
std::string tail(const std::string& text, std::size_t keep) {
  if (columns(text) <= keep) return text;
  std::size_t drop = columns(text) - keep + 3;
  std::size_t at = 0;
  while (at < text.size() && drop > 0) {
    const std::size_t width = columns_at(text, at);
    drop = width >= drop ? 0 : drop - width;
    ++at;
    while (at < text.size() && columns_at(text, at) == 0) ++at;
  }
  return "..." + text.substr(at);
}

// A line a terminal of 80 columns shows whole, so that "\r" takes it back;
// one narrower gets a line one column narrower than it.
constexpr std::size_t PROGRESS_COLUMNS = 79;

void draw(Progress* progress, bool at_start) {
  if (!progress->on || holding_signals()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - progress->started < PROGRESS_AFTER) return;
  if (progress->shown > 0 && now - progress->drawn < PROGRESS_EVERY) return;
  std::string text = std::string(progress->program) + ": " +
                     std::to_string(progress->at) + "/" +
                     std::to_string(progress->items);
  if (!at_start && progress->size > 0) {
    text += " " + std::to_string(progress->done * 100 / progress->size) + "%";
  }
  text += " ";
  const int terminal = terminal_columns(progress->err);
  const std::size_t limit =
      terminal > 0 && static_cast<std::size_t>(terminal) <= PROGRESS_COLUMNS
          ? static_cast<std::size_t>(terminal) - 1
          : PROGRESS_COLUMNS;
  // Too narrow for a name: no line at all rather than one that wraps.
  if (columns(text) + 8 > limit) return;
  text += tail(progress->name, limit - columns(text));
  const std::size_t width = columns(text);
  std::string line = "\r" + text;
  if (width < progress->shown)
    line += std::string(progress->shown - width, ' ');
  write_text(progress->err, line.c_str());
  std::fflush(progress->err);
  if (width > progress->shown) progress->shown = width;
  progress->drawn = now;
}

void seen(void* context, Offset done, Offset size) {
  auto* progress = static_cast<Progress*>(context);
  progress->done = done;
  progress->size = size;
  draw(progress, false);
}

ReadWatch watch;

}  // namespace

void start_progress(Progress* progress, const Report& report, bool json,
                    std::size_t items, const char* const* words) {
  *progress = Progress{};
  progress->err = report.err;
  progress->program = report.program;
  progress->words = words;
  progress->items = items;
  progress->on = !json && items > 1 && is_terminal(report.err);
  progress->started = std::chrono::steady_clock::now();
  if (!progress->on) return;
  showing = progress;
  watch = {seen, progress};
  watch_reads(&watch);
}

void progress_image(Progress* progress, std::size_t at, const char* path) {
  progress->at = at;
  progress->done = 0;
  progress->size = 0;
  if (!progress->on) return;
  progress->name = shown_name(true, path);
  draw(progress, true);
}

void progress_outcome(Progress* progress, int outcome) {
  ++progress->images;
  ++progress->counts[outcome];
}

void progress_unread_folder(Progress* progress) { ++progress->unread_folders; }

std::string count_line(const Progress& progress) {
  std::string line = std::to_string(progress.images) + " ROMs:";
  const char* comma = "";
  for (int i = 0; i < OUTCOMES; ++i) {
    const std::size_t n = progress.counts[i];
    if (n == 0) continue;
    line += comma;
    line += " " + std::to_string(n) + " " + progress.words[i];
    if (i == OUTCOME_ERROR && n != 1) line += "s";
    comma = ",";
  }
  const std::size_t folders = progress.unread_folders;
  if (folders > 0) {
    line += "; " + std::to_string(folders) +
            (folders == 1 ? " folder" : " folders") + " could not be read";
  }
  return line;
}

void end_progress(Progress* progress) {
  if (!progress->on) return;
  watch_reads(nullptr);
  erase_progress();
  showing = nullptr;
  if (progress->images < 2) return;
  write_text(progress->err, (count_line(*progress) + "\n").c_str());
  std::fflush(progress->err);
}
