// Finding the first occurrence of a byte pattern in an open file.
#ifndef SIGFLIP_SEARCH_H_
#define SIGFLIP_SEARCH_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>

// A byte position from the start of a file.
using Offset = std::int64_t;

// No match, and also every failure of the search.
constexpr Offset NOT_FOUND = -1;

// How much of the file is read at a time. Large enough to make each read
// cheap, small enough to stay in the CPU's cache while it is searched.
constexpr std::size_t DEFAULT_WINDOW = 256 * 1024;

// Returns the lowest offset at which the file's bytes equal the
// zero-terminated pattern, or NOT_FOUND. Reads the stream from its start and
// leaves its position wherever the scan stopped; never writes to it.
Offset find_pattern_offset(std::FILE* stream, const char* pattern);

// The same, reading `window` bytes at a time. When `failed` is given it is
// set to whether the file could not be sized, positioned or read, which the
// result alone does not tell apart from a true absence.
Offset find_pattern_offset(std::FILE* stream, const char* pattern,
                           std::size_t window, bool* failed);

#endif  // SIGFLIP_SEARCH_H_
