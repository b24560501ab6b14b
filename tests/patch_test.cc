// SPDX-License-Identifier: MIT
#include "patch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::uint32_t kLink = 0xBF800000;

void put(Bytes* b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    (*b)[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t get(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
         static_cast<std::uint32_t>(b[at + 3]) << 24;
}

struct Header {
  const char* name;
  unsigned size_log2, flags, space_log2;
  std::uint32_t sections[8];
  std::uint32_t startup;
};

void write_header(Bytes* b, std::size_t at, const Header& h) {
  const unsigned char start[12] = {0xED, 0xA5, 0x8D, 0xBF, ' ', 'C',
                                   'h',  'i',  's',  'h',  'm', 0};
  std::memcpy(b->data() + at, start, 12);
  (*b)[at + 0x0C] = 1;
  (*b)[at + 0x0D] = static_cast<unsigned char>(h.size_log2);
  (*b)[at + 0x0E] = static_cast<unsigned char>(h.flags);
  (*b)[at + 0x0F] = static_cast<unsigned char>(h.space_log2);
  std::memset(b->data() + at + 0x10, 0, 48);
  std::memcpy(b->data() + at + 0x10, h.name, std::strlen(h.name));
  for (int i = 0; i < 8; ++i) put(b, at + 0x40 + 4 * i, h.sections[i]);
  std::memcpy(b->data() + at + 0x60, "TEST", 4);
  for (int i = 0; i < 6; ++i) put(b, at + 0x68 + 4 * i, h.startup + 4 * i);
}

// A driver of 0x200 bytes in a 1 KiB space, with a word of each kind: in
// its space and under FIX_ALL only (0x80), outside it (0x84), in the glue
// (0x100) and the GOT (0x180), just past the space (0x104); its BSS is
// 0x40 bytes past its data.
Bytes make_driver(unsigned flags) {
  Bytes d(0x200, 0);
  const Header h{"Test driver",
                 10,
                 flags,
                 10,
                 {kLink, kLink + 0x200, kLink + 0x100, kLink + 0x110,
                  kLink + 0x180, kLink + 0x190, kLink + 0x200, kLink + 0x240},
                 kLink + 0x80};
  write_header(&d, 0, h);
  put(&d, 0x80, kLink + 0x100);
  put(&d, 0x84, 0x12345678);
  put(&d, 0x100, kLink + 0x10);
  put(&d, 0x104, kLink + 0x400);
  put(&d, 0x180, kLink + 0x3FC);
  return d;
}

// A stub of 2^room bytes at `at` in an image of `size` bytes, its data at
// `start` (0 for the oldest stubs, which give only the startup pointer).
constexpr std::uint32_t kTarget = 0x02004000;
Bytes make_image(std::size_t size, std::size_t at, unsigned room,
                 std::uint32_t start) {
  Bytes image(size);
  for (std::size_t i = 0; i < size; ++i)
    image[i] = static_cast<unsigned char>(i * 7 + 3);
  const std::uint32_t end = kTarget + 0x100;
  const Header h{"Default (No interface)",
                 room,
                 0,
                 room,
                 {start, start == 0 ? 0 : end, end, end, end, end, end, end},
                 kTarget + 0x80};
  write_header(&image, at, h);
  return image;
}

struct Patched {
  int rc;
  std::string why;
  Bytes area;  // the area's first driver_span bytes after the patch
};

Patched patch(const Bytes& driver_bytes, const Bytes& image, std::size_t at) {
  Patched p{};
  DldiLayout driver{}, area{};
  const char* why = "";
  char text[160] = "";
  if (read_driver(driver_bytes.data(), driver_bytes.size(), &driver, &why) !=
      0) {
    p.rc = -1;
    p.why = why;
    return p;
  }
  if (read_area(image.data() + at, image.size() - at, static_cast<Offset>(at),
                &area, text, sizeof text) != 0 ||
      check_room(driver, area, image.size() - at, text, sizeof text) != 0) {
    p.rc = -1;
    p.why = text;
    return p;
  }
  p.area.resize(driver_span(driver));
  patch_area(driver_bytes.data(), driver, image.data() + at, area,
             p.area.data());
  return p;
}

// Each fix flag and their mixes: the words each moves, once, and the BSS.
TEST(Patch, FixFlagsMoveTheirWordsOnce) {
  const std::uint32_t off = kTarget - kLink;
  for (unsigned flags : {0u, 1u, 2u, 4u, 8u, 3u, 6u, 5u, 15u}) {
    SCOPED_TRACE(flags);
    const Bytes driver = make_driver(flags);
    const Bytes image = make_image(0x4000, 0x1000, 12, kTarget);
    const Patched p = patch(driver, image, 0x1000);
    ASSERT_EQ(p.rc, 0) << p.why;
    ASSERT_EQ(p.area.size(), 0x240u);
    const bool all = flags & FIX_ALL;
    EXPECT_EQ(get(p.area, 0x80), kLink + 0x100 + (all ? off : 0));
    EXPECT_EQ(get(p.area, 0x84), 0x12345678u);
    EXPECT_EQ(get(p.area, 0x100),
              kLink + 0x10 + (all || (flags & FIX_GLUE) ? off : 0));
    EXPECT_EQ(get(p.area, 0x104), kLink + 0x400);
    EXPECT_EQ(get(p.area, 0x180),
              kLink + 0x3FC + (all || (flags & FIX_GOT) ? off : 0));
    // The header's addresses always move; the room stays the image's.
    EXPECT_EQ(get(p.area, 0x40), kTarget);
    EXPECT_EQ(get(p.area, 0x44), kTarget + 0x200);
    EXPECT_EQ(get(p.area, 0x5C), kTarget + 0x240);
    EXPECT_EQ(get(p.area, 0x68), kTarget + 0x80);
    EXPECT_EQ(get(p.area, 0x7C), kTarget + 0x80 + 20);
    EXPECT_EQ(p.area[0x0F], 12);
    EXPECT_EQ(p.area[0x0E], flags);
    // The BSS, past the driver's bytes: zeroed, or the image's own.
    for (std::size_t i = 0x200; i < 0x240; ++i) {
      ASSERT_EQ(p.area[i], (flags & FIX_BSS) ? 0 : image[0x1000 + i]) << i;
    }
    // Every other byte is the driver's.
    for (std::size_t i = 0x10; i < 0x40; ++i) ASSERT_EQ(p.area[i], driver[i]);
    for (std::size_t i = 0x188; i < 0x200; ++i) ASSERT_EQ(p.area[i], driver[i]);
  }
}

// Stubs of 1 to 32 KiB, with and without a data start: the driver goes to
// the data start, or to the startup pointer - 0x80.
TEST(Patch, StubsOfEverySizeAndTheOldestOnes) {
  for (unsigned room = 10; room <= 15; ++room) {
    for (std::uint32_t start : {kTarget, 0u}) {
      SCOPED_TRACE(std::to_string(room) + " " + std::to_string(start));
      const Bytes image =
          make_image((std::size_t{1} << room) + 0x1000, 0x800, room, start);
      const Patched p = patch(make_driver(FIX_ALL | FIX_GLUE), image, 0x800);
      ASSERT_EQ(p.rc, 0) << p.why;
      EXPECT_EQ(get(p.area, 0x40), kTarget);
      EXPECT_EQ(get(p.area, 0x80), kTarget + 0x100);
      EXPECT_EQ(p.area[0x0F], room);
    }
  }
}

// What is refused, and why: the driver file, the area, the room.
TEST(Patch, RefusesWhatItMust) {
  struct Case {
    const char* what;
    Bytes driver;
    Bytes image;
    std::size_t at;
    std::string why;
  };
  auto driver_with = [](std::size_t at, std::uint32_t value) {
    Bytes d = make_driver(FIX_ALL);
    put(&d, at, value);
    return d;
  };
  Bytes short_file = make_driver(FIX_ALL);
  short_file.resize(0x1FF);
  Bytes not_dldi = make_driver(FIX_ALL);
  not_dldi[4] = 'c';
  Bytes version = make_driver(FIX_ALL);
  version[0x0C] = 2;
  Bytes misaligned(0x4000, 0);
  {
    const Bytes stub = make_image(0x4000, 0x1000, 12, kTarget);
    std::memcpy(misaligned.data() + 0x1002, stub.data() + 0x1000, 0x1000);
  }
  Bytes no_zero = make_image(0x4000, 0x1000, 12, kTarget);
  no_zero[0x100B] = 'x';
  Bytes area_version = make_image(0x4000, 0x1000, 12, kTarget);
  area_version[0x100C] = 0;
  const Bytes good = make_image(0x4000, 0x1000, 12, kTarget);
  Bytes cut = make_image(0x4000, 0x1000, 12, kTarget);
  cut.resize(0x1070);
  Bytes short_room = make_image(0x4000, 0x1000, 12, kTarget);
  short_room.resize(0x1200);
  // Drivers that sigflip-info would not read back as themselves.
  auto driver_named = [](const std::string& name) {
    Bytes d = make_driver(FIX_ALL);
    std::memset(d.data() + 0x10, 0, 48);
    std::memcpy(d.data() + 0x10, name.data(), name.size());
    return d;
  };
  Bytes io_type = make_driver(FIX_ALL);
  std::memcpy(io_type.data() + 0x60, "AB\0\0", 4);
  // A second signature in the driver's bytes, in either form, anywhere
  // past its first byte up to its very end.
  auto driver_holding = [](std::size_t at, const char* signature) {
    Bytes d = make_driver(FIX_ALL);
    std::memcpy(d.data() + at, signature, 11);
    return d;
  };
  // Data that runs 2^32 - 1 bytes: past the file's end first of all.
  Bytes far = make_driver(FIX_ALL);
  far[0x0D] = 32;
  put(&far, 0x44, kLink - 1);
  // A BSS that takes the span past 16 MiB, every other rule kept.
  Bytes huge_bss = make_driver(FIX_ALL | FIX_BSS);
  huge_bss[0x0D] = 25;
  put(&huge_bss, 0x5C, kLink + 16 * 1024 * 1024 + 1);
  const Case cases[] = {
      {"a file shorter than its data", short_file, good, 0x1000,
       "the file is shorter than the driver's data"},
      {"not a DLDI driver", not_dldi, good, 0x1000,
       "it does not begin with a DLDI header"},
      {"a version other than 1", version, good, 0x1000,
       "its DLDI version is not 1"},
      {"data shorter than the header", driver_with(0x44, kLink + 0x7C), good,
       0x1000, "its data is shorter than its own header"},
      {"a section that ends before it starts", driver_with(0x4C, kLink + 0xF0),
       good, 0x1000, "its glue section ends before it starts"},
      {"a section outside the space", driver_with(0x5C, kLink + 0x404), good,
       0x1000, "its BSS section lies outside its 2^10 bytes"},
      {"a section below the data", driver_with(0x50, kLink - 4), good, 0x1000,
       "its GOT section ends before it starts"},
      {"a BSS over the driver's own bytes", driver_with(0x58, kLink + 0x1FC),
       good, 0x1000, "its BSS section overlaps its data"},
      {"an area off the 4-byte grid", make_driver(FIX_ALL), misaligned, 0x1002,
       "the DLDI header at 0x1002 is not at a multiple of 4, where loaders "
       "look"},
      {"no zero after the signature", make_driver(FIX_ALL), no_zero, 0x1000,
       "the signature at 0x1000 does not begin a DLDI header of version 1"},
      {"an area of another version", make_driver(FIX_ALL), area_version, 0x1000,
       "the signature at 0x1000 does not begin a DLDI header of version 1"},
      {"a header cut by the end", make_driver(FIX_ALL), cut, 0x1000,
       "the file ends inside the DLDI header at 0x1000"},
      {"no room in the area", make_driver(FIX_ALL),
       make_image(0x4000, 0x1000, 9, kTarget), 0x1000,
       "the driver needs 576 bytes and the image's DLDI area has room for 512"},
      {"no room in the file", make_driver(FIX_ALL), short_room, 0x1000,
       "the driver needs 576 bytes and the file ends 384 bytes after the DLDI "
       "header"},
      {"an empty name", driver_named(""), good, 0x1000, "its name is empty"},
      {"a name of 48 bytes", driver_named(std::string(48, 'n')), good, 0x1000,
       "its name fills all 48 bytes, with no zero to end it"},
      {"a name not ASCII", driver_named("Caf\xC3\xA9"), good, 0x1000,
       "its name is not printable ASCII"},
      {"a name with a control byte", driver_named("Bad\x1B[2K"), good, 0x1000,
       "its name is not printable ASCII"},
      {"an I/O type with NULs", io_type, good, 0x1000,
       "its I/O type is not four printable ASCII characters"},
      {"the enabled signature inside",
       driver_holding(0x100, "\xED\xA5\x8D\xBF Chishm"), good, 0x1000,
       "it holds a second DLDI signature, at 0x100"},
      {"the disabled signature at its end",
       driver_holding(0x1F5, "KWEL Chishm"), good, 0x1000,
       "it holds a second DLDI signature, at 0x1f5"},
      {"data far past the file's end", far, good, 0x1000,
       "the file is shorter than the driver's data"},
      {"a span over 16 MiB", huge_bss, good, 0x1000,
       "it spans over 16 MiB with its BSS, larger than any driver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Patched p = patch(c.driver, c.image, c.at);
    EXPECT_EQ(p.rc, -1);
    EXPECT_EQ(p.why, c.why);
  }
  // The edges that are taken: a span of exactly 16 MiB, and a signature
  // only partly in the driver's data (the file's bytes past it are never
  // written).
  put(&huge_bss, 0x5C, kLink + 16 * 1024 * 1024);
  Bytes partly = make_driver(FIX_ALL);
  partly.resize(0x210);
  std::memcpy(partly.data() + 0x1F8, "KWEL Chishm", 11);
  DldiLayout driver{};
  const char* why = "";
  EXPECT_EQ(read_driver(huge_bss.data(), huge_bss.size(), &driver, &why), 0)
      << why;
  EXPECT_EQ(read_driver(partly.data(), partly.size(), &driver, &why), 0) << why;
}

// A driver taken out is the one put in, linked at 0xBF800000 again (with
// the image's room), and patching it in again gives the same bytes; one
// driver replaces another by the same rules.
TEST(Patch, ExtractAndReplaceRoundTrips) {
  for (unsigned flags : {0u, 1u, 2u, 6u, 15u}) {
    for (std::uint32_t start : {kTarget, 0u}) {
      SCOPED_TRACE(std::to_string(flags) + " " + std::to_string(start));
      const Bytes driver = make_driver(flags);
      Bytes image = make_image(0x4000, 0x1000, 12, start);
      const Patched first = patch(driver, image, 0x1000);
      ASSERT_EQ(first.rc, 0) << first.why;
      std::memcpy(image.data() + 0x1000, first.area.data(), first.area.size());

      DldiLayout carried{};
      const char* why = "";
      ASSERT_EQ(read_carried(image.data() + 0x1000, 0x80, &carried, &why), 0)
          << why;
      Bytes out(driver_length(carried));
      extract_driver(image.data() + 0x1000, carried, out.data());
      Bytes want = driver;
      want[0x0F] = 12;
      EXPECT_EQ(out, want);

      // In again over itself: the same bytes.
      const Patched again = patch(out, image, 0x1000);
      ASSERT_EQ(again.rc, 0) << again.why;
      EXPECT_EQ(again.area, first.area);
    }
  }
  // Another driver over the first, and back: what the first patch wrote.
  Bytes image = make_image(0x4000, 0x1000, 12, kTarget);
  const Bytes one = make_driver(FIX_ALL | FIX_BSS);
  Bytes other = make_driver(FIX_GLUE);
  std::memcpy(other.data() + 0x10, "Other driver", 13);
  const Patched a = patch(one, image, 0x1000);
  std::memcpy(image.data() + 0x1000, a.area.data(), a.area.size());
  const Patched b = patch(other, image, 0x1000);
  ASSERT_EQ(b.rc, 0);
  EXPECT_EQ(get(b.area, 0x40), kTarget);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.area.data()) + 0x10),
            "Other driver");
  std::memcpy(image.data() + 0x1000, b.area.data(), b.area.size());
  const Patched back = patch(one, image, 0x1000);
  EXPECT_EQ(back.area, a.area);
}

}  // namespace
