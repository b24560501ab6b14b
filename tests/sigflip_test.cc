#include "sigflip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "test_util.h"

#if defined(__GLIBC__)
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace {

const std::string kBanner = "=== DLDI sleepmark by Tarnwell ===\n";
const std::string kEnabled = "\xED\xA5\x8D\xBF Chishm";
const std::string kDisabled = "KWEL Chishm";
const std::string kNotFound = "ERROR: You shouldn't see this. :) \n";

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Calls `body` with two fresh streams standing for standard output and
// error, and collects what it printed and returned.
template <typename Body>
Outcome capture(Body body) {
  std::FILE* out = std::fopen(temp_path("stdout").c_str(), "w+b");
  std::FILE* err = std::fopen(temp_path("stderr").c_str(), "w+b");
  Outcome r{};
  r.status = body(out, err);
  r.out = read_back(out);
  r.err = read_back(err);
  std::fclose(out);
  std::fclose(err);
  return r;
}

// Runs the program in-process with the given arguments after its name.
Outcome run(const std::vector<std::string>& args) {
  std::vector<std::string> words = {"sigflip"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  return capture([&](std::FILE* out, std::FILE* err) {
    return run_sigflip(static_cast<int>(words.size()), argv.data(), out, err);
  });
}

// Toggles an image that is already open, as the run does after opening it.
Outcome toggle(std::FILE* image, const std::string& path) {
  return capture([&](std::FILE* out, std::FILE* err) {
    return toggle_image(image, path.c_str(), out, err);
  });
}

std::string filler(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 7 + 1);
  return s;
}

TEST(Signatures, HaveTheHeaderBytes) {
  EXPECT_EQ(std::string(ENABLED_SIGNATURE), kEnabled);
  EXPECT_EQ(std::string(DISABLED_SIGNATURE), kDisabled);
  EXPECT_EQ(std::memcmp(DLDI_MAGIC_BYTES, "\xED\xA5\x8D\xBF", 4), 0);
  EXPECT_EQ(std::memcmp(DISABLE_MARKER, "KWEL", 4), 0);
}

class WrongArgumentCount
    : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(WrongArgumentCount, PrintsUsageAndOpensNothing) {
  const Outcome r = run(GetParam());
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.out, kBanner + "USAGE   :  sigflip ROMFILE\n\n");
  EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Counts, WrongArgumentCount,
    ::testing::Values(std::vector<std::string>{},
                      std::vector<std::string>{"a.nds", "b.nds"},
                      std::vector<std::string>{"a.nds", "b.nds", "c.nds"}));

