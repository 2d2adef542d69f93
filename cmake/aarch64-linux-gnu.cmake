# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for Linux on arm64 with Debian's cross compiler against Debian's arm64 libraries
# (multiarch: installed beside the machine's own, found by the compiler and pkg-config
# without a separate root). The programs run under the user-mode emulator, with / as the
# place of the arm64 loader and libraries.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DTIDEWOLF_DATA=build ...
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
# The machine's own libraries and CMake packages are of the wrong processor.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
