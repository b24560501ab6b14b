// SPDX-License-Identifier: MIT
#include "matcher.h"

#include "matcher_simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__aarch64__)
#include <arm_neon.h>
#endif

#if defined(SIGFLIP_HAVE_AVX2)
// In matcher_avx2.cc, which is compiled for AVX2.
std::size_t find_avx2(const unsigned char* hay, std::size_t n,
                      const unsigned char* a, const unsigned char* b,
                      std::size_t m);
#endif

namespace {

using FindFn = std::size_t (*)(const unsigned char*, std::size_t,
                               const unsigned char*, const unsigned char*,
                               std::size_t);

#if defined(__SSE2__)
// The operations that the search templates ask of a vector type. `eq` sets a lane to all ones or
// all zeros, and `any` and `lanes` rely on that.
struct Sse2 {
  using Vec = __m128i;
  static constexpr std::size_t kWidth = 16;
  // The byte mask has one bit a lane: a match in lane 5 sets bit 5, which check_candidates divides
  // by 1.
  static constexpr unsigned kLaneBits = 1;
  static Vec splat(unsigned char c) {
    return _mm_set1_epi8(static_cast<char>(c));
  }
  // The unaligned load is needed because a probe's address, hay + p1 + i, can fall anywhere.
  static Vec load(const unsigned char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  static Vec eq(Vec x, Vec y) { return _mm_cmpeq_epi8(x, y); }
  static Vec either(Vec x, Vec y) { return _mm_or_si128(x, y); }
  static Vec both(Vec x, Vec y) { return _mm_and_si128(x, y); }
  static bool any(Vec x) { return _mm_movemask_epi8(x) != 0; }
  static std::uint64_t lanes(Vec x) {
    return static_cast<unsigned>(_mm_movemask_epi8(x));
  }
};
#endif

#if defined(__aarch64__)
struct Neon {
  using Vec = uint8x16_t;
  static constexpr std::size_t kWidth = 16;
  // NEON has no byte mask: narrowing each 16-bit pair by 4 bits leaves four
  // bits for every lane in one 64-bit word.
  static constexpr unsigned kLaneBits = 4;
  static Vec splat(unsigned char c) { return vdupq_n_u8(c); }
  static Vec load(const unsigned char* p) { return vld1q_u8(p); }
  static Vec eq(Vec x, Vec y) { return vceqq_u8(x, y); }
  static Vec either(Vec x, Vec y) { return vorrq_u8(x, y); }
  static Vec both(Vec x, Vec y) { return vandq_u8(x, y); }
  static bool any(Vec x) { return vmaxvq_u8(x) != 0; }
  // Lane 5 is the high byte of pair 2, so a match there sets bits 20 to 23; check_candidates finds
  // bit 20 and divides by 4 to get 5 back.
  static std::uint64_t lanes(Vec x) {
    return vget_lane_u64(
        vreinterpret_u64_u8(vshrn_n_u16(vreinterpretq_u16_u8(x), 4)), 0);
  }
};
#endif

#if defined(SIGFLIP_HAVE_AVX2)
bool cpu_has_avx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}
#endif

// Null stands both for a way that is not built in and for one that this CPU lacks. AVX2 is asked
// about at run time, since its instructions would fault on a CPU without it.
FindFn way_function(int way) {
  switch (way) {
    case MATCHER_SCALAR:
      return find_scalar;
#if defined(__SSE2__)
    case MATCHER_SSE2:
      return find_with_vectors<Sse2>;
#endif
#if defined(SIGFLIP_HAVE_AVX2)
    case MATCHER_AVX2:
      return cpu_has_avx2() ? find_avx2 : nullptr;
#endif
#if defined(__aarch64__)
    case MATCHER_NEON:
      return find_with_vectors<Neon>;
#endif
    default:
      return nullptr;
  }
}

// The order decides on x86-64, where a CPU with AVX2 can run SSE2 too: the first way that is not
// null wins.
FindFn fastest_way() {
  const int fastest_first[] = {MATCHER_AVX2, MATCHER_NEON, MATCHER_SSE2};
  for (int way : fastest_first) {
    if (FindFn fn = way_function(way)) return fn;
  }
  return find_scalar;
}

}  // namespace

std::size_t find_either(const unsigned char* hay, std::size_t n,
                        const unsigned char* a, const unsigned char* b,
                        std::size_t m) {
  // Chosen once, on the first call; later calls only go through the pointer.
  static const FindFn fastest = fastest_way();
  return fastest(hay, n, a, b, m);
}

std::size_t find_bytes(const unsigned char* hay, std::size_t n,
                       const unsigned char* needle, std::size_t m) {
  // With the same pointer twice, find_scalar skips its second search and choose_filter finds no
  // differing byte, so each probe costs one comparison.
  return find_either(hay, n, needle, needle, m);
}

bool matcher_available(int way) { return way_function(way) != nullptr; }

std::size_t find_either_with(int way, const unsigned char* hay, std::size_t n,
                             const unsigned char* a, const unsigned char* b,
                             std::size_t m) {
  const FindFn fn = way_function(way);
  // An unknown number also gets the scalar way.
  return fn != nullptr ? fn(hay, n, a, b, m) : find_scalar(hay, n, a, b, m);
}
