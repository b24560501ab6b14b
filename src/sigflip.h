// SPDX-License-Identifier: MIT
// sigflip: switches the DLDI header signature of a ROM image between its
// enabled form (the DLDI magic number) and its disabled form (a marker).
#ifndef SIGFLIP_SIGFLIP_H_
#define SIGFLIP_SIGFLIP_H_

#include <cstddef>
#include <cstdio>

#include "search.h"

// The DLDI magic number 0xBF8DA5ED, little-endian as the header stores it.
extern const unsigned char DLDI_MAGIC_BYTES[4];
// "KWEL", which takes the magic number's place in a disabled header.
extern const unsigned char DISABLE_MARKER[4];
// How enabled and disabled headers begin: the four bytes above followed by
// " Chishm", as zero-terminated patterns of 11 bytes.
extern const char ENABLED_SIGNATURE[12];
extern const char DISABLED_SIGNATURE[12];

// Exit statuses. -1 reaches a POSIX shell as 255.
constexpr int EXIT_TOGGLED = 0;
// The image could not be opened, read or written, or it changed while it
// was read.
constexpr int EXIT_IO_FAILED = 1;
// Neither form of the signature is in the image, which is left unchanged.
constexpr int EXIT_NOT_FOUND = 2;
// Not exactly one argument.
constexpr int EXIT_USAGE = -1;

// The calls that edit an open image: the platform's own in a run, and
// failing or short ones in the tests.
struct ImageOps {
  long (*read_at)(std::FILE* image, Offset offset, unsigned char* bytes,
                  std::size_t count);
  long (*write_at)(std::FILE* image, Offset offset, const unsigned char* bytes,
                   std::size_t count);
  int (*sync)(std::FILE* image);
  int (*close)(std::FILE* image);
};
extern const ImageOps PLATFORM_IMAGE_OPS;

// What a run does to an image, as one scan for both forms found it.
struct Toggle {
  Offset offset;  // of the form found, or NOT_FOUND for neither
  bool disables;  // the enabled form was found, and the marker replaces it
  const char* signature;       // the form found
  const unsigned char* bytes;  // the four bytes that replace its first four
};

// Starts a scan for both forms, the enabled one first: it wins.
void start_signature_scan(Scan* scan);
// The lowest enabled signature if there is one, else the lowest disabled.
Toggle choose_toggle(const Scan& scan);

void print_banner(std::FILE* out);
void show_usage(std::FILE* out);
bool has_one_argument(int argc);

// Writes the four bytes at `offset` in one positioned write and syncs them
// to the disk, then prints "." to `out` for each (nothing when `out` is
// null). A write that fails or stops short, or a failed sync, puts back the
// bytes it changed, which were `previous`, and syncs them, and prints
// nothing. Returns 0; -1 when the image holds `previous` again (as far as it
// can be told); or -2 when putting them back failed too. errno is as the
// failed call left it (0 for a write that stopped short).
int write_four_bytes(std::FILE* image, Offset offset,
                     const unsigned char bytes[4],
                     const unsigned char previous[4], std::FILE* out,
                     const ImageOps& ops = PLATFORM_IMAGE_OPS);

// What came of one checked edit.
enum EditResult {
  EDIT_DONE = 0,
  EDIT_READ_FAILED,   // the check could not read the signature again
  EDIT_CHANGED,       // the signature is no longer there
  EDIT_WRITE_FAILED,  // the write or the sync failed, and was put back
  EDIT_NOT_PUT_BACK,  // the write or the sync failed, and so did putting
                      // back what it may have changed
};

// The checked edit of the signature that `toggle` names: reads its bytes
// again right before the write, and only while they are still the form
// found writes the four new ones with write_four_bytes (dots to `out`
// unless it is null). On failure errno says why, where a call said so.
EditResult edit_signature(std::FILE* image, const Toggle& toggle,
                          std::FILE* out,
                          const ImageOps& ops = PLATFORM_IMAGE_OPS);

// Puts back each of `count` edits already made by edit_signature (their
// forms' first four bytes), then syncs: how a run that edits several
// signatures of one image takes back the ones before a failure. Keeps
// errno. Returns 0, or -1 when a write or the sync failed.
int undo_edits(std::FILE* image, const Toggle* done, std::size_t count,
               const ImageOps& ops = PLATFORM_IMAGE_OPS);

// Toggles the signature in an image that is already open, reporting under
// `path`: locks it, finds the signature, checks it again just before the
// write, and syncs before the dots and "done.". Closes the image on every
// path. Returns the exit status.
int toggle_image(std::FILE* image, const char* path, std::FILE* out,
                 std::FILE* err, const ImageOps& ops = PLATFORM_IMAGE_OPS);

// The whole run for a command line; the path in argv is UTF-8.
int run_sigflip(int argc, char* argv[], std::FILE* out, std::FILE* err);

#endif  // SIGFLIP_SIGFLIP_H_
