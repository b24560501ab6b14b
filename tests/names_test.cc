// SPDX-License-Identifier: MIT
#include "names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One name and its three expected forms. Control characters become '?' in both the terminal and
// line forms; bidirectional characters and invalid bytes become '?' only for the terminal, and the
// line form keeps their bytes.
struct NameCase {
  const char* what;
  const char* name;
  const char* terminal;
  const char* line;
  // The string's contents only, without the enclosing quotes.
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
     "a?2Kb", "a?2Kb", "a\\u009b2Kb"},
    {"C1 NEL, which ends a line too, and the C1 range's ends",
     "a\xC2\x85"
     "b\xC2\x80\xC2\x9F\xC2\xA0",
     "a?b??\xC2\xA0", "a?b??\xC2\xA0", "a\\u0085b\\u0080\\u009f\xC2\xA0"},
    {"bidirectional format characters",
     "\xE2\x80\xAE"
     "sdn.\xE2\x80\xAA\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA9\xE2\x80\x8E"
     "\xE2\x80\x8F\xD8\x9C",
     "?sdn.???????",
     "\xE2\x80\xAE"
     "sdn.\xE2\x80\xAA\xE2\x80\xAD\xE2\x81\xA6\xE2\x81\xA9\xE2\x80\x8E"
     "\xE2\x80\x8F\xD8\x9C",
     "\\u202esdn.\\u202a\\u202d\\u2066\\u2069\\u200e\\u200f\\u061c"},
    {"line and paragraph separators, which end a line for some readers",
     "a\xE2\x80\xA8"
     "b\xE2\x80\xA9"
     "c",
     "a?b?c",
     "a\xE2\x80\xA8"
     "b\xE2\x80\xA9"
     "c",
     "a\\u2028b\\u2029c"},
    {"neighbours of the bidirectional characters and separators kept",
     "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x80\x8D\xD8\x9B",
     "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x80\x8D\xD8\x9B",
     "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x80\x8D\xD8\x9B",
     "\xE2\x80\xA7\xE2\x80\xAF\xE2\x81\xA5\xE2\x81\xAA\xE2\x80\x8D\xD8\x9B"},
    {"a lone 0x85 byte is not NEL", "a\x85z", "a?z", "a\x85z", "a\\udc85z"},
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
    // EXPECT rather than ASSERT lets the other forms and the remaining rows still be checked after
    // a mismatch.
    EXPECT_EQ(terminal_name(c.name), c.terminal);
    EXPECT_EQ(line_name(c.name), c.line);
    EXPECT_EQ(json_string(c.name), c.json);
  }
}

}  // namespace
