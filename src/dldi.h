// SPDX-License-Identifier: MIT
// What the DLDI header at a signature says: the driver's name, its I/O type
// and what it can do. Both forms of the signature start the same layout;
// only its first four bytes differ. Reads bytes handed to it and does no
// I/O of its own.
#ifndef SIGFLIP_DLDI_H_
#define SIGFLIP_DLDI_H_

#include <cstddef>
#include <cstdint>

// The bytes from the signature on that hold every field read here.
constexpr std::size_t DLDI_HEADER_LENGTH = 0x68;

// Feature bits.
constexpr std::uint32_t DLDI_CAN_READ = 0x01;
constexpr std::uint32_t DLDI_CAN_WRITE = 0x02;
constexpr std::uint32_t DLDI_SLOT_GBA = 0x10;
constexpr std::uint32_t DLDI_SLOT_NDS = 0x20;

struct DldiHeader {
  unsigned version;           // +0x0C, 1 in every known driver
  unsigned driver_size_log2;  // +0x0D
  unsigned fix_flags;         // +0x0E
  unsigned space_log2;        // +0x0F, the space allocated for the driver
  char name[49];              // +0x10, printable ASCII
  char io_type[5];            // +0x60, a FourCC of printable ASCII
  std::uint32_t features;     // +0x64, little-endian
  bool stub;                  // the default stub: no driver patched in
  // The room the area reserves, 2^space_log2 bytes (saturated), and the
  // bytes its driver spans, max(data end, BSS end) - data start.
  std::uint64_t room;
  std::uint64_t span;
};

// Reads the header from `n` bytes that start at a signature. Returns 0 and
// fills `header`, or -1 when they are not a DLDI header: fewer than
// DLDI_HEADER_LENGTH bytes (the file ends first), a version other than 1, a
// name that is empty, unterminated or not printable ASCII, or an I/O type
// that is not. Where `why` is given it is set to the reason, worded for
// "not a DLDI driver: ...", as sigflip-patch refuses a driver file by this
// same reader, so that what it patches in reads back as itself.
int read_dldi_header(const unsigned char* bytes, std::size_t n,
                     DldiHeader* header, const char** why = nullptr);

#endif  // SIGFLIP_DLDI_H_
