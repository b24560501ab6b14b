// SPDX-License-Identifier: MIT
#include "patcher.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "dldi.h"
#include "names.h"
#include "platform.h"
#include "report.h"
#include "search.h"
#include "sigflip.h"

namespace {

const char PROGRAM[] = "sigflip-patch";
const char USAGE[] =
    "usage: sigflip-patch [--json] [--output FILE] DRIVER IMAGE...\n"
    "       sigflip-patch [--json] --extract IMAGE DRIVER\n";
const char HELP[] =
    "usage: sigflip-patch [--json] [--output FILE] DRIVER IMAGE...\n"
    "       sigflip-patch [--json] --extract IMAGE DRIVER\n"
    "\n"
    "Puts the DLDI driver in the file DRIVER (a .dldi) into each IMAGE, in\n"
    "the order given, in the room the application reserved for it at its\n"
    "lowest enabled DLDI signature, and prints one line for it:\n"
    "  PATH: patched \"NAME\" at 0x1f400   done (was \"OLD\" when one is "
    "replaced)\n"
    "  PATH: already \"NAME\"              carries it; not opened for writing\n"
    "  PATH: neither                     no DLDI signature in either form\n"
    "  PATH: error: REASON               refused or failed; as it was\n"
    "A driver that does not fit the room is refused, the image untouched.\n"
    "\n"
    "Options, anywhere before \"--\":\n"
    "  --json           one JSON object a line: path, state (patched,\n"
    "                   already, neither, extracted, error), driver, was,\n"
    "                   offset, error\n"
    "  --output FILE    one IMAGE: write the patched image to FILE, a new\n"
    "                   file (never over one that is there); IMAGE is only "
    "read\n"
    "  --extract        write the driver that IMAGE carries to DRIVER, a new\n"
    "                   file, as a .dldi linked at 0xBF800000\n"
    "  -h, --help       this text\n"
    "  --version        the version\n"
    "  --               every later argument is a file\n"
    "\n"
    "Exit status: 0 every image now carries the driver (or it was\n"
    "extracted); 1 an image was refused or failed, or the report could not\n"
    "be written; 2 a wrong command line, or DRIVER is not a DLDI driver\n"
    "(nothing is opened); 3 an image holds neither form and none failed.\n";
const char CHANGED[] = "the file changed while it was read";
const char SHORT_WRITE[] = "a write stopped short";
constexpr std::size_t COPY_WINDOW = 1024 * 1024;

PatchReport start_report() {
  PatchReport report{};
  report.offset = NOT_FOUND;
  return report;
}

PatchReport failure(PatchReport report, const std::string& why) {
  report.state = "error";
  report.error = why;
  return report;
}

std::string hex(Offset offset) { return hex_offset(offset); }

// What one read of an image finds of its DLDI area.
struct Area {
  Offset offset;
  Offset file_size;
  unsigned char header[DLDI_AREA_HEADER];
  DldiLayout layout;
};

// The search (the image's one read) and the area's header after it.
// Returns 0 to go on, or -1 with the report's state set (neither, error).
int find_area(std::FILE* image, const ImageOps& ops, Area* area,
              PatchReport* report) {
  Scan scan;
  start_signature_scan(&scan);
  errno = 0;
  if (scan_stream(image, &scan, DEFAULT_WINDOW) != 0) {
    *report = failure(*report, system_reason(CHANGED));
    return -1;
  }
  const Toggle found = choose_toggle(scan);
  if (found.offset == NOT_FOUND) {
    report->state = "neither";
    return -1;
  }
  report->offset = found.offset;
  if (!found.disables) {
    *report = failure(*report, "the DLDI signature at " + hex(found.offset) +
                                   " is disabled: enable it first");
    return -1;
  }
  errno = 0;
  area->file_size = size_image(image);
  if (area->file_size < 0) {
    *report = failure(*report, system_reason(CHANGED));
    return -1;
  }
  area->offset = found.offset;
  const Offset left = area->file_size - found.offset;
  const std::size_t want = left < static_cast<Offset>(DLDI_AREA_HEADER)
                               ? static_cast<std::size_t>(left < 0 ? 0 : left)
                               : DLDI_AREA_HEADER;
  errno = 0;
  const long got = ops.read_at(image, found.offset, area->header, want);
  if (got < 0) {
    *report = failure(*report, system_reason(CHANGED));
    return -1;
  }
  if (got < static_cast<long>(SIGNATURE_LENGTH) ||
      std::memcmp(area->header, ENABLED_SIGNATURE, SIGNATURE_LENGTH) != 0) {
    *report = failure(*report, CHANGED);
    return -1;
  }
  char text[160];
  if (read_area(area->header, static_cast<std::size_t>(got), found.offset,
                &area->layout, text, sizeof text) != 0) {
    *report = failure(*report, text);
    return -1;
  }
  DldiHeader carried{};
  if (read_dldi_header(area->header, DLDI_AREA_HEADER, &carried) == 0 &&
      !carried.stub) {
    report->had_driver = true;
    report->was = carried.name;
  }
  return 0;
}

// Reads `count` bytes of the image at `offset`, all of which must still be
// there and begin with the enabled signature. Returns 0, or -1 with the
// report's error set.
int read_range(std::FILE* image, Offset offset, std::size_t count,
               std::vector<unsigned char>* bytes, const ImageOps& ops,
               PatchReport* report) {
  bytes->assign(count, 0);
  errno = 0;
  const long got = ops.read_at(image, offset, bytes->data(), count);
  if (got < 0) {
    *report = failure(*report, system_reason(CHANGED));
    return -1;
  }
  if (got != static_cast<long>(count) ||
      std::memcmp(bytes->data(), ENABLED_SIGNATURE, SIGNATURE_LENGTH) != 0) {
    *report = failure(*report, CHANGED);
    return -1;
  }
  return 0;
}

// What the patch does to the image: its area, and the area's first
// driver_span bytes (and up to 10 past them) before and after. Returns 0 to
// go on, or -1 with the report's state set.
struct Plan {
  Area area;
  std::vector<unsigned char> before;
  std::vector<unsigned char> after;
};

int plan_patch(std::FILE* image, const DriverFile& driver, const ImageOps& ops,
               Plan* plan, PatchReport* report) {
  report->had_driver = false;
  report->was.clear();
  if (find_area(image, ops, &plan->area, report) != 0) return -1;
  char text[160];
  const auto room =
      static_cast<std::uint64_t>(plan->area.file_size - plan->area.offset);
  if (check_room(driver.layout, plan->area.layout, room, text, sizeof text) !=
      0) {
    *report = failure(*report, text);
    return -1;
  }
  const auto span = static_cast<std::size_t>(driver_span(driver.layout));
  // And the bytes just past the span: a signature may begin in the last
  // patched bytes and end in the image's own.
  const std::uint64_t past = room - span;
  const std::size_t tail = past < SIGNATURE_LENGTH - 1
                               ? static_cast<std::size_t>(past)
                               : SIGNATURE_LENGTH - 1;
  if (read_range(image, plan->area.offset, span + tail, &plan->before, ops,
                 report) != 0) {
    return -1;
  }
  plan->after = plan->before;
  patch_area(driver.bytes.data(), driver.layout, plan->before.data(),
             plan->area.layout, plan->after.data());
  // The relocation can make one that the driver's own bytes do not hold.
  const Offset second =
      second_signature(plan->after.data(), plan->after.size());
  if (second != NOT_FOUND) {
    *report = failure(*report,
                      "the patched area would hold a second DLDI "
                      "signature, at " +
                          hex(plan->area.offset + second));
    return -1;
  }
  report->driver = driver.layout.name;
  report->has_driver = true;
  return 0;
}

// The edit that turns `before` into `after`: one write of the bytes from
// the first that differs to the last, the whole range checked first.
Edit changed_range(const Plan& plan) {
  std::size_t first = 0;
  std::size_t last = plan.after.size();
  while (first < last && plan.before[first] == plan.after[first]) ++first;
  while (last > first && plan.before[last - 1] == plan.after[last - 1]) --last;
  return {plan.area.offset,          plan.before.data(),
          plan.before.size(),        first,
          plan.after.data() + first, last - first};
}

// A new file at `path` with `count` bytes from `read` (called for each
// window of it), synced and closed; removed again when anything fails.
// Returns 0, or -1 with `*why` set.
template <typename Fill>
int write_new_file(const char* path, std::uint64_t count, Fill fill,
                   std::string* why) {
  const char* reason_text = nullptr;
  std::FILE* file = create_new_file(path, &reason_text);
  if (file == nullptr) {
    *why = reason_text;
    return -1;
  }
  std::vector<unsigned char> window(
      count < COPY_WINDOW ? static_cast<std::size_t>(count) : COPY_WINDOW);
  std::uint64_t done = 0;
  int rc = 0;
  while (done < count) {
    const std::size_t n = count - done < window.size()
                              ? static_cast<std::size_t>(count - done)
                              : window.size();
    if (fill(done, window.data(), n, why) != 0) {
      rc = -1;
      break;
    }
    errno = 0;
    if (write_image_at(file, static_cast<Offset>(done), window.data(), n) !=
        static_cast<long>(n)) {
      *why = system_reason(SHORT_WRITE);
      rc = -1;
      break;
    }
    done += n;
  }
  errno = 0;
  if (rc == 0 && sync_image(file) != 0) {
    *why = system_reason("the file could not be synced");
    rc = -1;
  }
  errno = 0;
  if (std::fclose(file) != 0 && rc == 0) {
    *why = system_reason("the file could not be closed");
    rc = -1;
  }
  if (rc != 0) remove_file(path);
  return rc;
}

// A patched copy of the image at `path` in the new file `output`; the image
// itself is only read, under a shared lock.
PatchReport patch_copy(const char* path, const DriverFile& driver,
                       const char* output, const ImageOps& ops,
                       const LockWait* wait) {
  PatchReport report = start_report();
  const char* why = nullptr;
  std::FILE* image = open_to_read(path, wait, &why);
  if (image == nullptr) return failure(report, why);
  Plan plan;
  if (plan_patch(image, driver, ops, &plan, &report) != 0) {
    std::fclose(image);
    return report;
  }
  const Offset start = plan.area.offset;
  const Offset end = start + static_cast<Offset>(plan.after.size());
  std::string text;
  const int rc = write_new_file(
      output, static_cast<std::uint64_t>(plan.area.file_size),
      [&](std::uint64_t at, unsigned char* bytes, std::size_t n,
          std::string* fill_why) {
        const auto from = static_cast<Offset>(at);
        errno = 0;
        if (ops.read_at(image, from, bytes, n) != static_cast<long>(n)) {
          *fill_why = system_reason(CHANGED);
          return -1;
        }
        // The patched bytes where this window meets the area.
        const Offset lo = from > start ? from : start;
        const Offset to = from + static_cast<Offset>(n);
        const Offset hi = to < end ? to : end;
        if (lo < hi) {
          std::memcpy(bytes + (lo - from), plan.after.data() + (lo - start),
                      static_cast<std::size_t>(hi - lo));
        }
        return 0;
      },
      &text);
  std::fclose(image);
  if (rc != 0) return failure(report, text);
  report.state = plan.before == plan.after ? "already" : "patched";
  return report;
}

int final_status(bool failed, bool neither) {
  if (failed) return PATCH_FAILED;
  return neither ? PATCH_NEITHER : PATCH_DONE;
}

}  // namespace

