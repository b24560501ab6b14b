// Holds every matcher way and the windowed file search to a plain reference
// on arbitrary contents, patterns and window sizes.
//
// Input: [window byte][pattern length byte][pattern bytes][file contents]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "matcher.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 2) return 0;
  // Mostly tiny windows, so that matches straddle window edges; sometimes
  // one that holds the whole input.
  const std::size_t window = data[0] < 240 ? 1 + data[0] % 24 : DEFAULT_WINDOW;
  std::size_t m = data[1] % 20;
  if (m > size - 2) m = size - 2;
  const unsigned char* needle = data + 2;
  const unsigned char* hay = data + 2 + m;
  const std::size_t n = size - 2 - m;

  const std::size_t expected = reference_find(hay, n, needle, m);
  for (int way = 0; way < MATCHER_COUNT; ++way) {
    if (matcher_available(way) &&
        find_bytes_with(way, hay, n, needle, m) != expected) {
      differ("matcher");
    }
  }

  // The file search takes a zero-terminated pattern.
  const std::string pattern(reinterpret_cast<const char*>(needle),
                            strnlen(reinterpret_cast<const char*>(needle), m));
  const std::size_t in_memory = reference_find(
      hay, n, reinterpret_cast<const unsigned char*>(pattern.data()),
      pattern.size());
  if (n == 0) return 0;  // fmemopen takes no empty buffer
  const Offset want =
      in_memory == n ? NOT_FOUND : static_cast<Offset>(in_memory);
  std::FILE* stream = fmemopen(const_cast<unsigned char*>(hay), n, "rb");
  if (stream == nullptr) return 0;
  bool failed = true;
  const Offset got =
      find_pattern_offset(stream, pattern.c_str(), window, &failed);
  std::fclose(stream);
  if (failed) differ("search failed");
  if (got != want) differ("file search");
  return 0;
}
