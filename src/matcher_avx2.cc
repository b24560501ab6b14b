// SPDX-License-Identifier: MIT
// find_either with AVX2 vectors. This file alone is compiled for AVX2; the
// program calls it only on a CPU that has it.
#include <immintrin.h>

#include "matcher_simd.h"

namespace {

struct Avx2 {
  using Vec = __m256i;
  static constexpr std::size_t kWidth = 32;
  static constexpr unsigned kLaneBits = 1;
  static Vec splat(unsigned char c) {
    return _mm256_set1_epi8(static_cast<char>(c));
  }
  static Vec load(const unsigned char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  static Vec eq(Vec x, Vec y) { return _mm256_cmpeq_epi8(x, y); }
  static Vec either(Vec x, Vec y) { return _mm256_or_si256(x, y); }
  static Vec both(Vec x, Vec y) { return _mm256_and_si256(x, y); }
  static bool any(Vec x) { return _mm256_testz_si256(x, x) == 0; }
  static std::uint64_t lanes(Vec x) {
    return static_cast<unsigned>(_mm256_movemask_epi8(x));
  }
};

}  // namespace

std::size_t find_avx2(const unsigned char* hay, std::size_t n,
                      const unsigned char* a, const unsigned char* b,
                      std::size_t m) {
  return find_with_vectors<Avx2>(hay, n, a, b, m);
}