int load_driver(const char* path, DriverFile* driver, std::string* why) {
  const char* text = nullptr;
  std::FILE* file = open_image_to_read(path, &text);
  if (file == nullptr) {
    *why = text;
    return -1;
  }
  errno = 0;
  const std::int64_t size = size_image(file);
  if (size < 0) {
    *why = system_reason("it could not be sized");
    std::fclose(file);
    return -1;
  }
  if (static_cast<std::uint64_t>(size) > DRIVER_FILE_LIMIT) {
    *why = "not a DLDI driver: it is larger than any driver";
    std::fclose(file);
    return -1;
  }
  driver->bytes.assign(static_cast<std::size_t>(size), 0);
  errno = 0;
  const long got =
      read_image_at(file, 0, driver->bytes.data(), driver->bytes.size());
  std::fclose(file);
  if (got != static_cast<long>(size)) {
    *why = system_reason(CHANGED);
    return -1;
  }
  if (read_driver(driver->bytes.data(), driver->bytes.size(), &driver->layout,
                  &text) != 0) {
    *why = std::string("not a DLDI driver: ") + text;
    return -1;
  }
  return 0;
}

PatchReport patch_image(const char* path, const DriverFile& driver,
                        const char* output, const ImageOps& ops,
                        const LockWait* wait) {
  if (output != nullptr) return patch_copy(path, driver, output, ops, wait);
  PatchReport report = start_report();
  const char* why = nullptr;
  EditSession session;
  if (open_for_edit(path, wait, &session, &why) != 0) {
    return failure(report, why);
  }
  Plan plan;
  if (plan_patch(session.image, driver, ops, &plan, &report) != 0) {
    end_edit(&session, ops);
    return report;
  }
  bool read_again = false;
  if (plan.before != plan.after &&
      start_writing(&session, path, wait, &read_again, &why) != 0) {
    end_edit(&session, ops);
    return failure(report, why);
  }
  // Another run may have written while no lock was held: decide anew.
  if (read_again &&
      plan_patch(session.image, driver, ops, &plan, &report) != 0) {
    end_edit(&session, ops);
    return report;
  }
  if (plan.before == plan.after) {
    end_edit(&session, ops);
    report.state = "already";
    return report;
  }
  // A signal now waits until the image is finished and its line written
  // (run_patch lets it in).
  hold_signals();
  const EditResult result =
      apply_edit(session.writer, changed_range(plan), ops);
  std::string text;
  switch (result) {
    case EDIT_DONE:
      break;
    case EDIT_READ_FAILED:
      text = system_reason(CHANGED);
      break;
    case EDIT_CHANGED:
      text = CHANGED;
      break;
    case EDIT_WRITE_FAILED:
      text = system_reason(SHORT_WRITE);
      break;
    case EDIT_NOT_PUT_BACK:
      text = system_reason(SHORT_WRITE) +
             "; putting back what was written failed too, so the image is "
             "not as it was";
      break;
  }
  // Synced (or put back): the close cannot change that.
  end_edit(&session, ops);
  if (result != EDIT_DONE) return failure(report, text);
  report.state = "patched";
  return report;
}

