// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/ReplayRun.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "persist/FileReplace.h"
#include "persist/TextFile.h"
#include "platform/files/Utf8Path.h"
#include "platform/text/Translate.h"
#include "runs/StateSnapshot.h"
#include "shell/Bindings.h"

namespace tw::runs {

namespace {

constexpr const char* kScratchPattern = "tidewolf-replay-";
constexpr const char* kScratchLock = ".lock";

bool WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream out(platform::PathOf(path), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error) {
    problem_ =
        _("Aucun dossier temporaire où rejouer l'enregistrement (TMPDIR n'en nomme pas "
          "un qui existe)");
    return;
  }
  RemoveLeftoverScratchFolders(platform::Utf8Of(temporary));
#ifdef _WIN32
  // The user's own temporary folder is private already: a name nobody has taken. Without
  // flock, a folder a killed watcher left stays there.
  std::random_device random;
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    const auto folder = temporary / (std::string(kScratchPattern) + std::to_string(random()));
    if (std::filesystem::create_directory(folder, error)) path_ = platform::Utf8Of(folder) + "/";
    if (error) break;
  }
  if (path_.empty()) {
    problem_ = persist::FillIn(_("Aucun dossier temporaire où rejouer l'enregistrement : %s"),
                               {persist::FileError(EACCES, platform::Utf8Of(temporary)).what()});
  }
#else
  std::string pattern = (temporary / (std::string(kScratchPattern) + "XXXXXX")).string();
  if (!mkdtemp(pattern.data())) {
    problem_ = persist::FillIn(_("Aucun dossier temporaire où rejouer l'enregistrement : %s"),
                               {persist::FileError(errno, temporary.string()).what()});
    return;
  }
  const std::string lockPath = pattern + "/" + kScratchLock;
  lock_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    problem_ = persist::FillIn(_("Aucun dossier temporaire où rejouer l'enregistrement : %s"),
                               {persist::FileError(errno, lockPath).what()});
    std::filesystem::remove_all(pattern, error);
    return;
  }
  path_ = pattern + "/";
#endif
}

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  if (!path_.empty()) std::filesystem::remove_all(platform::PathOf(path_), error);
#ifndef _WIN32
  if (lock_ >= 0) ::close(lock_);
#endif
}

void RemoveLeftoverScratchFolders([[maybe_unused]] const std::string& temporary) {
#ifndef _WIN32
  DIR* dir = ::opendir(temporary.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.rfind(kScratchPattern, 0) != 0) continue;
    struct stat info {};
    // Only real folders of ours: a link or another user's folder of that name is left alone.
    if (::fstatat(::dirfd(dir), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
      continue;
    }
    const std::string folder = temporary + "/" + name;
    const int lock = ::open((folder + "/" + kScratchLock).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    // A folder without its lock file is one being made this moment, or not ours.
    if (lock < 0) continue;
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) {
      std::error_code error;
      std::filesystem::remove_all(folder, error);
    }
    ::close(lock);
  }
  ::closedir(dir);
#endif
}

ReplayRun::ReplayRun(const ReplayFile& run, platform::Platform& device, platform::Fonts& fonts,
                     const std::string& dataDir)
    : run_(run),
      folder_(),
      log_(run.answers),
      machine_(device.input, device.clock),
      platform_{device.screen, device.audio, machine_, machine_, device.dialogs},
      shell_(std::make_unique<app::AppShell>(platform_, fonts, dataDir, 1, folder_.Path())) {}

ReplayRun::~ReplayRun() {
  shell_.reset();
}

