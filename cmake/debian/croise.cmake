# SPDX-FileCopyrightText: 2026 The Malvora developers
# SPDX-License-Identifier: MIT

# Cross-building for another Debian architecture with Debian's cross compilers and the target's
# multiarch libraries (Qt, GoogleTest, Google Benchmark under /usr/lib/<triplet>); Qt's moc and rcc
# are the build machine's own. The programs for the target, tests included, run under qemu-user,
# found under either of its names (qemu-aarch64 on Debian 13, qemu-aarch64-static where only
# qemu-user-static is installed). Included by a file that sets MALVORA_TRIPLET,
# MALVORA_PROCESSEUR and MALVORA_QEMU (the emulator's name for the architecture).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${MALVORA_PROCESSEUR})
set(CMAKE_LIBRARY_ARCHITECTURE ${MALVORA_TRIPLET})
set(CMAKE_C_COMPILER ${MALVORA_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MALVORA_TRIPLET}-g++)
# Libraries, headers and CMake packages of the target alone; programs of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MALVORA_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
# pkg-config (which Qt's packages call for some of their own dependencies) reads the target's files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${MALVORA_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
# Qt's host tools, run on the build machine.
set(QT_HOST_PATH /usr)

find_program(MALVORA_EMULATEUR NAMES ${MALVORA_QEMU} ${MALVORA_QEMU}-static
             DOC "qemu-user's emulator for ${MALVORA_PROCESSEUR}, which runs the tests")
if(NOT MALVORA_EMULATEUR)
    message(FATAL_ERROR "neither ${MALVORA_QEMU} nor ${MALVORA_QEMU}-static is installed, and the "
            "tests run under it: .ci/install-deps ${MALVORA_DEBIAN} installs qemu-user")
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${MALVORA_EMULATEUR})