PatchReport extract_image(const char* path, const char* driver_path,
                          const ImageOps& ops, const LockWait* wait) {
  PatchReport report = start_report();
  const char* why = nullptr;
  std::FILE* image = open_to_read(path, wait, &why);
  if (image == nullptr) return failure(report, why);
  Area area;
  if (find_area(image, ops, &area, &report) != 0) {
    std::fclose(image);
    return report;
  }
  DldiLayout carried{};
  if (!report.had_driver) {
    std::fclose(image);
    return failure(report,
                   "its DLDI area carries no driver (the default stub)");
  }
  if (read_carried(area.header, DLDI_AREA_HEADER, &carried, &why) != 0) {
    std::fclose(image);
    return failure(
        report, std::string("its DLDI area does not read as a driver: ") + why);
  }
  const std::uint32_t length = driver_length(carried);
  std::vector<unsigned char> bytes;
  if (static_cast<Offset>(length) > area.file_size - area.offset) {
    std::fclose(image);
    return failure(report, "the file ends before the driver's data does");
  }
  if (read_range(image, area.offset, length, &bytes, ops, &report) != 0) {
    std::fclose(image);
    return report;
  }
  std::fclose(image);
  std::vector<unsigned char> out(length);
  extract_driver(bytes.data(), carried, out.data());
  std::string text;
  const int rc = write_new_file(
      driver_path, length,
      [&](std::uint64_t at, unsigned char* window, std::size_t n,
          std::string*) {
        std::memcpy(window, out.data() + at, n);
        return 0;
      },
      &text);
  report.driver = report.was;
  report.has_driver = true;
  if (rc != 0) return failure(report, "the driver file: " + text);
  report.state = "extracted";
  return report;
}

