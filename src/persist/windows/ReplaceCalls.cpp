// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own calls, every path by its wide name: the twin is created anew (CREATE_NEW), flushed
// to the disk (FlushFileBuffers) and moved over the file in one step that is on the disk when
// it returns (MoveFileExW, MOVEFILE_WRITE_THROUGH), so no folder needs syncing. The lock is
// LockFileEx's on FILE.lock, which the system releases when its holder dies. A link is
// followed to the file it finally names (GetFinalPathNameByHandleW).
#include <windows.h>
// Not the system's ReplaceFileW.
#undef ReplaceFile

#include <algorithm>
#include <cerrno>

#include "persist/ReplaceCalls.h"
#include "platform/windows/Busy.h"
#include "platform/windows/Errno.h"
#include "platform/windows/Wide.h"

namespace tw::persist::calls {

namespace {

using platform::windows::Narrow;
using platform::windows::Widen;

HANDLE HandleOf(File file) {
  return reinterpret_cast<HANDLE>(file);
}

int LastError() {
  return platform::windows::ErrnoOf(::GetLastError());
}

int ErrorOf(bool ok) {
  return ok ? 0 : LastError();
}

constexpr DWORD kNotOurs = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;

}  // namespace

int RefusalToReplace(const std::string& target, Kept& kept) {
  const DWORD attributes = ::GetFileAttributesW(Widen(target).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const int error = LastError();
    return error == ENOENT ? 0 : error;
  }
  // A folder or a link of its name is not a player's file; one marked read-only stays as it is.
  if (attributes & kNotOurs) return EINVAL;
  if (attributes & FILE_ATTRIBUTE_READONLY) return EACCES;
  kept.exists = true;
  return 0;
}

int CreateAlone(const std::string& path, File& file) {
  const HANDLE handle = ::CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  file = reinterpret_cast<File>(handle);
  return ErrorOf(handle != INVALID_HANDLE_VALUE);
}

// Windows' permissions follow the folder's: the new file has them already.
int HandOn(File, const Kept&) {
  return 0;
}

int WriteAll(File file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!::WriteFile(HandleOf(file), bytes.data(), chunk, &written, nullptr)) return LastError();
    bytes.remove_prefix(written);
  }
  return 0;
}

int Flush(File file) {
  return ErrorOf(::FlushFileBuffers(HandleOf(file)));
}

int Close(File file) {
  return ErrorOf(::CloseHandle(HandleOf(file)));
}

int RenameOver(const std::string& from, const std::string& to) {
  // Another copy reading the file this moment keeps it from being replaced until it is done.
  return ErrorOf(platform::windows::RetryWhileBusy([&] {
    return ::MoveFileExW(Widen(from).c_str(), Widen(to).c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  }));
}

int TakeFreeName(const std::string& from, const std::string& to) {
  // Without MOVEFILE_REPLACE_EXISTING the name is taken only while it is free.
  return ErrorOf(::MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_WRITE_THROUGH));
}

void Remove(const std::string& path) {
  ::DeleteFileW(Widen(path).c_str());
}

void SyncFolder(const std::string&) {}

std::vector<std::string> RegularFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  const HANDLE search = ::FindFirstFileW((Widen(folder) + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & kNotOurs) == 0) names.push_back(Narrow(found.cFileName));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

std::optional<std::string> LinkTarget(const std::string& path) {
  const std::wstring wide = Widen(path);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    return std::nullopt;
  }
  // Opened through the link, the file tells its own path; a link to nothing is none.
  const HANDLE file =
      ::CreateFileW(wide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring final(MAX_PATH, L'\0');
  DWORD n = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
  if (n >= final.size()) {
    final.resize(n);
    n = ::GetFinalPathNameByHandleW(file, final.data(), static_cast<DWORD>(final.size()), 0);
  }
  ::CloseHandle(file);
  if (n == 0 || n >= final.size()) return std::nullopt;
  final.resize(n);
  // The name comes as \\?\C:\... (or \\?\UNC\server\...): the game's paths are the plain ones.
  if (final.starts_with(L"\\\\?\\UNC\\")) {
    final = L"\\\\" + final.substr(8);
  } else if (final.starts_with(L"\\\\?\\")) {
    final = final.substr(4);
  }
  // The file itself, not a link: the next look finds no link there.
  return Narrow(final);
}

int OpenLockFile(const std::string& path, File& file) {
  const HANDLE handle = ::CreateFileW(Widen(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  if (::GetFileType(handle) != FILE_TYPE_DISK) {
    ::CloseHandle(handle);
    return EINVAL;
  }
  file = reinterpret_cast<File>(handle);
  return 0;
}

int TryLock(File file) {
  OVERLAPPED whole{};
  if (::LockFileEx(HandleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &whole)) {
    return 0;
  }
  const DWORD error = ::GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) return EWOULDBLOCK;
  return platform::windows::ErrnoOf(error);
}

uint64_t ProcessNumber() {
  return ::GetCurrentProcessId();
}

}  // namespace tw::persist::calls
