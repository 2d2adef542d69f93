// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "platform/Errors.h"
#include "platform/files/FileCalls.h"
#include "platform/text/Translate.h"

namespace tw::platform {

namespace {

// Opens `path` when it is a regular file of at most `limit` bytes, described in `described`.
int OpenDescribed(const std::string& path, size_t limit, calls::Described& described, int& error) {
  const int fd = calls::OpenForReading(path, error);
  if (fd < 0) return -1;
  error = 0;
  if (calls::Describe(fd, described, error)) {
    if (!described.regular) {
      error = EINVAL;
    } else if (static_cast<unsigned long long>(described.stamp.size) > limit) {
      error = EFBIG;
    }
  }
  if (error != 0) {
    calls::Close(fd);
    return -1;
  }
  calls::ReadyToRead(fd);
  return fd;
}

// Reads the open regular file `fd` of the size it was described with into `result`, no more
// than `limit` bytes; closes it.
void ReadOpenFile(int fd, int64_t size, size_t limit, FileRead& result) {
  result.bytes.reserve(static_cast<size_t>(std::max<int64_t>(size, 0)));
  // The size may change while the file is read: never more than the limit, whatever it says.
  char buffer[65536];
  for (;;) {
    const long long n = calls::ReadSome(fd, buffer, sizeof buffer, result.error);
    if (n <= 0) break;
    if (result.bytes.size() + static_cast<size_t>(n) > limit) {
      result.error = EFBIG;
      break;
    }
    result.bytes.append(buffer, static_cast<size_t>(n));
  }
  calls::Close(fd);
  if (result.error != 0) result.bytes = std::string();
}

}  // namespace

int OpenRegularFile(const std::string& path, size_t limit, int& error) {
  calls::Described described;
  return OpenDescribed(path, limit, described, error);
}

FileRead ReadRegularFile(const std::string& path, size_t limit) {
  FileRead result;
  calls::Described described;
  const int fd = OpenDescribed(path, limit, described, result.error);
  if (fd >= 0) ReadOpenFile(fd, described.stamp.size, limit, result);
  return result;
}

StampedRead ReadRegularFileIfChanged(const std::string& path, size_t limit,
                                     const std::optional<FileStamp>& known) {
  StampedRead result;
  calls::Described described;
  const int fd = OpenDescribed(path, limit, described, result.error);
  if (fd < 0) return result;
  // Taken before the read: a change made while reading gives the next look a new stamp.
  const FileStamp stamp = described.stamp;
  if (known && *known == stamp) {
    calls::Close(fd);
    result.unchanged = true;
    result.stamp = stamp;
    return result;
  }
  ReadOpenFile(fd, stamp.size, limit, result);
  const int64_t latest = std::max(stamp.modifiedNs, stamp.changedNs);
  if (result.error == 0 && calls::NowNs() - latest > kSettleNs) result.stamp = stamp;
  return result;
}

void RaiseShortage(int error, const std::string& path) {
  if (error == ENOMEM) throw std::bad_alloc();
  if (error == EMFILE || error == ENFILE) {
    throw EInOutError(_("Trop de fichiers ouverts : ") + path, error);
  }
}

}  // namespace tw::platform
