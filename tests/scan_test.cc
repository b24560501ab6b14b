// SPDX-License-Identifier: MIT
#include "scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

const auto* bytes(const std::string& s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// Plain reference: the lowest offset of each pattern, the second counted
// only below the first, as the first one wins and ends the scan.
std::vector<Offset> reference(const std::string& file,
                              const std::vector<std::string>& patterns) {
  std::vector<Offset> found;
  for (const std::string& p : patterns) {
    const std::size_t at = file.find(p);
    found.push_back(at == std::string::npos ? NOT_FOUND
                                            : static_cast<Offset>(at));
  }
  if (found.size() == 2 && found[0] != NOT_FOUND &&
      (found[1] == NOT_FOUND || found[1] > found[0])) {
    found[1] = NOT_FOUND;
  }
  return found;
}

// Feeds `file` in windows of the sizes given, over and over; returns the
// found offsets, and checks that the scan says it is complete exactly from
// the window in which the first pattern's match ends.
std::vector<Offset> feed(const std::string& file,
                         const std::vector<std::string>& patterns,
                         const std::vector<std::size_t>& windows) {
  std::vector<const unsigned char*> p;
  for (const std::string& s : patterns) p.push_back(bytes(s));
  Scan scan;
  EXPECT_EQ(scan_start(&scan, p.data(), p.size(), patterns[0].size()), 0);
  const std::size_t first = file.find(patterns[0]);
  std::size_t at = 0;
  for (std::size_t k = 0; at < file.size(); ++k) {
    std::size_t n = windows[k % windows.size()];
    if (n > file.size() - at) n = file.size() - at;
    const bool complete = scan_feed(&scan, bytes(file) + at, n);
    at += n;
    EXPECT_EQ(
        complete,
        first != std::string::npos &&
            (patterns[0].empty() ? at > 0 : first + patterns[0].size() <= at))
        << "after " << at << " bytes";
    if (complete) break;
  }
  return std::vector<Offset>(scan.found, scan.found + patterns.size());
}

struct ScanCase {
  const char* name;
  std::string file;
  std::vector<std::string> patterns;
};

// Bytes drawn from the patterns' own few letters, so that partial, shared
// and overlapping matches abound.
std::string random_over_patterns(std::mt19937& rng, std::size_t length) {
  const std::string alphabet = "ab\xED";
  std::string s(length, ' ');
  for (char& c : s) c = alphabet[rng() % alphabet.size()];
  return s;
}

const std::string kEnabled = "\xED\xA5\x8D\xBF Chishm";
const std::string kDisabled = "KWEL Chishm";

const ScanCase kCases[] = {
    {"neither", "xx Chishm yy KWEL Chish", {kEnabled, kDisabled}},
    {"enabled_only", "xxxx" + kEnabled + "yy", {kEnabled, kDisabled}},
    {"disabled_only_at_end", "xxxx" + kDisabled, {kEnabled, kDisabled}},
    {"disabled_below_enabled",
     "x" + kDisabled + "y" + kEnabled,
     {kEnabled, kDisabled}},
    {"enabled_below_disabled",
     "x" + kEnabled + kDisabled,
     {kEnabled, kDisabled}},
    {"whole_file", kDisabled, {kEnabled, kDisabled}},
    {"one_pattern", "abababc", {"ababc"}},
    {"overlapping", "aaaab", {"aab", "aaa"}},
    {"empty_pattern", "abc", {""}},
    {"empty_file", "", {"abc", "abd"}},
};

void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class ScanTable : public ::testing::TestWithParam<ScanCase> {};

// Every window size from one byte up puts each match across a window edge
// somewhere, zero-length windows included.
TEST_P(ScanTable, FindsTheLowestOffsetsWhateverTheWindows) {
  const ScanCase& c = GetParam();
  const std::vector<Offset> want = reference(c.file, c.patterns);
  for (std::size_t w = 1; w <= c.file.size() + 1; ++w) {
    EXPECT_EQ(feed(c.file, c.patterns, {w}), want) << "window " << w;
  }
  EXPECT_EQ(feed(c.file, c.patterns, {0, 3, 0, 1, 7}), want);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScanTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// Random files over the patterns' own bytes are full of partial, shared and
// overlapping matches; random windows put them across edges.
TEST(Scan, AgreesWithReferenceOnRandomFilesAndWindows) {
  std::mt19937 rng(8);
  auto random_string = [&](std::size_t length) {
    return random_over_patterns(rng, length);
  };
  for (int round = 0; round < 3000; ++round) {
    const std::size_t m = 1 + rng() % 5;
    std::vector<std::string> patterns = {random_string(m)};
    if (rng() % 4 != 0) patterns.push_back(random_string(m));
    const std::string file = random_string(rng() % 120);
    const std::vector<std::size_t> windows = {rng() % 9, 1 + rng() % 40,
                                              rng() % 3};
    ASSERT_EQ(feed(file, patterns, windows), reference(file, patterns))
        << "file '" << file << "' round " << round;
  }
}

// Offsets are 64 bits wide on every target: a match across the 4 GiB mark
// of a scan that has already been handed that much.
TEST(Scan, OffsetsPastFourGiB) {
  const unsigned char* forms[] = {bytes(kEnabled), bytes(kDisabled)};
  Scan scan;
  ASSERT_EQ(scan_start(&scan, forms, 2, kEnabled.size()), 0);
  const Offset four_gib = Offset{1} << 32;
  scan.fed = four_gib - 5;
  EXPECT_FALSE(scan_feed(&scan, bytes(kDisabled), 5));
  EXPECT_FALSE(scan_feed(&scan, bytes(kDisabled) + 5, 6));
  EXPECT_EQ(scan.found[1], four_gib - 5);
  EXPECT_TRUE(scan_feed(&scan, bytes("z" + kEnabled), 12));
  EXPECT_EQ(scan.found[0], four_gib + 7);
  EXPECT_EQ(scan.fed, four_gib + 18);
}

// Kept going, the scan reads to the end: every offset of the first pattern
// in order (overlapping ones too), counted past what the store holds, and
// the second pattern's lowest offset wherever it lies.
TEST(Scan, KeepsEveryMatchOfTheFirstPatternWhenAsked) {
  std::mt19937 rng(21);
  auto random_string = [&](std::size_t length) {
    return random_over_patterns(rng, length);
  };
  for (int round = 0; round < 3000; ++round) {
    const std::size_t m = 1 + rng() % 4;
    const std::string a = random_string(m);
    const std::string b = random_string(m);
    const std::string file = random_string(rng() % 100);
    std::vector<Offset> want_all;
    for (std::size_t at = file.find(a); at != std::string::npos;
         at = file.find(a, at + 1)) {
      want_all.push_back(static_cast<Offset>(at));
    }
    const std::size_t at_b = file.find(b);
    const Offset want_b =
        at_b == std::string::npos ? NOT_FOUND : static_cast<Offset>(at_b);

    const unsigned char* p[] = {bytes(a), bytes(b)};
    Scan scan;
    ASSERT_EQ(scan_start(&scan, p, 2, m), 0);
    Offset store[8];
    const std::size_t capacity = rng() % 9;
    scan_keep_all(&scan, store, capacity);
    const std::size_t window = 1 + rng() % 30;
    for (std::size_t at = 0; at < file.size(); at += window) {
      const std::size_t n = std::min(window, file.size() - at);
      ASSERT_FALSE(scan_feed(&scan, bytes(file) + at, n));
    }
    ASSERT_EQ(scan.all_count, want_all.size()) << "file '" << file << "'";
    const std::size_t kept = std::min(capacity, want_all.size());
    EXPECT_EQ(std::vector<Offset>(store, store + kept),
              std::vector<Offset>(want_all.begin(), want_all.begin() + kept));
    EXPECT_EQ(scan.found[0], want_all.empty() ? NOT_FOUND : want_all[0]);
    EXPECT_EQ(scan.found[1], want_b) << "file '" << file << "'";
  }
}

TEST(Scan, RejectsWhatItCannotHold) {
  const std::string long_pattern(SCAN_MAX_LENGTH + 1, 'a');
  const unsigned char* three[] = {bytes(kEnabled), bytes(kEnabled),
                                  bytes(kEnabled)};
  const unsigned char* none[] = {nullptr};
  const unsigned char* too_long[] = {bytes(long_pattern)};
  Scan scan;
  EXPECT_EQ(scan_start(&scan, three, 0, 11), -1);
  EXPECT_EQ(scan_start(&scan, three, 3, 11), -1);
  EXPECT_EQ(scan_start(&scan, none, 1, 11), -1);
  EXPECT_EQ(scan_start(&scan, too_long, 1, long_pattern.size()), -1);
  EXPECT_EQ(scan_start(&scan, too_long, 1, SCAN_MAX_LENGTH), 0);
}

}  // namespace
