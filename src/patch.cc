// SPDX-License-Identifier: MIT
#include "patch.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "dldi.h"
#include "signature.h"

namespace {

// How a driver file, and an area, begin: the magic number, " Chishm" and
// a zero byte.
const unsigned char HEADER_START[12] = {0xED, 0xA5, 0x8D, 0xBF, ' ', 'C',
                                        'h',  'i',  's',  'h',  'm', 0};
constexpr std::size_t VERSION = 0x0C;
constexpr std::size_t DRIVER_SIZE = 0x0D;
constexpr std::size_t FIX_FLAGS = 0x0E;
constexpr std::size_t ALLOCATED_SPACE = 0x0F;
constexpr std::size_t NAME = 0x10;
constexpr std::size_t NAME_LENGTH = 48;
constexpr std::size_t SECTIONS = 0x40;
constexpr std::size_t FUNCTIONS = 0x68;
constexpr std::size_t FUNCTION_COUNT = 6;

// In the order of the pairs in DldiLayout::sections, so entry i names the section whose start is
// sections[2 * i].
const char* const SECTION_NAMES[4] = {"data", "glue", "GOT", "BSS"};

// Built byte by byte, so it works at any alignment and gives the same value whatever the host's
// byte order.
std::uint32_t word_at(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) |
         static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 |
         static_cast<std::uint32_t>(p[3]) << 24;
}

void put_word(unsigned char* p, std::uint32_t value) {
  p[0] = static_cast<unsigned char>(value);
  p[1] = static_cast<unsigned char>(value >> 8);
  p[2] = static_cast<unsigned char>(value >> 16);
  p[3] = static_cast<unsigned char>(value >> 24);
}

// Saturates from 63 up, because the exponent is a raw header byte that may be as large as 255 and
// shifting a 64-bit value by 64 or more is undefined. A byte of 13 gives 8192.
std::uint64_t power_of_two(unsigned log2) {
  return log2 >= 63 ? UINT64_MAX : std::uint64_t{1} << log2;
}

// Copies the fields without judging them; the callers must have made sure that DLDI_AREA_HEADER
// bytes are there, and check_sections decides whether the addresses make sense.
void read_layout(const unsigned char* bytes, DldiLayout* layout) {
  layout->driver_size_log2 = bytes[DRIVER_SIZE];
  layout->fix_flags = bytes[FIX_FLAGS];
  layout->space_log2 = bytes[ALLOCATED_SPACE];
  for (int i = 0; i < 8; ++i) {
    layout->sections[i] = word_at(bytes + SECTIONS + 4 * i);
  }
  layout->startup = word_at(bytes + FUNCTIONS);
  // A name that fills all 48 bytes has no zero in the header. The loop then stops at 48 and the
  // terminator goes into name[48], the extra byte of the 49.
  std::size_t length = 0;
  while (length < NAME_LENGTH && bytes[NAME + length] != 0) ++length;
  std::memcpy(layout->name, bytes + NAME, length);
  layout->name[length] = 0;
}

// Every section inside [data start, data start + 2^driverSize], each start
// at most its end, at least a header's worth of data and at most the
// `file_length` bytes there are, and the BSS past the data (zeroing it must
// never touch the driver's own bytes). Positions are counted from the data
// start modulo 2^32, as the addresses are.
int check_sections(const DldiLayout& layout, std::uint64_t file_length,
                   const char** why) {
  static char text[96];
  const std::uint32_t start = layout.sections[DATA_START];
  const std::uint64_t space = power_of_two(layout.driver_size_log2);
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t from =
        static_cast<std::uint32_t>(layout.sections[2 * i] - start);
    const std::uint64_t to =
        static_cast<std::uint32_t>(layout.sections[2 * i + 1] - start);
    if (from > to) {
      std::snprintf(text, sizeof text, "its %s section ends before it starts",
                    SECTION_NAMES[i]);
      *why = text;
      return -1;
    }
    if (to > space) {
      std::snprintf(text, sizeof text,
                    "its %s section lies outside its 2^%u bytes",
                    SECTION_NAMES[i], layout.driver_size_log2);
      *why = text;
      return -1;
    }
  }
  if (driver_length(layout) < DLDI_AREA_HEADER) {
    *why = "its data is shorter than its own header";
    return -1;
  }
  // Before the BSS: data that runs past the file's end is what is wrong
  // there, whatever else it then overlaps.
  if (driver_length(layout) > file_length) {
    *why = "the file is shorter than the driver's data";
    return -1;
  }
  if (static_cast<std::uint32_t>(layout.sections[BSS_START] - start) <
      driver_length(layout)) {
    *why = "its BSS section overlaps its data";
    return -1;
  }
  return 0;
}

