// The Windows entry point takes the wide command line, so that a name that
// does not fit the ANSI code page reaches the program intact, and keeps a
// console that Explorer opened for the run until the user has read it.
#include <cstdio>
#include <string>
#include <vector>

#include "platform.h"
#include "sigflip.h"

int wmain(int argc, wchar_t* argv[]) {
  prepare_process();
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(utf8_from_wide(argv[i]));
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  const int status = run_sigflip(argc, pointers.data(), stdout, stderr);
  wait_for_key_if_console_is_own();
  return status;
}
