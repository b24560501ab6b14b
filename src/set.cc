// SPDX-License-Identifier: MIT
#include "set.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "names.h"
#include "platform.h"
#include "report.h"
#include "search.h"

namespace {

const char PROGRAM[] = "sigflip-set";
const char USAGE[] = "usage: sigflip-set disable|enable [--json] IMAGE...\n";
const char HELP[] =
    "usage: sigflip-set disable|enable [--json] IMAGE...\n"
    "\n"
    "Puts each IMAGE, in the order given, in the state asked for, and prints\n"
    "one line for it:\n"
    "  PATH: disabled 0x8a00          changed (each offset written)\n"
    "  PATH: already disabled 0x8a00  already so; not opened for writing\n"
    "  PATH: neither                  no DLDI signature in either form\n"
    "  PATH: error: REASON            not done; the image is as it was\n"
    "disable leaves no enabled signature: an image that holds two (one image\n"
    "inside another) has both disabled. enable enables the lowest disabled\n"
    "signature of an image that holds no enabled one.\n"
    "\n"
    "Options, anywhere before \"--\":\n"
    "  --json       one JSON object a line: path, state (enabled, disabled,\n"
    "               neither, error), changed, offsets (those written), error\n"
    "  -h, --help   this text\n"
    "  --version    the version\n"
    "  --           every later argument is an image\n"
    "\n"
    "Exit status: 0 every image is in the asked state; 1 an image could not\n"
    "be opened, read, written or synced, or the report could not be written;\n"
    "2 a wrong command line; 3 an image holds neither form and none failed.\n"
    "A reader of the report that has gone ends the run quietly, once the\n"
    "image being edited is finished.\n";
const char CHANGED[] = "the file changed while it was read";
const char SHORT_WRITE[] = "a write stopped short";

// The system's words for the call that just failed, or `otherwise` where
// it gave none (a file that shrank, a write that stopped short).
std::string reason(const char* otherwise) {
  return errno != 0 ? std::strerror(errno) : otherwise;
}

SetReport failure(SetReport report, const std::string& why) {
  report.failed = true;
  report.error = why;
  report.state = nullptr;
  report.changed = false;
  report.count = 0;
  report.shown = NOT_FOUND;
  return report;
}

std::string edit_failure(EditResult result) {
  switch (result) {
    case EDIT_READ_FAILED:
      return reason(CHANGED);
    case EDIT_CHANGED:
      return CHANGED;
    case EDIT_WRITE_FAILED:
    case EDIT_DONE:
      break;
  }
  return reason(SHORT_WRITE);
}

int final_status(bool failed, bool neither) {
  if (failed) return SET_FAILED;
  return neither ? SET_NEITHER : SET_DONE;
}

}  // namespace

SetReport set_image(const char* path, bool disable, const ImageOps& ops) {
  SetReport report{};
  report.shown = NOT_FOUND;
  const char* why = nullptr;
  std::FILE* image = open_image_to_read(path, &why);
  if (image == nullptr) return failure(report, why);

  // Held from before the search until the writes are synced and closed: a
  // sigflip or sigflip-set run on the same image waits, and then finds what
  // this one wrote.
  errno = 0;
  if (lock_image(image) != 0) {
    const std::string text =
        "the image could not be locked: " + reason("the system gave no reason");
    std::fclose(image);
    return failure(report, text);
  }
  // One read finds what to do: for disable every enabled signature, so the
  // scan goes on past the first.
  Scan scan;
  start_signature_scan(&scan);
  Offset enabled[SET_MAX_EDITS];
  if (disable) scan_keep_all(&scan, enabled, SET_MAX_EDITS);
  errno = 0;
  if (scan_stream(image, &scan, DEFAULT_WINDOW) != 0) {
    const std::string text = reason(CHANGED);
    std::fclose(image);
    return failure(report, text);
  }
  const Toggle found = choose_toggle(scan);
  if (found.offset == NOT_FOUND) {
    std::fclose(image);
    report.state = "neither";
    return report;
  }

  Toggle edits[SET_MAX_EDITS];
  std::size_t count = 0;
  if (disable && found.disables) {
    if (scan.all_count > SET_MAX_EDITS) {
      std::fclose(image);
      return failure(report, "more than " + std::to_string(SET_MAX_EDITS) +
                                 " enabled signatures; none was changed");
    }
    for (; count < scan.all_count; ++count) {
      edits[count] = found;
      edits[count].offset = enabled[count];
    }
  } else if (!disable && !found.disables) {
    edits[count++] = found;
  }
  if (count == 0) {
    std::fclose(image);
    report.state = found.disables ? "enabled" : "disabled";
    report.shown = found.offset;
    return report;
  }

  std::FILE* writer = open_image_again_to_write(image, path, &why);
  if (writer == nullptr) {
    const std::string text = why;
    std::fclose(image);
    return failure(report, text);
  }
  for (std::size_t i = 0; i < count; ++i) {
    const EditResult result = edit_signature(writer, edits[i], nullptr, ops);
    if (result == EDIT_DONE) continue;
    // All or nothing: the edits before this one are put back and synced.
    std::string text = edit_failure(result);
    if (undo_edits(writer, edits, i, ops) != 0) {
      text += "; putting back the signatures written before failed too";
    }
    ops.close(writer);
    std::fclose(image);
    return failure(report, text);
  }
  // Synced: the close cannot take the edits back.
  ops.close(writer);
  std::fclose(image);
  report.state = disable ? "disabled" : "enabled";
  report.changed = true;
  report.count = count;
  for (std::size_t i = 0; i < count; ++i) report.offsets[i] = edits[i].offset;
  report.shown = edits[0].offset;
  return report;
}

