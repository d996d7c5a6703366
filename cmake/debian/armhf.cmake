# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# 32-bit ARM with hardware floating point (Raspberry Pi OS 32-bit, Debian armhf).
set(MALVORA_DEBIAN armhf)
set(MALVORA_TRIPLET arm-linux-gnueabihf)
set(MALVORA_PROCESSEUR armv7l)
set(MALVORA_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/croise.cmake)
