// SPDX-License-Identifier: MIT
// sigflip-patch: puts a cart's DLDI driver into many images, each under its
// lock from its read to its sync, all or nothing for each; writes a patched
// copy instead (--output); or takes a patched-in driver out (--extract).
#ifndef SIGFLIP_PATCHER_H_
#define SIGFLIP_PATCHER_H_

#include <cstdio>
#include <string>
#include <vector>

#include "edit.h"
#include "patch.h"

// Exit statuses.
constexpr int PATCH_DONE = 0;     // every image now carries the driver
constexpr int PATCH_FAILED = 1;   // an image was refused or failed, or the
                                  // report could not be written
constexpr int PATCH_USAGE = 2;    // a wrong command line, or a driver file
                                  // that is not a DLDI driver
constexpr int PATCH_NEITHER = 3;  // an image holds neither form; none failed

// A driver read from its file.
struct DriverFile {
  std::vector<unsigned char> bytes;
  DldiLayout layout;
};

// The largest driver file read.
constexpr std::size_t DRIVER_FILE_LIMIT = DLDI_DRIVER_LIMIT;

// Reads the driver file at `path`. Returns 0, or -1 with `*why` set.
int load_driver(const char* path, DriverFile* driver, std::string* why);

// What became of one image.
struct PatchReport {
  // "patched", "already", "copied" (--output of an image that already
  // carried the driver), "neither", "extracted" or "error".
  const char* state;
  std::string error;   // why, for "error"
  std::string driver;  // the driver's name in the area after the run
  bool has_driver;
  std::string was;  // the name of the driver that was replaced
  bool had_driver;
  Offset offset;    // the DLDI area's, or NOT_FOUND
  bool about_copy;  // the line is about the --output copy, not the image
  // A dry run's: what the run would do, nothing opened for writing.
  bool dry_run;
};

// Puts `driver` into the image at `path` (UTF-8), in place; or, when
// `output` is given, into a new file there, a copy of the image, which is
// then only read. An image that already carries exactly those bytes is
// never opened for writing. Signals are held while its bytes change, and a
// signal that came meanwhile ends the run before the image's line.
PatchReport patch_image(const char* path, const DriverFile& driver,
                        const char* output,
                        const ImageOps& ops = PLATFORM_IMAGE_OPS,
                        const LockWait* wait = nullptr);

// What patch_image would do, the image read under a shared lock and
// nothing opened for writing; a copy's `output` that is there already is
// refused as the run would refuse it.
PatchReport preview_patch_image(const char* path, const DriverFile& driver,
                                const char* output,
                                const ImageOps& ops = PLATFORM_IMAGE_OPS,
                                const LockWait* wait = nullptr);

// Writes the driver that the image at `path` carries to a new file at
// `driver_path`, linked at 0xBF800000 again; with `dry_run`, only says
// whether it would.
PatchReport extract_image(const char* path, const char* driver_path,
                          const ImageOps& ops = PLATFORM_IMAGE_OPS,
                          const LockWait* wait = nullptr, bool dry_run = false);

// The report's line (its name shown as the report shows it, the drivers'
// names as a terminal may show them when `terminal`) and its JSON object
// (one line, no line end).
std::string patch_line(const std::string& name, const PatchReport& report,
                       bool terminal);
std::string patch_json(const char* path, const PatchReport& report);

// The whole run for a command line; the paths in argv are UTF-8.
int run_patch(int argc, char* argv[], std::FILE* out, std::FILE* err,
              const ImageOps& ops = PLATFORM_IMAGE_OPS);

#endif  // SIGFLIP_PATCHER_H_
