// SPDX-License-Identifier: MIT
// Holds every matcher way, the one-pass scan for two patterns and the
// windowed file search to plain searches of the whole input, on arbitrary
// contents, patterns and window sizes.
//
// Input: [window byte][window byte][length byte][pattern a][pattern b]
//        [file contents]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "matcher.h"
#include "scan.h"
#include "search.h"

namespace {

std::size_t reference_find(const unsigned char* hay, std::size_t n,
                           const unsigned char* needle, std::size_t m) {
  if (m > n) return n;
  for (std::size_t i = 0; i + m <= n; ++i) {
    if (std::memcmp(hay + i, needle, m) == 0) return i;
  }
  return n;
}

void differ(const char* what) {
  std::fprintf(stderr, "difference: %s\n", what);
  std::abort();
}

// Mostly tiny windows, so that matches straddle window edges, zero-length
// ones included; sometimes one that holds the whole input.
std::size_t window_size(std::uint8_t byte) {
  return byte < 240 ? byte % 25 : DEFAULT_WINDOW;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 3) return 0;
  const std::size_t windows[2] = {window_size(data[0]), window_size(data[1])};
  std::size_t m = data[2] % 20;
  if (2 * m > size - 3) m = (size - 3) / 2;
  const unsigned char* a = data + 3;
  const unsigned char* b = data + 3 + m;
  const unsigned char* hay = data + 3 + 2 * m;
  const std::size_t n = size - 3 - 2 * m;

  const std::size_t at_a = reference_find(hay, n, a, m);
  const std::size_t at_b = reference_find(hay, n, b, m);
  const std::size_t either = at_a < at_b ? at_a : at_b;
  for (int way = 0; way < MATCHER_COUNT; ++way) {
    if (matcher_available(way) &&
        (find_either_with(way, hay, n, a, b, m) != either ||
         find_either_with(way, hay, n, a, a, m) != at_a)) {
      differ("matcher");
    }
  }

  // One pass for both: a wins, b counts only below it.
  if (n > 0) {
    const Offset want_a = at_a == n ? NOT_FOUND : static_cast<Offset>(at_a);
    const Offset want_b =
        at_b == n || at_b > at_a ? NOT_FOUND : static_cast<Offset>(at_b);
    const unsigned char* patterns[2] = {a, b};
    Scan scan;
    if (scan_start(&scan, patterns, 2, m) != 0) differ("scan start");
    std::size_t fed = 0;
    bool complete = false;
    for (std::size_t k = 0; fed < n && !complete; ++k) {
      std::size_t w = windows[k % 2];
      if (w == 0 && windows[(k + 1) % 2] == 0) w = 1;
      if (w > n - fed) w = n - fed;
      complete = scan_feed(&scan, hay + fed, w);
      fed += w;
    }
    if (scan.found[0] != want_a || scan.found[1] != want_b) differ("scan");
    if (complete != (want_a != NOT_FOUND)) differ("scan completion");

    // Kept going: every match of a, in order, and b's lowest anywhere.
    Offset all[16];
    if (scan_start(&scan, patterns, 2, m) != 0) differ("scan start");
    scan_keep_all(&scan, all, 16);
    for (std::size_t k = 0, at = 0; at < n; ++k) {
      std::size_t w = windows[k % 2];
      if (w == 0 && windows[(k + 1) % 2] == 0) w = 1;
      if (w > n - at) w = n - at;
      if (scan_feed(&scan, hay + at, w) && m > 0) differ("kept scan ended");
      at += w;
    }
    std::size_t count = 0;
    for (std::size_t i = at_a; i < n;
         i = i + 1 + reference_find(hay + i + 1, n - i - 1, a, m)) {
      if (m == 0) break;
      if (count < 16 && scan.all[count] != static_cast<Offset>(i)) {
        differ("kept offsets");
      }
      ++count;
    }
    if (m > 0 && scan.all_count != count) differ("kept count");
    const Offset any_b = at_b == n ? NOT_FOUND : static_cast<Offset>(at_b);
    if (m > 0 && (scan.found[0] != want_a || scan.found[1] != any_b)) {
      differ("kept scan");
    }
  }

  // The file search takes a zero-terminated pattern.
  const std::string pattern(reinterpret_cast<const char*>(a),
                            strnlen(reinterpret_cast<const char*>(a), m));
  if (n == 0) return 0;  // fmemopen takes no empty buffer
  const std::size_t in_memory = reference_find(
      hay, n, reinterpret_cast<const unsigned char*>(pattern.data()),
      pattern.size());
  const Offset want =
      in_memory == n ? NOT_FOUND : static_cast<Offset>(in_memory);
  std::FILE* stream = fmemopen(const_cast<unsigned char*>(hay), n, "rb");
  if (stream == nullptr) return 0;
  bool failed = true;
  const Offset got = find_pattern_offset(
      stream, pattern.c_str(), windows[0] == 0 ? 1 : windows[0], &failed);
  std::fclose(stream);
  if (failed) differ("search failed");
  if (got != want) differ("file search");
  return 0;
}
