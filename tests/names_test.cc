// SPDX-License-Identifier: MIT
#include "names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
  const char* what;
  const char* name;
  const char* terminal;
  const char* line;
  const char* json;
};

const NameCase kNames[] = {
    {"plain", "game.nds", "game.nds", "game.nds", "game.nds"},
    {"UTF-8 kept", "caf\xC3\xA9 \xE6\x97\xA5.nds",
     "caf\xC3\xA9 \xE6\x97\xA5.nds", "caf\xC3\xA9 \xE6\x97\xA5.nds",
     "caf\xC3\xA9 \xE6\x97\xA5.nds"},
    {"beyond the BMP", "\xF0\x9F\x8E\xAE", "\xF0\x9F\x8E\xAE",
     "\xF0\x9F\x8E\xAE", "\xF0\x9F\x8E\xAE"},
    {"erase line and carriage return", "a\x1B[2K\rdone.", "a?[2K?done.",
     "a?[2K?done.", "a\\u001b[2K\\rdone."},
    {"OSC title with BEL", "\x1B]0;t\x07x", "?]0;t?x", "?]0;t?x",
     "\\u001b]0;t\\u0007x"},
    {"newline, tab, DEL", "a\nb\tc\x7F", "a?b?c?", "a?b?c?",
     "a\\nb\\tc\\u007f"},
    {"C1 control (CSI)",
     "a\xC2\x9B"
     "2Kb",
     "a?2Kb",
     "a\xC2\x9B"
     "2Kb",
     "a\xC2\x9B"
     "2Kb"},
    {"invalid bytes", "a\xFF\xC3 b", "a?? b", "a\xFF\xC3 b",
     "a\\udcff\\udcc3 b"},
    {"overlong and surrogate", "\xC0\xAF\xED\xA0\x80", "?????",
     "\xC0\xAF\xED\xA0\x80", "\\udcc0\\udcaf\\udced\\udca0\\udc80"},
    {"cut-off sequence at the end", "a\xE6\x97", "a??", "a\xE6\x97",
     "a\\udce6\\udc97"},
    {"quotes and backslashes", "\"a\\b\"", "\"a\\b\"", "\"a\\b\"",
     "\\\"a\\\\b\\\""},
};

TEST(Names, ShownSafelyOnATerminalALineAndInJson) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(terminal_name(c.name), c.terminal);
    EXPECT_EQ(line_name(c.name), c.line);
    EXPECT_EQ(json_string(c.name), c.json);
  }
}

}  // namespace
