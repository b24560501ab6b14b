#include <cstdio>

#include "sigflip.h"

int main(int argc, char* argv[]) {
  return run_sigflip(argc, argv, stdout, stderr);
}
