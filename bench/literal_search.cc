// SPDX-License-Identifier: MIT
// The search done the slow, literal way, for comparison only: for each
// pattern in turn, one seek and one pattern-length read for every candidate
// offset, the second pattern only when the first is absent. Linked into
// sigflip_literal in place of the real window loop.
#include <cstdlib>
#include <cstring>

#include "platform.h"
#include "search.h"

namespace {

Offset literal_find(std::FILE* stream, const unsigned char* pattern,
                    std::size_t length) {
  seek_image(stream, 0, SEEK_END);
  const Offset size = tell_image(stream);
  seek_image(stream, 0, SEEK_SET);
  if (size <= 0 || static_cast<Offset>(length) > size) return NOT_FOUND;
  auto* buffer = static_cast<unsigned char*>(std::malloc(length + 1));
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

}  // namespace

int scan_stream(std::FILE* stream, Scan* scan, std::size_t /*window*/) {
  for (std::size_t i = 0; i < scan->count && !scan_complete(scan); ++i) {
    scan->found[i] = literal_find(stream, scan->patterns[i], scan->length);
  }
  return 0;
}
