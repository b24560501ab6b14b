// SPDX-License-Identifier: MIT
// sigflip: switches the DLDI header signature of a ROM image between its
// enabled form (the DLDI magic number) and its disabled form (a marker).
#ifndef SIGFLIP_SIGFLIP_H_
#define SIGFLIP_SIGFLIP_H_

#include <cstddef>
#include <cstdio>

#include "edit.h"
#include "search.h"

// The DLDI magic number 0xBF8DA5ED, little-endian as the header stores it.
extern const unsigned char DLDI_MAGIC_BYTES[4];
// "KWEL", which takes the magic number's place in a disabled header.
extern const unsigned char DISABLE_MARKER[4];
// How enabled and disabled headers begin: the four bytes above followed by
// " Chishm", as zero-terminated patterns of 11 bytes.
extern const char ENABLED_SIGNATURE[12];
extern const char DISABLED_SIGNATURE[12];
constexpr std::size_t SIGNATURE_LENGTH = sizeof ENABLED_SIGNATURE - 1;

// Exit statuses. -1 reaches a POSIX shell as 255.
constexpr int EXIT_TOGGLED = 0;
// The image could not be opened, read or written, or it changed while it
// was read.
constexpr int EXIT_IO_FAILED = 1;
// Neither form of the signature is in the image, which is left unchanged.
constexpr int EXIT_NOT_FOUND = 2;
// Not exactly one argument.
constexpr int EXIT_USAGE = -1;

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

// The checked edit of the signature that `toggle` names: its bytes must
// still be the form found right before its first four are written.
Edit signature_edit(const Toggle& toggle);

// Toggles the signature in an image that is already open, reporting under
// `path`: locks it, finds the signature, checks it again just before the
// write, and syncs before the dots and "done.". Closes the image on every
// path. Returns the exit status.
int toggle_image(std::FILE* image, const char* path, std::FILE* out,
                 std::FILE* err, const ImageOps& ops = PLATFORM_IMAGE_OPS);

// The whole run for a command line; the path in argv is UTF-8.
int run_sigflip(int argc, char* argv[], std::FILE* out, std::FILE* err);

#endif  // SIGFLIP_SIGFLIP_H_
