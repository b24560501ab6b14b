// SPDX-License-Identifier: MIT
#include "dldi.h"

#include <cstring>

namespace {

// Decodes a DLDI header from a byte buffer in one forward pass, giving up at the first field that
// fails its check. The fields collect in a local that is copied out only at the end, so a rejected
// buffer leaves the caller's header untouched.
constexpr std::size_t VERSION = 0x0C;
constexpr std::size_t NAME = 0x10;
constexpr std::size_t NAME_LENGTH = 48;
constexpr std::size_t IO_TYPE = 0x60;
constexpr std::size_t FEATURES = 0x64;
constexpr std::size_t DATA_START = 0x40;
constexpr std::size_t DATA_END = 0x44;
constexpr std::size_t BSS_END = 0x5C;

// What an image built with the standard stub carries until a driver is
// patched in.
const char STUB_NAME[] = "Default (No interface)";
const char STUB_IO_TYPE[] = "DLDI";

bool printable(unsigned char c) { return c >= 0x20 && c <= 0x7E; }

// Byte by byte: the same on big-endian machines.
std::uint32_t word_at(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) |
         static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 |
         static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

int read_dldi_header(const unsigned char* bytes, std::size_t n,
                     DldiHeader* header, const char** why) {
  const char* unused = nullptr;
  if (why == nullptr) why = &unused;
  if (bytes == nullptr || header == nullptr || n < DLDI_HEADER_LENGTH) {
    *why = "it is shorter than a DLDI header";
    return -1;
  }
  DldiHeader h{};
  h.version = bytes[VERSION];
  h.driver_size_log2 = bytes[VERSION + 1];
  h.fix_flags = bytes[VERSION + 2];
  h.space_log2 = bytes[VERSION + 3];
  if (h.version != 1) {
    *why = "its DLDI version is not 1";
    return -1;
  }

  std::size_t length = 0;
  while (length < NAME_LENGTH && bytes[NAME + length] != 0) {
    if (!printable(bytes[NAME + length])) {
      *why = "its name is not printable ASCII";
      return -1;
    }
    ++length;
  }
  if (length == 0) {
    *why = "its name is empty";
    return -1;
  }
  if (length == NAME_LENGTH) {
    *why = "its name fills all 48 bytes, with no zero to end it";
    return -1;
  }
  std::memcpy(h.name, bytes + NAME, length);

  for (std::size_t i = 0; i < 4; ++i) {
    if (!printable(bytes[IO_TYPE + i])) {
      *why = "its I/O type is not four printable ASCII characters";
      return -1;
    }
    h.io_type[i] = static_cast<char>(bytes[IO_TYPE + i]);
  }
  h.features = word_at(bytes + FEATURES);
  h.room = h.space_log2 >= 63 ? UINT64_MAX : std::uint64_t{1} << h.space_log2;
  // Counted from the data start modulo 2^32, as the addresses are.
  const std::uint32_t start = word_at(bytes + DATA_START);
  const std::uint32_t data = word_at(bytes + DATA_END) - start;
  const std::uint32_t bss = word_at(bytes + BSS_END) - start;
  h.span = data > bss ? data : bss;
  h.stub = std::strcmp(h.name, STUB_NAME) == 0 &&
           std::strcmp(h.io_type, STUB_IO_TYPE) == 0;
  *header = h;
  return 0;
}
