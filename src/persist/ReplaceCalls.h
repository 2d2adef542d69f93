// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's calls that FileReplace.cpp replaces and locks the player's files with, one form
// for each system (persist/ReplaceCalls.cpp for POSIX, persist/windows/ReplaceCalls.cpp).
// Every call answers 0 or an errno value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::persist::calls {

// An open file: a descriptor on POSIX, a handle on Windows; kNoFile for none.
using File = intptr_t;
constexpr File kNoFile = -1;

// What a replaced file hands on to the new one: on POSIX its owner and permission bits.
struct Kept {
  bool exists = false;
  uint32_t mode = 0, owner = 0, group = 0;
};

// Why `target` may not be replaced (EINVAL for anything but a regular file, EACCES for a file
// nobody may write); 0, with what it hands on, when it may.
int RefusalToReplace(const std::string& target, Kept& kept);
// Creates `path` for writing, only when no file or link of that name exists (else EEXIST).
int CreateAlone(const std::string& path, File& file);
int HandOn(File twin, const Kept& kept);
int WriteAll(File file, std::string_view bytes);
// The file's content on the disk.
int Flush(File file);
int Close(File file);
// Renames `from` over `to` at once, on the disk when it returns where the system allows.
int RenameOver(const std::string& from, const std::string& to);
// Gives `from` the name `to` only while no file has it (else EEXIST); `from` may stay.
int TakeFreeName(const std::string& from, const std::string& to);
void Remove(const std::string& path);
// The folder's names on the disk, where the system asks for it apart from its files'.
void SyncFolder(const std::string& folder);
// The regular files of `folder` (no links, no folders), by name.
std::vector<std::string> RegularFilesIn(const std::string& folder);
// Where the link `path` points, when it is one.
std::optional<std::string> LinkTarget(const std::string& path);

// Opens (creating it when needed) the lock file at `path`: only a regular file.
int OpenLockFile(const std::string& path, File& file);
// Takes the file's lock without waiting: EWOULDBLOCK while another copy holds it.
int TryLock(File file);

// Tells this process's twins from another's.
uint64_t ProcessNumber();

}  // namespace tw::persist::calls
