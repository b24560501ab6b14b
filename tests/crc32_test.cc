// SPDX-License-Identifier: MIT
#include "crc32.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::uint32_t crc_of(const char* text) {
  return crc32_update(0, reinterpret_cast<const unsigned char*>(text),
                      std::strlen(text));
}

// The zip CRC-32 of known inputs: the check value of "123456789", the
// pangram's, and what zlib gives for single bytes and runs of them.
TEST(Crc32, KnownValues) {
  EXPECT_EQ(crc_of(""), 0u);
  EXPECT_EQ(crc_of("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc_of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  const unsigned char ff = 0xFF;
  const unsigned char zero = 0;
  EXPECT_EQ(crc32_update(0, &ff, 1), 0xFF000000u);
  EXPECT_EQ(crc32_update(0, &zero, 1), 0xD202EF8Du);
  // 32 zero bytes and 32 bytes of 0xFF cross the sixteen-byte steps.
  const std::vector<unsigned char> zeros(32, 0), ones(32, 0xFF);
  EXPECT_EQ(crc32_update(0, zeros.data(), zeros.size()), 0x190A55ADu);
  EXPECT_EQ(crc32_update(0, ones.data(), ones.size()), 0xFF6CAB0Bu);
}

// A bit at a time, as the polynomial is defined.
std::uint32_t bitwise(const std::vector<unsigned char>& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// Any split into pieces gives the whole's sum: every length up to a few
// steps, each cut at every place, the bytes at every alignment.
TEST(Crc32, PiecesOfAnySizeAndAlignment) {
  std::vector<unsigned char> bytes(80);
  std::uint32_t seed = 7;
  for (auto& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<unsigned char>(seed >> 16);
  }
  for (std::size_t start = 0; start < 4; ++start) {
    for (std::size_t n = 0; start + n <= bytes.size(); ++n) {
      const std::vector<unsigned char> piece(bytes.begin() + start,
                                             bytes.begin() + start + n);
      const std::uint32_t want = bitwise(piece);
      ASSERT_EQ(crc32_update(0, bytes.data() + start, n), want)
          << "start " << start << " length " << n;
      for (std::size_t cut = 0; cut <= n; ++cut) {
        const std::uint32_t head = crc32_update(0, bytes.data() + start, cut);
        ASSERT_EQ(crc32_update(head, bytes.data() + start + cut, n - cut), want)
            << "start " << start << " length " << n << " cut " << cut;
      }
    }
  }
}

}  // namespace
