// SPDX-License-Identifier: MIT
#include "banner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits of `v` low byte first; higher bits are dropped. Nothing checks the range,
// so `b` must already hold `at + 2` bytes.
void put16(Bytes& b, std::size_t at, unsigned v) {
  b[at] = static_cast<unsigned char>(v & 0xFF);
  b[at + 1] = static_cast<unsigned char>(v >> 8);
}
// The same for four bytes: byte i takes bits 8i to 8i + 7, so 0x8000 is stored as 00 80 00 00.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    b[at + i] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
  }
}

// A header as a homebrew build tool writes it, with its CRC.
Bytes header(const std::string& title, const std::string& code,
             const std::string& maker, unsigned unit, std::uint32_t banner,
             std::uint32_t banner_size = 0) {
  // Zero fill pads short fields with NULs. The strings are copied without a length check, so a
  // title of more than 12 bytes would run into the code at 0x0C.
  Bytes h(0x4000, 0);
  std::memcpy(&h[0], title.data(), title.size());
  std::memcpy(&h[0x0C], code.data(), code.size());
  std::memcpy(&h[0x10], maker.data(), maker.size());
  h[0x12] = static_cast<unsigned char>(unit);
  put32(h, 0x68, banner);
  put32(h, 0x208, banner_size);
  // Comes after every field below 0x15E is set, since it covers all of them. The banner size at
  // 0x208 lies outside its range, so it can differ without affecting this CRC.
  put16(h, 0x15E, nds_crc16(h.data(), 0x15E));
  return h;
}

// UTF-16LE units of a UTF-8 title (non-BMP characters as pairs).
std::vector<unsigned> utf16(const std::string& text) {
  // Expects well-formed UTF-8: neither the lead byte nor the continuation bytes are validated, and
  // a sequence cut short would read past the text.
  std::vector<unsigned> units;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    unsigned long cp;
    std::size_t n;
    if (c < 0x80) {
      cp = c, n = 1;
    } else if (c < 0xE0) {
      cp = c & 0x1F, n = 2;
    } else if (c < 0xF0) {
      cp = c & 0x0F, n = 3;
    } else {
      cp = c & 0x07, n = 4;
    }
    // Each continuation byte adds six bits. F0 9F 8C 99 starts from 0 and goes through 0x1F and
    // 0x7CC to 0x1F319.
    for (std::size_t k = 1; k < n; ++k) cp = cp << 6 | (text[i + k] & 0x3F);
    i += n;
    if (cp >= 0x10000) {
      // Ten bits go in each half: 0x1F319 less 0x10000 is 0xF319, which gives 0xD83C and then
      // 0xDF19.
      units.push_back(0xD800 + ((cp - 0x10000) >> 10));
      units.push_back(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      units.push_back(static_cast<unsigned>(cp));
    }
  }
  return units;
}

// The palette of the test icons: each colour and what it reads as.
struct Colour {
  // Five bits a channel, red lowest. The bytes beside it are the channel widened as c << 3 | c >>
  // 2, so 16 reads as 132 and 31 as 255.
  unsigned bgr555;
  unsigned char r, g, b;
};
// Entries 0 and 4 are both white on purpose of the checks below: index 0 must come out transparent
// and index 4 opaque, so a decoder that judged by colour instead of index would fail.
const Colour kPalette[16] = {
    {0x7FFF, 255, 255, 255}, {0x001F, 255, 0, 0},     {0x03E0, 0, 255, 0},
    {0x7C00, 0, 0, 255},     {0x7FFF, 255, 255, 255}, {0x0000, 0, 0, 0},
    {0x0010, 132, 0, 0},     {0x0200, 0, 132, 0},     {0x4000, 0, 0, 132},
    {0x0001, 8, 0, 0},       {0x0020, 0, 8, 0},       {0x0400, 0, 0, 8},
    {0x294A, 82, 82, 82},    {0x56B5, 173, 173, 173}, {0x03FF, 255, 255, 0},
    {0x7C1F, 255, 0, 255},
};

// The colour index of each pixel of the test icons: no two neighbours, no
// two tiles and no mirror image alike. `seed` makes each frame its own.
unsigned pixel_index(std::size_t x, std::size_t y, unsigned seed) {
  // The seed is added before the modulo, so it moves every index by the same amount. Seeds 0 to 8,
  // the ones used here, therefore give nine different bitmaps.
  return static_cast<unsigned>((x * 5 + y * 3 + seed + (x * y) / 7) % 16);
}

