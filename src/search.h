// SPDX-License-Identifier: MIT
// Finding byte patterns in an open file, read a window at a time.
#ifndef SIGFLIP_SEARCH_H_
#define SIGFLIP_SEARCH_H_

#include <cstddef>
#include <cstdio>

#include "scan.h"

// How much of the file is read at a time. Large enough to make each read
// cheap, small enough to stay in the CPU's cache while it is searched.
constexpr std::size_t DEFAULT_WINDOW = 256 * 1024;

// Reads the stream from its start to the end it has now, `window` bytes at
// a time, handing each window to `scan` until the scan is complete. Leaves
// the stream's position wherever reading stopped; never writes to it.
// Returns 0, or -1 when the file could not be sized, positioned or read in
// full (a failed read, or a file that shrank while it was read), which
// leaves the scan's answer unknown.
int scan_stream(std::FILE* stream, Scan* scan, std::size_t window);

// Told after each window that scan_stream reads, with the bytes read so far
// and the file's size: how a long run on a terminal shows how far it is.
struct ReadWatch {
  void (*seen)(void* context, Offset done, Offset size);
  void* context;
};

// Sets the one watch of scan_stream's reads for the process, or none (null,
// as at the start).
void watch_reads(const ReadWatch* watch);

// Returns the lowest offset at which the file's bytes equal the
// zero-terminated pattern, or NOT_FOUND. Reads the stream from its start and
// leaves its position wherever the scan stopped; never writes to it.
Offset find_pattern_offset(std::FILE* stream, const char* pattern);

// The same, reading `window` bytes at a time. When `failed` is given it is
// set to whether the file could not be sized, positioned or read, or the
// pattern is longer than SCAN_MAX_LENGTH, which the result alone does not
// tell apart from a true absence.
Offset find_pattern_offset(std::FILE* stream, const char* pattern,
                           std::size_t window, bool* failed);

#endif  // SIGFLIP_SEARCH_H_
