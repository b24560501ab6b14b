// SPDX-License-Identifier: MIT
// The DLDI header signature that every program looks for: its two forms,
// one scan that finds both, and which of them a toggle changes.
#ifndef SIGFLIP_SIGNATURE_H_
#define SIGFLIP_SIGNATURE_H_

#include <cstddef>

#include "edit.h"
#include "scan.h"
#include "search.h"

// The DLDI magic number 0xBF8DA5ED, little-endian as the header stores it.
extern const unsigned char DLDI_MAGIC_BYTES[4];
// "KWEL", which takes the magic number's place in a disabled header.
extern const unsigned char DISABLE_MARKER[4];
// How enabled and disabled headers begin: the four bytes above followed by
// " Chishm", as zero-terminated patterns of 11 bytes.
extern const char ENABLED_SIGNATURE[12];
extern const char DISABLED_SIGNATURE[12];
constexpr std::size_t SIGNATURE_LENGTH = sizeof ENABLED_SIGNATURE - 1;

// What a toggle does to an image, as one scan for both forms found it.
struct Toggle {
  Offset offset;  // of the form found, or NOT_FOUND for neither
  bool disables;  // the enabled form was found, and the marker replaces it
  const char* signature;       // the form found
  const unsigned char* bytes;  // the four bytes that replace its first four
};

// Starts a scan for both forms, the enabled one first: it wins.
void start_signature_scan(Scan* scan);
// The lowest enabled signature if there is one, else the lowest disabled.
Toggle choose_toggle(const Scan& scan);

// The checked edit of the signature that `toggle` names: its bytes must
// still be the form found right before its first four are written.
Edit signature_edit(const Toggle& toggle);

#endif  // SIGFLIP_SIGNATURE_H_
