// SPDX-License-Identifier: MIT
#include "info.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "names.h"
#include "patch.h"
#include "platform.h"
#include "report.h"
#include "search.h"
#include "walk.h"

namespace {

const char PROGRAM[] = "sigflip-info";
const char USAGE[] = "usage: sigflip-info [--json] IMAGE|FOLDER...\n";
const char HELP[] =
    "usage: sigflip-info [--json] IMAGE|FOLDER...\n"
    "Tells what one sigflip run would find in each IMAGE, and changes none.\n"
    "A FOLDER (a card: sigflip-info /media/SD) stands for its .nds, .dsi and\n"
    ".srl files, in any case, in it and its subfolders, in byte order of\n"
    "their paths; links to folders are not followed. A folder that cannot be\n"
    "read has an error line of its own.\n"
    "\n"
    "One line for each image, in the order given:\n"
    "  NAME: enabled OFFSET ...    the lowest signature with the magic number\n"
    "  NAME: disabled OFFSET ...   none of those; the lowest with \"KWEL\"\n"
    "  NAME: neither               no signature in either form\n"
    "  NAME: error: REASON         it could not be read, and why\n"
    "OFFSET is in hex, followed by what the DLDI header there says: \"stub,\n"
    "room N bytes\" (no driver patched in; the room a driver must fit),\n"
    "driver \"DRIVER\" (TYPE), SPAN of N bytes (the bytes it spans of that\n"
    "room), or \"not a DLDI header\".\n"
    "Then, after \" | \", what the image says of itself: its title in quotes\n"
    "(English, else the first in its banner, else the header's), game code\n"
    "and unit (DS, DSi-enhanced, DSi-only), and after another \" | \" what\n"
    "is missing or damaged (no banner, a CRC that does not hold); or\n"
    "\"not-NDS\" when its start is no DS header.\n"
    "A driver file (.dldi) reads NAME: driver \"DRIVER\" (TYPE), N bytes |\n"
    "DLDI driver file, N being the room it needs in an image; one that\n"
    "sigflip-patch would refuse reads NAME: driver \"DRIVER\" (TYPE) | not a\n"
    "DLDI driver: REASON.\n"
    "A name's control characters show as '?', so each image keeps to one "
    "line.\n"
    "With standard error on a terminal and more than one image, it shows\n"
    "there which image the run is on, and at the end how many were met and\n"
    "what each was: \"8 ROMs: 6 enabled, 1 disabled, 1 without DLDI\".\n"
    "\n"
    "Options, anywhere before \"--\":\n"
    "  --json      one JSON object per line instead, with path, state\n"
    "              (enabled, disabled, neither, error), offset (a number or\n"
    "              null), driver, io_type (null without a DLDI header), stub\n"
    "              (true or false), room and driver_span (numbers, or null),\n"
    "              error (the reason, or null), and\n"
    "              nds, title (by language), header_title, game_code,\n"
    "              maker_code, unit, header_crc_ok, banner (version and\n"
    "              crc_ok per part) and banner_problem\n"
    "  -h, --help  this help\n"
    "  --version   the version\n"
    "  --          every later argument is an image\n"
    "\n"
    "Exit status: 0 when every image was read, 1 when some image or folder\n"
    "could not be (or the report could not be written), 2 for a wrong command\n"
    "line.\n";
// The reason given where no call supplies one: a read that came up short while errno stayed 0, or
// bytes that no longer begin with the signature the scan found.
const char CHANGED[] = "the file changed while it was read";

// The error is asked about first, because a failed report has its toggle set to NOT_FOUND and
// would otherwise read as "neither". The word is what the image is now: a toggle that disables
// means the enabled form is there.
const char* state_of(const ImageReport& report) {
  if (report.error != nullptr) return "error";
  if (report.toggle.offset == NOT_FOUND) return "neither";
  return report.toggle.disables ? "enabled" : "disabled";
}

// Must be called before anything else can change errno, so callers take the reason before they
// close the file. The text may sit in strerror's own storage, which a later strerror call can
// overwrite: a report is to be turned into its line before the next image is read.
const char* read_error() { return errno != 0 ? std::strerror(errno) : CHANGED; }

// A driver file (a .dldi) begins with its own header: it is said as one, as
// "enabled" and the room byte mean something only inside an image.
bool driver_file(const ImageReport& report) {
  // The signature at offset 0 is what sets a driver file apart from an image that carries a driver
  // further in. has_header is tested before header.stub, which means nothing until a header was
  // read, and a report with an error never counts as a driver file.
  return report.error == nullptr && report.toggle.offset == 0 &&
         report.toggle.disables && report.has_header && !report.header.stub &&
         !report.nds.nds;
}

// Reads a driver file whole (small, as any driver is) and sets why
// sigflip-patch would refuse it, so that a file called a driver is one that
// it takes. Returns 0, or -1 with the report's error set.
int check_driver_file(std::FILE* file, const ImageOps& ops,
                      ImageReport* report) {
  errno = 0;
  const std::int64_t size = size_image(file);
  if (size < 0) {
    report->error = read_error();
    return -1;
  }
  // Checked before the buffer is made, so a huge file that merely begins like a driver is not
  // loaded into memory. A refusal returns 0, not -1: the file could be read, so it does not make
  // the run's exit status a failure.
  if (static_cast<std::uint64_t>(size) > DLDI_DRIVER_LIMIT) {
    report->driver_refusal = "it is larger than any driver";
    return 0;
  }
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  errno = 0;
  // A short read counts as a failure too: with errno still 0, read_error then says that the file
  // changed, as the size was taken just before.
  if (ops.read_at(file, 0, bytes.data(), bytes.size()) !=
      static_cast<long>(size)) {
    report->error = read_error();
    return -1;
  }
  DldiLayout layout{};
  const char* why = nullptr;
  // Only the verdict and its reason are wanted; the layout is dropped.
  if (read_driver(bytes.data(), bytes.size(), &layout, &why) != 0) {
    report->driver_refusal = why;
  }
  return 0;
}

}  // namespace

