// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL back end without a screen or a sound card: the key and joystick translations as
// pure functions, and the window and mixer life cycles on SDL's dummy drivers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/SdlSounds.h"
#include "shell/Audio.h"

namespace tw::platform {
namespace {

// SDL's key values are part of its stable interface; the tests spell them out because only
// the platform layer may include SDL.
constexpr int32_t kKeyMask = 1 << 30;  // SDLK_SCANCODE_MASK
constexpr int32_t keyOfScancode(int32_t scancode) {
  return scancode | kKeyMask;
}
constexpr int32_t kScanA = 4, kScanM = 16, kScanQ = 20, kScanW = 26, kScanZ = 29;
constexpr int32_t kScanReturn = 40, kScanEscape = 41, kScanBackspace = 42, kScanSpace = 44;
constexpr int32_t kScanSemicolon = 51, kScanF1 = 58, kScanHome = 74;
constexpr int32_t kScanRight = 79, kScanLeft = 80, kScanDown = 81, kScanUp = 82;
constexpr int32_t kScanKpEnter = 88, kScanKp1 = 89, kScanKp0 = 98;
constexpr int32_t kScanLeftCtrl = 224, kScanLeftAlt = 226, kScanRightCtrl = 228;

struct KeyCase {
  const char* what;
  int32_t keycode, scancode;
  int virtualKey;
};

TEST(SdlKeys, MapsKeysToWindowsVirtualKeys) {
  const KeyCase cases[] = {
      {"US a", 'a', kScanA, 'A'},
      {"US w", 'w', kScanW, 'W'},
      {"AZERTY a sits where US has q", 'a', kScanQ, 'A'},
      {"AZERTY z sits where US has w", 'z', kScanW, 'Z'},
      {"AZERTY w sits where US has z", 'w', kScanZ, 'W'},
      {"AZERTY m sits where US has ;", 'm', kScanSemicolon, 'M'},
      {"AZERTY comma where US has m is no letter", ',', kScanM, 0},
      {"Cyrillic tse on the W key", 0x446, kScanW, 'W'},
      {"German o-umlaut off the letter keys", 0xF6, kScanSemicolon, 0},
      {"Return", '\r', kScanReturn, vk::Return},
      {"keypad Enter", keyOfScancode(kScanKpEnter), kScanKpEnter, vk::Return},
      {"Escape", 27, kScanEscape, vk::Escape},
      {"Backspace", '\b', kScanBackspace, vk::Back},
      {"Space", ' ', kScanSpace, vk::Space},
      {"left Ctrl", keyOfScancode(kScanLeftCtrl), kScanLeftCtrl, vk::Control},
      {"right Ctrl", keyOfScancode(kScanRightCtrl), kScanRightCtrl, vk::Control},
      {"Left", keyOfScancode(kScanLeft), kScanLeft, vk::Left},
      {"Up", keyOfScancode(kScanUp), kScanUp, vk::Up},
      {"Right", keyOfScancode(kScanRight), kScanRight, vk::Right},
      {"Down", keyOfScancode(kScanDown), kScanDown, vk::Down},
      {"F2", keyOfScancode(kScanF1 + 1), kScanF1 + 1, vk::F2},
      {"F3", keyOfScancode(kScanF1 + 2), kScanF1 + 2, vk::F3},
      {"keypad 0", keyOfScancode(kScanKp0), kScanKp0, vk::Numpad0},
      {"keypad 1", keyOfScancode(kScanKp1), kScanKp1, vk::Numpad0 + 1},
      {"keypad 9", keyOfScancode(kScanKp1 + 8), kScanKp1 + 8, vk::Numpad0 + 9},
      {"keypad 7 read as Home with Num Lock off", keyOfScancode(kScanHome), kScanKp1 + 6,
       vk::Numpad0 + 7},
      {"Alt has no use in the game", keyOfScancode(kScanLeftAlt), kScanLeftAlt, 0},
  };
  for (const KeyCase& key : cases) {
    EXPECT_EQ(sdl::VirtualKeyOf(key.keycode, key.scancode), key.virtualKey) << key.what;
  }
}

struct AxisCase {
  int16_t axis;
  bool padLow, padHigh;
  uint16_t position;
};

TEST(SdlJoystick, AxisReadsLikeJoyGetPos) {
  const AxisCase cases[] = {
      {-32768, false, false, 0},    {-1, false, false, 32767}, {0, false, false, 32768},
      {32767, false, false, 65535}, {12000, true, false, 0},   {-12000, false, true, 65535},
      {100, true, true, 32868},  // both ways at once: the stick decides
  };
  for (const AxisCase& axis : cases) {
    EXPECT_EQ(sdl::AxisPosition(axis.axis, axis.padLow, axis.padHigh), axis.position)
        << axis.axis << " low " << axis.padLow << " high " << axis.padHigh;
  }
}

// Sets environment variables for one test and puts them back afterwards.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~Environment() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SdlScreen, NoDisplayMeansOpenFails) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a console display may be reachable";
  Environment environment;
  environment.Set("DISPLAY", nullptr);
  environment.Set("WAYLAND_DISPLAY", nullptr);
  environment.Set("SDL_VIDEODRIVER", nullptr);
  Sdl sdl;
  EXPECT_FALSE(sdl.Open());
  EXPECT_FALSE(sdl.IsOpen());
}

TEST(SdlScreen, OpensPresentsAndClosesAgain) {
  Environment environment;
  environment.Set("SDL_VIDEODRIVER", "dummy");
  Sdl sdl;
  Surface frame(800, 600);
  PaletteEntries colors{};
  colors[1] = {10, 20, 30, 0};
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(sdl.Open());
    EXPECT_TRUE(sdl.IsOpen());
    sdl.SetPointer(Pointer::Hidden);
    frame.Row(round)[round] = 1;
    sdl.Present(frame, colors);
    sdl.Present(frame, colors);
    colors[1].red = 200;
    sdl.Repaint(colors);
    sdl.ToggleFullscreen();
    sdl.Close();
    EXPECT_FALSE(sdl.IsOpen());
    // A closed screen takes frames without complaint.
    sdl.Present(frame, colors);
    sdl.Repaint(colors);
  }
}

