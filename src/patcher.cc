// SPDX-License-Identifier: MIT
#include "patcher.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dldi.h"
#include "names.h"
#include "platform.h"
#include "report.h"
#include "search.h"
#include "signature.h"
#include "walk.h"

namespace {

const char PROGRAM[] = "sigflip-patch";
const char USAGE[] =
    "usage: sigflip-patch [--json] [--dry-run] DRIVER IMAGE|FOLDER...\n"
    "       sigflip-patch [--json] [--dry-run] --output FILE DRIVER IMAGE\n"
    "       sigflip-patch [--json] [--dry-run] --extract IMAGE DRIVER\n";
const char HELP[] =
    "usage: sigflip-patch [--json] [--dry-run] DRIVER IMAGE|FOLDER...\n"
    "       sigflip-patch [--json] [--dry-run] --output FILE DRIVER IMAGE\n"
    "       sigflip-patch [--json] [--dry-run] --extract IMAGE DRIVER\n"
    "\n"
    "Puts the DLDI driver in the file DRIVER (a .dldi) into each IMAGE, in\n"
    "the order given, in the room the application reserved for it at its\n"
    "lowest enabled DLDI signature, and prints one line for it. A FOLDER (a\n"
    "card: sigflip-patch r4tf.dldi /media/SD) stands for its .nds, .dsi and\n"
    ".srl files, in any case, in it and its subfolders, in byte order of\n"
    "their paths; links to folders are not followed, and a folder that\n"
    "cannot be read has an error line.\n"
    "  PATH: patched \"NAME\" at 0x1f400   done (was \"OLD\" when one is "
    "replaced)\n"
    "  PATH: would patch \"NAME\" at 0x1f400   --dry-run: what the run would "
    "do\n"
    "  PATH: already \"NAME\"              carries it; not opened for writing\n"
    "  FILE: copied \"NAME\" at 0x1f400    --output of an IMAGE that carries "
    "it\n"
    "  PATH: neither                     no DLDI signature in either form\n"
    "  PATH: error: REASON               refused or failed; as it was\n"
    "A driver that does not fit the room is refused, the image untouched.\n"
    "\n"
    "Options, anywhere before \"--\":\n"
    "  --json           one JSON object a line: path, state (patched,\n"
    "                   already, copied, neither, extracted, error), driver,\n"
    "                   was, offset, error\n"
    "  --output FILE    one IMAGE: write the patched image to FILE, a new\n"
    "                   file (never over one that is there); IMAGE is only "
    "read;\n"
    "                   a line about IMAGE names IMAGE\n"
    "  --extract        write the driver that IMAGE carries to DRIVER, a new\n"
    "                   file, as a .dldi linked at 0xBF800000\n"
    "  -n, --dry-run    open nothing for writing and create nothing: each\n"
    "                   line, object and the status are those the run would\n"
    "                   give (\"would extract\" for --extract)\n"
    "  -h, --help       this text\n"
    "  --version        the version\n"
    "  --               every later argument is a file\n"
    "\n"
    "With standard error on a terminal and more than one image, it shows\n"
    "there which image the run is on, and at the end how many were met and\n"
    "what became of them: \"8 ROMs: 2 patched, 1 already, 1 without DLDI, 4\n"
    "errors\".\n"
    "\n"
    "Exit status: 0 every image now carries the driver (or it was\n"
    "extracted); 1 an image was refused or failed, a folder could not be\n"
    "read, or the report could not be written; 2 a wrong command line, or\n"
    "DRIVER is not a DLDI driver (nothing is opened); 3 an image holds\n"
    "neither form and none failed.\n";
// Used alone when the bytes read are not those expected, and as the text handed to system_reason
// when a call failed.
const char CHANGED[] = "the file changed while it was read";
const char SHORT_WRITE[] = "a write stopped short";
// Limits the memory a copy takes, however large the image is.
constexpr std::size_t COPY_WINDOW = 1024 * 1024;

PatchReport start_report() {
  PatchReport report{};
  report.offset = NOT_FOUND;
  report.about_copy = false;
  return report;
}

// Takes the report by value and returns it, so the offset and the carried driver's name found
// before the failure stay in it for the JSON line.
PatchReport failure(PatchReport report, const std::string& why) {
  report.state = "error";
  report.error = why;
  return report;
}

std::string hex(Offset offset) { return hex_offset(offset); }

// What one read of an image finds of its DLDI area.
struct Area {
  Offset offset;
  // Measured after the scan, and used for every later question of what fits in the file.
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
  // errno is cleared before each call whose failure is reported through system_reason, so an error
  // left by an earlier call is not given as the reason.
  errno = 0;
  if (scan_stream(image, &scan, DEFAULT_WINDOW) != 0) {
    *report = failure(*report, system_reason(CHANGED));
    return -1;
  }
  const Toggle found = choose_toggle(scan);
  // Not an error: run_patch keeps such images apart and gives them their own exit status.
  if (found.offset == NOT_FOUND) {
    report->state = "neither";
    return -1;
  }
  report->offset = found.offset;
  // The toggle says what switching would do, so one that would not disable the signature has found
  // it disabled already.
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
  // The file may have shrunk since the scan, so this can be negative and is then taken as nothing
  // to read. With a size of 0x1F440 and the header at 0x1F400, 0x40 bytes are asked for, and
  // read_area reports the cut header.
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
  // The length is tested first, so the comparison never looks at header bytes that the read did
  // not fill. A mismatch means the file is no longer what the scan saw.
  if (got < static_cast<long>(SIGNATURE_LENGTH) ||
      std::memcmp(area->header, ENABLED_SIGNATURE, SIGNATURE_LENGTH) != 0) {
    *report = failure(*report, CHANGED);
    return -1;
  }
  char text[160];
  // Success here also means that all DLDI_AREA_HEADER bytes were read, which the call to
  // read_dldi_header below depends on.
  if (read_area(area->header, static_cast<std::size_t>(got), found.offset,
                &area->layout, text, sizeof text) != 0) {
    *report = failure(*report, text);
    return -1;
  }
  // Finding a stub, or a header that cannot be read as a driver's, is no failure: had_driver stays
  // false, and patching goes on as into an empty area.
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
  // Both callers ask for at least DLDI_AREA_HEADER bytes, as the section checks demand that much
  // data, so the signature comparison stays inside the buffer.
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
  // The same length as `after`. The Edit made by changed_range points into both vectors, so the
  // plan must outlive the write and stay unmodified until then.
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
  // If the buffers first differ at index 2 and last at index 5, first becomes 2 and last 6, so 4
  // bytes are written at area offset + 2. Equal buffers would give an empty range; patch_image
  // returns before that.
  std::size_t first = 0;
  std::size_t last = plan.after.size();
  while (first < last && plan.before[first] == plan.after[first]) ++first;
  while (last > first && plan.before[last - 1] == plan.after[last - 1]) --last;
  return {plan.area.offset,          plan.before.data(),
          plan.before.size(),        first,
          plan.after.data() + first, last - first};
}

// Writes `count` bytes at `offset` of a new file: the rest once more when
// the first write stops short, so that a full disk says so. Returns 0, or
// -1 with `*why` set.
int write_all(std::FILE* file, Offset offset, const unsigned char* bytes,
              std::size_t count, std::string* why) {
  if (write_whole(file, offset, bytes, count, PLATFORM_IMAGE_OPS) ==
      static_cast<long>(count)) {
    return 0;
  }
  *why = system_reason(SHORT_WRITE);
  return -1;
}

// The bytes of a new file: `fill` gives each window of them, and `data`
// and `hole` say where they are not all zeros (a hole is never written, so
// a sparse image's copy stays sparse).
struct Contents {
  std::uint64_t size;
  std::function<int(std::uint64_t at, unsigned char* bytes, std::size_t n,
                    std::string* why)>
      fill;
  std::function<std::uint64_t(std::uint64_t at)> data;
  std::function<std::uint64_t(std::uint64_t at)> hole;
  std::FILE* permissions_of;  // the file whose permission bits it takes
};

// What came of writing a new file: which file a failure was about.
enum NewFileResult { NEW_FILE_DONE, NEW_FILE_FAILED, NEW_FILE_SOURCE_FAILED };

// A new file at `path` with `contents`, made under a temporary name beside
// it, synced, and only then given its name: whole or absent. Returns
// NEW_FILE_DONE; or, with `*why` set, NEW_FILE_SOURCE_FAILED when `fill`
// failed, NEW_FILE_FAILED when the new file did.
NewFileResult write_new_file(const char* path, const Contents& contents,
                             std::string* why) {
  const char* reason_text = nullptr;
  NewFile file;
  if (start_new_file(path, &file, &reason_text) != 0) {
    *why = reason_text;
    return NEW_FILE_FAILED;
  }
  NewFileResult result = NEW_FILE_DONE;
  errno = 0;
  if (contents.permissions_of != nullptr &&
      copy_permissions(contents.permissions_of, &file) != 0) {
    *why = system_reason("its permissions could not be set");
    result = NEW_FILE_FAILED;
  }
  errno = 0;
  if (result == NEW_FILE_DONE &&
      size_new_file(&file, static_cast<std::int64_t>(contents.size)) != 0) {
    *why = system_reason("it could not be sized");
    result = NEW_FILE_FAILED;
  }
  const std::uint64_t count = contents.size;
  std::vector<unsigned char> window(
      count < COPY_WINDOW ? static_cast<std::size_t>(count) : COPY_WINDOW);
  std::uint64_t at = contents.data(0);
  while (result == NEW_FILE_DONE && at < count) {
    const std::uint64_t end = contents.hole(at);
    while (at < end) {
      const std::size_t n = end - at < window.size()
                                ? static_cast<std::size_t>(end - at)
                                : window.size();
      if (contents.fill(at, window.data(), n, why) != 0) {
        result = NEW_FILE_SOURCE_FAILED;
        break;
      }
      if (write_all(file.stream, static_cast<Offset>(at), window.data(), n,
                    why) != 0) {
        result = NEW_FILE_FAILED;
        break;
      }
      at += n;
    }
    if (result == NEW_FILE_DONE) at = contents.data(end);
  }
  if (result == NEW_FILE_DONE) {
    if (finish_new_file(&file, path, &reason_text) == 0) return NEW_FILE_DONE;
    *why = reason_text;
    result = NEW_FILE_FAILED;
  }
  // Nothing is left under either name; one that could not be removed is
  // told, so that it can be removed by hand.
  errno = 0;
  const std::string left = file.temporary;
  if (drop_new_file(&file) != 0) {
    const char* base = std::strrchr(left.c_str(), '/');
#if defined(_WIN32)
    const char* back = std::strrchr(left.c_str(), '\\');
    if (back != nullptr && (base == nullptr || back > base)) base = back;
#endif
    *why += "; the unfinished file " +
            std::string(base != nullptr ? base + 1 : left.c_str()) +
            " beside it could not be removed: " +
            system_reason("the system gave no reason");
  }
  return result;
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
  const auto start = static_cast<std::uint64_t>(plan.area.offset);
  const std::uint64_t end = start + plan.after.size();
  const auto size = static_cast<std::uint64_t>(plan.area.file_size);
  const auto sized = static_cast<std::int64_t>(size);
  Contents contents;
  contents.size = size;
  contents.permissions_of = image;
  contents.fill = [&](std::uint64_t at, unsigned char* bytes, std::size_t n,
                      std::string* fill_why) {
    const auto from = static_cast<Offset>(at);
    errno = 0;
    if (ops.read_at(image, from, bytes, n) != static_cast<long>(n)) {
      *fill_why = system_reason(CHANGED);
      return -1;
    }
    // The patched bytes where this window meets the area.
    const std::uint64_t lo = at > start ? at : start;
    const std::uint64_t to = at + n;
    const std::uint64_t hi = to < end ? to : end;
    if (lo < hi) {
      std::memcpy(bytes + (lo - at), plan.after.data() + (lo - start),
                  static_cast<std::size_t>(hi - lo));
    }
    return 0;
  };
  // The patched range is written even where the image has a hole.
  contents.data = [&](std::uint64_t at) {
    if (at >= start && at < end) return at;
    auto next = static_cast<std::uint64_t>(
        next_data(image, static_cast<std::int64_t>(at), sized));
    if (at < start && next > start) next = start;
    return next;
  };
  contents.hole = [&](std::uint64_t at) {
    auto next = static_cast<std::uint64_t>(
        next_hole(image, static_cast<std::int64_t>(at), sized));
    if (at < end && next >= start && next < end) next = end;
    return next;
  };
  std::string text;
  const NewFileResult result = write_new_file(output, contents, &text);
  std::fclose(image);
  // A reason about the image names the image; one about the copy, the copy.
  report.about_copy = result != NEW_FILE_SOURCE_FAILED;
  if (result != NEW_FILE_DONE) return failure(report, text);
  // "already" would say that nothing was written.
  report.state = plan.before == plan.after ? "copied" : "patched";
  return report;
}

// A failure outranks "neither", so one refused image among several without a signature still gives
// PATCH_FAILED.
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
  // Checked before the buffer is allocated, so naming a huge file by mistake costs no memory.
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
  // A short read counts as a change, since the size was taken from this same open file.
  if (got != static_cast<long>(size)) {
    *why = system_reason(CHANGED);
    return -1;
  }
  // The reason may lie in a static buffer of check_sections; building the string below copies it.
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
  // A signal now waits until the image is finished: synced, or put back.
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
  // Synced (or put back): the close cannot change that. A signal that came
  // meanwhile ends the run here; its line may never be written.
  end_edit(&session, ops);
  release_signals();
  if (result != EDIT_DONE) return failure(report, text);
  report.state = "patched";
  return report;
}