// Each step runs only while no earlier one has failed, and each failure after the scan sets the
// toggle back to NOT_FOUND, so that a report never carries both an error and an offset.
ImageReport inspect_image(const char* path, const ImageOps& ops,
                          const LockWait* wait) {
  ImageReport report{};
  // The zeroed report alone would not do: offset 0 is a real place, where a driver file has its
  // signature.
  report.toggle = {NOT_FOUND, false, nullptr, nullptr};
  std::FILE* image = open_to_read(path, wait, &report.error);
  // open_to_read has set the error by now and left nothing open, so there is nothing to close.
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
    // Fewer bytes than a whole header are accepted here, as the signature may stand close to the
    // end of the file. Only the signature itself must be there; read_dldi_header is told how many
    // bytes came.
    const long got =
        ops.read_at(image, report.toggle.offset, bytes, sizeof bytes);
    // The search and this read are two reads: what is read here must
    // still begin with the form found, or the file changed in between.
    const long length = static_cast<long>(std::strlen(report.toggle.signature));
    if (got < 0) {
      report.error = read_error();
      report.toggle = {NOT_FOUND, false, nullptr, nullptr};
    } else if (got < length ||
               std::memcmp(bytes, report.toggle.signature,
                           static_cast<std::size_t>(length)) != 0) {
      report.error = CHANGED;
      report.toggle = {NOT_FOUND, false, nullptr, nullptr};
    } else {
      // A header that does not read is no error: the image keeps its state and offset, and the
      // line says "not a DLDI header".
      report.has_header = read_dldi_header(bytes, static_cast<std::size_t>(got),
                                           &report.header) == 0;
    }
  }
  // Read for an image without a signature as well, since its title and game code are still
  // reported. It has to come before the driver_file test below, which relies on nds.nds.
  if (report.error == nullptr && read_nds_info(image, &report.nds, ops) != 0) {
    report.error = read_error();
    report.toggle = {NOT_FOUND, false, nullptr, nullptr};
  }
  if (driver_file(report) && check_driver_file(image, ops, &report) != 0) {
    report.toggle = {NOT_FOUND, false, nullptr, nullptr};
  }
  std::fclose(image);
  return report;
}