// The black start shows no pointer: the first screen shows it when it wants it.
TEST(SdlScreen, ThePointerIsHiddenUntilAScreenShowsIt) {
  Environment environment;
  environment.Set("SDL_VIDEODRIVER", "dummy");
  Sdl sdl;
  ASSERT_TRUE(sdl.Open());
  EXPECT_FALSE(sdl.PointerShown());
  sdl.SetPointer(Pointer::Arrow);
  EXPECT_TRUE(sdl.PointerShown());
  sdl.Close();
}

// A mono WAV of silence: one second at 22050 Hz in 16 bits unless told otherwise.
void writeWav(const std::filesystem::path& path, uint32_t rate = 22050, uint16_t bits = 16,
              uint32_t bytes = 22050 * 2) {
  const uint16_t frameBytes = bits / 8;
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * frameBytes);
  u16(frameBytes);
  u16(bits);
  out << "data";
  u32(bytes);
  out << std::string(bytes, bits == 8 ? '\x80' : '\0');
}

TEST(SdlAudio, HandlesAndTheCallsAroundThem) {
  Environment environment;
  environment.Set("SDL_AUDIODRIVER", "dummy");
  const tw::test::TempFolder scratch;  // its own, as another run of the suite may be running
  const std::filesystem::path& folder = scratch.path();
  writeWav(folder / "tone.wav");
  std::ofstream(folder / "broken.wav") << "not a sound";

  Sdl sdl;
  // Before Init nothing loads and nothing fails.
  EXPECT_EQ(sdl.LoadSample((folder / "tone.wav").string()), 0);
  sdl.Init(44100, 32);
  const SoundHandle tone = sdl.LoadSample((folder / "tone.wav").string());
  const SoundHandle loop = sdl.OpenStream((folder / "tone.wav").string());
  EXPECT_GT(tone, 0);
  EXPECT_GT(loop, 0);
  EXPECT_NE(tone, loop);
  EXPECT_EQ(sdl.LoadSample((folder / "missing.wav").string()), 0);
  EXPECT_EQ(sdl.OpenStream((folder / "broken.wav").string()), 0);
  // A sample that cannot be decoded keeps its handle and stays silent.
  EXPECT_FALSE(sdl.Playable(sdl.LoadSample((folder / "broken.wav").string())));

  // Every call the game makes, with the handles and channels it may pass, including the
  // silent handle 0 and more samples than there are channels.
  for (int i = 0; i < 40; ++i) sdl.PlaySound(tone);
  sdl.PlaySound(0);
  sdl.StreamPlay(18, loop);
  sdl.StreamPlay(17, loop);
  sdl.StreamPlay(17, loop);
  sdl.StreamPlay(17, 0);
  sdl.StreamStop(loop);
  sdl.StreamStop(0);
  sdl.StopSound(13);
  sdl.SetVolume(18, 85);
  sdl.SetSFXMasterVolume(170);
  sdl.Shutdown();

  // After the device is closed the handles are gone and the calls stay harmless.
  sdl.PlaySound(tone);
  sdl.StreamPlay(18, loop);
  sdl.SetVolume(18, 255);
  sdl.SetSFXMasterVolume(255);
  sdl.Init(44100, 32);
  EXPECT_EQ(sdl.LoadSample((folder / "tone.wav").string()), 1);
}

