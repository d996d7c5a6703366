# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# 64-bit ARM (Raspberry Pi OS 64-bit, Debian arm64).
set(MALVORA_DEBIAN arm64)
set(MALVORA_TRIPLET aarch64-linux-gnu)
set(MALVORA_PROCESSEUR aarch64)
set(MALVORA_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/croise.cmake)
