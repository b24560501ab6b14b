// SPDX-License-Identifier: MIT
// sigflip-info: what each image holds (enabled, disabled or neither, where,
// and which driver), for many images at once, opening none for writing.
#ifndef SIGFLIP_INFO_H_
#define SIGFLIP_INFO_H_

#include <cstdio>
#include <string>

#include "dldi.h"
#include "nds_info.h"
#include "platform.h"
#include "signature.h"

// Exit statuses.
constexpr int INFO_ALL_READ = 0;     // every image was read, whatever it holds
constexpr int INFO_SOME_FAILED = 1;  // some image could not be read
constexpr int INFO_USAGE = 2;        // a wrong command line

// What one image holds, as one sigflip run would find it.
struct ImageReport {
  const char* error;  // why it could not be read, or null
  Toggle toggle;      // the signature a run would toggle, if any
  bool has_header;    // a DLDI header follows that signature
  DldiHeader header;
  NdsInfo nds;  // the image's own header and banner
  // For a driver file: why sigflip-patch would refuse it, or empty when it
  // would take it.
  std::string driver_refusal;
};

// Reads the image at `path` (UTF-8) once, up to the signature that wins,
// and the header after it with `ops.read_at`, which must begin with that
// signature still: else the file changed in between, and that is the error.
// Then the image's own header and banner, with read_nds_info. All under a
// shared lock (`wait`, when given, is told after a second of waiting for
// it).
ImageReport inspect_image(const char* path,
                          const ImageOps& ops = PLATFORM_IMAGE_OPS,
                          const LockWait* wait = nullptr);

// The report's line for one image, and its JSON object (one line, no line
// end); `terminal` says whether the line goes to a terminal.
std::string report_line(const char* path, const ImageReport& report,
                        bool terminal);
std::string report_json(const char* path, const ImageReport& report);

// The whole run for a command line; the paths in argv are UTF-8.
int run_info(int argc, char* argv[], std::FILE* out, std::FILE* err);

#endif  // SIGFLIP_INFO_H_