// A sound added before its file is there (a web page fetches its sounds after the first
// frame) is opened from what the file holds when it is first wanted, as a sample or a stream
// would be opened at once; one whose file is still missing or broken then stays silent.
TEST(SdlAudio, SoundsAddedLaterOpenFromTheirFileWhenFirstWanted) {
  const tw::test::TempFolder scratch;  // its own, as another run of the suite may be running
  const std::filesystem::path& folder = scratch.path();
  const auto path = [&folder](const char* name) { return (folder / name).string(); };
  struct Case {
    const char* file;
    bool stream;
    bool playable;  // decodes whole (an MP3 stream too, to play on an effects channel)
    bool music;     // plays as it decodes, on the music channel
  };
  const Case cases[] = {
      {"tone.wav", false, true, false},     {"tone.wav", true, true, false},
      {"tune.mp3", true, true, true},       {"tune.mp3", false, true, false},
      {"broken.wav", false, false, false},  {"broken.wav", true, false, false},
      {"missing.wav", false, false, false}, {"missing.wav", true, false, false},
  };
  SdlSounds sounds(44100);
  std::vector<SoundHandle> handles;
  for (const Case& c : cases) handles.push_back(sounds.AddLater(path(c.file), c.stream));
  // The files arrive after the sounds were added.
  writeWav(folder / "tone.wav");
  const std::string encode =
      "lame --quiet -b 32 '" + path("tone.wav") + "' '" + path("tune.mp3") + "'";
  ASSERT_EQ(std::system(encode.c_str()), 0);
  std::ofstream(folder / "broken.wav") << "not a sound";

  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::string what = std::string(c.file) + (c.stream ? " as a stream" : " as a sample");
    const SoundHandle handle = handles[i];
    EXPECT_TRUE(sounds.Later(handle)) << what;
    EXPECT_EQ(sounds.Music(handle), nullptr) << what << ": not opened before it is wanted";
    EXPECT_EQ(sounds.Decoded(handle), nullptr) << what;
    sounds.Arrive(handle);
    EXPECT_FALSE(sounds.Later(handle)) << what;
    EXPECT_EQ(sounds.Music(handle) != nullptr, c.music) << what;
    EXPECT_EQ(sounds.Whole(handle) != nullptr, c.playable) << what;
  }
  // Wanted whole at once, a sound added later opens and decodes in the same call.
  const SoundHandle shot = sounds.AddLater(path("tone.wav"), false);
  ASSERT_NE(sounds.Whole(shot), nullptr);
  EXPECT_EQ(sounds.Whole(shot)->channels, 1);
  EXPECT_FALSE(sounds.Later(0));
  sounds.Arrive(0);
  sounds.Clear();
}