std::string report_line(const char* path, const ImageReport& report,
                        bool terminal) {
  std::string line = shown_name(terminal, path) + ": ";
  // Tested ahead of the plain driver form, whose condition a refused driver meets as well.
  if (driver_file(report) && !report.driver_refusal.empty()) {
    // Its header reads, but sigflip-patch would not take it.
    return line + "driver " + quoted_name(report.header.name, terminal) + " (" +
           report.header.io_type +
           ") | not a DLDI driver: " + report.driver_refusal;
  }
  if (driver_file(report)) {
    return line + "driver " + quoted_name(report.header.name, terminal) + " (" +
           report.header.io_type + "), " + std::to_string(report.header.span) +
           " bytes | DLDI driver file";
  }
  line += state_of(report);
  if (report.error != nullptr) {
    line += ": ";
    line += report.error;
  } else if (report.toggle.offset != NOT_FOUND) {
    line += " " + hex_offset(report.toggle.offset);
    if (!report.has_header) {
      line += " not a DLDI header";
    } else if (report.header.stub) {
      // The room a driver must fit, so that "does mine fit?" is answered
      // before patching.
      line += " stub, room " + std::to_string(report.header.room) + " bytes";
    } else {
      line += " driver " + quoted_name(report.header.name, terminal) + " (" +
              report.header.io_type + "), " +
              std::to_string(report.header.span) + " of " +
              std::to_string(report.header.room) + " bytes";
    }
  }
  // After an error the NDS part may never have been read, so the line ends with the reason.
  if (report.error == nullptr) line += nds_info_line(report.nds, terminal);
  return line;
}

// Every key is written for every image, with null where there is nothing to tell. A driver file
// gets no form of its own here: it reads as "enabled" at offset 0.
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
  // False also when there is no header at all; a null driver tells that case from a header with a
  // driver in it.
  json += header && report.header.stub ? "true" : "false";
  json += ",\"room\":";
  json += header ? std::to_string(report.header.room) : "null";
  json += ",\"driver_span\":";
  // A stub has room but no driver, so its room is a number while its span is null.
  json += header && !report.header.stub ? std::to_string(report.header.span)
                                        : "null";
  json += ",\"error\":";
  json += report.error != nullptr ? "\"" + json_string(report.error) + "\""
                                  : "null";
  json += nds_info_json(report.nds, report.error == nullptr);
  json += "}";
  return json;
}

int run_info(int argc, char* argv[], std::FILE* out, std::FILE* err) {
  ReportOptions options;
  switch (parse_report_options(argc, argv, &options)) {
    case OPTIONS_HELP:
      return report_text(out, err, PROGRAM, HELP);
    case OPTIONS_VERSION:
      return report_version(out, err, PROGRAM);
    case OPTIONS_WRONG:
      report_usage(err, PROGRAM, options, USAGE);
      return INFO_USAGE;
    default:
      break;
  }

  Report report;
  int status = INFO_ALL_READ;
  if (start_report(&report, out, err, PROGRAM) == 0) {
    std::vector<WalkItem> items;
    // The walk is finished before the first image is read, so the progress knows its total from
    // the start.
    walk_paths(options.images, &items);
    static const char* const WORDS[OUTCOMES] = {"enabled", "disabled",
                                                "without DLDI", "error"};
    Progress progress;
    start_progress(&progress, report, options.json, items.size(), WORDS);
    for (std::size_t i = 0; i < items.size(); ++i) {
      const char* path = items[i].path.c_str();
      ImageReport image{};
      if (items[i].error.empty()) {
        progress_image(&progress, i + 1, path);
        // The notice and the wait live on this stack frame for the whole of inspect_image, which
        // may use them while it waits for the lock.
        WaitNotice notice{err, PROGRAM, path};
        LockWait wait{};
        image =
            inspect_image(path, PLATFORM_IMAGE_OPS, lock_wait(&notice, &wait));
        const bool found =
            image.error == nullptr && image.toggle.offset != NOT_FOUND;
        // Nothing is changed by this run: OUTCOME_CHANGED stands for an enabled image here and
        // OUTCOME_ALREADY for a disabled one.
        progress_outcome(&progress, image.error != nullptr  ? OUTCOME_ERROR
                                    : !found                ? OUTCOME_NEITHER
                                    : image.toggle.disables ? OUTCOME_CHANGED
                                                            : OUTCOME_ALREADY);
      } else {
        // A folder that could not be read, on a line of its own.
        image.toggle = {NOT_FOUND, false, nullptr, nullptr};
        // Borrowed from the item, which stays in place because the list is not altered during the
        // loop.
        image.error = items[i].error.c_str();
        progress_unread_folder(&progress);
      }
      // One failure marks the whole run, but the images after it are still read and reported. An
      // image with neither form is not a failure.
      if (image.error != nullptr) status = INFO_SOME_FAILED;
      const std::string line = options.json
                                   ? report_json(path, image)
                                   : report_line(path, image, report.terminal);
      // Once a line cannot be written, the remaining images are not read; the progress and the
      // report are still ended below.
      if (write_report_line(&report, line) != 0) break;
    }
    end_progress(&progress);
  }
  return end_report(&report, status);
}
