// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/WatchReplay.h"

#include <algorithm>
#include <map>

#include "platform/text/Translate.h"
#include "runs/ReplayRun.h"
#include "runs/ViewerCaption.h"

namespace tw::runs {

namespace {

constexpr const char* kCaption = N_("Enregistrement");
constexpr const char* kNoLongerMatches =
    N_("Cet enregistrement ne correspond plus à cette version du jeu");
constexpr int kFastest = 8;
constexpr uint32_t kPausedWait = 15;

// Shows one frame in `speed`, with the caption over it: the others are drawn but not waited
// for, so the run plays that many times faster.
class SpeedScreen final : public platform::Screen {
 public:
  SpeedScreen(platform::Screen& screen, platform::Fonts& fonts) : screen_(screen), fonts_(fonts) {}
  int speed = 1;
  ViewerCaption caption;

  bool Open() override { return screen_.Open(); }
  bool IsOpen() const override { return screen_.IsOpen(); }
  std::string OpenFailure() const override { return screen_.OpenFailure(); }
  void Present(const platform::Surface& frame, const platform::PaletteEntries& colors) override {
    if (++skipped_ < speed) return;
    skipped_ = 0;
    shown_ = frame;
    colors_ = colors;
    ShowAgain();
  }
  // The last frame again, with the caption as it is now (paused, say).
  void ShowAgain() {
    if (shown_.pixels.empty()) return;
    platform::Surface withCaption = shown_;
    caption.speed = speed;
    DrawViewerCaption(withCaption, colors_, fonts_, caption);
    screen_.Present(withCaption, colors_);
  }
  void Repaint(const platform::PaletteEntries& colors) override { screen_.Repaint(colors); }
  void SetPointer(platform::Pointer pointer) override { screen_.SetPointer(pointer); }
  void MovePointer(int x, int y) override { screen_.MovePointer(x, y); }
  void ToggleFullscreen() override { screen_.ToggleFullscreen(); }
  void TakeFocus() override { screen_.TakeFocus(); }
  // A demo's window is the game's, which stays open after it.
  void Close() override {
    if (!keepOpen) screen_.Close();
  }
  bool keepOpen = false;

 private:
  platform::Screen& screen_;
  platform::Fonts& fonts_;
  platform::Surface shown_;
  platform::PaletteEntries colors_{};
  int skipped_ = 0;
};

// What a demo plays through: nothing is heard, so that the game's own sound goes on as it was,
// but the volumes set are kept and the device is the machine's, as the run's game may ask.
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

// Whether an event ends a demo: the player has come back.
bool endsDemo(const platform::Event& event) {
  return event.kind == platform::Event::KeyPress || event.kind == platform::Event::Click ||
         event.kind == platform::Event::PadDown;
}

}  // namespace

int WatchReplay(platform::Platform& device, platform::Fonts& fonts, const std::string& dataDir,
                const std::string& path, std::string_view gameVersion,
                const WatchOptions& options) {
  const auto read = ReadReplayFile(path, gameVersion);
  if (!read.ok && options.demo) return 1;
  if (!read.ok) {
    // In the game's own window, as a run opened from the desktop has no terminal to read.
    device.screen.Open();
    device.dialogs.MessageBox(_(kCaption), read.error);
    return 1;
  }
  SpeedScreen screen(device.screen, fonts);
  screen.caption.frames = read.run.frames;
  screen.keepOpen = options.demo;
  if (options.demo) screen.caption.title = _("Démonstration");
  Silence silence(device.audio);
  platform::Platform shown{screen, options.demo ? silence : device.audio, device.input,
                           device.clock, device.dialogs};
  ReplayRun run(read.run, shown, fonts, dataDir);
  if (!run.Start()) {
    if (options.demo) return 1;
    device.dialogs.MessageBox(_(kCaption), _("Cet enregistrement est endommagé"));
    return 1;
  }
  bool paused = false;
  while (true) {
    platform::Event event;
    while (device.input.PollEvent(event)) {
      if (event.kind == platform::Event::Quit) return options.demo ? kWatchClosed : 0;
      if (options.demo && endsDemo(event)) return 0;
      if (event.kind != platform::Event::KeyPress) continue;
      switch (event.key) {
        case platform::vk::Escape:
          return 0;
        case platform::vk::Space:
          paused = !paused;
          break;
        case platform::vk::Right:
          screen.speed = std::min(screen.speed * 2, kFastest);
          break;
        case platform::vk::Left:
          screen.speed = std::max(screen.speed / 2, 1);
          break;
        default:
          continue;
      }
      // Paused, no frame comes to carry the change: the last one shows it.
      if (paused) {
        screen.caption.paused = true;
        screen.ShowAgain();
      }
    }
    screen.caption.paused = paused;
    screen.caption.frame = run.Frame();
    screen.caption.showKeys = !options.demo && run.Frame() < kKeysShownFrames;
    if (paused) {
      device.clock.Sleep(kPausedWait);
      continue;
    }
    run.Answers().SetSleepDivisor(static_cast<uint32_t>(screen.speed));
    const auto status = run.PlayFrame();
    if (status == ReplayRun::Status::Mismatch) {
      if (options.demo) return 1;
      device.dialogs.MessageBox(_(kCaption), _(kNoLongerMatches));
      return 1;
    }
    if (status == ReplayRun::Status::Matched || run.Shell().Ended()) return 0;
  }
}

}  // namespace tw::runs
