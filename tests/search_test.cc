// SPDX-License-Identifier: MIT
#include "search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

// Opens bytes written to a fresh file as the search will see an image.
std::FILE* open_bytes(const std::string& bytes, const char* mode = "r+b") {
  // Every call writes the same name, so a new call replaces the bytes of the last one, and a test
  // can read the file back through temp_path("image"). The caller closes the stream, which is null
  // if the open failed.
  const std::string path = temp_path("image");
  write_file(path, bytes);
  return std::fopen(path.c_str(), mode);
}

// The pattern is handed over through c_str(), so it ends at its first zero byte; content is
// written whole and may hold zeros.
struct SearchCase {
  const char* name;
  std::string content;
  std::string pattern;
  Offset expected;
};

// An empty pattern matches at 0 only where there is a byte to read. In "partial_match_then_real",
// "aab" at 0 and at 3 is followed by 'a', not 'c', so the match is at 6. In "magic_then_signature"
// the broken-off copy takes 4 + 5 bytes, which puts the full one at 9.
const SearchCase kCases[] = {
    {"at_offset_zero", "abcxyz", "abc", 0},
    {"ends_at_last_byte", "xyzxyabc", "abc", 5},
    {"whole_file", "abc", "abc", 0},
    {"one_byte_short", "ab", "abc", NOT_FOUND},
    {"empty_file", "", "abc", NOT_FOUND},
    {"absent", "abdabxabd", "abc", NOT_FOUND},
    {"lowest_of_two", "xxabcxxabc", "abc", 2},
    {"overlapping_occurrences", "xabababx", "abab", 1},
    {"runs_of_one_byte", "baaaaa", "aaa", 1},
    {"partial_match_then_real", "aabaabaabc", "aabc", 6},
    {"zero_bytes_around", std::string("\0\0ab\0ab", 7), "ab", 2},
    {"empty_pattern", "abc", "", 0},
    {"empty_pattern_empty_file", "", "", NOT_FOUND},
    {"magic_then_signature",
     std::string("\xED\xA5\x8D\xBF Chis\xED\xA5\x8D\xBF Chishm"),
     "\xED\xA5\x8D\xBF Chishm", 9},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchTable : public ::testing::TestWithParam<SearchCase> {};

// Every window size from one byte up puts each match across a window edge
// somewhere; the default window holds these files whole.
TEST_P(SearchTable, FindsLowestOffsetWhateverTheWindow) {
  const SearchCase& c = GetParam();
  std::FILE* stream = open_bytes(c.content);
  ASSERT_NE(stream, nullptr);
  for (std::size_t window : {std::size_t{1}, std::size_t{2}, std::size_t{3},
                             std::size_t{4}, std::size_t{7}, DEFAULT_WINDOW}) {
    // Starts true, so the check below passes only if the search itself clears it. The stream is
    // not rewound between windows either: each search has to find its own start.
    bool failed = true;
    EXPECT_EQ(find_pattern_offset(stream, c.pattern.c_str(), window, &failed),
              c.expected)
        << "window " << window;
    EXPECT_FALSE(failed);
  }
  EXPECT_EQ(find_pattern_offset(stream, c.pattern.c_str()), c.expected);
  std::fclose(stream);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SearchTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(Search, NoStreamOrNoPatternIsNotFound) {
  std::FILE* stream = open_bytes("abc");
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(find_pattern_offset(nullptr, "abc"), NOT_FOUND);
  EXPECT_EQ(find_pattern_offset(stream, nullptr), NOT_FOUND);
  std::fclose(stream);
}

TEST(Search, LeavesFileBytesUnchanged) {
  const std::string content = "xx\xED\xA5\x8D\xBF Chishm yy";
  std::FILE* stream = open_bytes(content);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(find_pattern_offset(stream, "\xED\xA5\x8D\xBF Chishm"), 2);
  EXPECT_EQ(find_pattern_offset(stream, "KWEL Chishm"), NOT_FOUND);
  std::fclose(stream);
  // Read after the close, so that a write still buffered in the stream would show up too.
  EXPECT_EQ(read_file(temp_path("image")), content);
}

// A stream that cannot be read is a failure, not an absent pattern.
TEST(Search, ReportsUnreadableStream) {
  // Append mode permits no reading but keeps the bytes. The pattern does lie at 2, so NOT_FOUND
  // here comes from the failed read.
  std::FILE* stream = open_bytes("xxabcxx", "ab");
  ASSERT_NE(stream, nullptr);
  bool failed = false;
  EXPECT_EQ(find_pattern_offset(stream, "abc", DEFAULT_WINDOW, &failed),
            NOT_FOUND);
  EXPECT_TRUE(failed);
  std::fclose(stream);
}

// Plain reference: the lowest offset where the bytes equal the pattern.
Offset reference_find(const std::string& content, const std::string& pattern) {
  // std::string::find gives 0 for an empty pattern in empty content, where the table expects
  // NOT_FOUND.
  if (content.empty() || pattern.size() > content.size()) return NOT_FOUND;
  const std::size_t at = content.find(pattern);
  return at == std::string::npos ? NOT_FOUND : static_cast<Offset>(at);
}

// Random files over a small alphabet are full of partial and overlapping
// matches; tiny windows put them across window edges.
TEST(Search, AgreesWithReferenceOnRandomFiles) {
  std::mt19937 rng(20261222);
  const std::string alphabet = "ab\xED";
  // Takes the maximum first. Both distributions include their upper bound, hence the size() - 1.
  // No letter is zero, so c_str() passes each pattern whole.
  auto random_string = [&](std::size_t max_length, std::size_t min_length) {
    std::uniform_int_distribution<std::size_t> length(min_length, max_length);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string s(length(rng), ' ');
    for (char& c : s) c = alphabet[pick(rng)];
    return s;
  };
  for (int round = 0; round < 300; ++round) {
    const std::string content = random_string(80, 0);
    std::FILE* stream = open_bytes(content);
    ASSERT_NE(stream, nullptr);
    for (int probe = 0; probe < 8; ++probe) {
      const std::string pattern = random_string(6, 1);
      // Windows run from 1 to 8 bytes against patterns of 1 to 6, so some are shorter than the
      // pattern and some longer.
      const std::size_t window = 1 + static_cast<std::size_t>(probe % 9);
      ASSERT_EQ(find_pattern_offset(stream, pattern.c_str(), window, nullptr),
                reference_find(content, pattern))
          << "content '" << content << "' pattern '" << pattern << "' window "
          << window;
    }
    std::fclose(stream);
  }
}

}  // namespace
