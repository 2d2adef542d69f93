// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's calls that RegularFile.cpp makes its checks with, one form for each system
// (files/FileCalls.cpp for POSIX, windows/FileCalls.cpp). Errors are errno values.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/files/RegularFile.h"

namespace tw::platform::calls {

// Opens `path` for reading without ever waiting for it (a FIFO, a device); the descriptor, or
// -1 with `error` set (EINVAL for something that opens as nothing at all).
int OpenForReading(const std::string& path, int& error);

struct Described {
  bool regular = false;  // a regular file on a disk: not a folder, a device or a pipe
  FileStamp stamp;
};
// False with `error` set when the open file cannot be described.
bool Describe(int fd, Described& described, int& error);

// The open regular file, ready to be read to its end without waiting.
void ReadyToRead(int fd);
// Up to `size` bytes; 0 at the end; -1 with `error` set.
long long ReadSome(int fd, char* buffer, size_t size, int& error);
void Close(int fd);

// The wall clock, in the nanoseconds of the stamps' times.
int64_t NowNs();

}  // namespace tw::platform::calls
