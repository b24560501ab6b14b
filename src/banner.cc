// SPDX-License-Identifier: MIT
#include "banner.h"

#include <cstring>

namespace {

// Offsets into the cartridge header. All of them but BANNER_SIZE lie below HEADER_CRC + 2 = 0x160,
// the least length read_nds_header accepts, so only that one needs a length check of its own.
constexpr std::size_t TITLE = 0x000;
constexpr std::size_t GAME_CODE = 0x00C;
constexpr std::size_t MAKER_CODE = 0x010;
constexpr std::size_t UNIT_CODE = 0x012;
constexpr std::size_t BANNER_OFFSET = 0x068;
constexpr std::size_t HEADER_CRC = 0x15E;
constexpr std::size_t BANNER_SIZE = 0x208;
// A DS header's own bytes; a DSi unit code has a larger one.
constexpr std::int64_t DS_HEADER_END = 0x200;
constexpr std::int64_t DSI_HEADER_END = 0x1000;

// Offsets into the banner. Eight titles of 0x100 bytes run from 0x240 to 0xA40, eight bitmaps from
// 0x1240 to 0x2240, eight palettes to 0x2340 and 64 two-byte tokens to 0x23C0, so a three-bit
// bitmap or palette number cannot leave its block.
constexpr std::size_t ICON_BITMAP = 0x20;
constexpr std::size_t ICON_PALETTE = 0x220;
constexpr std::size_t TITLES = 0x240;
constexpr std::size_t TITLE_BYTES = 0x100;
constexpr std::size_t BITMAP_BYTES = 0x200;
constexpr std::size_t PALETTE_BYTES = 0x20;
constexpr std::size_t ANIMATED_BITMAPS = 0x1240;
constexpr std::size_t ANIMATED_PALETTES = 0x2240;
constexpr std::size_t SEQUENCE = 0x2340;

// Each part: where its CRC is stored, and the bytes it covers.
struct PartSpan {
  std::size_t crc_at;
  std::size_t from;
  std::size_t to;  // one past the last byte
};
// Indexed by BannerPart, so the rows keep that enum's order. read_banner also relies on the first
// three starting at the same byte with rising ends.
const PartSpan PART_SPANS[BANNER_PARTS] = {
    {0x02, 0x20, 0x840},
    {0x04, 0x20, 0x940},
    {0x06, 0x20, 0xA40},
    {0x08, 0x1240, 0x23C0},
};

// The CRC a byte at a time: each entry is the bit-by-bit CRC of its index,
// worked out when compiled. A banner's parts are 7.5 KiB together, which
// bit by bit cost more than reading them.
struct CrcTable {
  std::uint16_t entries[256];
};
// Entry 1, for example, goes 0x0001, 0xA001, 0xF001 and so on, and is 0xC0C1 after the eighth
// step.
constexpr CrcTable make_crc_table() {
  CrcTable table{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned crc = i;
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    table.entries[i] = static_cast<std::uint16_t>(crc);
  }
  return table;
}
constexpr CrcTable CRC_TABLE = make_crc_table();

unsigned u16(const unsigned char* p) {
  return static_cast<unsigned>(p[0]) | static_cast<unsigned>(p[1]) << 8;
}
// Each byte is widened before its shift, since a plain int shifted left by 24 could reach the sign
// bit.
std::uint32_t u32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) |
         static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 |
         static_cast<std::uint32_t>(p[3]) << 24;
}

bool printable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

// `n` bytes of printable ASCII padded with NULs into `out` (n + 1 bytes);
// false when they are not that. With `some`, at least one must be there.
bool ascii_field(const unsigned char* p, std::size_t n, bool some, char* out) {
  std::size_t length = 0;
  while (length < n && p[length] != 0) {
    if (!printable(p[length])) return false;
    ++length;
  }
  // After the first NUL the rest has to be NUL as well: "AB", NUL, "C" is refused rather than cut
  // to "AB".
  for (std::size_t i = length; i < n; ++i) {
    if (p[i] != 0) return false;
  }
  // With `some` the field has to be full: a game code of three characters and a NUL is refused.
  if (some && length < n) return false;
  std::memcpy(out, p, length);
  out[length] = 0;
  return true;
}

