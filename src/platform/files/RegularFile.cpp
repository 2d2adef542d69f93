// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <new>

#include "platform/Errors.h"
#include "platform/text/Translate.h"

namespace tw::platform {

int OpenRegularFile(const std::string& path, size_t limit, int& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A socket, or a device without its driver, opens as nothing at all.
    error = errno == ENXIO || errno == ENODEV ? EINVAL : errno;
    return -1;
  }
  struct stat info {};
  error = 0;
  if (::fstat(fd, &info) != 0) {
    error = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error = EINVAL;
  } else if (static_cast<unsigned long long>(info.st_size) > limit) {
    error = EFBIG;
  }
  if (error != 0) {
    ::close(fd);
    return -1;
  }
  // Reads of a regular file never wait; the flag only mattered for the open.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

namespace {

// Reads the open regular file `fd` into `result`, no more than `limit` bytes; closes it.
void ReadOpenFile(int fd, size_t limit, FileRead& result) {
  struct stat info {};
  if (::fstat(fd, &info) == 0) result.bytes.reserve(static_cast<size_t>(info.st_size));
  // The size may change while the file is read: never more than the limit, whatever it says.
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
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
  ::close(fd);
  if (result.error != 0) result.bytes = std::string();
}

int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

FileStamp StampOf(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
          static_cast<int64_t>(info.st_size), Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim)};
}

}  // namespace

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
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.error = errno;
    ::close(fd);
    return result;
  }
  // Taken before the read: a change made while reading gives the next look a new stamp.
  const FileStamp stamp = StampOf(info);
  if (known && *known == stamp) {
    ::close(fd);
    result.unchanged = true;
    result.stamp = stamp;
    return result;
  }
  ReadOpenFile(fd, limit, result);
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const int64_t latest = std::max(stamp.modifiedNs, stamp.changedNs);
  if (result.error == 0 && Nanoseconds(now) - latest > kSettleNs) result.stamp = stamp;
  return result;
}

void RaiseShortage(int error, const std::string& path) {
  if (error == ENOMEM) throw std::bad_alloc();
  if (error == EMFILE || error == ENFILE) {
    throw EInOutError(_("Trop de fichiers ouverts : ") + path, error);
  }
}

}  // namespace tw::platform
