// SPDX-License-Identifier: MIT
// Finding the lowest offsets of a few byte patterns in a file whose bytes
// are handed over a window at a time, in order, in windows of any size.
// Does no I/O of its own, so that every front end (a stdio stream, a browser
// File) feeds it the same way.
#ifndef SIGFLIP_SCAN_H_
#define SIGFLIP_SCAN_H_

#include <cstddef>
#include <cstdint>

// A byte position from the start of a file, 64 bits wide on every target.
using Offset = std::int64_t;

// No match, and also every failure of the search.
constexpr Offset NOT_FOUND = -1;

constexpr std::size_t SCAN_MAX_PATTERNS = 2;
constexpr std::size_t SCAN_MAX_LENGTH = 64;

// One scan's state. The patterns are borrowed and must outlive the scan.
struct Scan {
  const unsigned char* patterns[SCAN_MAX_PATTERNS];
  std::size_t count;   // how many patterns
  std::size_t length;  // the length of each
  // The lowest offset of each pattern seen so far, or NOT_FOUND.
  Offset found[SCAN_MAX_PATTERNS];
  Offset fed;  // bytes handed over so far
  // The last bytes handed over at which a match may still start: a match
  // that straddles two windows is completed by the next.
  unsigned char carry[SCAN_MAX_LENGTH];
  std::size_t carried;
  // Set by scan_keep_all: where every offset of the first pattern goes, in
  // order, how many fit there, and how many were seen (more than fit, when
  // the file holds more).
  Offset* all;
  std::size_t all_capacity;
  std::size_t all_count;
};

// Starts a scan for `count` patterns of `length` bytes each. The first
// pattern wins: the scan is complete as soon as it is found, whatever the
// others. Returns 0, or -1 when count or length is out of range (0 or more
// than the maximum patterns, more than the maximum length).
int scan_start(Scan* scan, const unsigned char* const* patterns,
               std::size_t count, std::size_t length);

// Makes a started scan go on past the first pattern's lowest match, to the
// end of the file, keeping each of its offsets in `store` (up to `capacity`
// of them; `all_count` counts them all). The other patterns' lowest offsets
// then count wherever they lie. `store` is borrowed, as the patterns are.
void scan_keep_all(Scan* scan, Offset* store, std::size_t capacity);

// Hands over the next `n` bytes of the file. Returns whether the scan is
// complete: no later byte can change what `found` holds.
bool scan_feed(Scan* scan, const unsigned char* bytes, std::size_t n);

// Whether the scan is complete; one that keeps every match never is before
// the end.
bool scan_complete(const Scan* scan);

#endif  // SIGFLIP_SCAN_H_
