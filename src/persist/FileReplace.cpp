// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/FileReplace.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "persist/ReplaceCalls.h"
#include "persist/TextFile.h"
#include "persist/TwinNames.h"
#include "platform/files/Utf8Path.h"
#include "platform/text/Translate.h"

namespace tw::persist {

namespace {

constexpr int kLinkHops = 40;  // as the system's own limit
constexpr auto kLockPatience = std::chrono::seconds(5);
constexpr auto kLockRetry = std::chrono::milliseconds(2);

std::string FolderOf(const std::string& path) {
  const std::string folder = platform::Utf8Of(platform::PathOf(path).parent_path());
  return folder.empty() ? "." : folder;
}

std::string TwinSuffix() {
  static thread_local std::mt19937_64 random{std::random_device{}() ^ calls::ProcessNumber()};
  std::string suffix(kTwinSuffix, 'a');
  for (char& c : suffix) c = kSuffixLetters[random() % kSuffixLetters.size()];
  return suffix;
}

// A twin that cannot exist before us: created exclusively, and never through a link.
int CreateTwin(const std::string& target, std::string& twin, calls::File& file) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    twin = target + std::string(kTwinMark) + "-" + TwinSuffix();
    const int error = calls::CreateAlone(twin, file);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// The twin of `target`, written whole and on the disk, closed; throws naming `target` when it
// cannot be, and leaves no twin then.
std::string WriteTwin(const std::string& target, std::string_view bytes, const calls::Kept& kept) {
  std::string twin;
  calls::File file = calls::kNoFile;
  if (const int error = CreateTwin(target, twin, file)) throw FileError(error, target);
  int error = kept.exists ? calls::HandOn(file, kept) : 0;
  if (error == 0) error = calls::WriteAll(file, bytes);
  if (error == 0) error = calls::Flush(file);
  const int closed = calls::Close(file);
  if (error == 0) error = closed;
  if (error != 0) {
    calls::Remove(twin);
    throw FileError(error, target);
  }
  return twin;
}

// Removes the twins of `target` when `remove`, else only looks; whether there were any.
bool StaleTwins(const std::string& target, bool remove) {
  const std::string folder = FolderOf(target);
  const std::string fileName = platform::Utf8Of(platform::PathOf(target).filename());
  bool seen = false;
  // Only files: a folder or a link of that name is not one of ours.
  for (const std::string& name : calls::RegularFilesIn(folder)) {
    if (!IsTwinName(name, fileName)) continue;
    seen = true;
    if (remove) calls::Remove(platform::Utf8Of(platform::PathOf(folder) / platform::PathOf(name)));
  }
  return seen;
}

// Another copy of the game keeps the file's lock: the player can close it, or wait.
EInOutError LockedByAnotherCopy(const std::string& target) {
  return EInOutError(
      FillIn(_("Une autre copie du jeu utilise le fichier %s : fermez-la, puis réessayez."),
             {ShownInBox(target)}),
      EWOULDBLOCK);
}

}  // namespace

std::string WriteTarget(const std::string& path) {
  std::string target = path;
  for (int hop = 0; hop < kLinkHops; ++hop) {
    const std::optional<std::string> link = calls::LinkTarget(target);
    if (!link) return target;
    const auto linked = platform::PathOf(*link);
    target = linked.is_absolute() ? *link
                                  : platform::Utf8Of(platform::PathOf(FolderOf(target)) / linked);
  }
  throw FileError(ELOOP, path);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string target = WriteTarget(path);
  calls::Kept kept;
  if (const int refusal = calls::RefusalToReplace(target, kept)) throw FileError(refusal, target);
  const std::string twin = WriteTwin(target, bytes, kept);
  if (const int error = calls::RenameOver(twin, target)) {
    calls::Remove(twin);
    throw FileError(error, target);
  }
  // The new name is on disk only once its folder is: after a power cut the file is the new
  // one, not the old one brought back. A folder that cannot be synced loses nothing else.
  calls::SyncFolder(FolderOf(target));
}

bool CreateFileOnce(const std::string& path, std::string_view bytes) {
  const std::string twin = WriteTwin(path, bytes, {});
  // The whole twin takes the name only while it is free, atomically.
  const int error = calls::TakeFreeName(twin, path);
  calls::Remove(twin);
  if (error == EEXIST) return false;
  if (error != 0) throw FileError(error, path);
  calls::SyncFolder(FolderOf(path));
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
  if (const int error = calls::OpenLockFile(lockPath, file_)) throw FileError(error, lockPath);
  // Another copy holds the lock only for the time of one write; one that keeps it longer is
  // stuck, and the save fails rather than the game hanging behind it. A constructor that
  // throws runs no destructor: the lock file is closed on the way out.
  const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
  for (int error; (error = calls::TryLock(file_)) != 0;) {
    if (error != EWOULDBLOCK || std::chrono::steady_clock::now() > giveUp) {
      calls::Close(file_);
      if (error == EWOULDBLOCK) throw LockedByAnotherCopy(target);
      throw FileError(error, lockPath);
    }
    std::this_thread::sleep_for(kLockRetry);
  }
  StaleTwins(target, true);
}

FileLock::~FileLock() {
  calls::Close(file_);
}

}  // namespace tw::persist
