// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file the player may have replaced by anything: only a regular file is read, it is
// opened without blocking (a FIFO or a device would otherwise hang the game for good), its type
// is checked on the open descriptor, and no more than a stated number of bytes is ever read.

#include <cstddef>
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

// Running short of memory or of open files is the machine's state, not the file's: for ENOMEM
// this throws std::bad_alloc, for EMFILE and ENFILE an EInOutError "Trop de fichiers ouverts"
// naming the file, so neither is ever reported as a damaged file. Other errors return.
void RaiseShortage(int error, const std::string& path);

}  // namespace tw::platform
