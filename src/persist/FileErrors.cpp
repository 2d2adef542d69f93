// SPDX-License-Identifier: GPL-3.0-or-later
// What the player reads about a file that failed, and the twins' names: the same on every
// system, whose own calls are in FileReplace.cpp (POSIX) and persist/windows.
#include <cerrno>
#include <cstring>

#include "persist/FileReplace.h"
#include "persist/TextFile.h"
#include "persist/TwinNames.h"
#include "platform/text/Translate.h"

namespace tw::persist {

EInOutError FileError(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return EInOutError(_("Fichier introuvable"), kFileNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EINVAL:
    case ELOOP:
      return EInOutError(_("Accès au fichier refusé"), 5);
    case ENOSPC:
#ifdef EDQUOT  // no quotas on Windows
    case EDQUOT:
#endif
    case EFBIG:
      return EInOutError(_("Disque plein"), 101);
    default: {
      const int code = error == 0 ? 100 : error;
      return EInOutError(_("Erreur E/S ") + std::to_string(code), code);
    }
  }
}

std::string FileReason(int error) {
  switch (error) {
    case ENOENT:
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
    case 0:
      return "";  // the run time's words say it all
    case ENOTDIR:
      return _("un élément du chemin n'est pas un dossier");
    case EACCES:
    case EPERM:
      return _("permission refusée");
    case EROFS:
      return _("disque en lecture seule");
    case EISDIR:
      return _("c'est un dossier");
    case EINVAL:
      return _("ce n'est pas un fichier ordinaire");
    case ELOOP:
      return _("trop de liens symboliques");
    case EIO:
      return _("le disque n'a pu être lu ou écrit");
    case EMFILE:
    case ENFILE:
      return _("trop de fichiers ouverts");
    case ENOMEM:
      return _("la mémoire est épuisée");
    default:
      return std::strerror(error);
  }
}

EInOutError FileError(int error, std::string_view path) {
  const EInOutError plain = FileError(error);
  const std::string reason = FileReason(error);
  return EInOutError(reason.empty()
                         ? FillIn(_("%s : %s"), {plain.what(), ShownInBox(path)})
                         : FillIn(_("%s : %s (%s)"), {plain.what(), ShownInBox(path), reason}),
                     plain.code);
}

bool IsTwinName(std::string_view name, std::string_view fileName) {
  if (name.substr(0, fileName.size()) != fileName) return false;
  name.remove_prefix(fileName.size());
  if (name.substr(0, kTwinMark.size()) != kTwinMark) return false;
  name.remove_prefix(kTwinMark.size());
  if (name.empty()) return true;
  if (name.size() != kTwinSuffix + 1 || name[0] != '-') return false;
  return name.substr(1).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

}  // namespace tw::persist
