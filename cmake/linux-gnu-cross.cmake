# SPDX-License-Identifier: MIT
# Cross build for Linux on SIGFLIP_ARCH with Debian's
# g++-SIGFLIP_ARCH-linux-gnu; the tests run under qemu-user with the
# target's libraries. Included by the toolchain file of each architecture.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${SIGFLIP_ARCH})
set(CMAKE_C_COMPILER ${SIGFLIP_ARCH}-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER ${SIGFLIP_ARCH}-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/${SIGFLIP_ARCH}-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR
    qemu-${SIGFLIP_ARCH};-L;/usr/${SIGFLIP_ARCH}-linux-gnu)
