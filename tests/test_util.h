// SPDX-License-Identifier: MIT
// Files for tests: images written from bytes, and streams read back.
#ifndef SIGFLIP_TESTS_TEST_UTIL_H_
#define SIGFLIP_TESTS_TEST_UTIL_H_

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

// The temporary folder the run was given (TMPDIR), else the system's.
inline std::string temp_base() {
  const char* given = std::getenv("TMPDIR");
  if (given != nullptr && given[0] != '\0') return given;
  return ::testing::TempDir();
}

// A folder of this test process's own in the temporary folder, made on
// first use and removed with everything in it when the process ends.
inline const std::string& test_folder() {
  struct Folder {
    std::filesystem::path path;
    std::filesystem::path base;
    Folder() : base(temp_base()) {
      std::random_device seed;
      for (int attempt = 0; attempt < 100; ++attempt) {
        path = base / ("sigflip-test-" + std::to_string(seed()));
        std::error_code error;
        if (std::filesystem::create_directory(path, error)) return;
      }
      path = base;
    }
    ~Folder() {
      std::error_code error;
      if (path != base) {
        std::filesystem::remove_all(path, error);
      }
    }
  };
  static const Folder folder;
  static const std::string name = folder.path.string() + "/";
  return name;
}

// A path in the test folder, unique to the running test.
inline std::string temp_path(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string unique =
      std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : unique) {
    if (c == '/') c = '_';
  }
  return test_folder() + unique + "." + name;
}

inline void write_file(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(file.good()) << path;
}

inline std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

inline bool file_exists(const std::string& path) {
  return std::ifstream(path, std::ios::binary).good();
}

// Everything written to a stream that was opened "w+b".
inline std::string read_back(std::FILE* stream) {
  std::fflush(stream);
  std::rewind(stream);
  std::string text;
  int c;
  while ((c = std::fgetc(stream)) != EOF) text += static_cast<char>(c);
  return text;
}

#endif  // SIGFLIP_TESTS_TEST_UTIL_H_