// Decoded for a 44.1 kHz mixer, a sound keeps its own channel count in 16 bits, and while it
// decodes it takes more: the file's samples and the kept copy at once (and the conversion's
// room, six times the file's samples and twice their bytes, for 8-bit samples at 8 kHz). The
// sounds, with what the next one takes while it decodes, stay within 64 MiB: one that would go
// over is not loaded, shorter ones still are, and a new device starts from nothing again.
TEST(SdlAudio, SoundsThatWouldDecodeTooLargeAreNotLoaded) {
  Environment environment;
  environment.Set("SDL_AUDIODRIVER", "dummy");
  const tw::test::TempFolder scratch;  // its own, as another run of the suite may be running
  const std::filesystem::path& folder = scratch.path();
  const auto path = [&folder](const char* name) { return (folder / name).string(); };
  writeWav(folder / "tone.wav");
  writeWav(folder / "low-rate.wav", 8000, 8, 3 << 20);  // 35 MiB kept, 71 MiB at once
  writeWav(folder / "big.wav", 44100, 16, 33 << 20);    // 33 MiB kept, 66 MiB at once
  writeWav(folder / "long.wav", 44100, 16, 24 << 20);   // 24 MiB kept, 48 MiB at once
  writeWav(folder / "short.wav", 44100, 16, 8 << 20);   // 8 MiB kept, 16 MiB at once
  // Ten minutes at 8 kb/s: 600 KB, 50 MiB decoded, twice that while it decodes.
  writeWav(folder / "ten-minutes.wav", 8000, 16, 8000 * 2 * 600);
  const std::string encode =
      "lame --quiet -b 8 '" + path("ten-minutes.wav") + "' '" + path("low-rate.mp3") + "'";
  ASSERT_EQ(std::system(encode.c_str()), 0);

  Sdl sdl;
  sdl.Init(44100, 32);
  for (const char* name : {"low-rate.wav", "low-rate.mp3", "big.wav"}) {
    EXPECT_FALSE(sdl.Playable(sdl.LoadSample(path(name)))) << name;
  }
  const SoundHandle kept = sdl.LoadSample(path("long.wav"));
  EXPECT_TRUE(sdl.Playable(kept));
  EXPECT_FALSE(sdl.Playable(sdl.LoadSample(path("long.wav")))) << "24 MiB kept and 48 at once";
  EXPECT_TRUE(sdl.Playable(sdl.LoadSample(path("short.wav")))) << "24 MiB kept and 16 at once";
  EXPECT_TRUE(sdl.Playable(sdl.LoadSample(path("tone.wav"))));
  sdl.PlaySound(kept);
  // A WAV stream decodes whole, within the same ceiling, wherever it plays; an MP3 stream is
  // decoded as it plays on the music channel, whatever its length, and decodes whole only to
  // play on an effects channel.
  const SoundHandle longLoop = sdl.OpenStream(path("long.wav"));
  EXPECT_GT(longLoop, 0);
  EXPECT_FALSE(sdl.Playable(longLoop)) << "32 MiB kept and 48 at once";
  const size_t held = sdl.DecodedSoundBytes();
  const SoundHandle longMusic = sdl.OpenStream(path("low-rate.mp3"));
  EXPECT_GT(longMusic, 0);
  sdl.StreamPlay(18, longMusic);
  EXPECT_EQ(sdl.DecodedSoundBytes(), held);
  EXPECT_FALSE(sdl.Playable(longMusic)) << "50 MiB decoded, twice that at once";
  sdl.Shutdown();

  sdl.Init(44100, 32);
  EXPECT_TRUE(sdl.Playable(sdl.LoadSample(path("long.wav"))));
  sdl.Shutdown();
}