std::string set_line(const std::string& name, const SetReport& report) {
  std::string line = name + ": ";
  if (report.failed) return line + "error: " + report.error;
  if (report.shown == NOT_FOUND) return line + report.state;
  if (!report.changed) line += "already ";
  line += report.state;
  if (!report.changed) return line + " " + hex_offset(report.shown);
  for (std::size_t i = 0; i < report.count; ++i) {
    line += " " + hex_offset(report.offsets[i]);
  }
  return line;
}

std::string set_json(const char* path, const SetReport& report) {
  std::string json = "{\"path\":\"" + json_string(path) + "\",\"state\":\"" +
                     (report.failed ? "error" : report.state) +
                     "\",\"changed\":" + (report.changed ? "true" : "false") +
                     ",\"offsets\":[";
  for (std::size_t i = 0; i < report.count; ++i) {
    if (i > 0) json += ",";
    json += std::to_string(report.offsets[i]);
  }
  json += "],\"error\":";
  json +=
      report.failed ? "\"" + json_string(report.error.c_str()) + "\"" : "null";
  return json + "}";
}

int run_set(int argc, char* argv[], std::FILE* out, std::FILE* err,
            const ImageOps& ops) {
  ReportOptions options;
  const int asked = parse_report_options(argc, argv, &options);
  if (asked == OPTIONS_HELP) return report_text(out, err, PROGRAM, HELP);
  if (asked == OPTIONS_VERSION) return report_version(out, err, PROGRAM);
  const std::vector<char*>& words = options.images;
  const bool disable =
      words.size() >= 2 && std::strcmp(words[0], "disable") == 0;
  const bool enable = words.size() >= 2 && std::strcmp(words[0], "enable") == 0;
  if (asked != OPTIONS_RUN || !(disable || enable)) {
    write_text(err, USAGE);
    std::fflush(err);
    return SET_USAGE;
  }

  Report report;
  if (start_report(&report, out, err, PROGRAM) != 0) {
    return end_report(&report, SET_FAILED);
  }
  bool failed = false;
  bool neither = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const SetReport image = set_image(words[i], disable, ops);
    failed = failed || image.failed;
    neither = neither || (!image.failed && image.shown == NOT_FOUND);
    const std::string line =
        options.json ? set_json(words[i], image)
                     : set_line(report_name(report, words[i]), image);
    // The image is finished whatever becomes of its line. A report that
    // cannot go on ends the run before the next image is touched, and the
    // images left are not in the asked state as far as anyone knows.
    if (write_report_line(&report, line) != 0 || flush_report(&report) != 0) {
      const bool last = i + 1 == words.size();
      return end_report(&report,
                        last ? final_status(failed, neither) : SET_FAILED);
    }
  }
  return end_report(&report, final_status(failed, neither));
}
