// SPDX-License-Identifier: MIT
// Putting a cart's DLDI driver (a .dldi file) into the area an application
// reserves for it, and taking it out again. A driver file and the area share
// one 0x80-byte header (little-endian):
//   +0x00  ED A5 8D BF " Chishm" 00     +0x40  data start, data end
//   +0x0C  version (1)                  +0x48  glue start, glue end
//   +0x0D  log2 of the driver's space   +0x50  GOT start, GOT end
//   +0x0E  fix flags                    +0x58  BSS start, BSS end
//   +0x0F  log2 of the area's room      +0x60  I/O type, +0x64 features
//   +0x10  name (48 bytes)              +0x68  six function pointers
// Drivers are linked at 0xBF800000: their bytes are data end - data start,
// and their BSS lies past them. Reads bytes handed to it; no I/O of its own.
#ifndef SIGFLIP_PATCH_H_
#define SIGFLIP_PATCH_H_

#include <cstddef>
#include <cstdint>

#include "scan.h"

constexpr std::size_t DLDI_AREA_HEADER = 0x80;
constexpr std::uint32_t DLDI_LINK_ADDRESS = 0xBF800000;
// The most a driver spans, its BSS counted: a driver's space is
// 2^driverSize bytes, and every known one is far smaller.
constexpr std::uint64_t DLDI_DRIVER_LIMIT = 16 * 1024 * 1024;

// What the fix flags ask to relocate.
constexpr unsigned FIX_ALL = 0x01;   // every word of the driver past its header
constexpr unsigned FIX_GLUE = 0x02;  // the glue section's words
constexpr unsigned FIX_GOT = 0x04;   // the GOT's words
constexpr unsigned FIX_BSS = 0x08;   // the BSS is zeroed

// The header fields that patching reads.
struct DldiLayout {
  unsigned driver_size_log2;
  unsigned fix_flags;
  unsigned space_log2;
  // data, glue, GOT, BSS: start and end of each
  std::uint32_t sections[8];
  std::uint32_t startup;  // the first function pointer
  char name[49];          // NUL-terminated within its 48 bytes
};

// Indexes into DldiLayout::sections.
constexpr int DATA_START = 0, DATA_END = 1, GLUE_START = 2, GLUE_END = 3,
              GOT_START = 4, GOT_END = 5, BSS_START = 6, BSS_END = 7;

// Reads a driver file's `n` bytes. Returns 0, or -1 with `*why` saying why
// it is not a driver: it must begin with the header's 12 bytes, have version
// 1, a name and an I/O type that read_dldi_header takes, data end - data
// start of at least 0x80 and at most the file's length, every section (each
// start at most its end) inside [data start, data start + 2^driverSize], its
// BSS past its data, a span of at most DLDI_DRIVER_LIMIT, and no signature
// of either form in its data past its first byte.
int read_driver(const unsigned char* bytes, std::size_t n, DldiLayout* driver,
                const char** why);

// The offset of the lowest signature of either form that begins past the
// first of the `n` bytes, or NOT_FOUND: a driver's data, or an area as the
// patch leaves it, must hold none but its own.
Offset second_signature(const unsigned char* bytes, std::size_t n);

// The bytes a driver's code and data take: data end - data start.
std::uint32_t driver_length(const DldiLayout& driver);

// The bytes it spans once its BSS is counted: max(data end, BSS end) -
// data start.
std::uint64_t driver_span(const DldiLayout& driver);

// The room an area reserves: 2^allocatedSpace bytes (saturated).
std::uint64_t area_room(const DldiLayout& area);

// Reads the area whose header begins at `offset` in the image, from the
// `n` bytes there (the file's bytes up to its end, or at least the
// header's). Returns 0, or -1 with `*why` (a reason naming the offset, in
// `text` of `capacity` bytes): only an area at a multiple of 4 (loaders look
// at aligned words only), with a zero byte at +0x0B, version 1 and its
// whole header in the file is patched.
int read_area(const unsigned char* bytes, std::size_t n, Offset offset,
              DldiLayout* area, char* text, std::size_t capacity);

// Whether the driver fits the area: its span within the area's room and
// within the `file_room` bytes from the area to the end of the file.
// Returns 0, or -1 with the reason, both sizes in it, in `text`.
int check_room(const DldiLayout& driver, const DldiLayout& area,
               std::uint64_t file_room, char* text, std::size_t capacity);

// Where the driver goes: the area's data start, or where that is 0 (very
// old stubs) its startup pointer - 0x80.
std::uint32_t area_target(const DldiLayout& area);

// What the area's first driver_span(driver) bytes, `area` (read from the
// image, after check_room), become with the driver patched in, into `out`
// of the same length: the driver's bytes over the first data end - data
// start, the area's own allocatedSpace kept, the header's eight section
// addresses and six function pointers moved by the relocation, then under
// each fix flag the words at multiples of 4 whose driver value lies in
// [driver data start, + 2^driverSize) moved too (FIX_ALL over the driver
// past its header, FIX_GLUE over the glue, FIX_GOT over the GOT; a word
// covered by two flags is moved once), and FIX_BSS zeroes the BSS. Every
// other byte stays the area's.
void patch_area(const unsigned char* driver_bytes, const DldiLayout& driver,
                const unsigned char* area, const DldiLayout& area_layout,
                unsigned char* out);

// The driver that an area carries, as a .dldi file linked at 0xBF800000
// again: `area` holds the area's first driver_length(carried) bytes (which
// the caller has checked are in the file), and `out` of that length gets
// them with the relocation (the area's data start - 0xBF800000) taken off
// the header's fourteen addresses and, under each flag, off the words
// whose value lies in [the area's data start, + 2^driverSize).
void extract_driver(const unsigned char* area, const DldiLayout& carried,
                    unsigned char* out);

// Reads the layout of an area that carries a driver, from its header's
// `n` bytes (at least DLDI_AREA_HEADER), and checks that its sections read
// as a driver's do (as read_driver checks them). Returns 0, or -1 with
// `*why`.
int read_carried(const unsigned char* bytes, std::size_t n, DldiLayout* carried,
                 const char** why);

#endif  // SIGFLIP_PATCH_H_