// The music loops without a gap: after the file's last sample comes its first, in the same
// block, and it plays as its whole decoding sounds (a mono file on both sides).
TEST(SdlAudio, TheMusicLoopsFromItsLastSampleToItsFirst) {
  const tw::test::TempFolder scratch;  // its own, as another run of the suite may be running
  const std::filesystem::path& folder = scratch.path();
  const std::string wav = (folder / "sweep.wav").string(), mp3 = (folder / "sweep.mp3").string();
  {
    // Half a second of a rising tone: no stretch of it repeats.
    std::vector<int16_t> samples(22050);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<int16_t>(8000 * std::sin(0.0001 * static_cast<double>(i * i)));
    }
    writeWav(folder / "sweep.wav", 44100, 16, static_cast<uint32_t>(samples.size() * 2));
    std::fstream out(wav, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(44);
    out.write(reinterpret_cast<const char*>(samples.data()),
              static_cast<std::streamsize>(samples.size() * 2));
  }
  const std::string encode = "lame --quiet -b 128 '" + wav + "' '" + mp3 + "'";
  ASSERT_EQ(std::system(encode.c_str()), 0);

  PcmSound whole;
  ASSERT_TRUE(DecodeMp3(OpenSoundFile(mp3), 44100, 64 << 20, whole));
  ASSERT_EQ(whole.channels, 1);
  const size_t frames = whole.Frames();
  ASSERT_GT(frames, 20000u);
  const auto music = Mp3Music::Open(OpenSoundFile(mp3), 44100);
  ASSERT_TRUE(music);
  // Past the loop point in blocks of an odd size, as a device would ask.
  std::vector<int16_t> played(2 * (frames + 3000));
  for (size_t at = 0; at < frames + 3000;) {
    const size_t block = std::min<size_t>(997, frames + 3000 - at);
    ASSERT_EQ(music->Read(played.data() + 2 * at, block), block);
    at += block;
  }
  for (size_t i = 0; i < frames + 3000; ++i) {
    const int16_t expected = whole.samples[i % frames];
    ASSERT_EQ(played[2 * i], expected) << "frame " << i << " of " << frames;
    ASSERT_EQ(played[2 * i + 1], expected) << "frame " << i << " of " << frames;
  }
  // Started again, it starts from its first sample.
  music->Rewind();
  std::vector<int16_t> again(20);
  music->Read(again.data(), 10);
  for (size_t i = 0; i < 10; ++i) EXPECT_EQ(again[2 * i], whole.samples[i]) << i;
  // What is no MP3 is refused, as music and whole.
  std::ofstream(folder / "text.mp3") << "not a sound, but words that run on for a while";
  EXPECT_FALSE(Mp3Music::Open(OpenSoundFile((folder / "text.mp3").string()), 44100));
  PcmSound none;
  EXPECT_FALSE(DecodeMp3(OpenSoundFile((folder / "text.mp3").string()), 44100, 64 << 20, none));
}

// Within those limits every sound the game delivers loads, its music included. None is
// decoded before the first frame asks for it or one plays, and the music never is: it is
// decoded as it plays, and what is held decoded is the samples and the weapon loops alone.
// Without a sound device: the game says so in one line of its own (ALSA's dozen are kept
// quiet), and the volumes the player chooses are kept all the same.
TEST(SdlAudio, WithoutADeviceOneLineAndTheVolumesAreKept) {
  const std::pair<const char*, const char*> drivers[] = {{"alsa", "hw:42"}, {"nosuchdriver", ""}};
  for (const auto& [driver, device] : drivers) {
    Environment environment;
    environment.Set("SDL_AUDIODRIVER", driver);
    environment.Set("AUDIODEV", device);
    Sdl sdl;
    testing::internal::CaptureStderr();
    sdl.Init(44100, 32);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sdl.DeviceOpen()) << driver;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << driver << ": " << said;
    EXPECT_EQ(said.rfind("tidewolf: ", 0), 0u) << said;
    EXPECT_EQ(sdl.Volume(shell::MusicChannel), 255);
    sdl.SetVolume(shell::MusicChannel, 85);
    sdl.SetSFXMasterVolume(170);
    EXPECT_EQ(sdl.Volume(shell::MusicChannel), 85) << driver;
    EXPECT_EQ(sdl.SFXMasterVolume(), 170) << driver;
    sdl.Shutdown();
  }
}

