// SPDX-License-Identifier: MIT
#include "sigflip.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "test_util.h"

#if defined(__GLIBC__)
#include <sys/stat.h>
#include <sys/types.h>
#endif

#include "platform.h"
#include "signature.h"

namespace {

// Drives the toggle program in-process and checks three things for each run: the returned status,
// the exact text on both output streams and the bytes left in the file. Tests go in one of two
// ways: `run` builds an argument list for `run_sigflip`, so opening the file and the banner are
// covered, while `toggle` hands `toggle_image` a stream that is already open, with a table of file
// calls that may be faulty. Both collect their results through `capture`. The faulty calls share
// `g_image_path`, `g_log` and `g_writes`, which have to be set afresh before each fault case.
const std::string kBanner = "=== DLDI sleepmark by Tarnwell ===\n";
// Eleven bytes: four that a toggle rewrites and the seven of " Chishm", which both forms share.
// The space also ends the \xBF escape, which would otherwise take in any hex digits that followed.
const std::string kEnabled = "\xED\xA5\x8D\xBF Chishm";
const std::string kDisabled = "KWEL Chishm";
// The space before the newline counts, as the tests compare the whole text.
const std::string kNotFound = "ERROR: You shouldn't see this. :) \n";

// `status` is what the called function returned, not a process exit code, so a negative value such
// as the -1 for wrong usage arrives unchanged.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Calls `body` with two fresh streams standing for standard output and
// error, and collects what it printed and returned.
template <typename Body>
Outcome capture(Body body) {
  // Opened for update, since the text is read back through the same stream, and in binary mode, so
  // that newlines compare equal on Windows too. The "w" also empties what an earlier test left
  // under the same name.
  std::FILE* out = std::fopen(temp_path("stdout").c_str(), "w+b");
  std::FILE* err = std::fopen(temp_path("stderr").c_str(), "w+b");
  Outcome r{};
  r.status = body(out, err);
  // Reading back needs the streams still open, so both closes come after it.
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
  // `argv` points into the strings of `words`, so `words` must be complete before this loop: a
  // later insertion could move the strings and leave the pointers dangling.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  // The list ends in a null pointer as a real `main` would get it; the count passed on is
  // `words.size()`, which leaves it out.
  argv.push_back(nullptr);
  return capture([&](std::FILE* out, std::FILE* err) {
    return run_sigflip(static_cast<int>(words.size()), argv.data(), out, err);
  });
}

// Toggles an image that is already open at `path`, as the run does after
// opening it, and shows the path in what it printed as `shown`.
Outcome toggle(std::FILE* image, const std::string& path,
               const std::string& shown,
               const ImageOps& ops = PLATFORM_IMAGE_OPS) {
  // The stream is not closed here: `toggle_image` does that through `ops`, as the "close;" ending
  // each log in `kFaults` shows.
  Outcome r = capture([&](std::FILE* out, std::FILE* err) {
    return toggle_image(image, path.c_str(), out, err, ops);
  });
  for (std::string* text : {&r.out, &r.err}) {
    // The search resumes after the text just put in, so the loop ends even if `shown` itself
    // contains `path`.
    for (std::size_t at = text->find(path); at != std::string::npos;
         at = text->find(path, at + shown.size())) {
      text->replace(at, path.size(), shown);
    }
  }
  return r;
}

// Bytes run 1, 8, 15 and so on, modulo 256, repeating after 256 bytes. Neighbours always differ by
// 7, whereas the space and 'C' in both signatures differ by 35, so filler can never contain a
// signature. Index 73 gives 512, a zero byte, so longer fillers must be handled by length, not as
// C strings.
std::string filler(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>(i * 7 + 1);
  return s;
}

TEST(Signatures, HaveTheHeaderBytes) {
  EXPECT_EQ(std::string(ENABLED_SIGNATURE), kEnabled);
  EXPECT_EQ(std::string(DISABLED_SIGNATURE), kDisabled);
  // Only four bytes are compared: the part in which the two forms differ.
  EXPECT_EQ(std::memcmp(DLDI_MAGIC_BYTES, "\xED\xA5\x8D\xBF", 4), 0);
  EXPECT_EQ(std::memcmp(DISABLE_MARKER, "KWEL", 4), 0);
}

class WrongArgumentCount
    : public ::testing::TestWithParam<std::vector<std::string>> {};

// Usage goes to standard output and standard error stays empty, so a complaint about a file that
// cannot be opened would fail the test.
TEST_P(WrongArgumentCount, PrintsUsageAndOpensNothing) {
  const Outcome r = run(GetParam());
  EXPECT_EQ(r.status, -1);
  EXPECT_EQ(r.out, kBanner + "USAGE   :  sigflip ROMFILE\n\n");
  EXPECT_EQ(r.err, "");
}

// These are the counts after the program name: none, two and three. The vector type is spelled out
// because `Values` cannot deduce a type from bare braces.
INSTANTIATE_TEST_SUITE_P(
    Counts, WrongArgumentCount,
    ::testing::Values(std::vector<std::string>{},
                      std::vector<std::string>{"a.nds", "b.nds"},
                      std::vector<std::string>{"a.nds", "b.nds", "c.nds"}));

TEST(Run, MissingFileIsReportedAndNotCreated) {
  // The "%s" in the name shows that the path is printed as data: used as a format string, it would
  // not come out unchanged.
  const std::string path = temp_path("missing %s.nds");
  const Outcome r = run({path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kBanner);
  EXPECT_EQ(r.err, "ERROR: Failed to open input file: " + path + "\n");
  EXPECT_FALSE(file_exists(path));
}

// The refusal has to come from opening: a directory that opened and then failed to read would give
// the other message, "Failed to read input file".
TEST(Run, DirectoryIsNotOpened) {
  const std::string path = test_folder();
  const Outcome r = run({path});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, kBanner);
  EXPECT_EQ(r.err, "ERROR: Failed to open input file: " + path + "\n");
}

#if defined(__GLIBC__)
// A FIFO would block a reader and can never be edited in place.
TEST(Run, FifoIsNotOpened) {
  const std::string path = temp_path("fifo");
  // A FIFO left by an interrupted run would make `mkfifo` fail, so it is removed first.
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

  // Starts from the file the first run left, so it also shows that the disabled form is found
  // again at offset 100.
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
  // Null when no signature is expected. The test branches on this field, not on `after`.
  const char* action;
};

// In "magic_without_tail" ten of the eleven bytes match, and the filler then goes on with byte 1
// where 'm' is needed. In "enabled_wins_over_lower_disabled" the disabled form lies at 5 and the
// enabled one at 21; the one at 21 is changed, so both end up disabled.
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

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failing case would be shown as raw bytes.
void PrintTo(const ImageCase& c, std::ostream* os) { *os << c.name; }

class Images : public ::testing::TestWithParam<ImageCase> {};

TEST_P(Images, ToggleExactlyTheFirstSignatureOrReportNone) {
  const ImageCase& c = GetParam();
  const std::string path = temp_path("image.nds");
  write_file(path, c.before);
  const Outcome r = run({path});
  if (c.action == nullptr) {
    // Status 2 is kept for an image without a signature; failures to open, read or write give 1.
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

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Images, ::testing::ValuesIn(kImages),
                         [](const auto& info) { return info.param.name; });

// When two runs give the image back byte for byte: one enabled signature
// with no disabled one below it, or disabled ones only; not two enabled
// ones, nor a disabled one below the enabled one, as the enabled form wins.
TEST(Run, TwoRunsRestoreTheImageExactlyWhenTheyShould) {
  struct Case {
    const char* what;
    std::string image;
    bool restored;
  };
  // With two signatures they lie at 256 and 512. Two enabled: the first run disables 256, the
  // second still finds 512 enabled and disables that too. Disabled below enabled: the first run
  // disables 512, then the second enables 256, the lowest, so the two have swapped states.
  const Case cases[] = {
      {"one enabled", filler(256) + kEnabled + filler(300), true},
      {"one disabled", filler(256) + kDisabled + filler(300), true},
      {"disabled ones only", filler(256) + kDisabled + filler(245) + kDisabled,
       true},
      {"a disabled one above the enabled one",
       filler(256) + kEnabled + filler(245) + kDisabled, true},
      {"two enabled", filler(256) + kEnabled + filler(245) + kEnabled, false},
      {"a disabled one below the enabled one",
       filler(256) + kDisabled + filler(245) + kEnabled, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = temp_path("twice.nds");
    write_file(path, c.image);
    EXPECT_EQ(run({path}).status, 0);
    EXPECT_EQ(run({path}).status, 0);
    // Comparing two booleans also makes the test fail if an image is restored when it should not
    // be.
    EXPECT_EQ(read_file(path) == c.image, c.restored);
  }
}

// A stream opened for appending cannot be read: the search fails, and that
// is not the same as an image without a signature.
TEST(StreamFaults, FailedReadIsReportedAndNothingWritten) {
  const std::string path = temp_path("image.nds");
  const std::string original = filler(10) + kEnabled;
  write_file(path, original);
  const Outcome r = toggle(std::fopen(path.c_str(), "ab"), path, "rom.nds");
  EXPECT_EQ(r.status, 1);
  // No banner, as `toggle` bypasses `run_sigflip`, and no action line, as the failed search never
  // learned which form is there.
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "ERROR: Failed to read input file: rom.nds\n");
  EXPECT_EQ(read_file(path), original);
}

// A stream opened for reading only finds the signature but cannot write it.
TEST(StreamFaults, FailedWriteIsReportedWithoutDone) {
  const std::string path = temp_path("image.nds");
  const std::string original = filler(10) + kEnabled;
  write_file(path, original);
  const Outcome r = toggle(std::fopen(path.c_str(), "rb"), path, "rom.nds");
  EXPECT_EQ(r.status, 1);
  // The action is announced before the write, so after a failure the line breaks off at its space,
  // without "....done.".
  EXPECT_EQ(r.out, "Disabling DLDI in rom.nds \n");
  EXPECT_EQ(r.err, "ERROR: Failed to write input file: rom.nds\n");
  EXPECT_EQ(read_file(path), original);
}

// Faults of the calls that edit the image, each injected on a real file,
// and what the run must then report and leave behind.
std::string g_image_path;
// The file calls take no context argument, so the wrappers record here. A read or write logged
// with a number was passed on with that count; one without a number was failed on the spot.
std::string g_log;

long logged_read(std::FILE* image, Offset offset, unsigned char* bytes,
                 std::size_t count) {
  g_log += "read " + std::to_string(count) + ";";
  return PLATFORM_IMAGE_OPS.read_at(image, offset, bytes, count);
}
long logged_write(std::FILE* image, Offset offset, const unsigned char* bytes,
                  std::size_t count) {
  g_log += "write " + std::to_string(count) + ";";
  return PLATFORM_IMAGE_OPS.write_at(image, offset, bytes, count);
}
int logged_sync(std::FILE* image) {
  g_log += "sync;";
  return PLATFORM_IMAGE_OPS.sync(image);
}
int logged_close(std::FILE* image) {
  g_log += "close;";
  return PLATFORM_IMAGE_OPS.close(image);
}

long failing_read(std::FILE*, Offset, unsigned char*, std::size_t) {
  g_log += "read;";
  return -1;
}
// Nothing lands, so there is nothing to undo: the expected log goes from the write straight to the
// close, without a sync.
long failing_write(std::FILE*, Offset, const unsigned char*, std::size_t) {
  g_log += "write;";
  return -1;
}
// Two of the four bytes land, as when the disk fills up, and the write of
// the rest finds it full; what is put back then lands whole.
int g_writes = 0;
long short_write(std::FILE* image, Offset offset, const unsigned char* bytes,
                 std::size_t count) {
  ++g_writes;
  if (g_writes == 1) {
    // A real failure of the forwarded write is passed on as -1, so that it cannot pass for two
    // bytes written.
    return logged_write(image, offset, bytes, 2) == -1 ? -1 : 2;
  }
  if (g_writes == 2) {
    g_log += "write;";
    errno = ENOSPC;
    return -1;
  }
  return logged_write(image, offset, bytes, count);
}
// Fails every time, so the sync after the bytes are put back fails as well; the file must still
// read as the original.
int failing_sync(std::FILE*) {
  g_log += "sync;";
  return -1;
}
int failing_close(std::FILE* image) {
  // The stream is really closed before the failure is reported, so it does not leak.
  logged_close(image);
  return -1;
}

// Another program changes the image after the search and just before the
// check: it cuts the file short, or rewrites the signature itself.
void rewrite_image(const std::string& bytes) {
  std::FILE* other = std::fopen(g_image_path.c_str(), "r+b");
  // A fatal assertion returns from the function without a value, so it is allowed here but not in
  // the wrappers that return `long`; `read_after_truncation` uses a plain `if` instead.
  ASSERT_NE(other, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), other);
  std::fclose(other);
}
long read_after_truncation(std::FILE* image, Offset offset,
                           unsigned char* bytes, std::size_t count) {
  // "wb" empties the file, and 15 bytes go in. The signature would span offsets 10 to 20, so the
  // check asks for 11 bytes and can get only five; that must count as a changed file, not a failed
  // read.
  std::FILE* other = std::fopen(g_image_path.c_str(), "wb");
  if (other != nullptr) {
    std::fputs("0123456789ABCDE", other);
    std::fclose(other);
  }
  return logged_read(image, offset, bytes, count);
}
long read_after_rewrite(std::FILE* image, Offset offset, unsigned char* bytes,
                        std::size_t count) {
  // Writes 21 bytes over the start without truncating, so the original's last five stay and the
  // file equals `kToggled`.
  rewrite_image(filler(10) + kDisabled);
  return logged_read(image, offset, bytes, count);
}

const ImageOps kLogged = {logged_read, logged_write, logged_sync, logged_close};

struct FaultCase {
  const char* name;
  ImageOps ops;
  std::string out;
  // Also decides the expected status: 0 when empty, otherwise 1.
  std::string err;
  std::string image;  // what the file holds afterwards
  std::string log;    // the calls, in order
};

const std::string kOriginal = filler(10) + kEnabled + filler(5);
const std::string kToggled = filler(10) + kDisabled + filler(5);
const std::string kWriteFailed = "ERROR: Failed to write input file: rom.nds\n";
const std::string kChanged =
    "ERROR: Input file changed while it was read: rom.nds\n";

// Apart from "none", each row replaces one call of `kLogged`. "read 11" checks the whole signature
// again just before the edit, and "write 4" changes only the bytes that differ. An undo rewrites
// only what landed, two bytes after the short write and four after the failed sync, and then syncs
// again.
const FaultCase kFaults[] = {
    {"none", kLogged, "Disabling DLDI in rom.nds ....done.\n", "", kToggled,
     "read 11;write 4;sync;close;"},
    {"write_fails",
     {logged_read, failing_write, logged_sync, logged_close},
     "Disabling DLDI in rom.nds \n",
     kWriteFailed,
     kOriginal,
     "read 11;write;close;"},
    {"write_stops_short_and_is_undone",
     {logged_read, short_write, logged_sync, logged_close},
     "Disabling DLDI in rom.nds \n",
     kWriteFailed,
     kOriginal,
     "read 11;write 2;write;write 2;sync;close;"},
    {"sync_fails_and_is_undone",
     {logged_read, logged_write, failing_sync, logged_close},
     "Disabling DLDI in rom.nds \n",
     kWriteFailed,
     kOriginal,
     "read 11;write 4;sync;write 4;sync;close;"},
    // Synced, the toggle is on the disk: the close cannot take it back.
    {"close_fails_after_sync",
     {logged_read, logged_write, logged_sync, failing_close},
     "Disabling DLDI in rom.nds ....done.\n",
     "",
     kToggled,
     "read 11;write 4;sync;close;"},
    {"check_cannot_read",
     {failing_read, logged_write, logged_sync, logged_close},
     "Disabling DLDI in rom.nds \n",
     "ERROR: Failed to read input file: rom.nds\n",
     kOriginal,
     "read;close;"},
    {"file_cut_short_before_check",
     {read_after_truncation, logged_write, logged_sync, logged_close},
     "Disabling DLDI in rom.nds \n",
     kChanged,
     "0123456789ABCDE",
     "read 11;close;"},
    {"signature_rewritten_before_check",
     {read_after_rewrite, logged_write, logged_sync, logged_close},
     "Disabling DLDI in rom.nds \n",
     kChanged,
     kToggled,
     "read 11;close;"},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class Faults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(Faults, LeaveTheImageUnchangedOrToggledAndSayWhich) {
  const FaultCase& c = GetParam();
  // Set before `toggle`, because the calls that play another program reopen the file by this path.
  g_image_path = temp_path("image.nds");
  g_log.clear();
  // Left over from an earlier case, the count would make `short_write` skip its short first write.
  g_writes = 0;
  write_file(g_image_path, kOriginal);
  std::FILE* image = open_image(g_image_path.c_str());
  ASSERT_NE(image, nullptr);
  const Outcome r = toggle(image, g_image_path, "rom.nds", c.ops);
  EXPECT_EQ(r.status, c.err.empty() ? 0 : 1);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
  EXPECT_EQ(read_file(g_image_path), c.image);
  EXPECT_EQ(g_log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Cases, Faults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

}  // namespace
