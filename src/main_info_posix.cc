// SPDX-License-Identifier: MIT
#include <cstdio>

#include "info.h"
#include "platform.h"

// Prepares the process first, then returns run_info's status as its own.
int main(int argc, char* argv[]) {
  prepare_process();
  return run_info(argc, argv, stdout, stderr);
}
