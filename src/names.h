// SPDX-License-Identifier: MIT
// How a file name is shown: on a terminal, in a one-line report, in JSON.
// A name is bytes (UTF-8 where it can be read as such); it must never be
// able to move the cursor, set a window title or break a line it sits in.
#ifndef SIGFLIP_NAMES_H_
#define SIGFLIP_NAMES_H_

#include <cstddef>
#include <string>

// The length of the valid UTF-8 sequence that starts at `text` (of `n`
// bytes), or 0 when none does: no overlong forms, no surrogates, nothing
// past U+10FFFF.
std::size_t utf8_sequence_length(const unsigned char* text, std::size_t n);

// The name as a terminal may show it, the way `ls` does: each control
// character (C0, DEL and the C1 range), each bidirectional format character
// (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), each line
// or paragraph separator (U+2028, U+2029) and each byte that is not part of
// valid UTF-8 becomes one '?'.
std::string terminal_name(const char* name);

// The name on one line of a report that is not a terminal: each control
// character (C0, DEL and the C1 range, where NEL ends a line too) becomes
// one '?', so that a line ends where it should; every other byte is kept.
std::string line_name(const char* name);

// The text as the inside of a JSON string: quotes, backslashes and control
// characters escaped (C1 controls, the bidirectional format characters and
// U+2028 and U+2029 too, as \uXXXX, so that the text is safe on a terminal,
// keeps to one line for any reader and reads back the same), valid UTF-8 kept,
// and each byte that is not part of valid UTF-8 written as \udcXX (XX its
// value), as Python's surrogateescape reads it back into the same bytes.
std::string json_string(const char* text);

// Text between quotes as a line shows a name (terminal_name on a terminal,
// line_name elsewhere), its own quotes and backslashes escaped, so that the
// line reads back as it was: a driver's name or an image's title.
std::string quoted_name(const char* text, bool terminal);

#endif  // SIGFLIP_NAMES_H_
