// SPDX-License-Identifier: MIT
// The Windows entry point takes the wide command line, so that a name that
// does not fit the ANSI code page reaches the program intact, and keeps a
// console that Explorer opened for the run until the user has read it.
#include "platform.h"
#include "sigflip.h"

int wmain(int argc, wchar_t* argv[]) {
  prepare_process();
  const int status = run_with_wide_arguments(argc, argv, run_sigflip);
  wait_for_key_if_console_is_own();
  return status;
}
