# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for Windows on x86-64 with Debian's mingw-w64 (the POSIX threads flavour, whose
# standard library has std::thread and std::mutex). TIDEWOLF_WINDOWS_LIBRARIES is the folder
# scripts/windows-libraries printed; the programs run under Wine.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DTIDEWOLF_WINDOWS_LIBRARIES=DIR ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${TIDEWOLF_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
if(TIDEWOLF_WINDOWS_LIBRARIES)
  # Only the libraries' own pkg-config files, never the machine's.
  set(ENV{PKG_CONFIG_LIBDIR} ${TIDEWOLF_WINDOWS_LIBRARIES}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
# The compiler's own run time goes inside the programs, which then need only the libraries'
# DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_CXX_STANDARD_LIBRARIES "-Wl,-Bstatic,--whole-archive -lwinpthread -Wl,--no-whole-archive,-Bdynamic")