TEST(SdlAudio, TheGamesOwnSoundsAllLoadAndTheMusicIsNeverHeldDecoded) {
  Environment environment;
  environment.Set("SDL_AUDIODRIVER", "dummy");
  Sdl sdl;
  shell::SoundTable sounds;
  shell::StartAudio(sdl, sounds, std::string(TW_BUILD_DIR) + "/data/");
  EXPECT_EQ(sdl.DecodedSoundBytes(), 0u);
  for (int sound = 0; sound < shell::kSoundCount; ++sound)
    EXPECT_GT(sounds.handles[sound], 0) << sound;
  for (int sound = shell::SndPlayerShot; sound <= shell::SndRefused; ++sound)
    EXPECT_TRUE(sdl.Playable(sounds.handles[sound])) << sound;
  sdl.StreamPlay(17, sounds.handles[shell::StreamSuperFast]);
  sdl.StreamPlay(17, sounds.handles[shell::StreamLaser]);
  sdl.StreamStop(sounds.handles[shell::StreamMusic]);
  sdl.StreamPlay(18, sounds.handles[shell::StreamMusic]);
  // The music alone would take 17 MB; the mono samples, held mono, 1.8 MB (3.6 widened).
  EXPECT_GT(sdl.DecodedSoundBytes(), 3u << 19);
  EXPECT_LT(sdl.DecodedSoundBytes(), 5u << 19);
  sdl.Shutdown();
}

// The effects volume reaches every channel but the music's, the weapon loops' channel 17
// included; the music channel answers to its own volume only.
TEST(SdlAudio, EffectsVolumeScalesEveryChannelButTheMusic) {
  Environment environment;
  environment.Set("SDL_AUDIODRIVER", "dummy");
  Sdl sdl;
  sdl.Init(44100, 32);
  struct Step {
    int effects, music;
    int sample, loops, tune;  // heard on channel 0, 17 and 18
  };
  const Step steps[] = {{255, 255, 255, 255, 255},
                        {0, 255, 0, 0, 255},
                        {0, 0, 0, 0, 0},
                        {85, 0, 85, 85, 0},
                        {170, 255, 170, 170, 255}};
  for (const Step& s : steps) {
    sdl.SetSFXMasterVolume(s.effects);
    sdl.SetVolume(18, s.music);
    // The mixer keeps 129 steps: a volume comes back within one of them.
    EXPECT_NEAR(sdl.MixerVolume(0), s.sample, 2) << s.effects << " " << s.music;
    EXPECT_NEAR(sdl.MixerVolume(17), s.loops, 2) << s.effects << " " << s.music;
    EXPECT_NEAR(sdl.MixerVolume(18), s.tune, 2) << s.effects << " " << s.music;
  }
  // The music's volume holds when it starts again.
  const tw::test::TempFolder scratch;  // its own, as another run of the suite may be running
  const std::filesystem::path& folder = scratch.path();
  writeWav(folder / "tune.wav");
  const SoundHandle tune = sdl.OpenStream((folder / "tune.wav").string());
  sdl.SetVolume(18, 85);
  sdl.StreamPlay(18, tune);
  sdl.StreamStop(tune);
  sdl.StreamPlay(18, tune);
  EXPECT_NEAR(sdl.MixerVolume(18), 85, 2);
  sdl.Shutdown();
}

}  // namespace
}  // namespace tw::platform
