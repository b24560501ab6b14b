// SPDX-License-Identifier: MIT
#include "signature.h"

const unsigned char DLDI_MAGIC_BYTES[4] = {0xED, 0xA5, 0x8D, 0xBF};
const unsigned char DISABLE_MARKER[4] = {'K', 'W', 'E', 'L'};
const char ENABLED_SIGNATURE[12] = "\xED\xA5\x8D\xBF Chishm";
const char DISABLED_SIGNATURE[12] = "KWEL Chishm";

void start_signature_scan(Scan* scan) {
  // One read of the image finds both forms: the enabled one wins, so the
  // scan ends as soon as it is found, and the lowest disabled one seen until
  // then counts only when there is none.
  static const unsigned char* const forms[] = {
      reinterpret_cast<const unsigned char*>(ENABLED_SIGNATURE),
      reinterpret_cast<const unsigned char*>(DISABLED_SIGNATURE)};
  scan_start(scan, forms, 2, SIGNATURE_LENGTH);
}

Toggle choose_toggle(const Scan& scan) {
  if (scan.found[0] != NOT_FOUND) {
    return {scan.found[0], true, ENABLED_SIGNATURE, DISABLE_MARKER};
  }
  if (scan.found[1] != NOT_FOUND) {
    return {scan.found[1], false, DISABLED_SIGNATURE, DLDI_MAGIC_BYTES};
  }
  return {NOT_FOUND, false, nullptr, nullptr};
}

Edit signature_edit(const Toggle& toggle) {
  const auto* form = reinterpret_cast<const unsigned char*>(toggle.signature);
  return {toggle.offset, form, SIGNATURE_LENGTH, 0, toggle.bytes, 4};
}
