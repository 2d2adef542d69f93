// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a player's file safely, with other copies of the game saving in the same folder:
// the new content goes to a twin of unique name created beside the file's target, and is
// renamed over it. A read-modify-write holds the file's lock (flock on FILE.lock beside it)
// from the read to the rename, so two copies never lose each other's saves.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Errors.h"

namespace tw::persist {

// The run time's code of "Fichier introuvable", carried by EInOutError.
constexpr int kFileNotFound = 2;

// The run time's error for an errno value: "Fichier introuvable", "Accès au fichier refusé"
// (also for anything that is not a regular file), "Disque plein", "Erreur E/S %d".
EInOutError FileError(int error);

// Why a file could not be used, in the player's words, for an errno value; empty where the run
// time's message already says it ("Fichier introuvable", "Disque plein").
std::string FileReason(int error);

// The run time's error naming the file and why: "Accès au fichier refusé : PATH (permission
// refusée)". Every error about a player's file says which file it was.
EInOutError FileError(int error, std::string_view path);

// Where a write of `path` lands: a symbolic link is followed to its target, so the link stays.
std::string WriteTarget(const std::string& path);

// True for the names our twins of `fileName` take (and the fixed name older builds used).
bool IsTwinName(std::string_view name, std::string_view fileName);

// Writes `bytes` as the whole new content of `path`'s target, at once: the old content stays
// whole when anything fails. A file without any write permission is never replaced ("Accès au
// fichier refusé", for root too); a replaced file keeps its permission bits.
void ReplaceFile(const std::string& path, std::string_view bytes);

// Writes `bytes` as a new file at `path`, whole or not at all, and never over another file:
// false when `path` exists already (another copy may have written it this moment); throws
// EInOutError naming the file otherwise.
bool CreateFileOnce(const std::string& path, std::string_view bytes);

// Removes the twins of ours that a killed game left beside `path`'s target, under the file's
// lock; touches nothing, not even the lock file, while there are none. False when some are left
// (the lock could not be had).
bool RemoveLeftoverTwins(const std::string& path);

// Holds the lock of `path` (its target's) while it lives; throws EInOutError when the lock
// file cannot be opened, or another copy keeps the lock for seconds (then the message says
// that another copy of the game is using the file). Twins of ours left by a
// crash are removed once the lock is held: no other copy can be writing one then.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  intptr_t file_ = -1;  // the lock file, open: a descriptor or a Windows handle
};

}  // namespace tw::persist
