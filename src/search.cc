#include "search.h"

#include <cstdlib>
#include <cstring>

#include "matcher.h"
#include "platform.h"

Offset find_pattern_offset(std::FILE* stream, const char* pattern) {
  return find_pattern_offset(stream, pattern, DEFAULT_WINDOW, nullptr);
}

namespace {

Offset fail(bool* failed) {
  if (failed != nullptr) *failed = true;
  return NOT_FOUND;
}

}  // namespace

Offset find_pattern_offset(std::FILE* stream, const char* pattern,
                           std::size_t window, bool* failed) {
  if (failed != nullptr) *failed = false;
  if (stream == nullptr || pattern == nullptr) return NOT_FOUND;

  if (seek_image(stream, 0, SEEK_END) != 0) return fail(failed);
  const Offset size = tell_image(stream);
  if (size < 0 || seek_image(stream, 0, SEEK_SET) != 0) return fail(failed);

  const std::size_t length = std::strlen(pattern);
  if (size == 0 ||
      static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(size)) {
    return NOT_FOUND;
  }
  if (length == 0) return 0;

  // A small file needs no more than its own size; a match that straddles two
  // windows is found by carrying the last length - 1 bytes of one window to
  // the front of the next.
  if (window == 0) window = 1;
  if (static_cast<std::uint64_t>(window) > static_cast<std::uint64_t>(size)) {
    window = static_cast<std::size_t>(size);
  }
  const std::size_t keep = length - 1;
  if (window > SIZE_MAX - keep) return fail(failed);
  auto* buffer = static_cast<unsigned char*>(std::malloc(keep + window));
  if (buffer == nullptr) return fail(failed);

  const auto* needle = reinterpret_cast<const unsigned char*>(pattern);
  Offset base = 0;  // file offset of buffer[0]
  std::size_t carried = 0;
  Offset result = NOT_FOUND;
  for (;;) {
    const std::size_t got = std::fread(buffer + carried, 1, window, stream);
    const std::size_t held = carried + got;
    const std::size_t hit = find_bytes(buffer, held, needle, length);
    if (hit < held) {
      result = base + static_cast<Offset>(hit);
      break;
    }
    if (got < window) {
      if (std::ferror(stream) != 0) fail(failed);
      break;
    }
    carried = held < keep ? held : keep;
    std::memmove(buffer, buffer + held - carried, carried);
    base += static_cast<Offset>(held - carried);
  }
  std::free(buffer);
  return result;
}
