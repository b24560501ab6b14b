// SPDX-License-Identifier: MIT
#include "platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "test_util.h"

namespace {

TEST(OpenImage, OpensRegularFileForUpdateWithoutTruncating) {
  const std::string path = temp_path("image.nds");
  write_file(path, "abcdef");
  std::FILE* stream = open_image(path.c_str());
  ASSERT_NE(stream, nullptr);
  ASSERT_EQ(seek_image(stream, 2, SEEK_SET), 0);
  ASSERT_NE(std::fputc('X', stream), EOF);
  ASSERT_EQ(std::fclose(stream), 0);
  EXPECT_EQ(read_file(path), "abXdef");
}

#if defined(_WIN32)
struct NameCase {
  const wchar_t* wide;
  const char* utf8;
};

// Accented and Japanese names, a character beyond the Basic Multilingual
// Plane (a surrogate pair) and an unpaired surrogate, which Windows allows.
const NameCase kNames[] = {
    {L"caf\u00E9.nds", "caf\xC3\xA9.nds"},
    {L"\u65E5\u672C\u8A9E ROM.nds",
     "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E ROM.nds"},
    {L"\U0001F3AE.nds", "\xF0\x9F\x8E\xAE.nds"},
    {L"\xD800x", "\xED\xA0\x80x"},
};

TEST(WidePaths, RoundTripThroughUtf8) {
  for (const NameCase& c : kNames) {
    EXPECT_EQ(utf8_from_wide(c.wide), c.utf8);
    EXPECT_EQ(wide_from_utf8(c.utf8), c.wide);
  }
  // A byte that starts no valid sequence stands for itself.
  EXPECT_EQ(wide_from_utf8("a\xFF"
                           "b"),
            L"a\u00FF"
            L"b");
}

// Only a console of the run's own, with both streams on it, waits for a
// key: never a prompt's (shared with the shell), nor a redirected run.
TEST(Console, WaitsForAKeyOnlyInAConsoleOfItsOwn) {
  struct Case {
    unsigned long processes;
    bool input, output, wine, wait;
  };
  const Case cases[] = {
      {1, true, true, false, true},   {2, true, true, false, false},
      {3, true, true, false, false},  {0, false, false, false, false},
      {1, false, true, false, false}, {1, true, false, false, false},
      {1, true, true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(should_wait_for_key(c.processes, c.input, c.output, c.wine),
              c.wait)
        << c.processes << " " << c.input << " " << c.output << " " << c.wine;
  }
}

TEST(WidePaths, OpensNameOutsideTheAnsiCodePage) {
  const std::wstring name =
      wide_from_utf8(temp_path("").c_str()) + L"\u65E5\u672C\u8A9E ROM.nds";
  std::FILE* made = _wfopen(name.c_str(), L"wb");
  ASSERT_NE(made, nullptr);
  std::fputs("rom", made);
  std::fclose(made);
  std::FILE* stream = open_image(utf8_from_wide(name.c_str()).c_str());
  ASSERT_NE(stream, nullptr);
  std::fclose(stream);
  _wremove(name.c_str());
}
#endif

}  // namespace
