#include "matcher.h"

#include <cstring>

std::size_t find_bytes(const unsigned char* hay, std::size_t n,
                       const unsigned char* needle, std::size_t m) {
  if (m == 0) return 0;
  if (m > n) return n;
  const std::size_t last_start = n - m;
  std::size_t i = 0;
  while (i <= last_start) {
    const void* hit = std::memchr(hay + i, needle[0], last_start - i + 1);
    if (hit == nullptr) break;
    i = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - hay);
    if (std::memcmp(hay + i + 1, needle + 1, m - 1) == 0) return i;
    ++i;
  }
  return n;
}
