// SPDX-License-Identifier: MIT
// Holds the header and banner reader to what it promises on arbitrary
// bytes: it reads nothing past what it is given, a banner it locates lies
// inside the file, a part it passes is whole and its CRC holds, and every
// title it gives is valid UTF-8 that a line and a JSON report can show.
// The same bytes are read as an image's start and as a banner.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "banner.h"
#include "names.h"

namespace {

void differ(const char* what) {
  std::fprintf(stderr, "difference: %s\n", what);
  std::abort();
}

bool printable_ascii(const char* text, std::size_t most) {
  const std::size_t n = std::strlen(text);
  if (n > most) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] < 0x20 || text[i] > 0x7E) return false;
  }
  return true;
}

bool valid_utf8(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  std::size_t n = std::strlen(text);
  while (n > 0) {
    const std::size_t length = utf8_sequence_length(p, n);
    if (length == 0) return false;
    p += length;
    n -= length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // A copy of exactly `size` bytes, so that AddressSanitizer sees any read
  // past its end.
  auto* bytes = static_cast<unsigned char*>(std::malloc(size ? size : 1));
  if (bytes == nullptr) return 0;
  if (size != 0) std::memcpy(bytes, data, size);

  NdsHeader h{};
  const int rc = read_nds_header(bytes, size, &h);
  if (rc == 0) {
    if (size < 0x160) differ("accepted a header cut short");
    if (!printable_ascii(h.title, 12) || !printable_ascii(h.game_code, 4) ||
        std::strlen(h.game_code) != 4 || !printable_ascii(h.maker_code, 2)) {
      differ("header text");
    }
    if (std::strlen(nds_unit_name(h.unit_code)) == 0) differ("unit code");
    const bool crc =
        (bytes[0x15E] | bytes[0x15F] << 8) == nds_crc16(bytes, 0x15E);
    if (h.crc_ok != crc) differ("header CRC");
    std::int64_t offset = 0;
    std::size_t length = 0;
    if (locate_banner(h, static_cast<std::int64_t>(size), &offset, &length) ==
        BANNER_AT) {
      if (length == 0 || length > BANNER_MAX_LENGTH || offset < 0x200 ||
          offset + static_cast<std::int64_t>(length) >
              static_cast<std::int64_t>(size)) {
        differ("banner outside the file");
      }
    }
  } else if (rc != -1) {
    differ("header result");
  }

  Banner b{};
  const int read = read_banner(bytes, size, &b);
  if (read == 0) {
    const std::size_t ends[BANNER_PARTS] = {0x840, 0x940, 0xA40, 0x23C0};
    for (int part = 0; part < BANNER_PARTS; ++part) {
      if (b.parts[part] == PART_OK && size < ends[part])
        differ("part past the end");
    }
    for (const char* title : b.titles) {
      if (std::strlen(title) >= BANNER_TITLE_SIZE || !valid_utf8(title)) {
        differ("title");
      }
    }
    if (b.sequence_length > BANNER_SEQUENCE_MAX) differ("sequence");
    unsigned char rgba[ICON_RGBA_LENGTH];
    // Each pixel is transparent black or opaque.
    const auto check_pixels = [&rgba] {
      for (std::size_t i = 0; i < ICON_RGBA_LENGTH; i += 4) {
        if (rgba[i + 3] == 0 ? rgba[i] | rgba[i + 1] | rgba[i + 2]
                             : rgba[i + 3] != 0xFF) {
          differ("pixel");
        }
      }
    };
    const int icon = banner_icon_rgba(bytes, size, b, -1, rgba);
    if ((icon == 0) != b.has_icon) differ("static icon");
    if (icon == 0) check_pixels();
    for (std::size_t frame = 0; frame <= b.sequence_length; ++frame) {
      const int got =
          banner_icon_rgba(bytes, size, b, static_cast<int>(frame), rgba);
      if ((got == 0) != (frame < b.sequence_length)) differ("frame");
      if (got == 0) check_pixels();
    }
  } else if (read != -1 || size >= 2) {
    differ("banner result");
  }
  std::free(bytes);
  return 0;
}