// Appends code point `c` as UTF-8.
std::size_t put_utf8(unsigned long c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  // U+3042 comes out here as E3 81 82. Surrogates never arrive, because title_utf8 has already
  // joined or replaced them.
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

// A title slot of 128 UTF-16LE units, up to its first NUL, as UTF-8; an
// unpaired surrogate becomes U+FFFD. A pair takes two units and gives four
// bytes, so three bytes a unit always suffice.
void title_utf8(const unsigned char* p, char* out) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < 128; ++i) {
    unsigned long c = u16(p + 2 * i);
    if (c == 0) break;
    // The bound on i keeps the look at the next unit inside the slot. A high surrogate in the last
    // unit falls to the branch below and is replaced.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < 128) {
      const unsigned long low = u16(p + 2 * (i + 1));
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of i then
        // passes over the low half.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      } else {
        // Only the high half is used up here, so the unit after it is still read in its own right
        // on the next turn.
        c = 0xFFFD;
      }
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    at += put_utf8(c, out + at);
  }
  out[at] = 0;
}

}  // namespace

const char* const BANNER_LANGUAGE_CODES[BANNER_LANGUAGES] = {
    "ja", "en", "fr", "de", "it", "es", "zh", "ko"};

std::uint16_t nds_crc16(const unsigned char* bytes, std::size_t n,
                        std::uint16_t from) {
  unsigned crc = from;
  for (std::size_t i = 0; i < n; ++i) {
    crc = (crc >> 8) ^ CRC_TABLE.entries[(crc ^ bytes[i]) & 0xFF];
  }
  return static_cast<std::uint16_t>(crc);
}

int read_nds_header(const unsigned char* bytes, std::size_t n,
                    NdsHeader* header) {
  if (bytes == nullptr || header == nullptr || n < HEADER_CRC + 2) return -1;
  NdsHeader h{};
  if (!ascii_field(bytes + TITLE, 12, false, h.title) ||
      !ascii_field(bytes + GAME_CODE, 4, true, h.game_code)) {
    return -1;
  }
  // A maker code of NULs is common in homebrew; one byte of it is not.
  for (std::size_t i = 0; i < 2; ++i) {
    const unsigned char c = bytes[MAKER_CODE + i];
    if (c != 0 && !printable(c)) return -1;
  }
  if (bytes[MAKER_CODE] == 0 && bytes[MAKER_CODE + 1] != 0) return -1;
  // The result can be ignored: the checks above leave only printable characters followed by NULs,
  // which ascii_field accepts.
  ascii_field(bytes + MAKER_CODE, 2, false, h.maker_code);
  h.unit_code = bytes[UNIT_CODE];
  if (h.unit_code != UNIT_DS && h.unit_code != UNIT_DSI_ENHANCED &&
      h.unit_code != UNIT_DSI_ONLY) {
    return -1;
  }
  h.banner_offset = u32(bytes + BANNER_OFFSET);
  // Bit 1 is set in both DSi unit codes. A header of 0x160 to 0x20B bytes is still accepted, with
  // the size left at 0, which locate_banner takes as no limit.
  if ((h.unit_code & 0x02) != 0 && n >= BANNER_SIZE + 4) {
    h.banner_size = u32(bytes + BANNER_SIZE);
  }
  h.crc_ok = nds_crc16(bytes, HEADER_CRC) == u16(bytes + HEADER_CRC);
  *header = h;
  return 0;
}

const char* nds_unit_name(unsigned unit_code) {
  switch (unit_code) {
    case UNIT_DS:
      return "DS";
    case UNIT_DSI_ENHANCED:
      return "DSi-enhanced";
    case UNIT_DSI_ONLY:
      return "DSi-only";
    default:
      return "";
  }
}

