// SPDX-License-Identifier: MIT
// As sigflip.exe: the wide command line, and a console of its own (images
// dropped on the exe) kept open until the report has been read.
#include <cstdio>

#include "patcher.h"
#include "platform.h"

namespace {

int run(int argc, char* argv[], std::FILE* out, std::FILE* err) {
  return run_patch(argc, argv, out, err);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  prepare_process();
  const int status = run_with_wide_arguments(argc, argv, run);
  wait_for_key_if_console_is_own();
  return status;
}