// A 4-bit bitmap laid out as the banner holds it: 16 tiles of 8x8 in rows
// of four, 32 bytes a tile, the low nibble the left pixel.
void put_bitmap(Bytes& b, std::size_t at, unsigned seed) {
  for (std::size_t y = 0; y < 32; ++y) {
    for (std::size_t x = 0; x < 32; x += 2) {
      // Pixel (10, 9) is in tile 1 * 4 + 1 = 5, on row 1 of that tile and in its second byte: 5 *
      // 32 + 4 + 1 = byte 165 of the bitmap. The loop steps x by two because each byte holds two
      // pixels.
      const std::size_t tile = (y / 8) * 4 + x / 8;
      b[at + tile * 32 + (y % 8) * 4 + (x % 8) / 2] =
          static_cast<unsigned char>(pixel_index(x, y, seed) |
                                     pixel_index(x + 1, y, seed) << 4);
    }
  }
}
void put_palette(Bytes& b, std::size_t at, unsigned shift) {
  for (unsigned i = 0; i < 16; ++i) {
    // Rotates the table by `shift`, so each palette gives the same index another colour.
    // expect_icon applies the same rotation, and the two must stay in step.
    put16(b, at + 2 * i, kPalette[(i + shift) % 16].bgr555);
  }
}

// Indexed directly by version 1 to 3, with entry 0 as filler. Version 0x0103 takes its length from
// BANNER_MAX_LENGTH instead, and no other version may be passed to banner().
const std::size_t kBannerLength[] = {0, 0x840, 0x940, 0xA40};

// The sequence is written for version 0x0103 alone; other versions ignore it. An empty title
// leaves its slot zeroed.
struct BannerLayout {
  unsigned version;
  std::vector<std::string> titles;  // by language, as many as given
  std::vector<std::uint16_t> sequence;
};

// A banner of `layout.version` with every CRC its version carries.
Bytes banner(const BannerLayout& layout);
Bytes banner(unsigned version, std::vector<std::string> titles,
             std::vector<std::uint16_t> sequence = {}) {
  // Naming the struct here selects the other overload, which does the work.
  return banner(BannerLayout{version, std::move(titles), std::move(sequence)});
}
Bytes banner(const BannerLayout& layout) {
  const std::size_t length = layout.version == 0x0103
                                 ? BANNER_MAX_LENGTH
                                 : kBannerLength[layout.version];
  // Starts zeroed, which ends each short title and the animation sequence without writing a
  // terminator.
  Bytes b(length, 0);
  put16(b, 0, layout.version);
  put_bitmap(b, 0x20, 0);
  put_palette(b, 0x220, 0);
  for (std::size_t l = 0; l < layout.titles.size(); ++l) {
    // Slot l ends at 0x240 + 0x100 * (l + 1), so 0x840 bytes hold six titles, 0x940 seven and
    // 0xA40 eight. Callers may thus offer eight titles to every version.
    if (0x240 + 0x100 * (l + 1) > length) break;  // no slot for it
    const std::vector<unsigned> units = utf16(layout.titles[l]);
    // A slot is 0x100 bytes, or 128 units. A title that fills it has no terminator, and a longer
    // one is cut rather than spilling into the next language.
    for (std::size_t i = 0; i < units.size() && i < 128; ++i) {
      put16(b, 0x240 + 0x100 * l + 2 * i, units[i]);
    }
  }
  if (layout.version == 0x0103) {
    // Bitmap k uses seed k + 1, which keeps it apart from the static icon's seed 0, and palette k
    // is rotated by k. The frame tests rely on both to tell which bitmap and palette were used.
    for (unsigned k = 0; k < 8; ++k) {
      put_bitmap(b, 0x1240 + 0x200 * k, k + 1);
      put_palette(b, 0x2240 + 0x20 * k, k);
    }
    for (std::size_t i = 0; i < layout.sequence.size(); ++i) {
      // The sequence has room for 64 tokens, from 0x2340 up to 0x23C0 where the CRC's range ends.
      // The count is not checked.
      put16(b, 0x2340 + 2 * i, layout.sequence[i]);
    }
  }
  // All three CRCs start at 0x20 and differ in where they end, so a changed byte below 0x840
  // breaks every one of them, while one in the last title breaks only the third. They are stored
  // below 0x20, so writing one does not disturb another.
  const std::size_t ends[] = {0x840, 0x940, 0xA40};
  for (int part = 0; part < 3; ++part) {
    if (length >= ends[part]) {
      put16(b, 0x02 + 2 * part, nds_crc16(&b[0x20], ends[part] - 0x20));
    }
  }
  if (layout.version == 0x0103) {
    // Covers the bitmaps, palettes and sequence, so it must follow all three.
    put16(b, 0x08, nds_crc16(&b[0x1240], 0x23C0 - 0x1240));
  }
  return b;
}

