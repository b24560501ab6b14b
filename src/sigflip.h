// SPDX-License-Identifier: MIT
// sigflip: switches the DLDI header signature of a ROM image between its
// enabled form (the DLDI magic number) and its disabled form (a marker).
#ifndef SIGFLIP_SIGFLIP_H_
#define SIGFLIP_SIGFLIP_H_

#include <cstdio>

#include "edit.h"

// Exit statuses. -1 reaches a POSIX shell as 255.
constexpr int EXIT_TOGGLED = 0;
// The image could not be opened, read or written, or it changed while it
// was read.
constexpr int EXIT_IO_FAILED = 1;
// Neither form of the signature is in the image, which is left unchanged.
constexpr int EXIT_NOT_FOUND = 2;
// Not exactly one argument.
constexpr int EXIT_USAGE = -1;

void print_banner(std::FILE* out);
void show_usage(std::FILE* out);
bool has_one_argument(int argc);

// Toggles the signature in an image that is already open, reporting under
// `path`: locks it, finds the signature, checks it again just before the
// write, and syncs before the dots and "done.". Closes the image on every
// path. Returns the exit status.
int toggle_image(std::FILE* image, const char* path, std::FILE* out,
                 std::FILE* err, const ImageOps& ops = PLATFORM_IMAGE_OPS);

// The whole run for a command line; the path in argv is UTF-8.
int run_sigflip(int argc, char* argv[], std::FILE* out, std::FILE* err);

#endif  // SIGFLIP_SIGFLIP_H_