std::string patch_line(const std::string& name, const PatchReport& report,
                       bool terminal) {
  const std::string state = report.state;
  std::string line = name + ": ";
  if (state == "error") return line + "error: " + report.error;
  if (state == "neither") return line + state;
  line += state + " " + quoted_name(report.driver.c_str(), terminal);
  if (state == "already") return line;
  line += " at " + hex_offset(report.offset);
  if (state == "patched" && report.had_driver) {
    line += " (was " + quoted_name(report.was.c_str(), terminal) + ")";
  }
  return line;
}

std::string patch_json(const char* path, const PatchReport& report) {
  const auto text = [](bool has, const std::string& value) {
    return has ? "\"" + json_string(value.c_str()) + "\"" : std::string("null");
  };
  const bool error = std::strcmp(report.state, "error") == 0;
  // A failed image is as it was: it carries what it carried.
  const bool has_driver = error ? report.had_driver : report.has_driver;
  const std::string& driver = error ? report.was : report.driver;
  std::string json =
      "{\"path\":\"" + json_string(path) + "\",\"state\":\"" + report.state +
      "\",\"driver\":" + text(has_driver, driver) +
      ",\"was\":" + text(report.had_driver, report.was) + ",\"offset\":";
  json += report.offset != NOT_FOUND ? std::to_string(report.offset) : "null";
  json += ",\"error\":" + text(error, report.error);
  return json + "}";
}