TEST(NdsCrc, IsTheReflectedA001CrcFromFFFF) {
  // CRC-16/MODBUS check value.
  const unsigned char digits[] = "123456789";
  // Besides the check value, this pins that no input returns the initial value, and that passing
  // an earlier result as the third argument continues it: 4 bytes and then 5 equal all 9 at once.
  EXPECT_EQ(nds_crc16(digits, 9), 0x4B37);
  EXPECT_EQ(nds_crc16(digits, 0), 0xFFFF);
  EXPECT_EQ(nds_crc16(digits + 4, 5, nds_crc16(digits, 4)), 0x4B37);
}

// For a row that must be refused, the fields after `valid` are placeholders: only the return value
// is compared.
struct HeaderCase {
  const char* what;
  Bytes bytes;
  std::size_t length;  // of bytes handed over; 0 for all of them
  bool valid;
  const char* title;
  const char* game_code;
  const char* maker_code;
  unsigned unit;
  bool crc_ok;
  std::uint32_t banner_size;
};

// Takes a copy and does not renew the CRC. Rows that damage a title therefore have a bad CRC too,
// but the bad CRC row shows that this alone does not cause a refusal.
Bytes with(Bytes b, std::size_t at, unsigned char value) {
  b[at] = value;
  return b;
}

// The CRC occupies 0x15E and 0x15F, so 0x160 bytes are just enough and 0x15F cut its second byte
// off. That short row has unit 0, which needs nothing from 0x208.
const HeaderCase kHeaders[] = {
    {"homebrew", header("HOMEBREW", "####", "00", 0, 0x8000), 0, true,
     "HOMEBREW", "####", "00", 0, true, 0},
    {"title of twelve, no maker", header("ABCDEFGHIJKL", "ABCJ", "", 0, 0), 0,
     true, "ABCDEFGHIJKL", "ABCJ", "", 0, true, 0},
    {"DSi-enhanced with its banner size",
     header("TWLAPP", "KAPE", "01", 2, 0x8000, 0x23C0), 0, true, "TWLAPP",
     "KAPE", "01", 2, true, 0x23C0},
    {"DSi-only", header("TWLONLY", "KAPE", "01", 3, 0x8000, 0x23C0), 0, true,
     "TWLONLY", "KAPE", "01", 3, true, 0x23C0},
    {"a DS unit's banner size is not read",
     header("NTR", "####", "00", 0, 0x8000, 0x23C0), 0, true, "NTR", "####",
     "00", 0, true, 0},
    {"bad CRC still reads",
     with(header("HOMEBREW", "####", "00", 0, 0x8000), 0x15E, 0), 0, true,
     "HOMEBREW", "####", "00", 0, false, 0},
    {"just long enough", header("HOMEBREW", "####", "00", 0, 0x8000), 0x160,
     true, "HOMEBREW", "####", "00", 0, true, 0},
    {"cut short of the CRC", header("HOMEBREW", "####", "00", 0, 0x8000), 0x15F,
     false, "", "", "", 0, false, 0},
    {"all zero", Bytes(0x200, 0), 0, false, "", "", "", 0, false, 0},
    {"title not ASCII", with(header("HOMEBREW", "####", "00", 0, 0), 2, 0xC3),
     0, false, "", "", "", 0, false, 0},
    {"title with a byte after its NUL",
     with(header("HOME", "####", "00", 0, 0), 6, 'X'), 0, false, "", "", "", 0,
     false, 0},
    {"game code short", header("HOMEBREW", "##", "00", 0, 0), 0, false, "", "",
     "", 0, false, 0},
    {"unit code 1", header("HOMEBREW", "####", "00", 1, 0), 0, false, "", "",
     "", 0, false, 0},
};

