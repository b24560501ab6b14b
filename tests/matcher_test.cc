// SPDX-License-Identifier: MIT
#include "matcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::size_t reference_find(const std::vector<unsigned char>& hay,
                           const std::vector<unsigned char>& needle) {
  if (needle.size() > hay.size()) return hay.size();
  for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i) {
    if (std::equal(needle.begin(), needle.end(), hay.begin() + i)) return i;
  }
  return hay.size();
}

std::vector<int> available_ways() {
  std::vector<int> ways;
  for (int way = 0; way < MATCHER_COUNT; ++way) {
    if (matcher_available(way)) ways.push_back(way);
  }
  return ways;
}

// Each build has the vector way of its CPU, so that the tests below hold
// that way to the others.
TEST(Matcher, BuildHasItsCpusWays) {
  EXPECT_TRUE(matcher_available(MATCHER_SCALAR));
  EXPECT_FALSE(matcher_available(MATCHER_COUNT));
#if defined(__x86_64__) || defined(__wasm_simd128__)
  EXPECT_TRUE(matcher_available(MATCHER_SSE2));
#endif
#if defined(__aarch64__)
  EXPECT_TRUE(matcher_available(MATCHER_NEON));
#endif
}

// Haystacks long enough for several vector blocks, over a three-byte
// alphabet so that first-and-last-byte candidates that fail in the middle
// are common, with one needle or two of one length (up to 12 bytes, zero
// bytes included, alike or not in their first and last bytes).
TEST(Matcher, EveryWayAgreesWithReference) {
  std::mt19937 rng(7);
  const unsigned char alphabet[] = {0x00, 0xED, 0x6D};
  std::uniform_int_distribution<int> pick(0, 2);
  for (int round = 0; round < 6000; ++round) {
    std::vector<unsigned char> hay(static_cast<std::size_t>(rng() % 300));
    for (auto& b : hay) b = alphabet[pick(rng)];
    std::vector<unsigned char> a(static_cast<std::size_t>(rng() % 13));
    for (auto& b : a) b = alphabet[pick(rng)];
    std::vector<unsigned char> b = a;
    if (round % 3 != 0) {
      for (auto& c : b) c = alphabet[pick(rng)];
    }
    const std::size_t expected =
        std::min(reference_find(hay, a), reference_find(hay, b));
    for (int way : available_ways()) {
      ASSERT_EQ(find_either_with(way, hay.data(), hay.size(), a.data(),
                                 b.data(), a.size()),
                expected)
          << "way " << way << " round " << round;
    }
    ASSERT_EQ(find_either(hay.data(), hay.size(), a.data(), b.data(), a.size()),
              expected);
    ASSERT_EQ(find_bytes(hay.data(), hay.size(), a.data(), a.size()),
              reference_find(hay, a));
  }
}

// Either form of the signature planted at every offset of a buffer spanning
// several 64-byte blocks, over a background in which every eleventh offset
// starts a false candidate: a first byte of one form and the shared last
// byte with other bytes between.
TEST(Matcher, EveryWayFindsEitherSignatureAtEveryOffset) {
  const std::string enabled = "\xED\xA5\x8D\xBF Chishm";
  const std::string disabled = "KWEL Chishm";
  const auto* e = reinterpret_cast<const unsigned char*>(enabled.data());
  const auto* d = reinterpret_cast<const unsigned char*>(disabled.data());
  for (const std::string& signature : {enabled, disabled}) {
    for (std::size_t at = 0; at + signature.size() <= 200; ++at) {
      std::string hay(200, '\0');
      for (std::size_t i = 0; i < hay.size(); ++i) {
        hay[i] = i % 22 == 0    ? '\xED'
                 : i % 11 == 0  ? 'K'
                 : i % 11 == 10 ? 'm'
                                : 'x';
      }
      hay.replace(at, signature.size(), signature);
      const auto* h = reinterpret_cast<const unsigned char*>(hay.data());
      for (int way : available_ways()) {
        EXPECT_EQ(find_either_with(way, h, hay.size(), e, d, 11), at)
            << "way " << way;
        EXPECT_EQ(find_either_with(way, h, at + 10, e, d, 11), at + 10)
            << "way " << way << ": a match cut short by the end is none";
      }
    }
  }
}

}  // namespace
