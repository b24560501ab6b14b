# SPDX-License-Identifier: MIT
# Linux on aarch64 (64-bit ARM), tests under qemu-aarch64.
set(SIGFLIP_ARCH aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
