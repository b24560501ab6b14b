// SPDX-License-Identifier: MIT
#include "dldi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A header as a driver's build lays it out, from the signature on.
std::string header(const std::string& name, const std::string& io_type,
                   unsigned char version = 1, std::uint32_t features = 0x23) {
  // The buffer starts as zeros and is longer than the header, so bytes not set below, such as the
  // one at 0x0B that ends the signature, stay zero.
  std::string h(DLDI_HEADER_LENGTH + 16, '\0');
  h.replace(0, 11, "\xED\xA5\x8D\xBF Chishm");
  h[0x0C] = static_cast<char>(version);
  h[0x0D] = 0x0E;
  h[0x0E] = 0x0F;
  h[0x0F] = 0x0F;
  // The replaced and new lengths are equal, so later offsets hold. The name has 48 bytes, 0x10 to
  // 0x3F: 47 characters leave a zero at 0x3F, 48 leave none.
  h.replace(0x10, name.size(), name);
  // Four characters fill 0x60 to 0x63 with no zero after them, since the features follow at once.
  h.replace(0x60, io_type.size(), io_type);
  // Lowest byte first: 0x80000011 is stored as 11 00 00 80.
  for (int i = 0; i < 4; ++i) {
    h[0x64 + i] = static_cast<char>((features >> (8 * i)) & 0xFF);
  }
  return h;
}

struct HeaderCase {
  const char* what;
  std::string bytes;
  std::size_t length;  // of bytes handed over; 0 for all of them
  // When false, the fields below are placeholders that the test does not compare.
  bool valid;
  const char* name;
  const char* io_type;
  bool stub;
  std::uint32_t features;
};

// The length limit is tried from both sides: DLDI_HEADER_LENGTH bytes are accepted, one fewer is
// refused. The default name with type SCSD is no stub, so the name alone does not decide that.
const HeaderCase kHeaders[] = {
    {"stub", header("Default (No interface)", "DLDI", 1, 0), 0, true,
     "Default (No interface)", "DLDI", true, 0},
    {"driver", header("R4(DS) - Revolution for DS", "R4TF", 1, 0x23), 0, true,
     "R4(DS) - Revolution for DS", "R4TF", false, 0x23},
    {"stub name, other type", header("Default (No interface)", "SCSD"), 0, true,
     "Default (No interface)", "SCSD", false, 0x23},
    {"features are little-endian", header("M3 SD", "M3SD", 1, 0x80000011), 0,
     true, "M3 SD", "M3SD", false, 0x80000011},
    {"name of 47 characters", header(std::string(47, 'n'), "NNNN"), 0, true,
     "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn", "NNNN", false, 0x23},
    {"exactly long enough", header("Short", "SHRT"), DLDI_HEADER_LENGTH, true,
     "Short", "SHRT", false, 0x23},
    {"cut short by the file's end", header("Short", "SHRT"),
     DLDI_HEADER_LENGTH - 1, false, "", "", false, 0},
    {"nothing after the signature", header("Short", "SHRT"), 11, false, "", "",
     false, 0},
    {"version 0", header("Short", "SHRT", 0), 0, false, "", "", false, 0},
    {"version 2", header("Short", "SHRT", 2), 0, false, "", "", false, 0},
    {"name with a control byte", header("Bad\x1B[2K", "SHRT"), 0, false, "", "",
     false, 0},
    {"name not ASCII", header("Caf\xC3\xA9", "SHRT"), 0, false, "", "", false,
     0},
    {"name never ends", header(std::string(48, 'n'), "NNNN"), 0, false, "", "",
     false, 0},
    {"empty name", header("", "NONE"), 0, false, "", "", false, 0},
    {"type not printable", header("Short", std::string("SH\0T", 4)), 0, false,
     "", "", false, 0},
};

TEST(DldiHeader, ReadsTheFieldsOrRefusesWhatIsNotAHeader) {
  for (const HeaderCase& c : kHeaders) {
    SCOPED_TRACE(c.what);
    DldiHeader h{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes.data());
    const std::size_t n = c.length != 0 ? c.length : c.bytes.size();
    // A mismatch here ends the whole test, so the fields are compared only after a call that
    // returned 0.
    ASSERT_EQ(read_dldi_header(bytes, n, &h), c.valid ? 0 : -1);
    if (!c.valid) continue;
    EXPECT_STREQ(h.name, c.name);
    EXPECT_STREQ(h.io_type, c.io_type);
    EXPECT_EQ(h.stub, c.stub);
    EXPECT_EQ(h.features, c.features);
    EXPECT_EQ(h.version, 1u);
    EXPECT_EQ(h.driver_size_log2, 0x0Eu);
    EXPECT_EQ(h.fix_flags, 0x0Fu);
    EXPECT_EQ(h.space_log2, 0x0Fu);
  }
}

TEST(DldiHeader, BothFormsReadTheSame) {
  std::string disabled = header("Default (No interface)", "DLDI");
  // The two forms differ in these four bytes alone; the shared rest of the signature stays.
  disabled.replace(0, 4, "KWEL");
  DldiHeader h{};
  ASSERT_EQ(
      read_dldi_header(reinterpret_cast<const unsigned char*>(disabled.data()),
                       disabled.size(), &h),
      0);
  // The features are 0x23 here, not 0 as in the table's stub row, and the header still has to
  // count as a stub.
  EXPECT_TRUE(h.stub);
}

}  // namespace
