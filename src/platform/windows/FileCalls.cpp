// SPDX-License-Identifier: GPL-3.0-or-later
// The path is opened by its wide name, letting another copy replace the file while it is read
// as POSIX does; a folder opens too, to be refused as not a regular file, as a device name
// (NUL, COM1) or a pipe is. A file's stamp is its volume, file index, size and write and
// change times.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>

#include "platform/files/FileCalls.h"
#include "platform/windows/Busy.h"
#include "platform/windows/Errno.h"
#include "platform/windows/Wide.h"

namespace tw::platform::calls {

namespace {

HANDLE HandleOf(int fd) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Windows counts time in 100 ns steps.
int64_t Nanoseconds(const LARGE_INTEGER& t) {
  return t.QuadPart * 100;
}

}  // namespace

int OpenForReading(const std::string& path, int& error) {
  const std::wstring wide = windows::Widen(path);
  HANDLE file = INVALID_HANDLE_VALUE;
  const bool opened = windows::RetryWhileBusy([&] {
    file = ::CreateFileW(wide.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    return file != INVALID_HANDLE_VALUE;
  });
  if (!opened) {
    error = windows::ErrnoOf(::GetLastError());
    return -1;
  }
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    error = EMFILE;
    ::CloseHandle(file);
  }
  return fd;
}

bool Describe(int fd, Described& described, int& error) {
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO times{};
  const HANDLE handle = HandleOf(fd);
  if (!::GetFileInformationByHandle(handle, &info) ||
      !::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times)) {
    // A device or a pipe has no such information: it is not a file to read.
    error = ::GetFileType(handle) == FILE_TYPE_DISK ? EIO : EINVAL;
    return false;
  }
  described.regular = ::GetFileType(handle) == FILE_TYPE_DISK &&
                      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  described.stamp = {info.dwVolumeSerialNumber,
                     (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
                     static_cast<int64_t>((uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow),
                     Nanoseconds(times.LastWriteTime), Nanoseconds(times.ChangeTime)};
  return true;
}

void ReadyToRead(int) {}

long long ReadSome(int fd, char* buffer, size_t size, int& error) {
  const int n = ::_read(fd, buffer, static_cast<unsigned>(size));
  if (n < 0) error = errno;
  return n;
}

void Close(int fd) {
  ::_close(fd);
}

int64_t NowNs() {
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  LARGE_INTEGER ticks{};
  ticks.LowPart = now.dwLowDateTime;
  ticks.HighPart = static_cast<LONG>(now.dwHighDateTime);
  return Nanoseconds(ticks);
}

}  // namespace tw::platform::calls