TEST(Run, MissingFileIsReportedAndNotCreated) {
  const std::string path = temp_path("missing %s.nds");
  const Outcome r = run({path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kBanner);
  EXPECT_EQ(r.err, "ERROR: Failed to open input file: " + path + "\n");
  EXPECT_FALSE(file_exists(path));
}

TEST(Run, DirectoryIsNotOpened) {
  const std::string path = ::testing::TempDir();
  const Outcome r = run({path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kBanner);
  EXPECT_EQ(r.err, "ERROR: Failed to open input file: " + path + "\n");
}

#if defined(__GLIBC__)
// A FIFO would block a reader and can never be edited in place.
TEST(Run, FifoIsNotOpened) {
  const std::string path = temp_path("fifo");
  std::remove(path.c_str());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  const Outcome r = run({path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "ERROR: Failed to open input file: " + path + "\n");
  std::remove(path.c_str());
}
#endif

TEST(Run, TogglesTwiceBackToTheOriginalBytes) {
  const std::string path = temp_path("rom 100%.nds");
  const std::string original = filler(100) + kEnabled + filler(50);
  write_file(path, original);

  const Outcome first = run({path});
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.out, kBanner + "Disabling DLDI in " + path + " ....done.\n");
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(read_file(path), filler(100) + kDisabled + filler(50));

  const Outcome second = run({path});
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.out, kBanner + "Enabling DLDI in " + path + " ....done.\n");
  EXPECT_EQ(second.err, "");
  EXPECT_EQ(read_file(path), original);
}

struct ImageCase {
  const char* name;
  std::string before;
  std::string after;  // empty: no signature, so the image must not change
  const char* action;
};

const ImageCase kImages[] = {
    {"empty", "", "", nullptr},
    {"neither_form", filler(300), "", nullptr},
    {"magic_without_tail", filler(20) + "\xED\xA5\x8D\xBF Chish" + filler(20),
     "", nullptr},
    {"shorter_than_signature", kEnabled.substr(0, 10), "", nullptr},
    {"signature_is_whole_file", kEnabled, kDisabled, "Disabling"},
    {"signature_ends_at_last_byte", filler(33) + kEnabled,
     filler(33) + kDisabled, "Disabling"},
    {"only_lowest_enabled_is_toggled",
     filler(5) + kEnabled + filler(5) + kEnabled,
     filler(5) + kDisabled + filler(5) + kEnabled, "Disabling"},
    {"enabled_wins_over_lower_disabled",
     filler(5) + kDisabled + filler(5) + kEnabled,
     filler(5) + kDisabled + filler(5) + kDisabled, "Disabling"},
    {"lowest_disabled_is_enabled",
     filler(5) + kDisabled + filler(5) + kDisabled,
     filler(5) + kEnabled + filler(5) + kDisabled, "Enabling"},
};

void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class Images : public ::testing::TestWithParam<ImageCase> {};

TEST_P(Images, ToggleExactlyTheFirstSignatureOrReportNone) {
  const ImageCase& c = GetParam();
  const std::string path = temp_path("image.nds");
  write_file(path, c.before);
  const Outcome r = run({path});
  if (c.action == nullptr) {
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, kBanner);
    EXPECT_EQ(r.err, kNotFound);
    EXPECT_EQ(read_file(path), c.before);
  } else {
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kBanner + c.action + " DLDI in " + path + " ....done.\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(read_file(path), c.after);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Images, ::testing::ValuesIn(kImages),
                         [](const auto& info) { return info.param.name; });

// A stream opened for appending cannot be read: the search fails, and that
// is not the same as an image without a signature.
TEST(Faults, FailedReadIsReportedAndNothingWritten) {
  const std::string path = temp_path("image.nds");
  const std::string original = filler(10) + kEnabled;
  write_file(path, original);
  const Outcome r = toggle(std::fopen(path.c_str(), "ab"), "rom.nds");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ERROR: Failed to read input file: rom.nds\n");
  EXPECT_EQ(read_file(path), original);
}

// A stream opened for reading only finds the signature but cannot write it.
TEST(Faults, FailedWriteIsReportedWithoutDone) {
  const std::string path = temp_path("image.nds");
  const std::string original = filler(10) + kEnabled;
  write_file(path, original);
  const Outcome r = toggle(std::fopen(path.c_str(), "rb"), "rom.nds");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Disabling DLDI in rom.nds ");
  EXPECT_EQ(r.err, "ERROR: Failed to write input file: rom.nds\n");
  EXPECT_EQ(read_file(path), original);
}

#if defined(__GLIBC__)
// An image in memory whose bytes can be read but never written back, as on a
// device that fails when the buffered bytes are flushed.
struct MemoryImage {
  std::string bytes;
  off64_t position = 0;
};

ssize_t memory_read(void* cookie, char* buf, size_t size) {
  auto* image = static_cast<MemoryImage*>(cookie);
  const auto left = static_cast<off64_t>(image->bytes.size()) - image->position;
  const size_t n =
      left < static_cast<off64_t>(size) ? static_cast<size_t>(left) : size;
  std::memcpy(buf, image->bytes.data() + image->position, n);
  image->position += static_cast<off64_t>(n);
  return static_cast<ssize_t>(n);
}

ssize_t failing_write(void*, const char*, size_t) { return -1; }

int memory_seek(void* cookie, off64_t* offset, int whence) {
  auto* image = static_cast<MemoryImage*>(cookie);
  const off64_t base = whence == SEEK_SET ? 0
                       : whence == SEEK_CUR
                           ? image->position
                           : static_cast<off64_t>(image->bytes.size());
  image->position = base + *offset;
  *offset = image->position;
  return 0;
}

TEST(Faults, FailedFlushIsReportedWithoutDone) {
  MemoryImage image{filler(10) + kDisabled, 0};
  const cookie_io_functions_t io = {memory_read, failing_write, memory_seek,
                                    nullptr};
  const Outcome r = toggle(fopencookie(&image, "r+", io), "rom.nds");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Enabling DLDI in rom.nds ....");
  EXPECT_EQ(r.err, "ERROR: Failed to write input file: rom.nds\n");
}
#endif

}  // namespace
