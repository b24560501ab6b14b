// SPDX-License-Identifier: MIT
// Sixteen bytes a step, by sixteen tables of 256 sums: table k holds each
// byte's CRC followed by k zero bytes, so the step's sixteen lookups are
// independent of each other and only the XOR of their results waits for the
// step before. WebAssembly has no carry-less multiply to fold with, SIMD or
// not; this way sums about 2.8 GB/s there, in both builds of the core, where
// the same way in JavaScript sums 1.0-1.7 GB/s (bench/README.md).
#include "crc32.h"

namespace {

constexpr std::uint32_t POLYNOMIAL = 0xEDB88320u;
constexpr int STEP = 16;

struct Tables {
  std::uint32_t t[STEP][256];
};

constexpr Tables make_tables() {
  Tables tables{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? POLYNOMIAL ^ (c >> 1) : c >> 1;
    tables.t[0][n] = c;
  }
  for (int k = 1; k < STEP; ++k) {
    for (int n = 0; n < 256; ++n) {
      const std::uint32_t before = tables.t[k - 1][n];
      tables.t[k][n] = (before >> 8) ^ tables.t[0][before & 0xFFu];
    }
  }
  return tables;
}

constexpr Tables TABLES = make_tables();

// Little-endian whatever the machine's order (s390x is big-endian); the
// compilers make one load of it where the machine is little-endian.
inline std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) |
         (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) |
         (static_cast<std::uint32_t>(p[3]) << 24);
}

// The four lookups of one word: `table` is the one for its first byte.
inline std::uint32_t word(const std::uint32_t (*t)[256], int table,
                          std::uint32_t w) {
  return t[table][w & 0xFFu] ^ t[table - 1][(w >> 8) & 0xFFu] ^
         t[table - 2][(w >> 16) & 0xFFu] ^ t[table - 3][w >> 24];
}

}  // namespace

std::uint32_t crc32_update(std::uint32_t crc, const unsigned char* bytes,
                           std::size_t n) {
  const std::uint32_t(*t)[256] = TABLES.t;
  std::uint32_t c = ~crc;
  for (; n >= STEP; n -= STEP, bytes += STEP) {
    c = word(t, 15, c ^ le32(bytes)) ^ word(t, 11, le32(bytes + 4)) ^
        word(t, 7, le32(bytes + 8)) ^ word(t, 3, le32(bytes + 12));
  }
  for (; n > 0; --n, ++bytes) c = t[0][(c ^ *bytes) & 0xFFu] ^ (c >> 8);
  return ~c;
}