int run_patch(int argc, char* argv[], std::FILE* out, std::FILE* err,
              const ImageOps& ops) {
  ReportOptions options;
  const int asked = parse_report_options(argc, argv, &options,
                                         OPTION_OUTPUT | OPTION_EXTRACT);
  if (asked == OPTIONS_HELP) return report_text(out, err, PROGRAM, HELP);
  if (asked == OPTIONS_VERSION) return report_version(out, err, PROGRAM);
  const std::vector<char*>& files = options.images;
  const bool one_image = files.size() == 2;
  if (asked != OPTIONS_RUN || files.size() < 2 ||
      (options.extract && (!one_image || options.output != nullptr)) ||
      (options.output != nullptr && !one_image)) {
    report_usage(err, PROGRAM, options, USAGE);
    return PATCH_USAGE;
  }

  // The driver first: one that is not a driver opens no image.
  DriverFile driver;
  if (!options.extract) {
    std::string why;
    if (load_driver(files[0], &driver, &why) != 0) {
      const std::string text = std::string(PROGRAM) + ": " +
                               shown_name(is_terminal(err), files[0]) + ": " +
                               why + "\n";
      write_text(err, text.c_str());
      std::fflush(err);
      return PATCH_USAGE;
    }
  }

  Report report;
  if (start_report(&report, out, err, PROGRAM) != 0) {
    return end_report(&report, PATCH_FAILED);
  }
  bool failed = false;
  bool neither = false;
  for (std::size_t i = options.extract ? 0 : 1; i < files.size(); ++i) {
    const char* path = files[i];
    WaitNotice notice{err, PROGRAM, path};
    LockWait wait{};
    const PatchReport image =
        options.extract
            ? extract_image(path, files[1], ops, lock_wait(&notice, &wait))
            : patch_image(path, driver, options.output, ops,
                          lock_wait(&notice, &wait));
    // A copy's line names the copy, which is what now carries the driver.
    const char* named = options.output != nullptr ? options.output : path;
    failed = failed || std::strcmp(image.state, "error") == 0;
    neither = neither || std::strcmp(image.state, "neither") == 0;
    const std::string line =
        options.json
            ? patch_json(named, image)
            : patch_line(report_name(report, named), image, report.terminal);
    const bool written =
        write_report_line(&report, line) == 0 && flush_report(&report) == 0;
    // A signal held since the image's first write ends the run here.
    release_signals();
    if (!written) {
      const bool last = i + 1 == files.size() || options.extract;
      return end_report(&report,
                        last ? final_status(failed, neither) : PATCH_FAILED);
    }
    if (options.extract) break;
  }
  return end_report(&report, final_status(failed, neither));
}
