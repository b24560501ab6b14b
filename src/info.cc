// SPDX-License-Identifier: MIT
#include "info.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "names.h"
#include "platform.h"
#include "search.h"

namespace {

const char USAGE[] = "usage: sigflip-info [--json] IMAGE...\n";
const char CHANGED[] = "the file changed while it was read";

const char* state_of(const ImageReport& report) {
  if (report.error != nullptr) return "error";
  if (report.toggle.offset == NOT_FOUND) return "neither";
  return report.toggle.disables ? "enabled" : "disabled";
}

std::string hex_offset(Offset offset) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx",
                static_cast<unsigned long long>(offset));
  return text;
}

const char* read_error() { return errno != 0 ? std::strerror(errno) : CHANGED; }

}  // namespace

ImageReport inspect_image(const char* path) {
  ImageReport report{};
  report.toggle = {NOT_FOUND, false, nullptr, nullptr};
  std::FILE* image = open_image_to_read(path, &report.error);
  if (image == nullptr) return report;

  Scan scan;
  start_signature_scan(&scan);
  errno = 0;
  if (scan_stream(image, &scan, DEFAULT_WINDOW) != 0) {
    report.error = read_error();
    std::fclose(image);
    return report;
  }
  report.toggle = choose_toggle(scan);
  if (report.toggle.offset != NOT_FOUND) {
    unsigned char bytes[DLDI_HEADER_LENGTH];
    errno = 0;
    const long got =
        read_image_at(image, report.toggle.offset, bytes, sizeof bytes);
    if (got < 0) {
      report.error = read_error();
      report.toggle = {NOT_FOUND, false, nullptr, nullptr};
    } else {
      report.has_header = read_dldi_header(bytes, static_cast<std::size_t>(got),
                                           &report.header) == 0;
    }
  }
  std::fclose(image);
  return report;
}

std::string report_line(const char* path, const ImageReport& report,
                        bool terminal) {
  std::string line = terminal ? terminal_name(path) : line_name(path);
  line += ": ";
  line += state_of(report);
  if (report.error != nullptr) {
    line += ": ";
    line += report.error;
  } else if (report.toggle.offset != NOT_FOUND) {
    line += " " + hex_offset(report.toggle.offset);
    if (!report.has_header) {
      line += " not a DLDI header";
    } else if (report.header.stub) {
      line += " stub";
    } else {
      line += std::string(" driver \"") + report.header.name + "\" (" +
              report.header.io_type + ")";
    }
  }
  return line;
}

std::string report_json(const char* path, const ImageReport& report) {
  const bool found =
      report.error == nullptr && report.toggle.offset != NOT_FOUND;
  const bool header = found && report.has_header;
  std::string json = "{\"path\":\"" + json_string(path) + "\",\"state\":\"" +
                     state_of(report) + "\",\"offset\":";
  json += found ? std::to_string(report.toggle.offset) : "null";
  json += ",\"driver\":";
  json += header ? "\"" + json_string(report.header.name) + "\"" : "null";
  json += ",\"io_type\":";
  json += header ? "\"" + json_string(report.header.io_type) + "\"" : "null";
  json += ",\"stub\":";
  json += header && report.header.stub ? "true" : "false";
  json += ",\"error\":";
  json += report.error != nullptr ? "\"" + json_string(report.error) + "\""
                                  : "null";
  json += "}";
  return json;
}

int run_info(int argc, char* argv[], std::FILE* out, std::FILE* err) {
  bool json = false;
  int first = 1;
  for (; first < argc && argv[first][0] == '-' && argv[first][1] != 0;
       ++first) {
    if (std::strcmp(argv[first], "--") == 0) {
      ++first;
      break;
    }
    if (std::strcmp(argv[first], "--help") == 0) {
      write_text(out, USAGE);
      return std::fflush(out) == 0 ? INFO_ALL_READ : INFO_SOME_FAILED;
    }
    if (std::strcmp(argv[first], "--json") != 0) {
      write_text(err, USAGE);
      return INFO_USAGE;
    }
    json = true;
  }
  if (first >= argc) {
    write_text(err, USAGE);
    return INFO_USAGE;
  }

  const bool terminal = !json && is_terminal(out);
  int status = INFO_ALL_READ;
  bool written = true;
  for (int i = first; i < argc && written; ++i) {
    const ImageReport report = inspect_image(argv[i]);
    if (report.error != nullptr) status = INFO_SOME_FAILED;
    const std::string line = (json ? report_json(argv[i], report)
                                   : report_line(argv[i], report, terminal)) +
                             "\n";
    written = write_text(out, line.c_str()) == 0;
  }
  if (!written || std::fflush(out) != 0) {
    const std::string reason = std::strerror(errno);
    const std::string text =
        "sigflip-info: cannot write the report: " + reason + "\n";
    write_text(err, text.c_str());
    return INFO_SOME_FAILED;
  }
  return status;
}
