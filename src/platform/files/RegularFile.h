// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the player may have replaced by anything: only a regular file is read, it is
// opened without blocking (a FIFO or a device would otherwise hang the game for good), its type
// is checked on the open descriptor, and no more than a stated number of bytes is ever read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tw::platform {

constexpr size_t kMiB = size_t{1} << 20;

// A sound file larger than this is not loaded: the game stays silent for it, as for any
// sound it cannot read (its own are a few hundred KB).
constexpr size_t kLargestSoundFile = 64 * kMiB;

struct FileRead {
  // 0 when the file was read; else an errno value: ENOENT, EACCES, ... as the system gave it,
  // EINVAL for something that is not a regular file (folders included), EFBIG for a file
  // larger than the limit.
  int error = 0;
  std::string bytes;
};

// Opens `path` for reading when it is a regular file of at most `limit` bytes; returns the
// descriptor (the caller closes it), or -1 with `error` set as for ReadRegularFile.
int OpenRegularFile(const std::string& path, size_t limit, int& error);

FileRead ReadRegularFile(const std::string& path, size_t limit);

// What tells one version of a file from another without reading it. A file replaced through a
// rename has another inode; one rewritten in place has another size or change time, compared to
// the nanosecond, so that two writes within one second still differ.
struct FileStamp {
  uint64_t device = 0, inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0, changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};

struct StampedRead : FileRead {
  // True when the file still had the stamp it was asked about: nothing was read.
  bool unchanged = false;
  // The stamp of what was read, once it can be trusted: the file systems step their clocks by a
  // tick (up to a second or two on some), so a file changed less than kSettleNs ago may change
  // again without a new stamp. Empty until then, and after a failure.
  std::optional<FileStamp> stamp;
};

constexpr int64_t kSettleNs = 2'000'000'000;

// ReadRegularFile, unless the file's stamp is still `known`.
StampedRead ReadRegularFileIfChanged(const std::string& path, size_t limit,
                                     const std::optional<FileStamp>& known);

// Running short of memory or of open files is the machine's state, not the file's: for ENOMEM
// this throws std::bad_alloc, for EMFILE and ENFILE an EInOutError "Trop de fichiers ouverts"
// naming the file, so neither is ever reported as a damaged file. Other errors return.
void RaiseShortage(int error, const std::string& path);

}  // namespace tw::platform