PatchReport preview_patch_image(const char* path, const DriverFile& driver,
                                const char* output, const ImageOps& ops,
                                const LockWait* wait) {
  PatchReport report = start_report();
  report.dry_run = true;
  const char* why = nullptr;
  std::FILE* image = open_to_read(path, wait, &why);
  if (image == nullptr) return failure(report, why);
  Plan plan;
  const int planned = plan_patch(image, driver, ops, &plan, &report);
  std::fclose(image);
  if (planned != 0) return report;
  if (output != nullptr) {
    // From here on the line is about the copy, as the run's would be.
    report.about_copy = true;
    if (path_kind(output) != PATH_NOTHING) {
      return failure(report, std::strerror(EEXIST));
    }
    report.state = plan.before == plan.after ? "copied" : "patched";
    return report;
  }
  report.state = plan.before == plan.after ? "already" : "patched";
  return report;
}

PatchReport extract_image(const char* path, const char* driver_path,
                          const ImageOps& ops, const LockWait* wait,
                          bool dry_run) {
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
  if (dry_run) {
    report.dry_run = true;
    report.driver = report.was;
    report.has_driver = true;
    if (path_kind(driver_path) != PATH_NOTHING) {
      return failure(report,
                     std::string("the driver file: ") + std::strerror(EEXIST));
    }
    report.state = "extracted";
    return report;
  }
  std::vector<unsigned char> out(length);
  extract_driver(bytes.data(), carried, out.data());
  Contents contents;
  contents.size = length;
  contents.permissions_of = nullptr;
  contents.fill = [&](std::uint64_t at, unsigned char* window, std::size_t n,
                      std::string*) {
    std::memcpy(window, out.data() + at, n);
    return 0;
  };
  contents.data = [](std::uint64_t at) { return at; };
  contents.hole = [length](std::uint64_t) {
    return static_cast<std::uint64_t>(length);
  };
  std::string text;
  const NewFileResult result = write_new_file(driver_path, contents, &text);
  report.driver = report.was;
  report.has_driver = true;
  if (result != NEW_FILE_DONE) {
    return failure(report, "the driver file: " + text);
  }
  report.state = "extracted";
  return report;
}

