// SPDX-License-Identifier: MIT
#include <cstdio>

#include "platform.h"
#include "set.h"

// Passes the arguments unchanged to run_set after preparing the process.
int main(int argc, char* argv[]) {
  prepare_process();
  return run_set(argc, argv, stdout, stderr);
}