TEST(NdsHeader, ReadsTheFieldsOrRefusesWhatIsNotAHeader) {
  for (const HeaderCase& c : kHeaders) {
    SCOPED_TRACE(c.what);
    NdsHeader h{};
    const std::size_t n = c.length != 0 ? c.length : c.bytes.size();
    // Fatal, so a wrong return value ends the test here and later rows do not run; the field
    // checks below only record a failure and go on.
    ASSERT_EQ(read_nds_header(c.bytes.data(), n, &h), c.valid ? 0 : -1);
    if (!c.valid) continue;
    EXPECT_STREQ(h.title, c.title);
    EXPECT_STREQ(h.game_code, c.game_code);
    EXPECT_STREQ(h.maker_code, c.maker_code);
    EXPECT_EQ(h.unit_code, c.unit);
    EXPECT_EQ(h.crc_ok, c.crc_ok);
    EXPECT_EQ(h.banner_size, c.banner_size);
  }
  EXPECT_STREQ(nds_unit_name(0), "DS");
  EXPECT_STREQ(nds_unit_name(2), "DSi-enhanced");
  EXPECT_STREQ(nds_unit_name(3), "DSi-only");
}

TEST(NdsHeader, TheBannerIsLocatedWithinTheFile) {
  struct Case {
    const char* what;
    unsigned unit;
    std::uint32_t offset;
    std::uint32_t banner_size;
    // Wider than the 32-bit offset, so that 0xFFFFFFF0 compares as a large position and not as a
    // negative one.
    std::int64_t file_size;
    BannerPlace place;
    std::size_t length;
  } cases[] = {
      {"no banner", 0, 0, 0, 0x10000, BANNER_NONE, 0},
      {"inside a DS header", 0, 0x1FF, 0, 0x10000, BANNER_IN_HEADER, 0},
      {"right after a DS header", 0, 0x200, 0, 0x10000, BANNER_AT, 0x23C0},
      {"inside a DSi header", 2, 0x800, 0x23C0, 0x10000, BANNER_IN_HEADER, 0},
      {"at the end", 0, 0x10000, 0, 0x10000, BANNER_PAST_END, 0},
      {"far past the end", 0, 0xFFFFFFF0u, 0, 0x10000, BANNER_PAST_END, 0},
      {"the file ends inside it", 0, 0xF000, 0, 0xF900, BANNER_AT, 0x900},
      {"the DSi banner size bounds it", 3, 0x8000, 0xA40, 0x10000, BANNER_AT,
       0xA40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NdsHeader h{};
    h.unit_code = c.unit;
    h.banner_offset = c.offset;
    h.banner_size = c.banner_size;
    // Neither starting value is expected by any row, so the checks also prove that both outputs
    // are written when there is no usable banner. The length is then 0; otherwise it is cut to
    // what the file holds, as 0xF900 - 0xF000 = 0x900.
    std::int64_t offset = -1;
    std::size_t length = 1;
    EXPECT_EQ(locate_banner(h, c.file_size, &offset, &length), c.place);
    EXPECT_EQ(offset, static_cast<std::int64_t>(c.offset));
    EXPECT_EQ(length, c.length);
  }
}

const char kEnglish[] = "Moonlight\nA subtitle\nby someone";
const char kJapanese[] =
    "\xE6\x9C\x88\xE5\x85\x89\n\xF0\x9F\x8C\x99";                // 月光 🌙
const char kChinese[] = "\xE6\x9C\x88\xE5\x85\x89\xE4\xB8\xAD";  // 月光中
const char kKorean[] = "\xEB\x8B\xAC\xEB\xB9\x9B";               // 달빛

// Trailing entries left out of a row are zero: a part then expects the zero PartState, and a null
// title is compared as an empty string.
struct BannerCase {
  const char* what;
  Bytes bytes;
  std::size_t length;  // handed over; 0 for all
  unsigned version;
  bool known;
  PartState parts[BANNER_PARTS];
  const char* titles[BANNER_LANGUAGES];
  bool icon;
  std::size_t sequence;
};

// Offers all eight titles whatever the version; banner() drops those without a slot. Slots 4 and 5
// are left empty, which shows that an absent title does not shift the later ones.
Bytes version(unsigned v, std::vector<std::uint16_t> sequence = {}) {
  return banner(v,
                {kJapanese, kEnglish, "Clair de lune", "Mondlicht", "", "",
                 kChinese, kKorean},
                sequence);
}
Bytes broken(Bytes b, std::size_t at) {
  // Flips one bit, so the byte always changes. At 0x300 it damages data that the base CRC covers;
  // at 0x02 it damages the stored CRC itself, which no other CRC covers, so only the first part
  // fails.
  b[at] ^= 0x01;
  return b;
}

const BannerCase kBanners[] = {
    {"version 1: six titles",
     version(1),
     0,
     1,
     true,
     {PART_OK},
     {kJapanese, kEnglish, "Clair de lune", "Mondlicht", "", ""},
     true,
     0},
    {"version 2 adds Chinese",
     version(2),
     0,
     2,
     true,
     {PART_OK, PART_OK},
     {kJapanese, kEnglish, "Clair de lune", "Mondlicht", "", "", kChinese},
     true,
     0},
    {"version 3 adds Korean",
     version(3),
     0,
     3,
     true,
     {PART_OK, PART_OK, PART_OK},
     {kJapanese, kEnglish, "Clair de lune", "Mondlicht", "", "", kChinese,
      kKorean},
     true,
     0},
    {"an animated DSi icon",
     version(0x0103, {0x0105, 0x4A0A, 0x0000, 0x0203}),
     0,
     0x0103,
     true,
     {PART_OK, PART_OK, PART_OK, PART_OK},
     {kJapanese, kEnglish, "Clair de lune", "Mondlicht", "", "", kChinese,
      kKorean},
     true,
     2},
    {"a bad base CRC: no title, no icon",
     broken(version(1), 0x300),
     0,
     1,
     true,
     {PART_BAD_CRC},
     {},
     false,
     0},
    {"a bad Korean CRC: the others still show",
     broken(version(3), 0x02),
     0,
     3,
     true,
     {PART_BAD_CRC, PART_OK, PART_OK},
     {"", "", "", "", "", "", kChinese, kKorean},
     false,
     0},
    {"a bad animated CRC: the static icon shows",
     broken(version(0x0103, {0x0105}), 0x1300),
     0,
     0x0103,
     true,
     {PART_OK, PART_OK, PART_OK, PART_BAD_CRC},
     {kJapanese, kEnglish, "Clair de lune", "Mondlicht", "", "", kChinese,
      kKorean},
     true,
     0},
    {"version 3 claims Korean, the file ends first",
     version(3),
     0x940,
     3,
     true,
     {PART_OK, PART_OK, PART_CUT_SHORT},
     {kJapanese, kEnglish, "Clair de lune", "Mondlicht", "", "", kChinese},
     true,
     0},
    {"cut inside the base part",
     version(1),
     0x83F,
     1,
     true,
     {PART_CUT_SHORT},
     {},
     false,
     0},
    {"an unknown version claims nothing",
     [] {
       // banner() has no length for version 4, so a valid version 3 is relabelled. Its CRCs still
       // match, because the version lies outside their ranges: the version alone is what makes
       // nothing count.
       Bytes b = version(3);
       b[0] = 4;
       return b;
     }(),
     0,
     4,
     false,
     {},
     {},
     false,
     0},
};

TEST(Banner, ChecksEachPartAndTakesOnlyWhatChecksOut) {
  for (const BannerCase& c : kBanners) {
    SCOPED_TRACE(c.what);
    Banner b{};
    const std::size_t n = c.length != 0 ? c.length : c.bytes.size();
    // Damage, a cut or an unknown version is still a successful read, reported through `known` and
    // `parts`. The failing return is checked after the loop with a single byte, too short for the
    // version.
    ASSERT_EQ(read_banner(c.bytes.data(), n, &b), 0);
    EXPECT_EQ(b.version, c.version);
    EXPECT_EQ(b.known, c.known);
    for (int part = 0; part < BANNER_PARTS; ++part) {
      EXPECT_EQ(b.parts[part], c.parts[part]) << "part " << part;
    }
    for (int l = 0; l < BANNER_LANGUAGES; ++l) {
      EXPECT_STREQ(b.titles[l], c.titles[l] != nullptr ? c.titles[l] : "")
          << BANNER_LANGUAGE_CODES[l];
    }
    EXPECT_EQ(b.has_icon, c.icon);
    EXPECT_EQ(b.sequence_length, c.sequence);
    unsigned char rgba[ICON_RGBA_LENGTH];
    // Frame -1 asks for the static icon. It must be refused exactly when the read found no valid
    // one, even though the bitmap's bytes may be present.
    EXPECT_EQ(banner_icon_rgba(c.bytes.data(), n, b, -1, rgba),
              c.icon ? 0 : -1);
  }
  Banner none{};
  const unsigned char one = 1;
  EXPECT_EQ(read_banner(&one, 1, &none), -1);
}

TEST(Banner, TitlesKeepNonBmpCharactersAndMendBrokenSurrogates) {
  Bytes b = banner(1, {"", "A\xF0\x9F\x8E\xAE"});  // A🎮
  // The letter and the surrogate pair take three units, so the broken ones start 6 bytes into the
  // English slot at 0x340.
  put16(b, 0x340 + 6, 0xDC00);                     // a lone low half
  put16(b, 0x340 + 8, 0xD800);                     // a high half, then
  put16(b, 0x340 + 10, 0x0042);                    // no low one
  // The slot was edited after banner() computed the CRC. Without a new one the base part would be
  // rejected and no title read; 0x820 is 0x840 less 0x20.
  put16(b, 0x02, nds_crc16(&b[0x20], 0x820));
  Banner got{};
  ASSERT_EQ(read_banner(b.data(), b.size(), &got), 0);
  // Each unpaired half becomes U+FFFD, and the B after the high half is kept. The B is a literal
  // of its own because it is a hex digit, which the escape before it would otherwise take in.
  EXPECT_STREQ(got.titles[LANGUAGE_ENGLISH],
               "A\xF0\x9F\x8E\xAE\xEF\xBF\xBD\xEF\xBF\xBD"
               "B");
  EXPECT_STREQ(banner_shown_title(got), got.titles[LANGUAGE_ENGLISH]);

  // A title of all 128 units, every one three bytes in UTF-8.
  Bytes full = banner(1, {});
  // Fills the slot to its last byte, leaving no terminator, so the reader must stop at the slot's
  // end. The result is 128 * 3 = 384 bytes, plus the terminating NUL.
  for (int i = 0; i < 128; ++i) put16(full, 0x340 + 2 * i, 0x6708);
  put16(full, 0x02, nds_crc16(&full[0x20], 0x820));
  ASSERT_EQ(read_banner(full.data(), full.size(), &got), 0);
  EXPECT_EQ(std::strlen(got.titles[LANGUAGE_ENGLISH]), 384u);
}

TEST(Banner, TheShownTitleIsEnglishElseTheFirstThere) {
  Banner b{};
  const Bytes french = banner(1, {"", "", "Lune"});
  ASSERT_EQ(read_banner(french.data(), french.size(), &b), 0);
  EXPECT_STREQ(banner_shown_title(b), "Lune");
  const Bytes none = banner(1, {});
  // Reads into the same Banner on purpose of the next check: a title left over from the French
  // banner would be returned instead of null.
  ASSERT_EQ(read_banner(none.data(), none.size(), &b), 0);
  EXPECT_EQ(banner_shown_title(b), nullptr);
}

// The RGBA the icon must read as, from the test's own palette table.
void expect_icon(const unsigned char* rgba, unsigned seed, unsigned shift,
                 bool flip_x, bool flip_y) {
  int wrong = 0;
  for (std::size_t y = 0; y < 32; ++y) {
    for (std::size_t x = 0; x < 32; ++x) {
      // Flips are undone here: the pixel shown at x comes from column 31 - x of the stored bitmap.
      const std::size_t sx = flip_x ? 31 - x : x;
      const std::size_t sy = flip_y ? 31 - y : y;
      const unsigned index = pixel_index(sx, sy, seed);
      const Colour& c = kPalette[(index + shift) % 16];
      unsigned char want[4] = {c.r, c.g, c.b, 255};
      // Decided by the index before the palette rotation, since index 0 is transparent in every
      // palette. Its colour bytes must be zero as well as its alpha.
      if (index == 0) std::memset(want, 0, 4);
      // The counter rises for every mismatch but only the first five are reported, so a wholly
      // wrong icon does not flood the log and the total still shows below.
      if (std::memcmp(rgba + (y * 32 + x) * 4, want, 4) != 0 && wrong++ < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Icon, DecodesEveryPixelAndLeavesColourZeroTransparent) {
  // Hand-placed pixels: nibble order and tile order.
  Bytes bitmap(0x200, 0);
  bitmap[0] = 0x21;       // (0,0) colour 1, (1,0) colour 2
  bitmap[32] = 0x03;      // tile 1: (8,0) colour 3
  bitmap[4 * 32] = 0x40;  // tile 4, the second row of tiles: (1,8) colour 4
  // Byte 15 * 32 + 31 = 511 is the last of the bitmap, and its high nibble is the right pixel.
  bitmap[15 * 32 + 31] = 0xF0;  // the last pixel, (31,31), colour 15
  Bytes palette(0x20, 0);
  for (unsigned i = 0; i < 16; ++i) put16(palette, 2 * i, kPalette[i].bgr555);
  unsigned char rgba[ICON_RGBA_LENGTH];
  decode_icon(bitmap.data(), palette.data(), rgba);
  // Returns ints so that a failed comparison prints numbers rather than characters.
  auto at = [&](int x, int y) {
    const unsigned char* p = rgba + (y * 32 + x) * 4;
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(0, 0), (std::vector<int>{255, 0, 0, 255}));
  EXPECT_EQ(at(1, 0), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(at(8, 0), (std::vector<int>{0, 0, 255, 255}));
  EXPECT_EQ(at(1, 8), (std::vector<int>{255, 255, 255, 255}));
  EXPECT_EQ(at(31, 31), (std::vector<int>{255, 0, 255, 255}));
  // Colour 0 is transparent, whatever the palette holds there (0x7FFF).
  EXPECT_EQ(at(2, 0), (std::vector<int>{0, 0, 0, 0}));

  // Every pixel of a whole icon.
  const Bytes b = version(1);
  Banner got{};
  ASSERT_EQ(read_banner(b.data(), b.size(), &got), 0);
  ASSERT_EQ(banner_icon_rgba(b.data(), b.size(), got, -1, rgba), 0);
  expect_icon(rgba, 0, 0, false, false);
}

TEST(Icon, AnimatedFramesTakeTheirBitmapPaletteAndFlips) {
  // Bitmap 1 palette 0; bitmap 2 palette 1 flipped horizontally; bitmap 7
  // palette 7 flipped both ways; then the end.
  const std::uint16_t tokens[] = {0x0105, 0x4A0A, 0xFF01, 0x0000, 0x0203};
  // In a token's high byte the low three bits pick the bitmap, the next three the palette, then
  // come the horizontal and vertical flips: 0x4A is 01 001 010, so bitmap 2, palette 1, flipped
  // horizontally.
  const Bytes b = version(0x0103, {tokens, tokens + 5});
  Banner got{};
  ASSERT_EQ(read_banner(b.data(), b.size(), &got), 0);
  // The zero token ends the sequence, so the token after it is not counted.
  ASSERT_EQ(got.sequence_length, 3u);
  EXPECT_EQ(got.sequence[1], 0x4A0A);
  unsigned char rgba[ICON_RGBA_LENGTH];
  ASSERT_EQ(banner_icon_rgba(b.data(), b.size(), got, 0, rgba), 0);
  // The seed is the bitmap number plus one, as banner() lays them out, so bitmap 1 is checked with
  // seed 2.
  expect_icon(rgba, 2, 0, false, false);
  ASSERT_EQ(banner_icon_rgba(b.data(), b.size(), got, 1, rgba), 0);
  expect_icon(rgba, 3, 1, true, false);
  ASSERT_EQ(banner_icon_rgba(b.data(), b.size(), got, 2, rgba), 0);
  expect_icon(rgba, 8, 7, true, true);
  // Frame numbers start at 0, so 3 is the first one past the end and must be refused.
  EXPECT_EQ(banner_icon_rgba(b.data(), b.size(), got, 3, rgba), -1);
}

}  // namespace