// Whether `value` lies in [low, low + size), counted modulo 2^32 as the
// addresses are.
bool in_range(std::uint32_t value, std::uint32_t low, std::uint64_t size) {
  // A value below `low` wraps to a large number, so one comparison covers both ends. With low
  // 0xBF800000 and size 0x2000, 0xBF800100 gives 0x100 and is in; 0xBF7FFFFC gives 0xFFFFFFFC and
  // is out.
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value - low)) <
         size;
}

// Sets each word of `out` at a multiple of 4 in [from, to), past the header
// (whose addresses are moved one by one) and within the first `length`
// bytes, whose value in `in` lies in [low, low + size), to that value plus
// `delta`: from `in`, so a word that two flags cover is moved once.
void move_words(const unsigned char* in, unsigned char* out, std::size_t length,
                std::uint64_t from, std::uint64_t to, std::uint32_t low,
                std::uint64_t size, std::uint32_t delta) {
  if (from < DLDI_AREA_HEADER) from = DLDI_AREA_HEADER;
  // A section may reach past the data, where `in` has no bytes to read.
  if (to > length) to = length;
  // Rounds the start up to a multiple of 4, 0x82 to 0x84 for instance, and stops before a word
  // that would cross `to`, so no partial word is read or written.
  for (std::uint64_t p = (from + 3) & ~std::uint64_t{3}; p + 4 <= to; p += 4) {
    const auto at = static_cast<std::size_t>(p);
    const std::uint32_t value = word_at(in + at);
    if (in_range(value, low, size)) put_word(out + at, value + delta);
  }
}

// The relocation shared by patching and taking out: the header's
// addresses, then the words under each fix flag.
void relocate(const unsigned char* in, unsigned char* out,
              const DldiLayout& layout, std::uint32_t delta) {
  // Header addresses move without the range test that move_words applies, so the distances between
  // them stay the same. Additions wrap: from 0xBF800000 to 0x02010000 the delta is 0x42810000, and
  // a pointer of 0xBF800080 becomes 0x02010080.
  for (std::size_t i = 0; i < 8; ++i) {
    put_word(out + SECTIONS + 4 * i, word_at(in + SECTIONS + 4 * i) + delta);
  }
  for (std::size_t i = 0; i < FUNCTION_COUNT; ++i) {
    put_word(out + FUNCTIONS + 4 * i, word_at(in + FUNCTIONS + 4 * i) + delta);
  }
  // The range test uses the addresses as they stand in `in`, before the move, so `layout` must be
  // the one read from `in` and not the one of the destination.
  const std::uint32_t start = layout.sections[DATA_START];
  const std::size_t length = driver_length(layout);
  const std::uint64_t size = power_of_two(layout.driver_size_log2);
  auto section = [&](int first) {
    move_words(in, out, length,
               static_cast<std::uint32_t>(layout.sections[first] - start),
               static_cast<std::uint32_t>(layout.sections[first + 1] - start),
               start, size, delta);
  };
  // The flags may be combined. As move_words takes values from `in`, the later passes write the
  // same result again over words that this one has already moved.
  if (layout.fix_flags & FIX_ALL) {
    move_words(in, out, length, DLDI_AREA_HEADER, length, start, size, delta);
  }
  if (layout.fix_flags & FIX_GLUE) section(GLUE_START);
  if (layout.fix_flags & FIX_GOT) section(GOT_START);
}

}  // namespace

