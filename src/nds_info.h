// SPDX-License-Identifier: MIT
// What sigflip-info tells of an image's own header and banner: its title,
// game code, maker and unit, and what of them is missing or damaged, read
// with two small positioned reads of an image already open.
#ifndef SIGFLIP_NDS_INFO_H_
#define SIGFLIP_NDS_INFO_H_

#include <cstdio>
#include <string>

#include "banner.h"
#include "edit.h"

struct NdsInfo {
  bool nds;  // the image's start reads as a DS header
  NdsHeader header;
  BannerPlace place;
  bool has_banner;  // read at its place (BANNER_AT): `banner` holds it
  Banner banner;
};

// Reads the header at the start of `image` and, where it points to one
// inside the file, the banner, each with one `ops.read_at`. Returns 0, or
// -1 when a read or the file's size failed (errno says why, where a call
// said so).
int read_nds_info(std::FILE* image, NdsInfo* info,
                  const ImageOps& ops = PLATFORM_IMAGE_OPS);

// What follows a report line's DLDI part: " | not-NDS", or " | " the
// title's first line in quotes, the game code and the unit, then " | " and
// what is missing or damaged, if anything. `terminal` as for the line's name.
std::string nds_info_line(const NdsInfo& info, bool terminal);

// The JSON members that follow a report object's own, from the leading
// comma on: nds, title, header_title, game_code, maker_code, unit,
// header_crc_ok, banner, banner_problem. With `read` false (the image could
// not be read), each is null.
std::string nds_info_json(const NdsInfo& info, bool read);

#endif  // SIGFLIP_NDS_INFO_H_
