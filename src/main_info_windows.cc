// SPDX-License-Identifier: MIT
// As sigflip.exe: the wide command line, and a console of its own (images
// dropped on the exe) kept open until the report has been read.
#include "info.h"
#include "platform.h"

int wmain(int argc, wchar_t* argv[]) {
  prepare_process();
  const int status = run_with_wide_arguments(argc, argv, run_info);
  wait_for_key_if_console_is_own();
  return status;
}