BannerPlace locate_banner(const NdsHeader& header, std::int64_t file_size,
                          std::int64_t* offset, std::size_t* length) {
  *offset = header.banner_offset;
  *length = 0;
  if (header.banner_offset == 0) return BANNER_NONE;
  const std::int64_t end =
      (header.unit_code & 0x02) != 0 ? DSI_HEADER_END : DS_HEADER_END;
  // Tested before the file's size, so an offset that is both inside the header and past the end of
  // a tiny file reports BANNER_IN_HEADER.
  if (*offset < end) return BANNER_IN_HEADER;
  if (*offset >= file_size) return BANNER_PAST_END;
  // The room is the least of three limits. With 0x1000 bytes left in the file and a header size of
  // 0x840, it ends as 0x840.
  std::int64_t room = file_size - *offset;
  if (room > static_cast<std::int64_t>(BANNER_MAX_LENGTH)) {
    room = static_cast<std::int64_t>(BANNER_MAX_LENGTH);
  }
  if (header.banner_size != 0 && room > header.banner_size) {
    room = header.banner_size;
  }
  *length = static_cast<std::size_t>(room);
  return BANNER_AT;
}

int read_banner(const unsigned char* bytes, std::size_t n, Banner* banner) {
  if (bytes == nullptr || banner == nullptr || n < 2) return -1;
  Banner b{};
  b.version = u16(bytes);
  int claimed = 0;  // how many parts the version claims, in order
  switch (b.version) {
    case 0x0001:
      claimed = 1;
      break;
    case 0x0002:
      claimed = 2;
      break;
    case 0x0003:
      claimed = 3;
      break;
    case 0x0103:
      claimed = 4;
      break;
    default:
      break;
  }
  b.known = claimed != 0;
  // The title parts' CRCs all start at 0x20, each going on past the one
  // before: one pass over their bytes serves the three.
  std::uint16_t crc = 0xFFFF;
  // `done` is the first byte not yet in the running CRC; the two move on together.
  std::size_t done = PART_SPANS[PART_BASE].from;
  for (int part = 0; part < claimed; ++part) {
    const PartSpan& span = PART_SPANS[part];
    // Ends rise from part to part, so once one is cut short the later ones are too, and the
    // running CRC never has to skip a gap.
    if (n < span.to) {
      b.parts[part] = PART_CUT_SHORT;
      continue;
    }
    // The animated part starts at 0x1240, away from the titles, so its CRC begins afresh.
    if (span.from != PART_SPANS[PART_BASE].from) {
      crc = 0xFFFF;
      done = span.from;
    }
    crc = nds_crc16(bytes + done, span.to - done, crc);
    done = span.to;
    // The running value comes from the bytes and not from the stored CRC, so a mismatch in one
    // part does not spoil the check of the next.
    b.parts[part] = crc == u16(bytes + span.crc_at) ? PART_OK : PART_BAD_CRC;
  }
  if (b.parts[PART_BASE] == PART_OK) {
    b.has_icon = true;
    for (int language = 0; language < LANGUAGE_CHINESE; ++language) {
      title_utf8(bytes + TITLES + language * TITLE_BYTES, b.titles[language]);
    }
  }
  if (b.parts[PART_CHINESE] == PART_OK) {
    title_utf8(bytes + TITLES + LANGUAGE_CHINESE * TITLE_BYTES,
               b.titles[LANGUAGE_CHINESE]);
  }
  if (b.parts[PART_KOREAN] == PART_OK) {
    title_utf8(bytes + TITLES + LANGUAGE_KOREAN * TITLE_BYTES,
               b.titles[LANGUAGE_KOREAN]);
  }
  if (b.parts[PART_ANIMATED] == PART_OK) {
    // A token whose low byte is zero ends the sequence. If it is the first, the length stays 0
    // though the part is PART_OK, and banner_icon_rgba then has no frame to give.
    while (b.sequence_length < BANNER_SEQUENCE_MAX) {
      const unsigned token = u16(bytes + SEQUENCE + 2 * b.sequence_length);
      if ((token & 0xFF) == 0) break;
      b.sequence[b.sequence_length++] = static_cast<std::uint16_t>(token);
    }
  }
  *banner = b;
  return 0;
}

