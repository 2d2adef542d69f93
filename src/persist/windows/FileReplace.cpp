// SPDX-License-Identifier: GPL-3.0-or-later
// The same promises with Windows' own calls, every path by its wide name: the twin is created
// anew (CREATE_NEW), written, flushed to the disk (FlushFileBuffers) and moved over the file in
// one step that is on the disk when it returns (MoveFileExW, MOVEFILE_REPLACE_EXISTING |
// MOVEFILE_WRITE_THROUGH): a kill at any moment leaves the old file or the new one, whole. The
// lock is LockFileEx's on FILE.lock, which the system releases when the holder dies.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// Not the system's ReplaceFileW: ours, declared in FileReplace.h.
#undef ReplaceFile

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "persist/FileReplace.h"
#include "persist/TextFile.h"
#include "persist/TwinNames.h"
#include "platform/text/Translate.h"
#include "platform/windows/Busy.h"
#include "platform/windows/Errno.h"
#include "platform/windows/Wide.h"

namespace tw::persist {

namespace fs = std::filesystem;
using platform::windows::ErrnoOf;
using platform::windows::Narrow;
using platform::windows::Widen;

namespace {

constexpr auto kLockPatience = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(2);

[[noreturn]] void ThrowLastError(const std::string& path) {
  throw FileError(ErrnoOf(::GetLastError()), path);
}

std::string TwinSuffix() {
  static thread_local std::mt19937_64 random{std::random_device{}() ^ ::GetCurrentProcessId()};
  std::string suffix(kTwinSuffix, 'a');
  for (char& c : suffix) c = kSuffixLetters[random() % kSuffixLetters.size()];
  return suffix;
}

// A twin that cannot exist before us: created exclusively.
HANDLE CreateTwin(const std::string& target, std::string& twin) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    twin = target + std::string(kTwinMark) + "-" + TwinSuffix();
    const HANDLE file = ::CreateFileW(Widen(twin).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || ::GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  ::SetLastError(ERROR_FILE_EXISTS);
  return INVALID_HANDLE_VALUE;
}

// A player's file marked read-only stays as it is; a folder or a link of its name is not one.
int RefusalToReplace(const std::string& target) {
  const DWORD attributes = ::GetFileAttributesW(Widen(target).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const int error = ErrnoOf(::GetLastError());
    return error == ENOENT ? 0 : error;
  }
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) return EINVAL;
  if (attributes & FILE_ATTRIBUTE_READONLY) return EACCES;
  return 0;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Removes the twins of `target` when `remove`, else only looks; whether there were any.
bool StaleTwins(const std::string& target, bool remove) {
  const fs::path folder = fs::path(Widen(target)).parent_path();
  const std::string fileName = Narrow(fs::path(Widen(target)).filename().wstring());
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = (folder / (Widen(fileName) + L".tmp*")).wstring();
  const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool seen = false;
  do {
    // Only files: a folder or a link of that name is not one of ours.
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
      continue;
    if (!IsTwinName(Narrow(found.cFileName), fileName)) continue;
    seen = true;
    if (remove) ::DeleteFileW((folder / found.cFileName).wstring().c_str());
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return seen;
}

EInOutError LockedByAnotherCopy(const std::string& target) {
  return EInOutError(
      FillIn(_("Une autre copie du jeu utilise le fichier %s : fermez-la, puis réessayez."),
             {ShownInBox(target)}),
      EWOULDBLOCK);
}

}  // namespace

// Windows' links are rare and need rights to make: the path is written where it names.
std::string WriteTarget(const std::string& path) {
  return path;
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string target = WriteTarget(path);
  if (const int refusal = RefusalToReplace(target)) throw FileError(refusal, target);
  std::string twin;
  const HANDLE file = CreateTwin(target, twin);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError(target);
  if (!WriteAll(file, bytes) || !::FlushFileBuffers(file)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    ::DeleteFileW(Widen(twin).c_str());
    throw FileError(ErrnoOf(error), target);
  }
  ::CloseHandle(file);
  // Another copy reading the file this moment keeps it from being replaced until it is done.
  const bool moved = platform::windows::RetryWhileBusy([&] {
    return ::MoveFileExW(Widen(twin).c_str(), Widen(target).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  });
  if (!moved) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(Widen(twin).c_str());
    throw FileError(ErrnoOf(error), target);
  }
}

bool CreateFileOnce(const std::string& path, std::string_view bytes) {
  std::string twin;
  const HANDLE file = CreateTwin(path, twin);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError(path);
  if (!WriteAll(file, bytes) || !::FlushFileBuffers(file)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    ::DeleteFileW(Widen(twin).c_str());
    throw FileError(ErrnoOf(error), path);
  }
  ::CloseHandle(file);
  // Without MOVEFILE_REPLACE_EXISTING the name is taken only while it is free.
  if (!::MoveFileExW(Widen(twin).c_str(), Widen(path).c_str(), MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(Widen(twin).c_str());
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return false;
    throw FileError(ErrnoOf(error), path);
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

// The lock file's handle is kept as a C run time descriptor, as on the desktop.
FileLock::FileLock(const std::string& path) {
  const std::string target = WriteTarget(path);
  const std::string lockPath = target + ".lock";
  const HANDLE file = ::CreateFileW(Widen(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowLastError(lockPath);
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    ::CloseHandle(file);
    throw FileError(EINVAL, lockPath);
  }
  // Another copy holds the lock only for the time of one write; one that keeps it longer is
  // stuck, and the save fails rather than the game hanging behind it.
  const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
  for (;;) {
    OVERLAPPED whole{};
    if (::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole)) {
      break;
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
      ::CloseHandle(file);
      throw FileError(ErrnoOf(error), lockPath);
    }
    if (std::chrono::steady_clock::now() > giveUp) {
      ::CloseHandle(file);
      throw LockedByAnotherCopy(target);
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR);
  StaleTwins(target, true);
}

FileLock::~FileLock() {
  ::_close(fd_);
}

}  // namespace tw::persist
