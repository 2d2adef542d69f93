// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Folders.h"

#include <cerrno>
#include <filesystem>

#include "persist/FileReplace.h"
#include "persist/TextFile.h"
#include "platform/files/FolderAccess.h"
#include "platform/files/RegularFile.h"
#include "platform/files/Utf8Path.h"
#include "platform/text/Translate.h"
#include "shell/BaseFolders.h"

namespace tw::shell {

namespace fs = std::filesystem;
using platform::PathOf;
using platform::Utf8Of;

namespace {

std::string WithSlash(const fs::path& path) {
  std::string text = Utf8Of(path);
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

constexpr const char* kPlayerFiles[] = {"MeilleurScore.txt", "Partie.txt"};
// The delivered files are about 2 KB.
constexpr size_t kLargestDeliveredFile = 4 * platform::kMiB;

std::string Problem(const std::string& folder, const std::string& reason) {
  std::string message = _("Le dossier des parties %s ne peut être préparé : %s");
  // The search resumes after the inserted part, so a "%s" within the folder's name is not taken
  // for the reason's place.
  size_t from = 0;
  for (const std::string& part : {persist::ShownInBox(folder), reason}) {
    const size_t at = message.find("%s", from);
    if (at == std::string::npos) break;
    message.replace(at, 2, part);
    from = at + part.size();
  }
  return message;
}

std::string FolderReason(int error) {
  switch (error) {
    case ENOTDIR:
    case EEXIST:
      return _("un élément du chemin n'est pas un dossier");
    case EROFS:
      return _("disque en lecture seule");
    default:
      return persist::FileError(error).what();
  }
}

bool Exists(const fs::path& path) {
  std::error_code error;
  // The link itself is looked at, not its target: a dangling link counts as the player's file and
  // is left alone.
  return fs::exists(fs::symlink_status(path, error));
}

// The delivered file, copied whole under the file's lock unless the player already has one. A
// player's file is never taken away, so one seen needs no lock: a copy of the game stopped
// while it holds a lock keeps no other from starting.
void GiveDeliveredFile(const fs::path& delivered, const fs::path& target) {
  if (Exists(target)) return;
  const persist::FileLock lock(Utf8Of(target));
  if (Exists(target)) return;
  const platform::FileRead file =
      platform::ReadRegularFile(Utf8Of(delivered), kLargestDeliveredFile);
  if (file.error != 0) {
    throw persist::FileError(file.error, Utf8Of(delivered));
  }
  persist::ReplaceFile(Utf8Of(target), file.bytes);
}

}  // namespace

Folders ResolveFolders(const std::string& executableFolder, const char* xdgDataHome,
                       const char* home) {
  const fs::path exe = PathOf(executableFolder);
  std::error_code error;
  if (fs::is_directory(exe / "data", error)) {
    const std::string beside = WithSlash(exe / "data");
    return {beside, beside};
  }
  const std::string shared = WithSlash(exe.parent_path() / "share/games/tidewolf/data");
  const std::string dataHome = BaseFolder(xdgDataHome, home, ".local/share");
  return {shared, dataHome.empty() ? "" : WithSlash(PathOf(dataHome) / "tidewolf")};
}

std::string PrepareUserFolder(const Folders& folders) {
  if (folders.user == folders.data) return "";
  if (folders.user.empty()) {
    return _(
        "Le dossier des parties ne peut être trouvé : ni XDG_DATA_HOME ni HOME ne donne de chemin "
        "absolu");
  }
  std::error_code error;
  fs::create_directories(PathOf(folders.user), error);
  if (error) return Problem(folders.user, FolderReason(error.value()));
  if (!fs::is_directory(PathOf(folders.user), error))
    return Problem(folders.user, FolderReason(ENOTDIR));
  if (const int refusal = platform::FolderWriteRefusal(folders.user)) {
    return Problem(folders.user, FolderReason(refusal));
  }
  for (const char* name : kPlayerFiles) {
    try {
      GiveDeliveredFile(PathOf(folders.data) / name, PathOf(folders.user) / name);
    } catch (const EInOutError& fault) {
      return Problem(folders.user, fault.what());
    }
  }
  return "";
}

}  // namespace tw::shell
