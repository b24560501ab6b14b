// SPDX-License-Identifier: MIT
#include <cstdio>

#include "patcher.h"
#include "platform.h"

// Runs run_patch on the standard streams once the process is prepared.
int main(int argc, char* argv[]) {
  prepare_process();
  return run_patch(argc, argv, stdout, stderr);
}
