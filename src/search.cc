#include "search.h"

#include <cstdlib>
#include <cstring>

#include "matcher.h"
#include "platform.h"

Offset find_pattern_offset(std::FILE* stream, const char* pattern) {
  return find_pattern_offset(stream, pattern, DEFAULT_WINDOW, nullptr);
}

namespace {

constexpr std::size_t PAGE = 4096;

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
  // just before the next.
  if (window == 0) window = 1;
  if (static_cast<std::uint64_t>(window) > static_cast<std::uint64_t>(size)) {
    window = static_cast<std::size_t>(size);
  }
  const std::size_t keep = length - 1;
  if (window > SIZE_MAX - keep - PAGE) return fail(failed);
  auto* raw = static_cast<unsigned char*>(std::malloc(keep + window + PAGE));
  if (raw == nullptr) return fail(failed);
  // The kernel copies into a page-aligned destination several times faster
  // than into one a few bytes past a page start, as carrying would leave it.
  const auto misalign = reinterpret_cast<std::uintptr_t>(raw + keep) % PAGE;
  unsigned char* const window_start =
      raw + keep + (misalign ? PAGE - misalign : 0);

  const auto* needle = reinterpret_cast<const unsigned char*>(pattern);
  Offset base = 0;  // file offset of the first byte held
  Offset unread = size;
  std::size_t carried = 0;
  Offset result = NOT_FOUND;
  while (unread > 0) {
    const std::size_t want = static_cast<std::uint64_t>(unread) < window
                                 ? static_cast<std::size_t>(unread)
                                 : window;
    const std::size_t got = std::fread(window_start, 1, want, stream);
    unsigned char* const held_start = window_start - carried;
    const std::size_t held = carried + got;
    const std::size_t hit = find_bytes(held_start, held, needle, length);
    if (hit < held) {
      result = base + static_cast<Offset>(hit);
      break;
    }
    if (got < want) {
      // Fewer bytes than the file's size promised: a read failed, or the
      // file shrank under us. Either way the answer would be a guess.
      fail(failed);
      break;
    }
    unread -= static_cast<Offset>(got);
    carried = held < keep ? held : keep;
    std::memmove(window_start - carried, held_start + held - carried, carried);
    base += static_cast<Offset>(held - carried);
  }
  std::free(raw);
  return result;
}
