// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate.h"

#include <system_error>
#include <utility>

#include "background.h"
#include "bmp_writer.h"
#include "mp3_encoder.h"
#include "music.h"
#include "palette.h"
#include "sound_effects.h"
#include "sprite_sheet.h"
#include "wav_writer.h"

namespace tw::assetgen {
namespace {

// palette.bmp's pixels are never read; a 16 x 16 swatch of its own colours makes it viewable.
IndexedImage paletteSwatch() {
  IndexedImage swatch(16, 16);
  // Index 17 lands at (1, 1), so the swatch reads row by row in palette order.
  for (int i = 0; i < 256; ++i) swatch.at(i % 16, i / 16) = static_cast<std::uint8_t>(i);
  return swatch;
}

// The matcher is built from the same palette that goes into the three files, so the indices it
// picks mean the same colours in each of them.
void writePictures(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const Palette palette = makeGamePalette();
  ColourMatcher matcher(palette);
  writeIndexedBmp(dir / "palette.bmp", paletteSwatch(), palette);
  writeIndexedBmp(dir / "Sprite.bmp", buildSpriteSheet(matcher), palette);
  writeIndexedBmp(dir / "fond3.bmp", buildBackground(matcher), palette);
}

// The music's WAV only feeds the encoder; it goes even when encoding fails.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    std::error_code ignored;
    // The error_code overload doesn't throw on a failed removal, which matters in a destructor
    // that may run while another exception is unwinding.
    std::filesystem::remove(path_, ignored);
  }
  // A copy would delete the file while the other object still relied on it.
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void writeSounds(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (const NamedSound& sound : makeSoundEffects()) writeWav(dir / sound.file, sound.samples);
  // Declared before the WAV is written, so a partly written file is removed too if writeWav
  // throws. It lives until encodeMp3 has returned.
  const TemporaryFile wav(dir / "maiden.tmp.wav");
  writeWav(wav.path(), makeMusic());
  encodeMp3(wav.path(), dir / "maiden.mp3");
}

}  // namespace

// Rebuilds the palette instead of reading palette.bmp, so it can run on a folder that holds no
// other pictures.
void generateLettering(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  const Palette palette = makeGamePalette();
  ColourMatcher matcher(palette);
  writeIndexedBmp(dir / "Sprite.bmp", buildSpriteSheet(matcher), palette);
}

void generateData(const std::filesystem::path& outDir) {
  writePictures(outDir / "Images");
  writeSounds(outDir / "sons");
}

}  // namespace tw::assetgen
