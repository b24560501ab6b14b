// SPDX-License-Identifier: MIT
// The browser's entry points: the page hands the image's bytes to the same
// scan as the tool, a window at a time, and asks what to toggle. Offsets
// cross into JavaScript as doubles, exact to 2^53 bytes.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>

#include "banner.h"
#include "crc32.h"
#include "dldi.h"
#include "patch.h"
#include "scan.h"
#include "signature.h"

extern "C" {

// A scan for both forms of the signature, or null when memory is short.
EMSCRIPTEN_KEEPALIVE Scan* sigflip_scan_new() {
  auto* scan = static_cast<Scan*>(std::malloc(sizeof(Scan)));
  if (scan != nullptr) start_signature_scan(scan);
  return scan;
}

EMSCRIPTEN_KEEPALIVE void sigflip_scan_free(Scan* scan) { std::free(scan); }

// Hands over the next n bytes; returns 1 when the scan is complete.
EMSCRIPTEN_KEEPALIVE int sigflip_scan_feed(Scan* scan,
                                           const unsigned char* bytes,
                                           std::size_t n) {
  return scan_feed(scan, bytes, n) ? 1 : 0;
}

// Makes the scan go on to the end, keeping each enabled signature's offset
// in `store` (up to `capacity`): what "Disable all" writes.
EMSCRIPTEN_KEEPALIVE void sigflip_scan_keep_all(Scan* scan, Offset* store,
                                                std::size_t capacity) {
  scan_keep_all(scan, store, capacity);
}

// How many enabled signatures the scan met, kept or not, and the i-th kept.
EMSCRIPTEN_KEEPALIVE double sigflip_scan_kept_count(const Scan* scan) {
  return static_cast<double>(scan->all_count);
}
EMSCRIPTEN_KEEPALIVE double sigflip_scan_kept(const Scan* scan, std::size_t i) {
  return i < scan->all_count && i < scan->all_capacity
             ? static_cast<double>(scan->all[i])
             : -1.0;
}

// The CRC-32 of the bytes summed into `crc` followed by these n: a zip's
// image, or a copy to zip, is summed a piece at a time as its bytes come
// into this memory.
EMSCRIPTEN_KEEPALIVE unsigned sigflip_crc32(unsigned crc,
                                            const unsigned char* bytes,
                                            std::size_t n) {
  return crc32_update(crc, bytes, n);
}

// What to toggle: the offset, or -1 for neither form.
EMSCRIPTEN_KEEPALIVE double sigflip_toggle_offset(const Scan* scan) {
  return static_cast<double>(choose_toggle(*scan).offset);
}

// 1 when the form found is the enabled one, which the toggle disables.
EMSCRIPTEN_KEEPALIVE int sigflip_toggle_disables(const Scan* scan) {
  return choose_toggle(*scan).disables ? 1 : 0;
}

// The 11 bytes of the form found, and the four bytes that replace the first
// four of them; null for neither.
EMSCRIPTEN_KEEPALIVE const char* sigflip_toggle_signature(const Scan* scan) {
  return choose_toggle(*scan).signature;
}
EMSCRIPTEN_KEEPALIVE const unsigned char* sigflip_toggle_bytes(
    const Scan* scan) {
  return choose_toggle(*scan).bytes;
}

// The DLDI header: how many bytes from the signature on it needs, and what
// they say, read by the same reader as sigflip-info's. Null when they are
// not a DLDI header; the answer lasts until the next call.
EMSCRIPTEN_KEEPALIVE std::size_t sigflip_header_length() {
  return DLDI_HEADER_LENGTH;
}
EMSCRIPTEN_KEEPALIVE const DldiHeader* sigflip_header_read(
    const unsigned char* bytes, std::size_t n) {
  static DldiHeader header;
  return read_dldi_header(bytes, n, &header) == 0 ? &header : nullptr;
}
EMSCRIPTEN_KEEPALIVE const char* sigflip_header_name(const DldiHeader* h) {
  return h->name;
}
EMSCRIPTEN_KEEPALIVE const char* sigflip_header_io_type(const DldiHeader* h) {
  return h->io_type;
}
EMSCRIPTEN_KEEPALIVE unsigned sigflip_header_features(const DldiHeader* h) {
  return h->features;
}
EMSCRIPTEN_KEEPALIVE int sigflip_header_stub(const DldiHeader* h) {
  return h->stub ? 1 : 0;
}

// The image's own header and banner, read by the same reader as
// sigflip-info's: the page hands over the header's bytes, learns where the
// banner is in a file of its size, and hands over the banner's bytes. Each
// answer lasts until the next call of its kind.
EMSCRIPTEN_KEEPALIVE std::size_t sigflip_nds_header_length() {
  return NDS_HEADER_LENGTH;
}
EMSCRIPTEN_KEEPALIVE const NdsHeader* sigflip_nds_header_read(
    const unsigned char* bytes, std::size_t n) {
  static NdsHeader header;
  return read_nds_header(bytes, n, &header) == 0 ? &header : nullptr;
}
EMSCRIPTEN_KEEPALIVE const char* sigflip_nds_title(const NdsHeader* h) {
  return h->title;
}
EMSCRIPTEN_KEEPALIVE const char* sigflip_nds_game_code(const NdsHeader* h) {
  return h->game_code;
}
EMSCRIPTEN_KEEPALIVE const char* sigflip_nds_maker_code(const NdsHeader* h) {
  return h->maker_code;
}
EMSCRIPTEN_KEEPALIVE const char* sigflip_nds_unit(const NdsHeader* h) {
  return nds_unit_name(h->unit_code);
}
EMSCRIPTEN_KEEPALIVE int sigflip_nds_crc_ok(const NdsHeader* h) {
  return h->crc_ok ? 1 : 0;
}

// Where the banner is (a BannerPlace) in a file of `size` bytes; for
// BANNER_AT, the offset and length to read are then asked for.
static std::int64_t banner_offset;
static std::size_t banner_length;
EMSCRIPTEN_KEEPALIVE int sigflip_banner_locate(const NdsHeader* h,
                                               double size) {
  return locate_banner(*h, static_cast<std::int64_t>(size), &banner_offset,
                       &banner_length);
}
EMSCRIPTEN_KEEPALIVE double sigflip_banner_offset() {
  return static_cast<double>(banner_offset);
}
EMSCRIPTEN_KEEPALIVE std::size_t sigflip_banner_length() {
  return banner_length;
}

EMSCRIPTEN_KEEPALIVE const Banner* sigflip_banner_read(
    const unsigned char* bytes, std::size_t n) {
  static Banner banner;
  return read_banner(bytes, n, &banner) == 0 ? &banner : nullptr;
}
EMSCRIPTEN_KEEPALIVE unsigned sigflip_banner_version(const Banner* b) {
  return b->version;
}
EMSCRIPTEN_KEEPALIVE int sigflip_banner_known(const Banner* b) {
  return b->known ? 1 : 0;
}
// A PartState for part `i` (base, Chinese, Korean, animated).
EMSCRIPTEN_KEEPALIVE int sigflip_banner_part(const Banner* b, int i) {
  return i >= 0 && i < BANNER_PARTS ? b->parts[i] : PART_ABSENT;
}
// Title `i` in the banner's order (ja, en, fr, de, it, es, zh, ko), UTF-8.
EMSCRIPTEN_KEEPALIVE const char* sigflip_banner_title(const Banner* b, int i) {
  return i >= 0 && i < BANNER_LANGUAGES ? b->titles[i] : "";
}
EMSCRIPTEN_KEEPALIVE std::size_t sigflip_banner_sequence_length(
    const Banner* b) {
  return b->sequence_length;
}
EMSCRIPTEN_KEEPALIVE unsigned sigflip_banner_token(const Banner* b,
                                                   std::size_t i) {
  return i < b->sequence_length ? b->sequence[i] : 0;
}
// The static icon (`frame` -1) or a sequence token's frame as 32x32 RGBA,
// or null when it does not check out.
EMSCRIPTEN_KEEPALIVE const unsigned char* sigflip_banner_icon(
    const unsigned char* bytes, std::size_t n, const Banner* b, int frame) {
  static unsigned char rgba[ICON_RGBA_LENGTH];
  return banner_icon_rgba(bytes, n, *b, frame, rgba) == 0 ? rgba : nullptr;
}

// Putting a driver in and taking one out, by the same rules as
// sigflip-patch: the page reads the bytes, these decide what they become.
// A layout is a room of the page's own; a refusal's reason lasts until the
// next call.
static char patch_reason[160];

EMSCRIPTEN_KEEPALIVE DldiLayout* sigflip_layout_new() {
  return static_cast<DldiLayout*>(std::calloc(1, sizeof(DldiLayout)));
}
EMSCRIPTEN_KEEPALIVE void sigflip_layout_free(DldiLayout* layout) {
  std::free(layout);
}
EMSCRIPTEN_KEEPALIVE const char* sigflip_patch_reason() { return patch_reason; }
EMSCRIPTEN_KEEPALIVE std::size_t sigflip_area_header_length() {
  return DLDI_AREA_HEADER;
}

static int with_reason(int rc, const char* why) {
  if (rc != 0) std::snprintf(patch_reason, sizeof patch_reason, "%s", why);
  return rc;
}

// 0 when the n bytes are a driver file, else -1 and the reason.
EMSCRIPTEN_KEEPALIVE int sigflip_driver_read(const unsigned char* bytes,
                                             std::size_t n,
                                             DldiLayout* driver) {
  const char* why = "";
  return with_reason(read_driver(bytes, n, driver, &why), why);
}

// 0 when the area at `offset` can be patched, from its n header bytes.
EMSCRIPTEN_KEEPALIVE int sigflip_area_read(const unsigned char* bytes,
                                           std::size_t n, double offset,
                                           DldiLayout* area) {
  return read_area(bytes, n, static_cast<Offset>(offset), area, patch_reason,
                   sizeof patch_reason);
}

// 0 when the driver fits the area and the `file_room` bytes after it.
EMSCRIPTEN_KEEPALIVE int sigflip_room_check(const DldiLayout* driver,
                                            const DldiLayout* area,
                                            double file_room) {
  return check_room(*driver, *area, static_cast<std::uint64_t>(file_room),
                    patch_reason, sizeof patch_reason);
}

EMSCRIPTEN_KEEPALIVE double sigflip_driver_span(const DldiLayout* driver) {
  return static_cast<double>(driver_span(*driver));
}
EMSCRIPTEN_KEEPALIVE double sigflip_driver_length(const DldiLayout* driver) {
  return static_cast<double>(driver_length(*driver));
}
EMSCRIPTEN_KEEPALIVE double sigflip_area_room(const DldiLayout* area) {
  return static_cast<double>(area_room(*area));
}

// Where a signature of either form begins past the first of the n bytes
// (an area as the patch leaves it, and the bytes past it), or -1.
EMSCRIPTEN_KEEPALIVE double sigflip_second_signature(const unsigned char* bytes,
                                                     std::size_t n) {
  return static_cast<double>(second_signature(bytes, n));
}

// The area's first sigflip_driver_span bytes with the driver patched in.
EMSCRIPTEN_KEEPALIVE void sigflip_patch_area(const unsigned char* driver_bytes,
                                             const DldiLayout* driver,
                                             const unsigned char* area,
                                             const DldiLayout* area_layout,
                                             unsigned char* out) {
  patch_area(driver_bytes, *driver, area, *area_layout, out);
}

// 0 when the area's header reads as a carried driver's.
EMSCRIPTEN_KEEPALIVE int sigflip_carried_read(const unsigned char* bytes,
                                              std::size_t n,
                                              DldiLayout* carried) {
  const char* why = "";
  return with_reason(read_carried(bytes, n, carried, &why), why);
}

// The carried driver as a .dldi file of sigflip_driver_length bytes.
EMSCRIPTEN_KEEPALIVE void sigflip_extract_driver(const unsigned char* area,
                                                 const DldiLayout* carried,
                                                 unsigned char* out) {
  extract_driver(area, *carried, out);
}

}  // extern "C"