Offset second_signature(const unsigned char* bytes, std::size_t n) {
  if (n < 2) return NOT_FOUND;
  Scan scan;
  start_signature_scan(&scan);
  scan_feed(&scan, bytes + 1, n - 1);
  // The enabled form completes the scan, so a disabled one found is lower.
  Offset lowest = NOT_FOUND;
  for (std::size_t i = 0; i < scan.count; ++i) {
    if (scan.found[i] != NOT_FOUND &&
        (lowest == NOT_FOUND || scan.found[i] < lowest)) {
      lowest = scan.found[i];
    }
  }
  return lowest == NOT_FOUND ? NOT_FOUND : lowest + 1;
}

std::uint32_t driver_length(const DldiLayout& driver) {
  return driver.sections[DATA_END] - driver.sections[DATA_START];
}

// The BSS counts although the file does not hold it, because the driver uses that memory when it
// runs. Data of 0x1800 bytes with a BSS ending at 0x2100 spans 0x2100.
std::uint64_t driver_span(const DldiLayout& driver) {
  const std::uint32_t start = driver.sections[DATA_START];
  const std::uint32_t data = driver.sections[DATA_END] - start;
  const std::uint32_t bss = driver.sections[BSS_END] - start;
  return data > bss ? data : bss;
}

std::uint64_t area_room(const DldiLayout& area) {
  return power_of_two(area.space_log2);
}

int read_driver(const unsigned char* bytes, std::size_t n, DldiLayout* driver,
                const char** why) {
  if (n < DLDI_AREA_HEADER) {
    *why = "it is shorter than a DLDI header";
    return -1;
  }
  if (std::memcmp(bytes, HEADER_START, sizeof HEADER_START) != 0) {
    *why = "it does not begin with a DLDI header";
    return -1;
  }
  if (bytes[VERSION] != 1) {
    *why = "its DLDI version is not 1";
    return -1;
  }
  // Its name and I/O type by the reader of sigflip-info, "was" and
  // --extract: what is patched in then reads back as itself.
  DldiHeader header{};
  if (read_dldi_header(bytes, n, &header, why) != 0) return -1;
  DldiLayout layout{};
  read_layout(bytes, &layout);
  if (check_sections(layout, n, why) != 0) return -1;
  if (driver_span(layout) > DLDI_DRIVER_LIMIT) {
    *why = "it spans over 16 MiB with its BSS, larger than any driver";
    return -1;
  }
  // A second signature in what is written would make a second area, which
  // no loader and no reader can tell from the real one.
  const Offset second = second_signature(bytes, driver_length(layout));
  if (second != NOT_FOUND) {
    static char text[80];
    std::snprintf(text, sizeof text,
                  "it holds a second DLDI signature, at 0x%llx",
                  static_cast<unsigned long long>(second));
    *why = text;
    return -1;
  }
  *driver = layout;
  return 0;
}

int read_area(const unsigned char* bytes, std::size_t n, Offset offset,
              DldiLayout* area, char* text, std::size_t capacity) {
  const unsigned long long at = static_cast<unsigned long long>(offset);
  if (offset % 4 != 0) {
    std::snprintf(text, capacity,
                  "the DLDI header at 0x%llx is not at a multiple of 4, where "
                  "loaders look",
                  at);
    return -1;
  }
  if (n < DLDI_AREA_HEADER) {
    std::snprintf(text, capacity,
                  "the file ends inside the DLDI header at 0x%llx", at);
    return -1;
  }
  // Tests only what follows the signature text; find_area has already compared the signature
  // itself. The sections are not checked here, since an area holding a stub need not describe a
  // driver.
  if (bytes[0x0B] != 0 || bytes[VERSION] != 1) {
    std::snprintf(text, capacity,
                  "the signature at 0x%llx does not begin a DLDI header of "
                  "version 1",
                  at);
    return -1;
  }
  DldiLayout layout{};
  read_layout(bytes, &layout);
  *area = layout;
  return 0;
}

