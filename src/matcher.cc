#include "matcher.h"

#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) && \
    defined(__SSE2__)
#define SIGFLIP_X86_SIMD 1
#include <immintrin.h>
#endif

namespace {

using FindFn = std::size_t (*)(const unsigned char*, std::size_t,
                               const unsigned char*, std::size_t);

// Every starting byte that memchr finds is checked against the rest of the
// needle. Also finishes the vector ways' last few candidates.
std::size_t find_scalar(const unsigned char* hay, std::size_t n,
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

#if defined(SIGFLIP_X86_SIMD)

// The vector ways compare a block of candidate starts at once on the
// needle's first and last bytes, which random data and padding almost never
// both match, and check only the survivors in full.
__attribute__((noinline)) std::size_t check_candidates(
    unsigned mask, const unsigned char* block, const unsigned char* needle,
    std::size_t m) {
  while (mask != 0) {
    const unsigned bit = static_cast<unsigned>(__builtin_ctz(mask));
    if (std::memcmp(block + bit + 1, needle + 1, m - 2) == 0) return bit;
    mask &= mask - 1;
  }
  return 32;
}

// The hot loops make no calls, so that the compared vectors stay in
// registers; they are set up again after each rare full check.
std::size_t find_sse2(const unsigned char* hay, std::size_t n,
                      const unsigned char* needle, std::size_t m) {
  if (m < 2 || m > n) return find_scalar(hay, n, needle, m);
  const std::size_t last_start = n - m;
  std::size_t i = 0;
  // Candidates i .. i + 15 read hay up to i + 15 + m - 1 <= n - 1.
  while (i + 15 <= last_start) {
    const __m128i first = _mm_set1_epi8(static_cast<char>(needle[0]));
    const __m128i last = _mm_set1_epi8(static_cast<char>(needle[m - 1]));
    unsigned mask = 0;
    for (; i + 15 <= last_start; i += 16) {
      const __m128i a =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i));
      const __m128i b =
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + m - 1));
      mask = static_cast<unsigned>(_mm_movemask_epi8(
          _mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
      if (mask != 0) break;
    }
    if (mask == 0) break;
    const std::size_t at = check_candidates(mask, hay + i, needle, m);
    if (at < 32) return i + at;
    i += 16;
  }
  const std::size_t rest = find_scalar(hay + i, n - i, needle, m);
  return rest == n - i ? n : i + rest;
}

__attribute__((target("avx2"))) std::size_t find_avx2(
    const unsigned char* hay, std::size_t n, const unsigned char* needle,
    std::size_t m) {
  if (m < 2 || m > n) return find_scalar(hay, n, needle, m);
  const std::size_t last_start = n - m;
  std::size_t i = 0;
  // Two blocks of 32 candidates a step, tested together: a hit is rare.
  while (i + 63 <= last_start) {
    const __m256i first = _mm256_set1_epi8(static_cast<char>(needle[0]));
    const __m256i last = _mm256_set1_epi8(static_cast<char>(needle[m - 1]));
    __m256i e0 = _mm256_setzero_si256();
    __m256i e1 = _mm256_setzero_si256();
    bool hit = false;
    for (; i + 63 <= last_start; i += 64) {
      const unsigned char* p = hay + i;
      const __m256i a0 =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      const __m256i b0 =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + m - 1));
      const __m256i a1 =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
      const __m256i b1 =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32 + m - 1));
      e0 = _mm256_and_si256(_mm256_cmpeq_epi8(a0, first),
                            _mm256_cmpeq_epi8(b0, last));
      e1 = _mm256_and_si256(_mm256_cmpeq_epi8(a1, first),
                            _mm256_cmpeq_epi8(b1, last));
      const __m256i any = _mm256_or_si256(e0, e1);
      if (_mm256_testz_si256(any, any) == 0) {
        hit = true;
        break;
      }
    }
    if (!hit) break;
    const auto m0 = static_cast<unsigned>(_mm256_movemask_epi8(e0));
    const auto m1 = static_cast<unsigned>(_mm256_movemask_epi8(e1));
    std::size_t at = check_candidates(m0, hay + i, needle, m);
    if (at < 32) return i + at;
    at = check_candidates(m1, hay + i + 32, needle, m);
    if (at < 32) return i + 32 + at;
    i += 64;
  }
  const std::size_t rest = find_sse2(hay + i, n - i, needle, m);
  return rest == n - i ? n : i + rest;
}

bool cpu_has_avx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}

#endif  // SIGFLIP_X86_SIMD

FindFn way_function(int way) {
  switch (way) {
#if defined(SIGFLIP_X86_SIMD)
    case MATCHER_SSE2:
      return find_sse2;
    case MATCHER_AVX2:
      return cpu_has_avx2() ? find_avx2 : nullptr;
#endif
    case MATCHER_SCALAR:
      return find_scalar;
    default:
      return nullptr;
  }
}

FindFn fastest_way() {
  for (int way = MATCHER_COUNT - 1; way > MATCHER_SCALAR; --way) {
    if (FindFn fn = way_function(way)) return fn;
  }
  return find_scalar;
}

}  // namespace

std::size_t find_bytes(const unsigned char* hay, std::size_t n,
                       const unsigned char* needle, std::size_t m) {
  static const FindFn fastest = fastest_way();
  return fastest(hay, n, needle, m);
}

bool matcher_available(int way) { return way_function(way) != nullptr; }

std::size_t find_bytes_with(int way, const unsigned char* hay, std::size_t n,
                            const unsigned char* needle, std::size_t m) {
  const FindFn fn = way_function(way);
  return fn != nullptr ? fn(hay, n, needle, m) : find_scalar(hay, n, needle, m);
}
