// SPDX-License-Identifier: MIT
// The search loops behind find_either, written once for every vector width.
// Included by matcher.cc and by matcher_avx2.cc, which is compiled for AVX2:
// everything here has internal linkage, so that each file keeps the code it
// was compiled for.
#ifndef SIGFLIP_MATCHER_SIMD_H_
#define SIGFLIP_MATCHER_SIMD_H_

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Every starting byte that memchr finds is checked against the rest.
std::size_t find_one_scalar(const unsigned char* hay, std::size_t n,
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

// The lower of the two needles' first occurrences: the second is looked
// for only below the first. Also finishes the vector ways' last bytes.
std::size_t find_scalar(const unsigned char* hay, std::size_t n,
                        const unsigned char* a, const unsigned char* b,
                        std::size_t m) {
  const std::size_t at = find_one_scalar(hay, n, a, m);
  if (b == a || std::memcmp(a, b, m) == 0) return at;
  const std::size_t below = at == n ? n : at + m - 1;
  const std::size_t other = find_one_scalar(hay, below, b, m);
  return other < below ? other : at;
}

// The vector ways compare a block of candidate starts at once on the
// needles' first and last bytes, which random data, padding and text almost
// never match together, and check only the survivors in full. Each lane of
// a block answers in `lane_bits` bits of `mask`.
[[maybe_unused]] __attribute__((noinline)) std::size_t check_candidates(
    std::uint64_t mask, unsigned lane_bits, const unsigned char* block,
    const unsigned char* a, const unsigned char* b, std::size_t m) {
  const std::uint64_t lane_mask = (std::uint64_t{1} << lane_bits) - 1;
  while (mask != 0) {
    const auto lane = static_cast<unsigned>(__builtin_ctzll(mask)) / lane_bits;
    if (std::memcmp(block + lane, a, m) == 0 ||
        std::memcmp(block + lane, b, m) == 0) {
      return lane;
    }
    mask &= ~(lane_mask << (lane * lane_bits));
  }
  return SIZE_MAX;
}

// Two bytes of a candidate start that the vectors compare, each against
// one value or either of two.
struct Probe {
  std::size_t p1, p2;  // positions within a start
  unsigned char a1, b1, a2, b2;
};

// One needle is probed on its first and last bytes. Two needles that share
// bytes, as both forms of the signature share their seven-byte tail, are
// probed first on two shared bytes, one comparison each, and only where
// those match on the first and last bytes in which they differ: so text
// full of the shared part costs little more than random data.
struct Filter {
  Probe first;
  bool then;  // whether `second` is probed too
  Probe second;
};

[[maybe_unused]] Filter choose_filter(const unsigned char* a,
                                      const unsigned char* b, std::size_t m) {
  std::size_t same_first = m, same_last = m, diff_first = m, diff_last = m;
  for (std::size_t i = 0; i < m; ++i) {
    std::size_t& first = a[i] == b[i] ? same_first : diff_first;
    std::size_t& last = a[i] == b[i] ? same_last : diff_last;
    if (first == m) first = i;
    last = i;
  }
  const Probe ends = {0, m - 1, a[0], b[0], a[m - 1], b[m - 1]};
  if (diff_first == m || same_first == m || same_first == same_last) {
    return {ends, false, ends};
  }
  return {{same_first, same_last, a[same_first], a[same_first], a[same_last],
           a[same_last]},
          true,
          {diff_first, diff_last, a[diff_first], b[diff_first], a[diff_last],
           b[diff_last]}};
}

// A probe's values, splatted.
template <class V>
struct Splats {
  typename V::Vec a1, b1, a2, b2;
};

template <class V>
Splats<V> splat(const Probe& p) {
  return {V::splat(p.a1), V::splat(p.b1), V::splat(p.a2), V::splat(p.b2)};
}

// Lanes where the starts at i .. i + W - 1 could match on the probe's two
// positions, whose bytes start at x and y.
template <class V, bool kTwo1, bool kTwo2>
typename V::Vec candidates(const unsigned char* x, const unsigned char* y,
                           std::size_t i, const Splats<V>& s) {
  const typename V::Vec u = V::load(x + i);
  const typename V::Vec v = V::load(y + i);
  typename V::Vec c1 = V::eq(u, s.a1);
  if (kTwo1) c1 = V::either(c1, V::eq(u, s.b1));
  typename V::Vec c2 = V::eq(v, s.a2);
  if (kTwo2) c2 = V::either(c2, V::eq(v, s.b2));
  return V::both(c1, c2);
}

// Four vectors of candidates a step, tested together: a hit is rare. The
// hot loop makes no calls, so that its vectors stay in registers, and
// indexes every load from one counter.
template <class V, bool kTwo1, bool kTwo2, bool kThen>
std::size_t find_vector(const unsigned char* hay, std::size_t n,
                        const unsigned char* a, const unsigned char* b,
                        std::size_t m, const Filter& f) {
  constexpr std::size_t W = V::kWidth;
  constexpr std::size_t kStep = 4 * W;
  const std::size_t last_start = n - m;
  const unsigned char* const x1 = hay + f.first.p1;
  const unsigned char* const y1 = hay + f.first.p2;
  const unsigned char* const x2 = hay + f.second.p1;
  const unsigned char* const y2 = hay + f.second.p2;
  std::size_t i = 0;
  // Candidates i .. i + kStep - 1 read hay up to i + kStep - 1 + m - 1,
  // which is at most n - 1.
  while (i + kStep - 1 <= last_start) {
    const Splats<V> s1 = splat<V>(f.first);
    const Splats<V> s2 = splat<V>(f.second);
    typename V::Vec e0 = s1.a1, e1 = s1.a1, e2 = s1.a1, e3 = s1.a1;
    bool hit = false;
    for (; i + kStep - 1 <= last_start; i += kStep) {
      e0 = candidates<V, kTwo1, kTwo2>(x1, y1, i, s1);
      e1 = candidates<V, kTwo1, kTwo2>(x1, y1, i + W, s1);
      e2 = candidates<V, kTwo1, kTwo2>(x1, y1, i + 2 * W, s1);
      e3 = candidates<V, kTwo1, kTwo2>(x1, y1, i + 3 * W, s1);
      if (!V::any(V::either(V::either(e0, e1), V::either(e2, e3)))) continue;
      if (kThen) {
        e0 = V::both(e0, candidates<V, true, true>(x2, y2, i, s2));
        e1 = V::both(e1, candidates<V, true, true>(x2, y2, i + W, s2));
        e2 = V::both(e2, candidates<V, true, true>(x2, y2, i + 2 * W, s2));
        e3 = V::both(e3, candidates<V, true, true>(x2, y2, i + 3 * W, s2));
        if (!V::any(V::either(V::either(e0, e1), V::either(e2, e3)))) continue;
      }
      hit = true;
      break;
    }
    if (!hit) break;
    const typename V::Vec found[4] = {e0, e1, e2, e3};
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t at = check_candidates(V::lanes(found[k]), V::kLaneBits,
                                              hay + i + k * W, a, b, m);
      if (at != SIZE_MAX) return i + k * W + at;
    }
    i += kStep;
  }
  const std::size_t rest = find_scalar(hay + i, n - i, a, b, m);
  return rest == n - i ? n : i + rest;
}

// find_either done with vectors V, for needles of two bytes or more.
template <class V>
std::size_t find_with_vectors(const unsigned char* hay, std::size_t n,
                              const unsigned char* a, const unsigned char* b,
                              std::size_t m) {
  if (m < 2 || m > n) return find_scalar(hay, n, a, b, m);
  const Filter f = choose_filter(a, b, m);
  if (f.then) return find_vector<V, false, false, true>(hay, n, a, b, m, f);
  const bool two1 = f.first.a1 != f.first.b1;
  const bool two2 = f.first.a2 != f.first.b2;
  if (two1 && two2) {
    return find_vector<V, true, true, false>(hay, n, a, b, m, f);
  }
  if (two1) return find_vector<V, true, false, false>(hay, n, a, b, m, f);
  if (two2) return find_vector<V, false, true, false>(hay, n, a, b, m, f);
  return find_vector<V, false, false, false>(hay, n, a, b, m, f);
}

}  // namespace

#endif  // SIGFLIP_MATCHER_SIMD_H_