bool ReplayRun::Start() {
  // The key bindings sit above the platform, so a run carries the ones it was played with and
  // plays with them, whatever the keys of this machine's player.
  const std::optional<shell::Bindings> bindings = shell::BindingsFromText(run_.bindings);
  if (!bindings) {
    problem_ = _("Les touches que nomme l'enregistrement sont endommagées");
    return false;
  }
  const std::string& folder = folder_.Path();
  if (folder.empty()) {
    problem_ = folder_.Problem();
    gameFailed_ = true;
    return false;
  }
  if (!WriteFile(folder + "Partie.txt", run_.slotsFile) ||
      !WriteFile(folder + "MeilleurScore.txt", {})) {
    problem_ = persist::FillIn(_("Aucun dossier temporaire où rejouer l'enregistrement : %s"),
                               {persist::FileError(errno, folder).what()});
    gameFailed_ = true;
    return false;
  }
  bool reached = false, restored = false, bound = false;
  shell_->StartReplay([&](app::TMainForm& f) {
    reached = true;
    // The state must come back exactly as it was saved, or the run cannot play the same.
    restored = LoadState(f, run_.state) && SaveState(f) == run_.state;
    // The header names the keys the run was played with: those of its start.
    bound = f.Cx.bindings == *bindings;
    if (restored && bound) {
      partNames_ = StatePartNames(f);
      expected_ = HashState(f).parts;
    }
    return restored && bound;
  });
  if (!reached) {
    problem_ = _("Le jeu n'a pas pu démarrer");
    gameFailed_ = true;
  } else if (!restored) {
    problem_ = _("L'état d'où part l'enregistrement est endommagé");
  } else if (!bound) {
    problem_ =
        _("Les touches que nomme l'en-tête de l'enregistrement ne sont pas celles de son "
          "départ");
  }
  return restored && bound && !shell_->Ended();
}

ReplayRun::Status ReplayRun::mismatch(const std::string& what) {
  problem_ = "frame " + std::to_string(frame_) + ": " + what;
  return status_ = Status::Mismatch;
}

ReplayRun::Status ReplayRun::damaged(const std::string& what) {
  problem_ = what;
  return status_ = Status::Damaged;
}

ReplayRun::Status ReplayRun::endAsClaimed() {
  const auto& g = shell_->Form().G;
  auto claim = [&](const char* french, const std::string& said, const std::string& played) {
    return damaged(persist::FillIn(_(french), {said, played}));
  };
  if (g.Level != run_.endLevel) {
    return claim(N_("L'en-tête de l'enregistrement dit qu'il finit au niveau %s, la partie finit "
                    "au niveau %s"),
                 std::to_string(run_.endLevel), std::to_string(g.Level));
  }
  if (g.Score != run_.endScore) {
    return claim(N_("L'en-tête de l'enregistrement dit qu'il finit avec %s points, la partie "
                    "finit avec %s"),
                 std::to_string(run_.endScore), std::to_string(g.Score));
  }
  if (g.DifficultyName != run_.difficulty) {
    return claim(N_("L'en-tête de l'enregistrement dit la difficulté « %s », la partie est en "
                    "« %s »"),
                 run_.difficulty, g.DifficultyName);
  }
  return status_ = Status::Matched;
}

ReplayRun::Status ReplayRun::check(std::span<const uint8_t> record, bool end) {
  ByteReader r(record);
  const uint32_t whole = r.Fixed32();
  if (end) {
    const auto parts = r.Raw(expected_.size());
    expected_.assign(parts.begin(), parts.end());
  } else {
    const auto changed = r.Raw((expected_.size() + 7) / 8);
    for (size_t k = 0; k < expected_.size() && !r.failed; ++k) {
      if (changed[k / 8] >> (k % 8) & 1) expected_[k] = r.Byte();
    }
  }
  if (r.failed || !r.AtEnd()) {
    return damaged(
        _("Les contrôles de l'enregistrement ne portent pas sur les variables de cette "
          "version du jeu"));
  }
  const auto now = HashState(shell_->Form());
  if (now.whole == whole) return status_;
  for (size_t k = 0; k < expected_.size(); ++k) {
    if (now.parts[k] != expected_[k]) return mismatch(partNames_[k] + " differs");
  }
  return mismatch("the state differs");
}

void ReplayRun::step(const shell::Commands& commands) {
  auto& f = shell_->Form();
  try {
    f.Step(commands);
    if (commands.frame && !f.Closed()) f.FlipFrame();
  } catch (const std::exception& error) {
    // The game showed the same box when it played this step.
    platform_.dialogs.MessageBox(_("Erreur"), error.what());
  }
}

ReplayRun::Status ReplayRun::PlayFrame() {
  while (status_ == Status::Playing) {
    const auto record = log_.Next();
    switch (record.kind) {
      case CommandReader::Record::Step:
        step(log_.Step());
        if (!log_.Step().frame) break;
        ++frame_;
        return status_;
      case CommandReader::Record::Check:
        check(record.data, false);
        break;
      case CommandReader::Record::End:
        if (check(record.data, true) == Status::Playing) endAsClaimed();
        break;
      case CommandReader::Record::Broken:
        return damaged(_("Le journal de l'enregistrement est endommagé"));
    }
  }
  return status_;
}

}  // namespace tw::runs
