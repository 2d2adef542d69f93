// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "persist/TextFile.h"
#include "persist/TwinNames.h"
#include "platform/text/Translate.h"

namespace tw::persist {

namespace fs = std::filesystem;

namespace {

constexpr int kLinkHops = 40;  // as the system's own limit
constexpr auto kLockPatience = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(2);

std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string TwinSuffix() {
  static thread_local std::mt19937_64 random{std::random_device{}() ^
                                             static_cast<uint64_t>(::getpid())};
  std::string suffix(kTwinSuffix, 'a');
  for (char& c : suffix) c = kSuffixLetters[random() % kSuffixLetters.size()];
  return suffix;
}

// A twin that cannot exist before us: created exclusively, and never through a link.
int CreateTwin(const std::string& target, std::string& twin) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    twin = target + std::string(kTwinMark) + "-" + TwinSuffix();
    const int fd = ::open(twin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// A player's file that nobody may write stays as it is, whoever runs the game.
int RefusalToReplace(const std::string& target, struct stat& info, bool& exists) {
  exists = false;
  if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
  exists = true;
  if (!S_ISREG(info.st_mode)) return EINVAL;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  if (::access(target.c_str(), W_OK) != 0 && errno == EACCES) return EACCES;
  return 0;
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError(errno, path);
    written += static_cast<size_t>(n);
  }
}

// Removes the twins of `target` when `remove`, else only looks; whether there were any.
bool StaleTwins(const std::string& target, bool remove) {
  const std::string folder = FolderOf(target);
  const std::string fileName = fs::path(target).filename().string();
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  bool seen = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTwinName(entry->d_name, fileName)) continue;
    struct stat info {};
    // Only files: a folder or a link of that name is not one of ours.
    if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode)) {
      seen = true;
      if (remove) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
  }
  ::closedir(dir);
  return seen;
}

// Another copy of the game keeps the file's lock: the player can close it, or wait.
EInOutError LockedByAnotherCopy(const std::string& target) {
  return EInOutError(
      FillIn(_("Une autre copie du jeu utilise le fichier %s : fermez-la, puis réessayez."),
             {ShownInBox(target)}),
      EWOULDBLOCK);
}

// A constructor that throws runs no destructor: the lock file is closed on the way out.
[[noreturn]] void CloseAndThrow(int fd, const EInOutError& error) {
  ::close(fd);
  throw error;
}

// The answers of link() on a file system that has no links.
bool WithoutLinks(int error) {
  return error == EMLINK || error == EPERM || error == ENOTSUP || error == ENOSYS;
}

}  // namespace

std::string WriteTarget(const std::string& path) {
  std::string target = path;
  for (int hop = 0; hop < kLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) return target;
    link.resize(static_cast<size_t>(n));
    target = fs::path(link).is_absolute() ? link : (fs::path(FolderOf(target)) / link).string();
  }
  throw FileError(ELOOP, path);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string target = WriteTarget(path);
  struct stat old {};
  bool exists = false;
  if (const int refusal = RefusalToReplace(target, old, exists)) {
    throw FileError(refusal, target);
  }
  std::string twin;
  const int fd = CreateTwin(target, twin);
  if (fd < 0) throw FileError(errno, target);
  try {
    if (exists) {
      // Ownership only when we may give it (root saving a player's file); the bits always.
      if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
      }
      if (::fchmod(fd, old.st_mode & 07777) != 0) throw FileError(errno, target);
    }
    WriteAll(fd, bytes, target);
    if (::fsync(fd) != 0) throw FileError(errno, target);
  } catch (...) {
    ::close(fd);
    ::unlink(twin.c_str());
    throw;
  }
  if (::close(fd) != 0 || ::rename(twin.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(twin.c_str());
    throw FileError(error, target);
  }
  // The new name is on disk only once its folder is: after a power cut the file is the new
  // one, not the old one brought back. A folder that cannot be synced loses nothing else.
  const int folderFd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

bool CreateFileOnce(const std::string& path, std::string_view bytes) {
  std::string twin;
  const int fd = CreateTwin(path, twin);
  if (fd < 0) throw FileError(errno, path);
  try {
    WriteAll(fd, bytes, path);
    if (::fsync(fd) != 0) throw FileError(errno, path);
  } catch (...) {
    ::close(fd);
    ::unlink(twin.c_str());
    throw;
  }
  // A link to the whole twin takes the name only while it is free, atomically.
  const bool closed = ::close(fd) == 0;
  const int error = errno;
  bool linked = closed && ::link(twin.c_str(), path.c_str()) == 0;
  int linkError = errno;
  // A file system without links (the web page's, FAT) takes the twin's name by a rename while
  // the name is free: the caller holds the folder's lock, so no copy of ours takes it meanwhile.
  if (closed && !linked && WithoutLinks(linkError)) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) == 0) {
      linkError = EEXIST;
    } else {
      linked = ::rename(twin.c_str(), path.c_str()) == 0;
      linkError = errno;
    }
  }
  ::unlink(twin.c_str());
  if (!closed) throw FileError(error, path);
  if (!linked && linkError == EEXIST) return false;
  if (!linked) throw FileError(linkError, path);
  const int folderFd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

bool RemoveLeftoverTwins(const std::string& path) {
  try {
    // Another copy may be writing a twin this moment: only under the lock is none of them live.
    if (StaleTwins(WriteTarget(path), false)) {
      const FileLock lock(path);  // which removes them
    }
    return true;
  } catch (const EInOutError&) {
    return false;
  }
}

FileLock::FileLock(const std::string& path) {
  const std::string target = WriteTarget(path);
  const std::string lockPath = target + ".lock";
  constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  fd_ = ::open(lockPath.c_str(), O_RDWR | kFlags, 0666);
  // A lock file another player left read-only still locks.
  if (fd_ < 0 && errno == EACCES) fd_ = ::open(lockPath.c_str(), O_RDONLY | kFlags, 0666);
  if (fd_ < 0) throw FileError(errno, lockPath);
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    CloseAndThrow(fd_, FileError(EINVAL, lockPath));
  }
  // Another copy holds the lock only for the time of one write; one that keeps it longer is
  // stuck, and the save fails rather than the game hanging behind it.
  const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EWOULDBLOCK && std::chrono::steady_clock::now() > giveUp) {
      CloseAndThrow(fd_, LockedByAnotherCopy(target));
    }
    if (error != EWOULDBLOCK) CloseAndThrow(fd_, FileError(error, lockPath));
    std::this_thread::sleep_for(kLockRetry);
  }
  StaleTwins(target, true);
}

FileLock::~FileLock() {
  ::close(fd_);
}

}  // namespace tw::persist
