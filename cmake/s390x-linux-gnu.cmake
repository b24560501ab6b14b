# SPDX-License-Identifier: MIT
# Linux on s390x (64-bit IBM Z, big-endian), tests under qemu-s390x.
set(SIGFLIP_ARCH s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
