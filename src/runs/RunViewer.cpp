// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/RunViewer.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "persist/TextFile.h"
#include "platform/files/Utf8Path.h"
#include "platform/text/Translate.h"
#include "runs/ReplayRun.h"

namespace tw::runs {

namespace {

constexpr const char* kCaption = N_("Enregistrement");
constexpr const char* kNoLongerMatches =
    N_("Cet enregistrement ne correspond plus à cette version du jeu");
constexpr int kFastest = 8;
// A paused run shows no frame: the loop waits this long a step rather than spin.
constexpr uint32_t kPausedWait = 15;

}  // namespace

// Shows one frame in `speed`, with the caption over it: the others are drawn but not waited
// for, so the run plays that many times faster.
class SpeedScreen final : public platform::Screen {
 public:
  SpeedScreen(platform::Screen& screen, platform::Fonts& fonts) : screen_(screen), fonts_(fonts) {}
  int speed = 1;
  ViewerCaption caption;
  bool keepOpen = false;

  bool Open() override { return screen_.Open(); }
  bool IsOpen() const override { return screen_.IsOpen(); }
  std::string OpenFailure() const override { return screen_.OpenFailure(); }
  void Present(const platform::Surface& frame, const platform::PaletteEntries& colors) override {
    if (++skipped_ < speed) return;
    skipped_ = 0;
    caption.speed = speed;
    screen_.Present(captioned_.Show(frame, colors, fonts_, caption), colors);
  }
  // The last frame again, with the caption as it is now (paused, say).
  void ShowAgain() {
    caption.speed = speed;
    if (captioned_.ShowAgain(fonts_, caption)) {
      screen_.Present(captioned_.Picture(), captioned_.Palette());
    }
  }
  void Repaint(const platform::PaletteEntries& colors) override { screen_.Repaint(colors); }
  void SetPointer(platform::Pointer pointer) override { screen_.SetPointer(pointer); }
  void MovePointer(int x, int y) override { screen_.MovePointer(x, y); }
  void ToggleFullscreen() override { screen_.ToggleFullscreen(); }
  void TakeFocus() override { screen_.TakeFocus(); }
  // The game's window stays open after a run watched inside it.
  void Close() override {
    if (!keepOpen) screen_.Close();
  }

 private:
  platform::Screen& screen_;
  platform::Fonts& fonts_;
  CaptionedFrame captioned_;
  int skipped_ = 0;
};

// What a run watched inside the game plays through: nothing is heard, so that the game's own
// sound goes on as it was, but the volumes set are kept and the device is the machine's, as
// the run's game may ask.
class Silence final : public platform::Audio {
 public:
  explicit Silence(const platform::Audio& machine) : machine_(machine) {}
  void Init(int, int) override {}
  platform::SoundHandle LoadSample(const std::string&) override { return 0; }
  platform::SoundHandle OpenStream(const std::string&) override { return 0; }
  void PlaySound(platform::SoundHandle) override {}
  void StopSound(int) override {}
  void StreamPlay(int, platform::SoundHandle) override {}
  void StreamStop(platform::SoundHandle) override {}
  void SetVolume(int channel, int volume) override { volumes_[channel] = volume; }
  void SetSFXMasterVolume(int volume) override { effects_ = volume; }
  int SFXMasterVolume() const override { return effects_; }
  int Volume(int channel) const override {
    const auto set = volumes_.find(channel);
    return set == volumes_.end() ? 255 : set->second;
  }
  bool DeviceOpen() const override { return machine_.DeviceOpen(); }
  void Shutdown() override {}

