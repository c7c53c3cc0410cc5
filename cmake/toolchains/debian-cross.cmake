# Common part of the Debian cross toolchains. The including file sets CROSS_TRIPLET (the
# GNU triplet of the target, e.g. aarch64-linux-gnu), CROSS_PROCESSOR and CROSS_QEMU
# (the qemu user-mode emulator of the target) before including this one.
#
# Compilers: Debian's cross compilers (g++-<triplet>). Libraries and their CMake
# packages: the target architecture's multiarch packages in /usr/lib/<triplet>
# (libgtest-dev:<arch>, libcsv-dev:<arch>), found through CMAKE_LIBRARY_ARCHITECTURE,
# the way Debian's own cross builds find them. Header-only and architecture-independent
# packages (CLI11, GoogleTest's headers) are shared with the host.
#
# Target programs run under qemu user emulation: CMAKE_CROSSCOMPILING_EMULATOR makes
# both GoogleTest's test discovery and ctest run them through it, so no binfmt
# registration is needed. -L points qemu at the cross toolchain's dynamic loader and
# runtime; libraries it does not hold there come from the multiarch directories.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CROSS_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${CROSS_TRIPLET})

set(CMAKE_C_COMPILER ${CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CROSS_TRIPLET}-g++)
set(PKG_CONFIG_EXECUTABLE ${CROSS_TRIPLET}-pkg-config)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CROSS_QEMU} -L /usr/${CROSS_TRIPLET})

# The host's x86-64 libraries live in /usr/lib/x86_64-linux-gnu, which searches for
# this target never enter; keep programs (code generators, tools) from the host.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
