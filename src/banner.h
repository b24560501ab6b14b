// SPDX-License-Identifier: MIT
// What an image says of itself: the cartridge header at its start (title,
// game code, maker, DS or DSi, and its checksum) and the banner it points
// to (the icon and the titles in up to eight languages). Reads bytes handed
// to it and does no I/O of its own; every offset it follows is checked
// against the bytes it is given and the file's size.
#ifndef SIGFLIP_BANNER_H_
#define SIGFLIP_BANNER_H_

#include <cstddef>
#include <cstdint>

// The bytes from the start of the image that hold every header field read
// here (the DSi banner size at 0x208 is the last).
constexpr std::size_t NDS_HEADER_LENGTH = 0x20C;
// The largest banner: the one with an animated DSi icon.
constexpr std::size_t BANNER_MAX_LENGTH = 0x23C0;

// The CRC-16 that the header and the banner carry: reflected polynomial
// 0xA001, starting at 0xFFFF, no final XOR. Given the CRC of the bytes just
// before as `from`, it goes on from there.
std::uint16_t nds_crc16(const unsigned char* bytes, std::size_t n,
                        std::uint16_t from = 0xFFFF);

// Unit codes.
constexpr unsigned UNIT_DS = 0x00;
constexpr unsigned UNIT_DSI_ENHANCED = 0x02;
constexpr unsigned UNIT_DSI_ONLY = 0x03;

struct NdsHeader {
  char title[13];      // 0x000, printable ASCII, NUL-padded
  char game_code[5];   // 0x00C, printable ASCII ("####" in much homebrew)
  char maker_code[3];  // 0x010, printable ASCII or empty
  unsigned unit_code;  // 0x012, one of the UNIT_ codes
  std::uint32_t banner_offset;  // 0x068, 0 for none
  std::uint32_t banner_size;    // 0x208 on a DSi unit code, else 0
  bool crc_ok;                  // 0x15E holds the CRC of 0x000..0x15D
};

// Reads the header from the image's first `n` bytes. Returns 0 and fills
// `header` when they read as a DS header (whether or not its CRC holds): a
// title of printable ASCII padded with NULs, a game code of four printable
// characters, a maker code of printable characters or NULs, and a known
// unit code. Returns -1 for anything else (fewer than 0x160 bytes, too).
int read_nds_header(const unsigned char* bytes, std::size_t n,
                    NdsHeader* header);

// The header's unit as a word: "DS", "DSi-enhanced" or "DSi-only".
const char* nds_unit_name(unsigned unit_code);

// Where the banner is, as the header says and the file's size allows.
enum BannerPlace {
  BANNER_AT = 0,     // at `offset`: read `length` bytes there
  BANNER_NONE,       // the header's banner offset is 0
  BANNER_PAST_END,   // at or past the end of the file
  BANNER_IN_HEADER,  // inside the header itself
};

// The banner's place in a file of `file_size` bytes, and for BANNER_AT how
// many bytes to read there (at most BANNER_MAX_LENGTH, never past the file's
// end, nor past the header's banner size where it gives one).
BannerPlace locate_banner(const NdsHeader& header, std::int64_t file_size,
                          std::int64_t* offset, std::size_t* length);

// The banner's parts: the icon and six titles, then a Chinese title, a
// Korean one, and an animated DSi icon; each has a CRC of its own.
enum BannerPart {
  PART_BASE = 0,
  PART_CHINESE,
  PART_KOREAN,
  PART_ANIMATED,
  BANNER_PARTS
};
enum PartState {
  PART_ABSENT = 0,  // the version does not claim it
  PART_OK,          // there, and its CRC holds
  PART_BAD_CRC,     // there, and its CRC does not hold
  PART_CUT_SHORT,   // claimed, but the file or the banner ends first
};

// Languages, in the banner's order of titles.
enum BannerLanguage {
  LANGUAGE_JAPANESE = 0,
  LANGUAGE_ENGLISH,
  LANGUAGE_FRENCH,
  LANGUAGE_GERMAN,
  LANGUAGE_ITALIAN,
  LANGUAGE_SPANISH,
  LANGUAGE_CHINESE,
  LANGUAGE_KOREAN,
  BANNER_LANGUAGES
};
// Their codes in the JSON report: "ja", "en", "fr", "de", "it", "es", "zh",
// "ko".
extern const char* const BANNER_LANGUAGE_CODES[BANNER_LANGUAGES];

// A title of 128 UTF-16 units as UTF-8: at most three bytes a unit.
constexpr std::size_t BANNER_TITLE_SIZE = 128 * 3 + 1;
constexpr std::size_t BANNER_SEQUENCE_MAX = 64;

struct Banner {
  unsigned version;  // +0x00
  bool known;        // 0x0001, 0x0002, 0x0003 or 0x0103
  PartState parts[BANNER_PARTS];
  // Each title as UTF-8, from a part whose CRC holds; empty otherwise or
  // when the slot is empty. Lines are split by '\n'.
  char titles[BANNER_LANGUAGES][BANNER_TITLE_SIZE];
  bool has_icon;  // the static icon's part checks out
  // The animated icon's sequence, when its part checks out and it holds a
  // frame: each token's bit 15 flips vertically, bit 14 horizontally, bits
  // 11-13 pick a palette, bits 8-10 a bitmap, bits 0-7 give 60 Hz frames.
  std::size_t sequence_length;
  std::uint16_t sequence[BANNER_SEQUENCE_MAX];
};

// Reads the banner from the `n` bytes read at its place. Returns 0 and
// fills `banner`, or -1 when fewer than 2 bytes (no version) are given.
int read_banner(const unsigned char* bytes, std::size_t n, Banner* banner);

// The title a one-line report shows: the English one, else the first
// non-empty one in the banner's order; null when there is none.
const char* banner_shown_title(const Banner& banner);

// An icon's 32x32 pixels as RGBA, row by row, from its 4-bit bitmap (16
// tiles of 8x8 in rows of four, 32 bytes a tile, the low nibble the left
// pixel) and its 16 BGR555 colours; colour 0 is transparent (all zero).
constexpr std::size_t ICON_SIDE = 32;
constexpr std::size_t ICON_RGBA_LENGTH = ICON_SIDE * ICON_SIDE * 4;
void decode_icon(const unsigned char* bitmap, const unsigned char* palette,
                 unsigned char* rgba);

// The static icon (`frame` -1) or the animated icon's frame for sequence
// token `frame`, flipped as the token says, as RGBA, from the banner's `n`
// bytes as read_banner read them. Returns 0, or -1 when that icon does not
// check out or there is no such token.
int banner_icon_rgba(const unsigned char* bytes, std::size_t n,
                     const Banner& banner, int frame, unsigned char* rgba);

#endif  // SIGFLIP_BANNER_H_
