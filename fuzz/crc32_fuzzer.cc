// SPDX-License-Identifier: MIT
// Holds the CRC-32 that the page sums over every inflated byte of a zip's
// image to a bit-at-a-time reference on arbitrary bytes, whole and cut into
// pieces where the input's first bytes say.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "crc32.h"

namespace {

std::uint32_t bitwise(const unsigned char* bytes, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= bytes[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // The first two bytes choose the pieces' lengths; the rest is summed, in a
  // copy of exactly its size, so that AddressSanitizer sees any read past it.
  if (size < 2) return 0;
  const unsigned step = data[0] % 64 + 1;
  const unsigned skew = data[1];
  std::vector<unsigned char> bytes(data + 2, data + size);
  const std::size_t n = bytes.size();
  const std::uint32_t want = bitwise(bytes.data(), n);
  if (crc32_update(0, bytes.data(), n) != want) {
    std::fprintf(stderr, "difference: the whole\n");
    std::abort();
  }
  std::uint32_t crc = 0;
  for (std::size_t at = 0, k = 0; at < n; ++k) {
    const std::size_t take =
        std::min<std::size_t>(n - at, step + (k * skew) % 37);
    crc = crc32_update(crc, bytes.data() + at, take);
    at += take;
  }
  if (crc != want) {
    std::fprintf(stderr, "difference: in pieces of %u\n", step);
    std::abort();
  }
  return 0;
}
