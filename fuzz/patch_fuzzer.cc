// SPDX-License-Identifier: MIT
// Holds the driver reader and the patch to what they promise on arbitrary
// bytes: nothing read or written past what they are given, a driver that
// does not fit is refused, what is patched in reads back as itself by
// sigflip-info's header reader, a driver holds no second signature, and a
// driver taken out of a patched area patches in to the same bytes again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "dldi.h"
#include "patch.h"

namespace {

void differ(const char* what) {
  std::fprintf(stderr, "difference: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  // The first two bytes say where the driver ends and the area begins;
  // exact copies of each, so that AddressSanitizer sees any read past them.
  if (size < 2) return 0;
  const std::size_t split = (data[0] | (data[1] & 0x7F) << 8) % (size - 1);
  std::vector<unsigned char> driver_bytes(data + 2, data + 2 + split);
  std::vector<unsigned char> area_bytes(data + 2 + split, data + size);
  // Most inputs get the headers' fixed bytes, so that the rules past them
  // are reached at all.
  static const unsigned char start[13] = {0xED, 0xA5, 0x8D, 0xBF, ' ', 'C', 'h',
                                          'i',  's',  'h',  'm',  0,   1};
  if ((data[1] & 0x80) == 0) {
    for (auto* bytes : {&driver_bytes, &area_bytes}) {
      if (bytes->size() >= sizeof start) {
        std::memcpy(bytes->data(), start, sizeof start);
      }
    }
    // Linked where drivers are, so the round trip below is reached.
    if ((data[1] & 0x40) == 0 && driver_bytes.size() >= DLDI_AREA_HEADER) {
      static const unsigned char link[4] = {0x00, 0x00, 0x80, 0xBF};
      std::memcpy(driver_bytes.data() + 0x40, link, sizeof link);
    }
    // A name and an I/O type that read as such, so that the sections are.
    if ((data[1] & 0x20) == 0 && driver_bytes.size() >= DLDI_AREA_HEADER) {
      std::memcpy(driver_bytes.data() + 0x10, "F", 2);
      std::memcpy(driver_bytes.data() + 0x60, "FUZZ", 4);
    }
  }

  DldiLayout driver{};
  const char* why = nullptr;
  if (read_driver(driver_bytes.data(), driver_bytes.size(), &driver, &why) !=
      0) {
    if (why == nullptr) differ("refused without a reason");
    return 0;
  }
  if (driver_length(driver) > driver_bytes.size()) differ("driver length");
  if (driver_span(driver) > DLDI_DRIVER_LIMIT) differ("driver span");
  DldiHeader header{};
  if (read_dldi_header(driver_bytes.data(), driver_bytes.size(), &header) !=
      0) {
    differ("a driver that sigflip-info does not read");
  }
  if (second_signature(driver_bytes.data(), driver_length(driver)) !=
      NOT_FOUND) {
    differ("a driver with a second signature");
  }

  DldiLayout area{};
  char text[160];
  if (read_area(area_bytes.data(), area_bytes.size(), 0, &area, text,
                sizeof text) != 0) {
    return 0;
  }
  if (check_room(driver, area, area_bytes.size(), text, sizeof text) != 0) {
    if (driver_span(driver) <= area_room(area) &&
        driver_span(driver) <= area_bytes.size()) {
      differ("refused a driver that fits");
    }
    return 0;
  }
  const auto span = static_cast<std::size_t>(driver_span(driver));
  std::vector<unsigned char> patched(span);
  patch_area(driver_bytes.data(), driver, area_bytes.data(), area,
             patched.data());
  if (patched[0x0F] != area_bytes[0x0F]) differ("the area's room changed");
  DldiHeader read_back{};
  if (read_dldi_header(patched.data(), patched.size(), &read_back) != 0 ||
      std::strcmp(read_back.name, header.name) != 0 ||
      std::strcmp(read_back.io_type, header.io_type) != 0) {
    differ("what is patched in reads otherwise");
  }
  // Bytes past the driver's own are the area's, or the zeroed BSS.
  for (std::size_t i = driver_length(driver); i < span; ++i) {
    if (patched[i] != area_bytes[i] && patched[i] != 0)
      differ("past the driver");
  }

  // A driver put at address 0 would leave an area whose data start says
  // nothing (the oldest stubs' mark): no round trip from there. Nor from a
  // driver linked anywhere but 0xBF800000, where drivers are linked: taken
  // out, it is linked there, and a word that its own space left alone may
  // fall in that one.
  // Nor from an area that sigflip-patch refuses to leave with a second
  // signature (the relocation made it).
  if (area_target(area) == 0 ||
      driver.sections[DATA_START] != DLDI_LINK_ADDRESS ||
      second_signature(patched.data(), patched.size()) != NOT_FOUND) {
    return 0;
  }
  DldiLayout carried{};
  if (read_carried(patched.data(), patched.size(), &carried, &why) != 0) {
    differ("a patched area does not read as a driver");
  }
  std::vector<unsigned char> out(driver_length(carried));
  extract_driver(patched.data(), carried, out.data());
  // Taken out, a word taken for a moved one may come back as the magic
  // number: that driver is refused (and would patch in to the same bytes).
  DldiLayout again{};
  if (read_driver(out.data(), out.size(), &again, &why) != 0) {
    if (second_signature(out.data(), out.size()) != NOT_FOUND) return 0;
    differ("an extracted driver is not a driver");
  }
  std::vector<unsigned char> area_now(area_bytes.begin(),
                                      area_bytes.begin() + span);
  std::memcpy(area_now.data(), patched.data(), span);
  std::vector<unsigned char> repatched(span);
  patch_area(out.data(), again, area_now.data(), carried, repatched.data());
  if (repatched != patched) differ("the extracted driver patches in otherwise");
  return 0;
}
