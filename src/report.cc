// SPDX-License-Identifier: MIT
#include "report.h"

#include <cerrno>
#include <cstring>

#include "names.h"
#include "platform.h"

#ifndef SIGFLIP_VERSION
#error "SIGFLIP_VERSION comes from project() in CMakeLists.txt"
#endif

namespace {

// Keeps why the write that just failed did.
void failed(Report* report) {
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

void say_waiting(void* context) {
  const auto* notice = static_cast<const WaitNotice*>(context);
  const std::string text = std::string(notice->program) +
                           ": waiting for another program to release " +
                           shown_name(true, notice->path) + "\n";
  write_text(notice->err, text.c_str());
  std::fflush(notice->err);
}

}  // namespace

const LockWait* lock_wait(WaitNotice* notice, LockWait* wait) {
  if (!is_terminal(notice->err)) return nullptr;
  wait->say = say_waiting;
  wait->context = notice;
  return wait;
}

int write_report_line(Report* report, const std::string& line) {
  if (report->error != 0) return -1;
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
  return errno != 0 ? std::strerror(errno) : otherwise;
}

std::string hex_offset(Offset offset) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx",
                static_cast<unsigned long long>(offset));
  return text;
}

int end_report(Report* report, int status) {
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
