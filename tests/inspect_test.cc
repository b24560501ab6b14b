// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "info.h"
#include "test_util.h"

namespace {

const std::string kEnabled = "\xED\xA5\x8D\xBF Chishm";
const std::string kDisabled = "KWEL Chishm";

// The header's 96 bytes after the signature's 12: version 1, sizes, the
// stub's name and I/O type.
std::string stub_header(const std::string& form) {
  std::string h = form + '\0';
  // The last byte is the log2 of the room: 2^15 gives the 32768 bytes expected in the table below.
  h += std::string("\x01\x0E\x0F\x0F", 4);
  std::string name = "Default (No interface)";
  // Padding to 80 puts the I/O type at 12 + 4 + 80 = 96, which is 0x60.
  name.resize(80, '\0');
  h += name + "DLDI" + std::string("\x23\0\0\0", 4);
  return h;
}

// The read hook has no parameter for a case's data, so the case reaches it through these globals,
// which must be set before inspect_image runs.
std::string g_path;
bool g_cut;             // the other program cuts the file to g_rewrite
std::string g_rewrite;  // or writes this over its start

// Another program changes the image between the search and the header's
// read.
long read_after_change(std::FILE* image, Offset offset, unsigned char* bytes,
                       std::size_t count) {
  // "wb" empties the file first, so only g_rewrite remains; "r+b" keeps the length and overwrites
  // from the start.
  std::FILE* other = std::fopen(g_path.c_str(), g_cut ? "wb" : "r+b");
  if (other != nullptr) {
    std::fwrite(g_rewrite.data(), 1, g_rewrite.size(), other);
    // Closing flushes the change, so that the real read below can see it.
    std::fclose(other);
  }
  return PLATFORM_IMAGE_OPS.read_at(image, offset, bytes, count);
}

struct ChangeCase {
  const char* what;
  std::string image;
  bool cut;
  std::string rewrite;
  const char* line;
};

const char kChanged[] = "rom.nds: error: the file changed while it was read";
const std::string kAt8 = std::string(8, 'x');

// Cutting to 8 + 9 = 17 bytes leaves the signature two short of its 11. The last row writes back
// the bytes already there, which must not count as a change.
const ChangeCase kChanges[] = {
    {"cut to nothing", kAt8 + stub_header(kEnabled), true, "", kChanged},
    {"cut inside the signature", kAt8 + stub_header(kEnabled), true,
     kAt8 + kEnabled.substr(0, 9), kChanged},
    {"enabled became disabled", kAt8 + stub_header(kEnabled), false,
     kAt8 + "KWEL", kChanged},
    {"disabled became enabled", kAt8 + stub_header(kDisabled), false,
     kAt8 + "\xED\xA5\x8D\xBF", kChanged},
    {"rewritten as it was", kAt8 + stub_header(kEnabled), false,
     kAt8 + "\xED\xA5\x8D\xBF", "rom.nds: enabled 0x8 stub, room 32768 bytes | not-NDS"},
};

TEST(Inspect, AHeaderThatNoLongerBeginsWithTheFormFoundIsAChange) {
  const ImageOps ops = {read_after_change, PLATFORM_IMAGE_OPS.write_at,
                        PLATFORM_IMAGE_OPS.sync, PLATFORM_IMAGE_OPS.close};
  for (const ChangeCase& c : kChanges) {
    SCOPED_TRACE(c.what);
    g_path = temp_path("image.nds");
    // The hook alters the file, so each case has to write it afresh.
    write_file(g_path, c.image);
    g_cut = c.cut;
    g_rewrite = c.rewrite;
    const ImageReport report = inspect_image(g_path.c_str(), ops);
    EXPECT_EQ(report_line("rom.nds", report, false), c.line);
    // This compares pointers, not text: it works because the rows that expect the error store
    // kChanged itself.
    EXPECT_EQ(report_json("rom.nds", report).find("\"state\":\"error\"") !=
                  std::string::npos,
              c.line == kChanged);
  }
}

}  // namespace
