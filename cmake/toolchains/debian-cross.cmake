# SPDX-License-Identifier: MIT
# Common part of the Debian cross toolchains. The including file sets CROSS_TRIPLET (the
# GNU triplet of the target, e.g. aarch64-linux-gnu), CROSS_PROCESSOR and CROSS_QEMU
# (the qemu user-mode emulator of the target) before including this one.
#
# Compilers: Debian's cross compilers (g++-<triplet>). Libraries and their CMake
# packages are looked up in lib/<triplet> below each prefix: in /usr, where the target
# architecture's multiarch packages put them (libgtest-dev:<arch>, libcsv-dev:<arch>),
# or in a directory given with -DCMAKE_PREFIX_PATH, where scripts/cross-test.sh unpacks
# the same packages. Header-only and architecture-independent packages (CLI11) are
# shared with the host.
#
# Target programs run under qemu user emulation: CMAKE_CROSSCOMPILING_EMULATOR makes
# both GoogleTest's test discovery and ctest run them through it, so no binfmt
# registration is needed. -L points qemu at the cross toolchain's dynamic loader and C
# and C++ runtime.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CROSS_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_TRIPLET})

set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLET})
