// SPDX-License-Identifier: MIT
#include "set.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "test_util.h"

namespace {

const std::string kEnabled = "\xED\xA5\x8D\xBF Chishm";
const std::string kDisabled = "KWEL Chishm";

std::string filler(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 7 + 1);
  return s;
}

// An image with another image inside it: two enabled signatures, at 10 and
// 40, with a disabled one between them.
const std::string kTwo =
    filler(10) + kEnabled + filler(5) + kDisabled + filler(3) + kEnabled;
const std::string kBothDisabled =
    filler(10) + kDisabled + filler(5) + kDisabled + filler(3) + kDisabled;

// The calls that edit the image, logged, with a fault on the second of a
// kind where a case asks for one.
std::string g_path;
std::string g_log;
int g_writes;
int g_syncs;
int g_reads;

long logged_read(std::FILE* image, Offset offset, unsigned char* bytes,
                 std::size_t count) {
  ++g_reads;
  g_log += "read " + std::to_string(count) + ";";
  return PLATFORM_IMAGE_OPS.read_at(image, offset, bytes, count);
}
long logged_write(std::FILE* image, Offset offset, const unsigned char* bytes,
                  std::size_t count) {
  ++g_writes;
  g_log += "write " + std::to_string(count) + ";";
  return PLATFORM_IMAGE_OPS.write_at(image, offset, bytes, count);
}
int logged_sync(std::FILE* image) {
  ++g_syncs;
  g_log += "sync;";
  return PLATFORM_IMAGE_OPS.sync(image);
}
int logged_close(std::FILE* image) {
  g_log += "close;";
  return PLATFORM_IMAGE_OPS.close(image);
}
long second_write_fails(std::FILE* image, Offset offset,
                        const unsigned char* bytes, std::size_t count) {
  if (g_writes + 1 == 2) {
    ++g_writes;
    g_log += "write;";
    errno = ENOSPC;
    return -1;
  }
  return logged_write(image, offset, bytes, count);
}
// Two of the second write's four bytes land, as on a disk that fills up;
// the rest is written once more, and `rest` says what that finds: the disk
// full (-1, ENOSPC), or room for one more byte (1).
template <long rest>
long second_write_short(std::FILE* image, Offset offset,
                        const unsigned char* bytes, std::size_t count) {
  if (g_writes + 1 == 2) {
    logged_write(image, offset, bytes, 2);
    errno = 0;
    return 2;
  }
  if (g_writes + 1 == 3 && rest < 0) {
    ++g_writes;
    g_log += "write;";
    errno = ENOSPC;
    return -1;
  }
  if (g_writes + 1 == 3) {
    logged_write(image, offset, bytes, static_cast<std::size_t>(rest));
    errno = 0;
    return rest;
  }
  return logged_write(image, offset, bytes, count);
}
int second_sync_fails(std::FILE* image) {
  if (g_syncs + 1 == 2) {
    ++g_syncs;
    g_log += "sync;";
    errno = EIO;
    return -1;
  }
  return logged_sync(image);
}
long second_check_fails(std::FILE* image, Offset offset, unsigned char* bytes,
                        std::size_t count) {
  if (g_reads + 1 == 2) {
    ++g_reads;
    g_log += "read;";
    errno = EIO;
    return -1;
  }
  return logged_read(image, offset, bytes, count);
}
// Another program rewrites the second signature after the search.
long second_rewritten(std::FILE* image, Offset offset, unsigned char* bytes,
                      std::size_t count) {
  if (g_reads + 1 == 2) {
    std::FILE* other = std::fopen(g_path.c_str(), "r+b");
    if (other != nullptr) {
      std::fseek(other, static_cast<long>(offset), SEEK_SET);
      std::fputs("KWEL", other);
      std::fclose(other);
    }
  }
  return logged_read(image, offset, bytes, count);
}

