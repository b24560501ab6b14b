// SPDX-License-Identifier: MIT
// Holds the DLDI header reader to what it promises on arbitrary bytes: it
// reads nothing past what it is given, and what it accepts is a header a
// terminal and a JSON line can show as it is.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dldi.h"

namespace {

void differ(const char* what) {
  std::fprintf(stderr, "difference: %s\n", what);
  std::abort();
}

bool printable(const char* text) {
  for (const char* p = text; *p != 0; ++p) {
    if (*p < 0x20 || *p > 0x7E) return false;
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
  DldiHeader h{};
  const int rc = read_dldi_header(bytes, size, &h);
  if (rc == 0) {
    if (size < DLDI_HEADER_LENGTH) differ("accepted a header cut short");
    if (bytes[0x0C] != 1 || h.version != 1) differ("accepted a version");
    const std::size_t n = std::strlen(h.name);
    if (n == 0 || n >= 48 || !printable(h.name)) differ("name");
    if (std::memcmp(h.name, bytes + 0x10, n) != 0 || bytes[0x10 + n] != 0) {
      differ("name is not the header's");
    }
    if (std::strlen(h.io_type) != 4 || !printable(h.io_type) ||
        std::memcmp(h.io_type, bytes + 0x60, 4) != 0) {
      differ("I/O type");
    }
    const std::uint32_t features =
        bytes[0x64] | bytes[0x65] << 8 | bytes[0x66] << 16 |
        static_cast<std::uint32_t>(bytes[0x67]) << 24;
    if (h.features != features) differ("features");
    const bool stub = std::strcmp(h.name, "Default (No interface)") == 0 &&
                      std::strcmp(h.io_type, "DLDI") == 0;
    if (h.stub != stub) differ("stub");
  } else if (rc != -1) {
    differ("result");
  }
  std::free(bytes);
  return 0;
}