// The pointer returned is into `banner` itself and lasts only as long as it does. Titles from
// parts that failed their CRC are empty, so they are passed over.
const char* banner_shown_title(const Banner& banner) {
  if (banner.titles[LANGUAGE_ENGLISH][0] != 0) {
    return banner.titles[LANGUAGE_ENGLISH];
  }
  for (const char* title : banner.titles) {
    if (title[0] != 0) return title;
  }
  return nullptr;
}

void decode_icon(const unsigned char* bitmap, const unsigned char* palette,
                 unsigned char* rgba) {
  for (std::size_t y = 0; y < ICON_SIDE; ++y) {
    for (std::size_t x = 0; x < ICON_SIDE; ++x) {
      // Pixel x = 13, y = 10 is in tile 1 * 4 + 1 = 5, at byte 5 * 32 + 2 * 4 + 2 = 170, and being
      // odd takes the high nibble.
      const std::size_t tile = (y / 8) * 4 + x / 8;
      const unsigned char pair = bitmap[tile * 32 + (y % 8) * 4 + (x % 8) / 2];
      const unsigned index = (x % 2) == 0 ? pair & 0x0F : pair >> 4;
      unsigned char* out = rgba + (y * ICON_SIDE + x) * 4;
      if (index == 0) {
        std::memset(out, 0, 4);
        continue;
      }
      const unsigned colour = u16(palette + 2 * index);
      const unsigned channels[3] = {colour & 0x1F, (colour >> 5) & 0x1F,
                                    (colour >> 10) & 0x1F};
      // Five bits to eight: the top bits repeated below, so that 31 is 255.
      for (int c = 0; c < 3; ++c) {
        out[c] =
            static_cast<unsigned char>(channels[c] << 3 | channels[c] >> 2);
      }
      out[3] = 0xFF;
    }
  }
}

int banner_icon_rgba(const unsigned char* bytes, std::size_t n,
                     const Banner& banner, int frame, unsigned char* rgba) {
  if (frame < 0) {
    if (!banner.has_icon || n < ICON_PALETTE + PALETTE_BYTES) return -1;
    decode_icon(bytes + ICON_BITMAP, bytes + ICON_PALETTE, rgba);
    return 0;
  }
  // `n` is checked again because the bytes are passed apart from the Banner that describes them.
  if (static_cast<std::size_t>(frame) >= banner.sequence_length ||
      n < PART_SPANS[PART_ANIMATED].to) {
    return -1;
  }
  // Token 0x4A05 picks bitmap 2 and palette 1 and flips horizontally.
  const unsigned token = banner.sequence[frame];
  const std::size_t bitmap = (token >> 8) & 0x07;
  const std::size_t palette = (token >> 11) & 0x07;
  // Decoded aside and then copied, since flipping within one buffer would overwrite pixels still
  // to be read.
  unsigned char plain[ICON_RGBA_LENGTH];
  decode_icon(bytes + ANIMATED_BITMAPS + bitmap * BITMAP_BYTES,
              bytes + ANIMATED_PALETTES + palette * PALETTE_BYTES, plain);
  const bool vertical = (token & 0x8000) != 0;
  const bool horizontal = (token & 0x4000) != 0;
  for (std::size_t y = 0; y < ICON_SIDE; ++y) {
    const std::size_t from_y = vertical ? ICON_SIDE - 1 - y : y;
    for (std::size_t x = 0; x < ICON_SIDE; ++x) {
      const std::size_t from_x = horizontal ? ICON_SIDE - 1 - x : x;
      std::memcpy(rgba + (y * ICON_SIDE + x) * 4,
                  plain + (from_y * ICON_SIDE + from_x) * 4, 4);
    }
  }
  return 0;
}
