// SPDX-License-Identifier: MIT
#include "search.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform.h"

namespace {

constexpr std::size_t PAGE = 4096;

const ReadWatch* read_watch = nullptr;

// The file's size, with the stream back at its start; -1 on failure.
Offset size_and_rewind(std::FILE* stream) {
  const Offset size = size_image(stream);
  if (size < 0 || seek_image(stream, 0, SEEK_SET) != 0) return -1;
  return size;
}

int read_windows(std::FILE* stream, Scan* scan, std::size_t window,
                 Offset size) {
  if (size == 0 || scan_complete(scan)) return 0;
  if (window == 0) window = 1;
  if (static_cast<std::uint64_t>(window) > static_cast<std::uint64_t>(size)) {
    window = static_cast<std::size_t>(size);
  }
  if (window > SIZE_MAX - PAGE) return -1;
  auto* raw = static_cast<unsigned char*>(std::malloc(window + PAGE));
  if (raw == nullptr) return -1;
  // The kernel copies into a page-aligned destination several times faster
  // than into one that is not.
  const auto misalign = reinterpret_cast<std::uintptr_t>(raw) % PAGE;
  unsigned char* const buffer = raw + (misalign ? PAGE - misalign : 0);

  int rc = 0;
  Offset unread = size;
  while (unread > 0) {
    const std::size_t want = static_cast<std::uint64_t>(unread) < window
                                 ? static_cast<std::size_t>(unread)
                                 : window;
    const std::size_t got = std::fread(buffer, 1, want, stream);
    if (scan_feed(scan, buffer, got)) break;
    if (got < want) {
      // Fewer bytes than the file's size promised: a read failed, or the
      // file shrank under us. Either way the answer would be a guess.
      rc = -1;
      break;
    }
    unread -= static_cast<Offset>(got);
    if (read_watch != nullptr) {
      read_watch->seen(read_watch->context, size - unread, size);
    }
  }
  std::free(raw);
  return rc;
}

Offset fail(bool* failed) {
  if (failed != nullptr) *failed = true;
  return NOT_FOUND;
}

}  // namespace

void watch_reads(const ReadWatch* watch) { read_watch = watch; }

int scan_stream(std::FILE* stream, Scan* scan, std::size_t window) {
  if (stream == nullptr || scan == nullptr) return -1;
  const Offset size = size_and_rewind(stream);
  if (size < 0) return -1;
  return read_windows(stream, scan, window, size);
}

Offset find_pattern_offset(std::FILE* stream, const char* pattern) {
  return find_pattern_offset(stream, pattern, DEFAULT_WINDOW, nullptr);
}

Offset find_pattern_offset(std::FILE* stream, const char* pattern,
                           std::size_t window, bool* failed) {
  if (failed != nullptr) *failed = false;
  if (stream == nullptr || pattern == nullptr) return NOT_FOUND;

  // A file too short for the pattern is answered before anything is read
  // or allocated.
  const Offset size = size_and_rewind(stream);
  if (size < 0) return fail(failed);
  const std::size_t length = std::strlen(pattern);
  if (size == 0 ||
      static_cast<std::uint64_t>(length) > static_cast<std::uint64_t>(size)) {
    return NOT_FOUND;
  }
  if (length == 0) return 0;

  Scan scan;
  const auto* needle = reinterpret_cast<const unsigned char*>(pattern);
  if (scan_start(&scan, &needle, 1, length) != 0) return fail(failed);
  if (read_windows(stream, &scan, window, size) != 0) return fail(failed);
  return scan.found[0];
}