int check_room(const DldiLayout& driver, const DldiLayout& area,
               std::uint64_t file_room, char* text, std::size_t capacity) {
  const std::uint64_t span = driver_span(driver);
  const std::uint64_t room = area_room(area);
  if (span > room) {
    std::snprintf(text, capacity,
                  "the driver needs %" PRIu64
                  " bytes and the image's DLDI area has room for %" PRIu64,
                  span, room);
    return -1;
  }
  if (span > file_room) {
    // Counted from the header's end, as the words say.
    const std::uint64_t past =
        file_room > DLDI_AREA_HEADER ? file_room - DLDI_AREA_HEADER : 0;
    std::snprintf(text, capacity,
                  "the driver needs %" PRIu64
                  " bytes and the file ends %" PRIu64
                  " bytes after the DLDI header",
                  span, past);
    return -1;
  }
  return 0;
}

// The startup pointer of such a stub is the address just past its header: 0x02001080 gives a
// target of 0x02001000.
std::uint32_t area_target(const DldiLayout& area) {
  const std::uint32_t start = area.sections[DATA_START];
  return start != 0
             ? start
             : area.startup - static_cast<std::uint32_t>(DLDI_AREA_HEADER);
}

void patch_area(const unsigned char* driver_bytes, const DldiLayout& driver,
                const unsigned char* area, const DldiLayout& area_layout,
                unsigned char* out) {
  const auto span = static_cast<std::size_t>(driver_span(driver));
  const std::size_t length = driver_length(driver);
  // The area's bytes go in first over the whole span, so whatever the driver's data does not cover
  // keeps the image's content unless FIX_BSS clears it below.
  std::memcpy(out, area, span);
  std::memcpy(out, driver_bytes, length);
  // The room is the application's, not the driver's.
  out[ALLOCATED_SPACE] = area[ALLOCATED_SPACE];
  // Runs after the copy, because relocate writes only the words it moves and leaves the rest of
  // `out` as it finds it.
  relocate(driver_bytes, out, driver,
           area_target(area_layout) - driver.sections[DATA_START]);
  if (driver.fix_flags & FIX_BSS) {
    const std::uint32_t start = driver.sections[DATA_START];
    const std::size_t from = driver.sections[BSS_START] - start;
    const std::size_t to = driver.sections[BSS_END] - start;
    // Stays inside `out`, as driver_span reaches at least to the BSS end, and clear of the
    // driver's data, as read_driver has refused a BSS that starts before the data ends.
    std::memset(out + from, 0, to - from);
  }
}

int read_carried(const unsigned char* bytes, std::size_t n, DldiLayout* carried,
                 const char** why) {
  if (n < DLDI_AREA_HEADER) {
    *why = "the file ends inside the DLDI header";
    return -1;
  }
  DldiLayout layout{};
  read_layout(bytes, &layout);
  if (check_sections(layout, UINT64_MAX, why) != 0) return -1;
  *carried = layout;
  return 0;
}

void extract_driver(const unsigned char* area, const DldiLayout& carried,
                    unsigned char* out) {
  const std::size_t length = driver_length(carried);
  std::memcpy(out, area, length);
  // The inverse of the move in patch_area: the delta is negative modulo 2^32, and words are picked
  // by the area's addresses instead of the link address. The room byte at +0x0F stays the area's.
  relocate(area, out, carried,
           DLDI_LINK_ADDRESS - carried.sections[DATA_START]);
}