std::string patch_line(const std::string& name, const PatchReport& report,
                       bool terminal) {
  const std::string state = report.state;
  std::string line = name + ": ";
  if (state == "error") return line + "error: " + report.error;
  if (state == "neither") return line + state;
  if (report.dry_run && state != "already") {
    // The state as what would be done: "would patch", "would copy".
    line += "would " + (state == "copied" ? std::string("copy")
                                          : state.substr(0, state.size() - 2));
  } else {
    line += state;
  }
  line += " " + quoted_name(report.driver.c_str(), terminal);
  if (state == "already") return line;
  line += " at " + hex_offset(report.offset);
  if (state == "copied") {
    return line + (report.dry_run ? " (the image already carries it)"
                                  : " (the image already carried it)");
  }
  if (state == "patched" && report.had_driver) {
    line += " (was " + quoted_name(report.was.c_str(), terminal) + ")";
  }
  return line;
}

std::string patch_json(const char* path, const PatchReport& report) {
  // Returns the value with its quotes, or a bare null, so the callers below add no quotes of their
  // own.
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
  // Compared with NOT_FOUND and not with zero, so an error found after the signature still tells
  // where it was.
  json += report.offset != NOT_FOUND ? std::to_string(report.offset) : "null";
  json += ",\"error\":" + text(error, report.error);
  return json + "}";
}

