// SPDX-License-Identifier: MIT
// CRC-32 as zip has it (the reflected polynomial 0xEDB88320, starting from
// and ending with all bits inverted), summed over bytes handed over in
// pieces of any size. The page checks every inflated byte of a zip's image
// with it and sums each copy it puts in a zip; it does no I/O of its own.
#ifndef SIGFLIP_CRC32_H_
#define SIGFLIP_CRC32_H_

#include <cstddef>
#include <cstdint>

// The CRC-32 of the bytes summed into `crc` so far followed by these `n`
// bytes: start from 0, and hand each piece's result to the next piece.
std::uint32_t crc32_update(std::uint32_t crc, const unsigned char* bytes,
                           std::size_t n);

#endif  // SIGFLIP_CRC32_H_
