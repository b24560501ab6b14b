// SPDX-License-Identifier: MIT
// sigflip-set: puts many images in one state, disabled or enabled, each
// under its lock from its search to its sync, all or nothing for each.
#ifndef SIGFLIP_SET_H_
#define SIGFLIP_SET_H_

#include <cstddef>
#include <cstdio>
#include <string>

#include "platform.h"
#include "signature.h"

// Exit statuses.
constexpr int SET_DONE = 0;     // every image is now in the asked state
constexpr int SET_FAILED = 1;   // an image could not be done, or the report
                                // could not be written
constexpr int SET_USAGE = 2;    // a wrong command line
constexpr int SET_NEITHER = 3;  // an image holds neither form; none failed

// The most enabled signatures that one image may hold for `disable`: an
// image with another image inside it holds two.
constexpr std::size_t SET_MAX_EDITS = 64;

// What became of one image.
struct SetReport {
  std::string error;  // why it could not be done, or empty
  bool failed;
  // Failed, and what was written could not all be put back: the image is
  // not as it was, and `state`, `shown` and `offsets` say what it holds.
  bool not_put_back;
  // The state after the run: "enabled", "disabled", "neither" (null when
  // it failed, or after a failure what it holds could not be read).
  const char* state;
  bool changed;
  // The offsets written (that stay written, after a failure), lowest first.
  Offset offsets[SET_MAX_EDITS];
  std::size_t count;
  // Where the state shows: the lowest offset of its form, NOT_FOUND for
  // neither.
  Offset shown;
  // A dry run's: what the run would do, the image opened for reading only.
  bool dry_run;
};

// Puts the image at `path` (UTF-8) in the asked state: `disable` leaves no
// enabled signature (each is disabled, lowest first), enable enables the
// lowest disabled one when there is no enabled one. An image already in
// that state is never opened for writing; a failed write or sync puts back
// every write made to it. From the first write on, signals are held
// (hold_signals): the caller lets them in once the image's line is
// written. `wait`, when given, is told after a second of waiting for the
// lock.
SetReport set_image(const char* path, bool disable,
                    const ImageOps& ops = PLATFORM_IMAGE_OPS,
                    const LockWait* wait = nullptr);

// What set_image would do to the image at `path`, read under a shared lock
// and never opened for writing: `changed` and `offsets` are the writes it
// would make, the refusals are its own.
SetReport preview_set_image(const char* path, bool disable,
                            const LockWait* wait = nullptr);

// The report's line for one image, its name shown as the report shows it,
// and its JSON object (one line, no line end).
std::string set_line(const std::string& name, const SetReport& report);
std::string set_json(const char* path, const SetReport& report);

// The whole run for a command line; the paths in argv are UTF-8.
int run_set(int argc, char* argv[], std::FILE* out, std::FILE* err,
            const ImageOps& ops = PLATFORM_IMAGE_OPS);

#endif  // SIGFLIP_SET_H_