int run_patch(int argc, char* argv[], std::FILE* out, std::FILE* err,
              const ImageOps& ops) {
  ReportOptions options;
  const int asked = parse_report_options(
      argc, argv, &options, OPTION_OUTPUT | OPTION_EXTRACT | OPTION_DRY_RUN);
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
  // A folder is walked for its images; one image is one file, as a copy
  // and a driver taken out are of one image.
  const bool one = options.extract || options.output != nullptr;
  std::vector<WalkItem> items;
  if (one) {
    items.push_back({files[options.extract ? 0 : 1], ""});
  } else {
    walk_paths(std::vector<char*>(files.begin() + 1, files.end()), &items);
  }
  static const char* const WORDS[OUTCOMES] = {"patched", "already",
                                              "without DLDI", "error"};
  static const char* const WOULD[OUTCOMES] = {"would be patched", "already",
                                              "without DLDI", "error"};
  Progress progress;
  start_progress(&progress, report, options.json, items.size(),
                 options.dry_run ? WOULD : WORDS);
  bool failed = false;
  bool neither = false;
  DryRunChanges changes;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const char* path = items[i].path.c_str();
    PatchReport image = start_report();
    if (!items[i].error.empty()) {
      // A folder that could not be read, on a line of its own.
      image = failure(image, items[i].error);
      progress_unread_folder(&progress);
    } else {
      progress_image(&progress, i + 1, path);
      WaitNotice notice{err, PROGRAM, path};
      LockWait wait{};
      const LockWait* waits = lock_wait(&notice, &wait);
      image =
          options.extract
              ? extract_image(path, files[1], ops, waits, options.dry_run)
          : options.dry_run
              ? preview_patch_image(path, driver, options.output, ops, waits)
              : patch_image(path, driver, options.output, ops, waits);
      if (options.dry_run && options.output == nullptr && !options.extract &&
          std::strcmp(image.state, "patched") == 0 &&
          changed_before(&changes, path)) {
        // The run patches it on the first path, and finds it so here.
        image.state = "already";
        image.was = image.driver;
        image.had_driver = true;
      }
      const std::string state = image.state;
      progress_outcome(&progress, state == "error"     ? OUTCOME_ERROR
                                  : state == "neither" ? OUTCOME_NEITHER
                                  : state == "already" ? OUTCOME_ALREADY
                                                       : OUTCOME_CHANGED);
    }
    // A copy's line names the copy, which is what now carries the driver;
    // a reason about the image names the image.
    const char* named = image.about_copy ? options.output : path;
    failed = failed || std::strcmp(image.state, "error") == 0;
    neither = neither || std::strcmp(image.state, "neither") == 0;
    const std::string line =
        options.json
            ? patch_json(named, image)
            : patch_line(report_name(report, named), image, report.terminal);
    if (write_report_line(&report, line) != 0 || flush_report(&report) != 0) {
      // The run ends here; images left unreached are not done.
      failed = failed || i + 1 < items.size();
      break;
    }
  }
  end_progress(&progress);
  return end_report(&report, final_status(failed, neither));
}
