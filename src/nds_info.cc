// SPDX-License-Identifier: MIT
#include "nds_info.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include "names.h"
#include "platform.h"

namespace {

// The JSON names of the banner's parts.
const char* const PART_NAMES[BANNER_PARTS] = {"base", "zh", "ko", "animated"};
// The words for a part whose CRC does not hold.
const char* const PART_WORDS[BANNER_PARTS] = {
    "banner CRC bad", "Chinese title CRC bad", "Korean title CRC bad",
    "animated icon CRC bad"};

// json_string gives only the inside of the string, so the quotes are added here. `text` must not
// be null.
std::string json_text(const char* text) {
  return "\"" + json_string(text) + "\"";
}

// What is missing or damaged, first the header's, then the banner's: the
// words of each for the line, and the first one's code for the JSON.
struct Problems {
  std::string words;
  const char* code = nullptr;
  // The words pile up, parted by commas, while the code stays that of the first call, so the order
  // of calls ranks the problems. `code_` is kept as a pointer and must outlive this object; `word`
  // is copied.
  void add(const char* code_, const std::string& word) {
    if (!words.empty()) words += ", ";
    words += word;
    if (code == nullptr) code = code_;
  }
};

// Goes from the outside in: where the banner lies, whether it was read, whether its version is
// known, and only then its parts. Each early return keeps later checks off fields that were not
// filled in.
Problems banner_problems(const NdsInfo& info) {
  Problems p;
  switch (info.place) {
    case BANNER_NONE:
      p.add("none", "no banner");
      return p;
    case BANNER_PAST_END:
      p.add("past-end", "banner past the end");
      return p;
    case BANNER_IN_HEADER:
      p.add("in-header", "banner inside the header");
      return p;
    case BANNER_AT:
      break;
  }
  if (!info.has_banner) {
    p.add("cut-short", "banner cut short");
    return p;
  }
  const Banner& b = info.banner;
  if (!b.known) {
    // The longest text, with eight hex digits, takes 33 characters and the ending zero, so it
    // fits.
    char version[48];
    std::snprintf(version, sizeof version, "banner version 0x%04x unknown",
                  b.version);
    p.add("unknown-version", version);
    return p;
  }
  // Parts that are cut short are gathered into one phrase, added last. A bad base CRC with a
  // Korean title cut short gives "banner CRC bad, banner cut short" and the code "bad-crc".
  bool cut = false;
  for (int part = 0; part < BANNER_PARTS; ++part) {
    if (b.parts[part] == PART_BAD_CRC) p.add("bad-crc", PART_WORDS[part]);
    if (b.parts[part] == PART_CUT_SHORT) cut = true;
  }
  if (cut) p.add("cut-short", "banner cut short");
  return p;
}

// Without a newline, find returns npos and substr keeps the whole text.
std::string first_line(const char* text) {
  const std::string all = text;
  return all.substr(0, all.find('\n'));
}

}  // namespace

// Returns -1 only when reading or sizing fails; an image that is not NDS, or has no usable banner,
// is a 0 whose details are in `info`. That is reset first, so that an early return leaves nothing
// from an earlier image.
int read_nds_info(std::FILE* image, NdsInfo* info, const ImageOps& ops) {
  *info = NdsInfo{};
  unsigned char start[NDS_HEADER_LENGTH];
  // Cleared so that an error left by an earlier call is not taken for this read's.
  errno = 0;
  const long got = ops.read_at(image, 0, start, sizeof start);
  if (got < 0) return -1;
  // A file shorter than the header is no read error: the count of bytes read goes along, and a
  // refusal leaves `nds` false.
  if (read_nds_header(start, static_cast<std::size_t>(got), &info->header) !=
      0) {
    return 0;
  }
  info->nds = true;
  const std::int64_t size = size_image(image);
  if (size < 0) return -1;
  std::int64_t offset = 0;
  std::size_t length = 0;
  // Only BANNER_AT goes on to the read below, which needs `length` to be at most
  // BANNER_MAX_LENGTH.
  info->place = locate_banner(info->header, size, &offset, &length);
  if (info->place != BANNER_AT) return 0;
  unsigned char bytes[BANNER_MAX_LENGTH];
  errno = 0;
  const long read = ops.read_at(image, offset, bytes, length);
  if (read < 0) return -1;
  // A short read passes its real count. If read_banner refuses it, `has_banner` stays false with
  // the place at BANNER_AT, which banner_problems reports as cut short.
  info->has_banner =
      read_banner(bytes, static_cast<std::size_t>(read), &info->banner) == 0;
  return 0;
}

