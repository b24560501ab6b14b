// SPDX-License-Identifier: MIT
#include "report.h"

#include <cerrno>
#include <cstring>

#include "names.h"
#include "platform.h"

ReportCommand read_report_command(int argc, char* argv[]) {
  ReportCommand command{REPORT_RUN, false, {}};
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    char* word = argv[i];
    if (!options || word[0] != '-' || word[1] == 0) {
      command.words.push_back(word);
    } else if (std::strcmp(word, "--") == 0) {
      options = false;
    } else if (std::strcmp(word, "--json") == 0) {
      command.json = true;
    } else if (std::strcmp(word, "--help") == 0 ||
               std::strcmp(word, "-h") == 0) {
      command.ask = REPORT_HELP;
      return command;
    } else if (std::strcmp(word, "--version") == 0) {
      command.ask = REPORT_VERSION;
      return command;
    } else {
      command.ask = REPORT_USAGE;
      return command;
    }
  }
  return command;
}

std::string report_name(const char* path, bool terminal) {
  return terminal ? terminal_name(path) : line_name(path);
}

std::string hex_offset(Offset offset) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx",
                static_cast<unsigned long long>(offset));
  return text;
}

int write_report_line(std::FILE* out, const std::string& line) {
  const std::string text = line + "\n";
  if (write_text(out, text.c_str()) != 0) return -1;
  return std::fflush(out) == 0 ? 0 : -1;
}

void report_not_written(std::FILE* err, const char* program) {
  if (errno == EPIPE) return;
  const std::string text =
      std::string(program) +
      ": cannot write the report: " + std::strerror(errno) + "\n";
  write_text(err, text.c_str());
  std::fflush(err);
}

int write_words(std::FILE* out, const char* text) {
  if (write_text(out, text) != 0) return -1;
  return std::fflush(out) == 0 ? 0 : -1;
}
