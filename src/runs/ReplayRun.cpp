// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/ReplayRun.h"

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "runs/StateSnapshot.h"
#include "shell/Bindings.h"

namespace tw::runs {

namespace {

// A fresh private folder under the system's temporary one; empty when none can be made.
std::string MakeFolder() {
  std::error_code error;
  const auto temporary = std::filesystem::temp_directory_path(error);
  if (error) return "";
#ifdef _WIN32
  // The user's own temporary folder is private already: a name nobody has taken.
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto folder = temporary / ("tidewolf-replay-" + std::to_string(random()));
    if (std::filesystem::create_directory(folder, error)) return folder.string() + "/";
    if (error) return "";
  }
  return "";
#else
  std::string pattern = (temporary / "tidewolf-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return "";
  return pattern + "/";
#endif
}

bool WriteFile(const std::string& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

ReplayRun::ReplayRun(const ReplayFile& run, platform::Platform& device, platform::Fonts& fonts,
                     const std::string& dataDir)
    : run_(run),
      folder_(MakeFolder()),
      answers_(run.answers, device.clock, &device.input),
      platform_{device.screen, device.audio, answers_, answers_, device.dialogs},
      shell_(std::make_unique<app::AppShell>(platform_, fonts, dataDir, 1, folder_)) {}

ReplayRun::~ReplayRun() {
  shell_.reset();
  std::error_code error;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
}

bool ReplayRun::Start() {
  // The key bindings sit above the platform, so a run carries the ones it was played with and
  // plays with them, whatever the keys of this machine's player.
  const std::optional<shell::Bindings> bindings = shell::BindingsFromText(run_.bindings);
  if (!bindings) {
    problem_ = "the run's key bindings are damaged";
    return false;
  }
  if (folder_.empty() || !WriteFile(folder_ + "Partie.txt", run_.slotsFile) ||
      !WriteFile(folder_ + "MeilleurScore.txt", {})) {
    problem_ = "no temporary folder to play the run in";
    gameFailed_ = true;
    return false;
  }
  bool reached = false, restored = false;
  shell_->StartReplay([&](app::TMainForm& f) {
    reached = true;
    // The state must come back exactly as it was saved, or the run cannot play the same.
    restored = LoadState(f, run_.state) && SaveState(f) == run_.state;
    f.Cx.bindings = *bindings;
    if (restored) {
      partNames_ = StatePartNames(f);
      expected_ = HashState(f).parts;
    }
    return restored;
  });
  if (!reached) {
    problem_ = "the game could not start";
    gameFailed_ = true;
  } else if (!restored) {
    problem_ = "the state the run starts from is damaged";
  }
  return restored && !shell_->Ended();
}

ReplayRun::Status ReplayRun::mismatch(const std::string& what) {
  problem_ = "frame " + std::to_string(frame_) + ": " + what;
  return status_ = Status::Mismatch;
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
  if (r.failed || !r.AtEnd()) return mismatch("the state checks are of another list of variables");
  const auto now = HashState(shell_->Form());
  if (now.whole == whole) return status_;
  for (size_t k = 0; k < expected_.size(); ++k) {
    if (now.parts[k] != expected_[k]) return mismatch(partNames_[k] + " differs");
  }
  return mismatch("the state differs");
}

ReplayRun::Status ReplayRun::PlayFrame() {
  while (status_ == Status::Playing) {
    const auto record = answers_.Next();
    if (!answers_.Desync().empty()) return mismatch(answers_.Desync());
    switch (record.kind) {
      case AnswerReplayer::Record::Events:
        shell_->PumpEvents();
        break;
      case AnswerReplayer::Record::Frame:
        shell_->Step();
        ++frame_;
        if (!answers_.Desync().empty()) return mismatch(answers_.Desync());
        return status_;
      case AnswerReplayer::Record::Check:
        check(record.data, false);
        break;
      case AnswerReplayer::Record::End:
        if (check(record.data, true) == Status::Playing) status_ = Status::Matched;
        break;
      case AnswerReplayer::Record::Broken:
        return mismatch("the run's log is damaged");
    }
  }
  return status_;
}

}  // namespace tw::runs
