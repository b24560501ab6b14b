// sigflip: switches the DLDI header signature of a ROM image between its
// enabled form (the DLDI magic number) and its disabled form (a marker).
#ifndef SIGFLIP_SIGFLIP_H_
#define SIGFLIP_SIGFLIP_H_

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
// The image could not be opened, read or written.
constexpr int EXIT_IO_FAILED = 1;
// Neither form of the signature is in the image, which is left unchanged.
constexpr int EXIT_NOT_FOUND = 2;
// Not exactly one argument.
constexpr int EXIT_USAGE = -1;

void print_banner(std::FILE* out);
void show_usage(std::FILE* out);
bool has_one_argument(int argc);

// Seeks to `offset` and writes the four bytes one at a time, printing "." to
// `out` after each. Returns 0, or -1 as soon as the seek or a write fails.
int write_four_bytes(std::FILE* image, Offset offset,
                     const unsigned char bytes[4], std::FILE* out);

// Toggles the signature in an image that is already open, reporting under
// `path`. Closes the image on every path. Returns the exit status.
int toggle_image(std::FILE* image, const char* path, std::FILE* out,
                 std::FILE* err);

// The whole run for a command line; the path in argv is UTF-8.
int run_sigflip(int argc, char* argv[], std::FILE* out, std::FILE* err);

#endif  // SIGFLIP_SIGFLIP_H_
