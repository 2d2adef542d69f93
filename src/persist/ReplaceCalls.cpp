// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/ReplaceCalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace tw::persist::calls {

namespace {

int Fd(File file) {
  return static_cast<int>(file);
}

int ErrorOf(bool ok) {
  return ok ? 0 : errno;
}

// The answers of link() on a file system that has no links.
bool WithoutLinks(int error) {
  return error == EMLINK || error == EPERM || error == ENOTSUP || error == ENOSYS;
}

}  // namespace

int RefusalToReplace(const std::string& target, Kept& kept) {
  struct stat info {};
  if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
  if (!S_ISREG(info.st_mode)) return EINVAL;
  // A player's file that nobody may write stays as it is, whoever runs the game.
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  if (::access(target.c_str(), W_OK) != 0 && errno == EACCES) return EACCES;
  kept = {true, static_cast<uint32_t>(info.st_mode & 07777), info.st_uid, info.st_gid};
  return 0;
}

int CreateAlone(const std::string& path, File& file) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  file = fd;
  return ErrorOf(fd >= 0);
}

int HandOn(File twin, const Kept& kept) {
  // Ownership only when we may give it (root saving a player's file); the bits always.
  if (kept.owner != ::geteuid() || kept.group != ::getegid()) {
    [[maybe_unused]] const int owned = ::fchown(Fd(twin), kept.owner, kept.group);
  }
  return ErrorOf(::fchmod(Fd(twin), static_cast<mode_t>(kept.mode)) == 0);
}

int WriteAll(File file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(Fd(file), bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

int Flush(File file) {
  return ErrorOf(::fsync(Fd(file)) == 0);
}

int Close(File file) {
  return ErrorOf(::close(Fd(file)) == 0);
}

int RenameOver(const std::string& from, const std::string& to) {
  return ErrorOf(::rename(from.c_str(), to.c_str()) == 0);
}

int TakeFreeName(const std::string& from, const std::string& to) {
  // A second name for the whole file: link() takes it only while it is free.
  if (::link(from.c_str(), to.c_str()) == 0) return 0;
  const int error = errno;
  if (!WithoutLinks(error)) return error;
  // A file system without links (the web page's, FAT) takes the twin's name by a rename while
  // the name is free: the caller holds the folder's lock, so no copy of ours takes it meanwhile.
  struct stat seen {};
  if (::lstat(to.c_str(), &seen) == 0) return EEXIST;
  return ErrorOf(::rename(from.c_str(), to.c_str()) == 0);
}

void Remove(const std::string& path) {
  ::unlink(path.c_str());
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

std::vector<std::string> RegularFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir)) {
    struct stat info {};
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode)) {
      names.emplace_back(entry->d_name);
    }
  }
  ::closedir(dir);
  return names;
}

std::optional<std::string> LinkTarget(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return std::nullopt;
  std::string link(PATH_MAX, '\0');
  const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
  if (n < 0) return std::nullopt;
  link.resize(static_cast<size_t>(n));
  return link;
}

int OpenLockFile(const std::string& path, File& file) {
  constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd = ::open(path.c_str(), O_RDWR | kFlags, 0666);
  // A lock file another player left read-only still locks.
  if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | kFlags, 0666);
  if (fd < 0) return errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return EINVAL;
  }
  file = fd;
  return 0;
}

int TryLock(File file) {
  for (;;) {
    if (::flock(Fd(file), LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EINTR) return errno == EWOULDBLOCK ? EWOULDBLOCK : errno;
  }
}

uint64_t ProcessNumber() {
  return static_cast<uint64_t>(::getpid());
}

}  // namespace tw::persist::calls