// Every write after the first fails, so the first cannot be put back.
long later_writes_fail(std::FILE* image, Offset offset,
                       const unsigned char* bytes, std::size_t count) {
  if (g_writes + 1 >= 2) {
    ++g_writes;
    g_log += "write;";
    errno = ENOSPC;
    return -1;
  }
  return logged_write(image, offset, bytes, count);
}
// Every sync after the first fails: what is put back is never synced.
int later_syncs_fail(std::FILE* image) {
  if (g_syncs + 1 >= 2) {
    ++g_syncs;
    g_log += "sync;";
    errno = EIO;
    return -1;
  }
  return logged_sync(image);
}

struct FaultCase {
  const char* name;
  ImageOps ops;
  std::string line;   // the report's line, for the path "rom.nds"
  std::string image;  // what the file holds afterwards
  std::string log;
  std::string json;  // when it is not the plain failure's or success's
};

// The system's own words, which differ between C libraries.
const std::string kNoSpace = std::strerror(ENOSPC);
const std::string kIo = std::strerror(EIO);

const ImageOps kLogged = {logged_read, logged_write, logged_sync, logged_close};
const std::string kFirstPutBack = "write 4;sync;close;";

const FaultCase kFaults[] = {
    {"none", kLogged, "rom.nds: disabled 0xa 0x28", kBothDisabled,
     "read 11;write 4;sync;read 11;write 4;sync;close;", ""},
    {"second_write_fails",
     {logged_read, second_write_fails, logged_sync, logged_close},
     "rom.nds: error: " + kNoSpace,
     kTwo,
     "read 11;write 4;sync;read 11;write;" + kFirstPutBack,
     ""},
    // The write of the rest is what tells why the first stopped short.
    {"second_write_stops_short_on_a_full_disk",
     {logged_read, second_write_short<-1>, logged_sync, logged_close},
     "rom.nds: error: " + kNoSpace,
     kTwo,
     "read 11;write 4;sync;read 11;write 2;write;write 2;sync;" + kFirstPutBack,
     ""},
    {"second_write_stops_short_twice",
     {logged_read, second_write_short<1>, logged_sync, logged_close},
     "rom.nds: error: a write stopped short",
     kTwo,
     "read 11;write 4;sync;read 11;write 2;write 1;write 3;sync;" +
         kFirstPutBack,
     ""},
    {"second_sync_fails",
     {logged_read, logged_write, second_sync_fails, logged_close},
     "rom.nds: error: " + kIo,
     kTwo,
     "read 11;write 4;sync;read 11;write 4;sync;write 4;sync;" + kFirstPutBack,
     ""},
    {"second_check_cannot_read",
     {second_check_fails, logged_write, logged_sync, logged_close},
     "rom.nds: error: " + kIo,
     kTwo,
     "read 11;write 4;sync;read;" + kFirstPutBack,
     ""},
    {"second_signature_rewritten",
     {second_rewritten, logged_write, logged_sync, logged_close},
     "rom.nds: error: the file changed while it was read",
     filler(10) + kEnabled + filler(5) + kDisabled + filler(3) + kDisabled,
     "read 11;write 4;sync;read 11;" + kFirstPutBack,
     ""},
    // What could not be put back is told as the bytes now read.
    {"first_cannot_be_put_back",
     {logged_read, later_writes_fail, logged_sync, logged_close},
     "rom.nds: error: " + kNoSpace +
         "; putting back what was written failed too; it is not as it was: "
         "now enabled 0x28, with 0xa written",
     filler(10) + kDisabled + filler(5) + kDisabled + filler(3) + kEnabled,
     "read 11;write 4;sync;read 11;write;write;sync;read 4;read 4;close;",
     "{\"path\":\"rom.nds\",\"state\":\"enabled\",\"changed\":true,"
     "\"offsets\":[10],\"error\":\"" +
         kNoSpace + "; putting back what was written failed too\"}"},
    {"puts_back_that_cannot_be_synced",
     {logged_read, logged_write, later_syncs_fail, logged_close},
     "rom.nds: error: " + kIo +
         "; putting back what was written failed too; it reads as it was "
         "(enabled 0xa), but that could not be synced",
     kTwo,
     "read 11;write 4;sync;read 11;write 4;sync;write 4;sync;write 4;sync;"
     "read 4;read 4;close;",
     "{\"path\":\"rom.nds\",\"state\":\"enabled\",\"changed\":true,"
     "\"offsets\":[],\"error\":\"" +
         kIo + "; putting back what was written failed too\"}"},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class SetFaults : public ::testing::TestWithParam<FaultCase> {};

// All or nothing: a fault in the second of two edits puts the first back,
// synced, and the image is reported as failed.
TEST_P(SetFaults, LeaveTheImageAsItWasOrFullySet) {
  const FaultCase& c = GetParam();
  g_path = temp_path("two.nds");
  g_log.clear();
  g_writes = g_syncs = g_reads = 0;
  write_file(g_path, kTwo);
  const SetReport report = set_image(g_path.c_str(), true, c.ops);
  EXPECT_EQ(set_line("rom.nds", report), c.line);
  EXPECT_EQ(read_file(g_path), c.image);
  EXPECT_EQ(g_log, c.log);
  if (!c.json.empty()) {
    EXPECT_EQ(set_json("rom.nds", report), c.json);
    return;
  }
  EXPECT_EQ(set_json("rom.nds", report),
            report.failed
                ? "{\"path\":\"rom.nds\",\"state\":\"error\",\"changed\":false,"
                  "\"offsets\":[],\"error\":\"" +
                      c.line.substr(std::string("rom.nds: error: ").size()) +
                      "\"}"
                : "{\"path\":\"rom.nds\",\"state\":\"disabled\",\"changed\":"
                  "true,\"offsets\":[10,40],\"error\":null}");
}

INSTANTIATE_TEST_SUITE_P(Cases, SetFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

// An image in the asked state is not written at all, nor one with neither
// form; enable writes only the lowest disabled signature.
TEST(Set, WritesOnlyWhatTheStateNeeds) {
  struct Case {
    const char* what;
    std::string image;
    bool disable;
    std::string line;
    std::string after;
    std::string log;
  };
  const std::string two_disabled =
      filler(10) + kDisabled + filler(5) + kDisabled;
  const Case cases[] = {
      {"already disabled", two_disabled, true, "rom.nds: already disabled 0xa",
       two_disabled, ""},
      {"enable the lowest", two_disabled, false, "rom.nds: enabled 0xa",
       filler(10) + kEnabled + filler(5) + kDisabled,
       "read 11;write 4;sync;close;"},
      {"already enabled", kTwo, false, "rom.nds: already enabled 0xa", kTwo,
       ""},
      {"neither", filler(300), true, "rom.nds: neither", filler(300), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_path = temp_path("image.nds");
    g_log.clear();
    write_file(g_path, c.image);
    const SetReport report = set_image(g_path.c_str(), c.disable, kLogged);
    EXPECT_EQ(set_line("rom.nds", report), c.line);
    EXPECT_EQ(read_file(g_path), c.after);
    EXPECT_EQ(g_log, c.log);
  }
}

// More enabled signatures than one run edits: none is changed.
TEST(Set, TooManyEnabledSignaturesChangeNothing) {
  std::string image;
  for (std::size_t i = 0; i <= SET_MAX_EDITS; ++i) image += kEnabled + "x";
  g_path = temp_path("many.nds");
  write_file(g_path, image);
  const SetReport report = set_image(g_path.c_str(), true);
  EXPECT_EQ(set_line("rom.nds", report),
            "rom.nds: error: more than 64 enabled signatures; none was "
            "changed");
  EXPECT_EQ(read_file(g_path), image);
}

}  // namespace
