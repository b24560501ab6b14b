// SPDX-License-Identifier: MIT
#include <cstdio>

#include "platform.h"
#include "sigflip.h"

// Prepares the process, then lets run_sigflip decide the exit status.
int main(int argc, char* argv[]) {
  prepare_process();
  return run_sigflip(argc, argv, stdout, stderr);
}
