// SPDX-License-Identifier: MIT
#include "names.h"

#include <cstdio>
#include <cstring>

std::size_t utf8_sequence_length(const unsigned char* text, std::size_t n) {
  if (n == 0) return 0;
  const unsigned char c = text[0];
  if (c < 0x80) return 1;
  std::size_t length;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;   // overlong
    if (c == 0xED) high = 0x9F;  // surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;   // overlong
    if (c == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  if (n < length || text[1] < low || text[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

namespace {

bool is_c0_or_del(unsigned char c) { return c < 0x20 || c == 0x7F; }

// C1 controls, U+0080 to U+009F, are C2 80 to C2 9F in UTF-8.
bool is_c1(const unsigned char* p, std::size_t length) {
  return length == 2 && p[0] == 0xC2 && p[1] <= 0x9F;
}

// The code point of a valid sequence of `length` bytes.
unsigned long code_point(const unsigned char* p, std::size_t length) {
  if (length == 1) return p[0];
  unsigned long c = p[0] & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (p[i] & 0x3F);
  return c;
}

// The marks, embeddings, overrides and isolates that reorder the text
// around them once a terminal lays it out: a name holding U+202E could make
// an error line read as a success.
bool is_bidi_control(unsigned long c) {
  return c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// U+2028 and U+2029 end a line for readers that split lines as Unicode
// does, as NEL does.
bool is_line_separator(unsigned long c) { return c == 0x2028 || c == 0x2029; }

// What a terminal must not be handed as it is.
bool is_hidden_on_terminal(unsigned long c) {
  return is_bidi_control(c) || is_line_separator(c);
}

}  // namespace

std::string terminal_name(const char* name) {
  const auto* p = reinterpret_cast<const unsigned char*>(name);
  std::size_t n = std::strlen(name);
  std::string out;
  while (n > 0) {
    const std::size_t length = utf8_sequence_length(p, n);
    if (length == 0 || (length == 1 && is_c0_or_del(*p)) || is_c1(p, length) ||
        is_hidden_on_terminal(code_point(p, length))) {
      out += '?';
      const std::size_t skip = length == 0 ? 1 : length;
      p += skip;
      n -= skip;
      continue;
    }
    out.append(reinterpret_cast<const char*>(p), length);
    p += length;
    n -= length;
  }
  return out;
}

std::string line_name(const char* name) {
  const auto* p = reinterpret_cast<const unsigned char*>(name);
  std::size_t n = std::strlen(name);
  std::string out;
  while (n > 0) {
    const std::size_t length = utf8_sequence_length(p, n);
    if ((length <= 1 && is_c0_or_del(*p)) || is_c1(p, length)) {
      out += '?';
    } else {
      out.append(reinterpret_cast<const char*>(p), length == 0 ? 1 : length);
    }
    const std::size_t skip = length == 0 ? 1 : length;
    p += skip;
    n -= skip;
  }
  return out;
}

std::string quoted_name(const char* text, bool terminal) {
  const std::string shown = terminal ? terminal_name(text) : line_name(text);
  std::string out = "\"";
  for (const char c : shown) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string json_string(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  std::size_t n = std::strlen(text);
  std::string out;
  char escape[8];
  while (n > 0) {
    const std::size_t length = utf8_sequence_length(p, n);
    if (length == 0) {
      std::snprintf(escape, sizeof escape, "\\udc%02x", *p);
      out += escape;
      ++p;
      --n;
      continue;
    }
    const unsigned char c = *p;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c < 0x20 || c == 0x7F || is_c1(p, length) ||
               is_hidden_on_terminal(code_point(p, length))) {
      std::snprintf(escape, sizeof escape, "\\u%04lx", code_point(p, length));
      out += escape;
    } else {
      out.append(reinterpret_cast<const char*>(p), length);
    }
    p += length;
    n -= length;
  }
  return out;
}
