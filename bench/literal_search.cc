// The search done the slow, literal way, for comparison only: one seek and
// one pattern-length read for every candidate offset. Linked into
// sigflip_literal in place of the real search.
#include <cstdlib>
#include <cstring>

#include "platform.h"
#include "search.h"

Offset find_pattern_offset(std::FILE* stream, const char* pattern) {
  return find_pattern_offset(stream, pattern, DEFAULT_WINDOW, nullptr);
}

Offset find_pattern_offset(std::FILE* stream, const char* pattern,
                           std::size_t /*window*/, bool* failed) {
  if (failed != nullptr) *failed = false;
  if (stream == nullptr || pattern == nullptr) return NOT_FOUND;
  seek_image(stream, 0, SEEK_END);
  const Offset size = tell_image(stream);
  seek_image(stream, 0, SEEK_SET);
  if (size <= 0) return NOT_FOUND;
  const std::size_t length = std::strlen(pattern);
  if (static_cast<Offset>(length) > size) return NOT_FOUND;
  auto* buffer = static_cast<char*>(std::malloc(length + 1));
  if (buffer == nullptr) return NOT_FOUND;
  for (Offset i = 0; i + static_cast<Offset>(length) <= size; ++i) {
    seek_image(stream, i, SEEK_SET);
    if (std::fread(buffer, 1, length, stream) != length) break;
    if (std::memcmp(buffer, pattern, length) == 0) {
      std::free(buffer);
      return i;
    }
  }
  std::free(buffer);
  return NOT_FOUND;
}
