// SPDX-License-Identifier: MIT
#include "scan.h"

#include <cstring>

#include "matcher.h"

int scan_start(Scan* scan, const unsigned char* const* patterns,
               std::size_t count, std::size_t length) {
  if (scan == nullptr || patterns == nullptr || count == 0 ||
      count > SCAN_MAX_PATTERNS || length > SCAN_MAX_LENGTH) {
    return -1;
  }
  *scan = Scan{};
  for (std::size_t i = 0; i < count; ++i) {
    if (patterns[i] == nullptr) return -1;
    scan->patterns[i] = patterns[i];
    scan->found[i] = NOT_FOUND;
  }
  scan->count = count;
  scan->length = length;
  return 0;
}

void scan_keep_all(Scan* scan, Offset* store, std::size_t capacity) {
  scan->all = store;
  scan->all_capacity = store == nullptr ? 0 : capacity;
  scan->all_count = 0;
}

bool scan_complete(const Scan* scan) {
  // A later byte can only add higher offsets: once the winner is found,
  // nothing else it could find matters, unless every match is wanted.
  return scan->found[0] != NOT_FOUND && scan->all == nullptr;
}

namespace {

// Whether the scan still looks for pattern `i`: one not yet found, or the
// first one when every match of it is kept.
bool wanted(const Scan* scan, std::size_t i) {
  return scan->found[i] == NOT_FOUND || (i == 0 && scan->all != nullptr);
}

// Records every wanted pattern that starts in hay[0, n - length], which
// lies at file offset `base`. One search finds the lowest start of any of
// them; the search goes on past it for those still wanted.
void look(Scan* scan, const unsigned char* hay, std::size_t n, Offset base) {
  const std::size_t m = scan->length;
  std::size_t from = 0;
  while (!scan_complete(scan) && from + m <= n) {
    const unsigned char* missing[SCAN_MAX_PATTERNS];
    std::size_t k = 0;
    for (std::size_t i = 0; i < scan->count; ++i) {
      if (wanted(scan, i)) missing[k++] = scan->patterns[i];
    }
    if (k == 0) return;
    const std::size_t at = from + find_either(hay + from, n - from, missing[0],
                                              missing[k > 1 ? 1 : 0], m);
    if (at >= n) return;
    const Offset offset = base + static_cast<Offset>(at);
    for (std::size_t i = 0; i < scan->count; ++i) {
      if (!wanted(scan, i) ||
          std::memcmp(hay + at, scan->patterns[i], m) != 0) {
        continue;
      }
      if (scan->found[i] == NOT_FOUND) scan->found[i] = offset;
      if (i == 0 && scan->all != nullptr) {
        if (scan->all_count < scan->all_capacity) {
          scan->all[scan->all_count] = offset;
        }
        ++scan->all_count;
      }
    }
    from = at + 1;
  }
}

}  // namespace

bool scan_feed(Scan* scan, const unsigned char* bytes, std::size_t n) {
  if (scan_complete(scan) || n == 0) return scan_complete(scan);
  const std::size_t m = scan->length;
  if (m == 0) {
    // The empty pattern is at the first byte there is; the scan ends there.
    for (std::size_t i = 0; i < scan->count; ++i) scan->found[i] = scan->fed;
    scan->fed += static_cast<Offset>(n);
    scan->all = nullptr;
    return true;
  }

  // Starts among the carried bytes, completed by the first new ones. Their
  // matches all lie below any that starts in `bytes`.
  const std::size_t keep = m - 1;
  unsigned char stitch[2 * SCAN_MAX_LENGTH];
  const std::size_t take = n < keep ? n : keep;
  std::memcpy(stitch, scan->carry, scan->carried);
  std::memcpy(stitch + scan->carried, bytes, take);
  const std::size_t stitched = scan->carried + take;
  look(scan, stitch, stitched, scan->fed - static_cast<Offset>(scan->carried));
  look(scan, bytes, n, scan->fed);

  // Carry the last m - 1 bytes, whose starts have not been looked at.
  if (n >= keep) {
    std::memcpy(scan->carry, bytes + n - keep, keep);
    scan->carried = keep;
  } else {
    const std::size_t kept = stitched < keep ? stitched : keep;
    std::memmove(scan->carry, stitch + stitched - kept, kept);
    scan->carried = kept;
  }
  scan->fed += static_cast<Offset>(n);
  return scan_complete(scan);
}