 private:
  const platform::Audio& machine_;
  std::map<int, int> volumes_;
  int effects_ = 255;
};

RunViewer::RunViewer(platform::Platform& device, platform::Fonts& fonts, std::string dataDir,
                     std::string path, std::string_view gameVersion, ViewerOptions options)
    : device_(device),
      fonts_(fonts),
      dataDir_(std::move(dataDir)),
      path_(std::move(path)),
      gameVersion_(gameVersion),
      options_(std::move(options)) {}

RunViewer::~RunViewer() {
  // The run's game ends before the screen and the sound it plays through.
  run_.reset();
}

bool RunViewer::Start() {
  read_ = ReadReplayFile(path_, gameVersion_);
  if (!read_.ok) {
    over_ = true;
    status_ = 1;
    if (options_.demo) return false;
    // In the game's own window, as a run opened from the desktop has no terminal to read.
    device_.screen.Open();
    device_.dialogs.MessageBox(_(kCaption), read_.error);
    return false;
  }
  screen_ = std::make_unique<SpeedScreen>(device_.screen, fonts_);
  screen_->caption.frames = read_.run.frames;
  screen_->caption.title = options_.title;
  screen_->caption.about = options_.about;
  screen_->keepOpen = options_.inGame;
  silence_ = std::make_unique<Silence>(device_.audio);
  shown_ = std::make_unique<platform::Platform>(
      platform::Platform{*screen_, options_.inGame ? *silence_ : device_.audio, device_.input,
                         device_.clock, device_.dialogs});
  run_ = std::make_unique<ReplayRun>(read_.run, *shown_, fonts_, dataDir_);
  if (!run_->Start()) {
    fail(run_->Problem());
    return false;
  }
  return true;
}

void RunViewer::fail(const std::string& problem) {
  over_ = true;
  status_ = 1;
  if (!options_.demo) {
    device_.dialogs.MessageBox(_(kCaption), persist::FillIn(_("%s : %s"), {path_, problem}));
  }
}

void RunViewer::key(int virtualKey) {
  switch (virtualKey) {
    case platform::vk::Escape:
      over_ = true;
      return;
    case platform::vk::Space:
      paused_ = !paused_;
      break;
    case platform::vk::Right:
      screen_->speed = std::min(screen_->speed * 2, kFastest);
      break;
    case platform::vk::Left:
      screen_->speed = std::max(screen_->speed / 2, 1);
      break;
    default:
      return;
  }
  // Paused, no frame comes to carry the change: the last one shows it.
  if (paused_) {
    screen_->caption.paused = true;
    screen_->ShowAgain();
  }
}

void RunViewer::PadPressed(platform::PadButton button) {
  if (over_) return;
  if (options_.demo) {
    over_ = true;
    return;
  }
  switch (button) {
    case platform::PadButton::East:
      key(platform::vk::Escape);
      break;
    case platform::PadButton::Start:
      key(platform::vk::Space);
      break;
    case platform::PadButton::DpRight:
      key(platform::vk::Right);
      break;
    case platform::PadButton::DpLeft:
      key(platform::vk::Left);
      break;
    default:
      break;
  }
}

void RunViewer::Step(const shell::Commands& step) {
  for (const shell::InputEvent& event : step.events) {
    if (over_) return;
    // The player has come back: nothing else is done with what ended the demo.
    if (options_.demo) {
      over_ = event.kind != shell::InputEvent::PointerMove;
    } else if (event.kind == shell::InputEvent::KeyPress) {
      key(event.key);
    }
  }
  if (step.frame && !over_) playFrame();
}

void RunViewer::playFrame() {
  auto& caption = screen_->caption;
  caption.paused = paused_;
  caption.frame = run_->Frame();
  caption.showKeys = !options_.demo && run_->Frame() < kKeysShownFrames;
  if (paused_) {
    device_.clock.Sleep(kPausedWait);
    return;
  }
  run_->SetSleepDivisor(static_cast<uint32_t>(screen_->speed));
  const auto status = run_->PlayFrame();
  if (status == ReplayRun::Status::Mismatch) return fail(_(kNoLongerMatches));
  if (status == ReplayRun::Status::Damaged) return fail(run_->Problem());
  if (status == ReplayRun::Status::Matched || run_->Shell().Ended()) over_ = true;
}

app::ViewState RunViewer::State() const {
  app::ViewState state{platform::Utf8Of(platform::PathOf(path_).filename())};
  if (!run_) return state;
  state.frame = run_->Frame();
  state.frames = read_.run.frames;
  state.speed = screen_->speed;
  state.paused = paused_;
  return state;
}

std::unique_ptr<app::SteppedView> WatchInGame(platform::Platform& device, platform::Fonts& fonts,
                                              const std::string& dataDir, const std::string& path,
                                              const std::string& about,
                                              std::string_view gameVersion) {
  auto viewer = std::make_unique<RunViewer>(
      device, fonts, dataDir, path, gameVersion,
      ViewerOptions{.demo = false, .inGame = true, .title = "", .about = about});
  if (!viewer->Start()) return nullptr;
  return viewer;
}

}  // namespace tw::runs