std::string nds_info_line(const NdsInfo& info, bool terminal) {
  if (!info.nds) return " | not-NDS";
  const char* title =
      info.has_banner ? banner_shown_title(info.banner) : nullptr;
  // The header's title stands in when the banner offers none. Cutting at the newline comes before
  // quoting, which would turn the newline into '?'.
  const std::string shown =
      title != nullptr ? first_line(title) : std::string(info.header.title);
  std::string line = " | " + quoted_name(shown.c_str(), terminal) + " " +
                     info.header.game_code + " " +
                     nds_unit_name(info.header.unit_code);
  // The line shows only words, so the codes are left empty. The banner's words join as one entry
  // after the header's.
  Problems problems;
  if (!info.header.crc_ok) problems.add("", "header CRC bad");
  const Problems banner = banner_problems(info);
  if (!banner.words.empty()) problems.add("", banner.words);
  if (!problems.words.empty()) line += " | " + problems.words;
  return line;
}

// Each of the three outcomes writes the same keys, so a reader can count on them. "nds" is null
// when the image could not be read and false when it was read but is not NDS. The text starts with
// a comma because it continues an object that already has members.
std::string nds_info_json(const NdsInfo& info, bool read) {
  if (!read) {
    return ",\"nds\":null,\"title\":null,\"header_title\":null,"
           "\"game_code\":null,\"maker_code\":null,\"unit\":null,"
           "\"header_crc_ok\":null,\"banner\":null,\"banner_problem\":null";
  }
  if (!info.nds) {
    return ",\"nds\":false,\"title\":null,\"header_title\":null,"
           "\"game_code\":null,\"maker_code\":null,\"unit\":null,"
           "\"header_crc_ok\":null,\"banner\":null,\"banner_problem\":null";
  }
  const NdsHeader& h = info.header;
  std::string json = ",\"nds\":true,\"title\":";
  // An unknown version gives a null title, though its version number still appears under "banner".
  // A known banner whose titles are all empty gives {} instead.
  if (info.has_banner && info.banner.known) {
    std::string titles;
    for (int l = 0; l < BANNER_LANGUAGES; ++l) {
      if (info.banner.titles[l][0] == 0) continue;
      if (!titles.empty()) titles += ",";
      titles += json_text(BANNER_LANGUAGE_CODES[l]) + ":" +
                json_text(info.banner.titles[l]);
    }
    json += "{" + titles + "}";
  } else {
    json += "null";
  }
  json += ",\"header_title\":" + json_text(h.title) +
          ",\"game_code\":" + json_text(h.game_code) +
          ",\"maker_code\":" + json_text(h.maker_code) +
          ",\"unit\":" + json_text(nds_unit_name(h.unit_code)) +
          ",\"header_crc_ok\":" + (h.crc_ok ? "true" : "false") +
          ",\"banner\":";
  if (info.has_banner) {
    json +=
        "{\"version\":" + std::to_string(info.banner.version) + ",\"crc_ok\":{";
    // Absent parts are left out, so the comma depends on what was written before, not on the
    // index. A part cut short shows false just as a bad CRC does; "banner_problem" helps tell them
    // apart.
    bool first = true;
    for (int part = 0; part < BANNER_PARTS; ++part) {
      if (info.banner.parts[part] == PART_ABSENT) continue;
      if (!first) json += ",";
      first = false;
      json += json_text(PART_NAMES[part]) + ":" +
              (info.banner.parts[part] == PART_OK ? "true" : "false");
    }
    json += "}}";
  } else {
    json += "null";
  }
  // A bad header CRC is not among these problems, as it has its own key above.
  const Problems problems = banner_problems(info);
  json += ",\"banner_problem\":";
  json += problems.code != nullptr ? json_text(problems.code) : "null";
  return json;
}
