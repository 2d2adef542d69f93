// SPDX-License-Identifier: GPL-3.0-or-later
// The same refusals as on the desktop, with Windows' own calls: the path is opened by its wide
// name, only a disk file is read (a device name such as NUL or COM1, a pipe, a folder are
// refused), and a file's stamp is its volume, file index, size and write and change times.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <new>

#include "platform/Errors.h"
#include "platform/files/RegularFile.h"
#include "platform/text/Translate.h"
#include "platform/windows/Wide.h"

namespace tw::platform {

namespace {

HANDLE HandleOf(int fd) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

int64_t FileSize(int fd) {
  LARGE_INTEGER size{};
  return ::GetFileSizeEx(HandleOf(fd), &size) ? size.QuadPart : -1;
}

// Reads the open regular file `fd` into `result`, no more than `limit` bytes; closes it.
void ReadOpenFile(int fd, size_t limit, FileRead& result) {
  if (const int64_t size = FileSize(fd); size > 0) result.bytes.reserve(static_cast<size_t>(size));
  // The size may change while the file is read: never more than the limit, whatever it says.
  char buffer[65536];
  for (;;) {
    const int n = ::_read(fd, buffer, sizeof buffer);
    if (n < 0) {
      result.error = errno;
      break;
    }
    if (n == 0) break;
    if (result.bytes.size() + static_cast<size_t>(n) > limit) {
      result.error = EFBIG;
      break;
    }
    result.bytes.append(buffer, static_cast<size_t>(n));
  }
  ::_close(fd);
  if (result.error != 0) result.bytes = std::string();
}

// Windows counts time in 100 ns steps.
int64_t Nanoseconds(const LARGE_INTEGER& t) {
  return t.QuadPart * 100;
}

bool StampOf(int fd, FileStamp& stamp) {
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO times{};
  const HANDLE handle = HandleOf(fd);
  if (!::GetFileInformationByHandle(handle, &info) ||
      !::GetFileInformationByHandleEx(handle, FileBasicInfo, &times, sizeof times)) {
    return false;
  }
  stamp = {info.dwVolumeSerialNumber, (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
           static_cast<int64_t>((uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow),
           Nanoseconds(times.LastWriteTime), Nanoseconds(times.ChangeTime)};
  return true;
}

}  // namespace

int OpenRegularFile(const std::string& path, size_t limit, int& error) {
  const int fd = ::_wopen(windows::Widen(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) {
    error = errno;
    return -1;
  }
  // Only a file on a disk: a device or a pipe answers another type.
  const int64_t size = FileSize(fd);
  if (::GetFileType(HandleOf(fd)) != FILE_TYPE_DISK || size < 0) {
    error = EINVAL;
  } else if (static_cast<uint64_t>(size) > limit) {
    error = EFBIG;
  } else {
    return fd;
  }
  ::_close(fd);
  return -1;
}

FileRead ReadRegularFile(const std::string& path, size_t limit) {
  FileRead result;
  const int fd = OpenRegularFile(path, limit, result.error);
  if (fd >= 0) ReadOpenFile(fd, limit, result);
  return result;
}

StampedRead ReadRegularFileIfChanged(const std::string& path, size_t limit,
                                     const std::optional<FileStamp>& known) {
  StampedRead result;
  const int fd = OpenRegularFile(path, limit, result.error);
  if (fd < 0) return result;
  FileStamp stamp;
  if (!StampOf(fd, stamp)) {
    result.error = EIO;
    ::_close(fd);
    return result;
  }
  // Taken before the read: a change made while reading gives the next look a new stamp.
  if (known && *known == stamp) {
    ::_close(fd);
    result.unchanged = true;
    result.stamp = stamp;
    return result;
  }
  ReadOpenFile(fd, limit, result);
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  LARGE_INTEGER nowTicks{};
  nowTicks.LowPart = now.dwLowDateTime;
  nowTicks.HighPart = static_cast<LONG>(now.dwHighDateTime);
  const int64_t latest = std::max(stamp.modifiedNs, stamp.changedNs);
  if (result.error == 0 && Nanoseconds(nowTicks) - latest > kSettleNs) result.stamp = stamp;
  return result;
}

void RaiseShortage(int error, const std::string& path) {
  if (error == ENOMEM) throw std::bad_alloc();
  if (error == EMFILE || error == ENFILE) {
    throw EInOutError(_("Trop de fichiers ouverts : ") + path, error);
  }
}

}  // namespace tw::platform
