// What sigflip needs from the operating system, kept in one place: opening
// the image, 64-bit positions, and writing text that may hold a path.
#ifndef SIGFLIP_PLATFORM_H_
#define SIGFLIP_PLATFORM_H_

#include <cstdint>
#include <cstdio>

// Opens an existing regular file for reading and writing in binary mode.
// Never creates or truncates it, and never blocks on a FIFO or a device: for
// anything but a regular file it returns nullptr, as for any failed open.
// The path is UTF-8 on every system.
std::FILE* open_image(const char* path);

// 64-bit fseek and ftell: images of 2 GiB and more are normal.
int seek_image(std::FILE* stream, std::int64_t offset, int whence);
std::int64_t tell_image(std::FILE* stream);

// Writes UTF-8 text to a console stream so that a path reads right, whatever
// the stream is: the bytes as they are to a file or a pipe, and through the
// console's own wide output where there is one. Returns 0, or -1 on failure.
int write_text(std::FILE* stream, const char* text);

#if defined(_WIN32)
#include <string>
// A UTF-16 name from Windows as UTF-8 (WTF-8 for unpaired surrogates), and
// back again.
std::string utf8_from_wide(const wchar_t* text);
std::wstring wide_from_utf8(const char* text);
#endif

#endif  // SIGFLIP_PLATFORM_H_
