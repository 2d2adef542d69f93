// SPDX-License-Identifier: GPL-3.0-or-later
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "little_endian.h"

namespace tw::assetgen {
namespace {

// Converts float samples to 16-bit integers and builds the header and the interleaved samples in
// memory before writing them out, replacing an existing file. Both public overloads pass pointers
// to their channels to one shared routine. Samples are clamped first, so 1.5 becomes 32767 and
// -1.0 becomes -32767 instead of wrapping.
void putSample(std::vector<std::uint8_t>& out, float v) {
  const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
  put16(out, static_cast<std::uint16_t>(s));
}

void write(const std::filesystem::path& path, const std::vector<const Mono*>& channels) {
  // The first channel sets the length for all, so there must be at least one and the others must
  // not be shorter.
  const std::size_t frames = channels.front()->size();
  const auto count = static_cast<std::uint32_t>(channels.size());
  const auto dataBytes = static_cast<std::uint32_t>(frames * count * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  for (char c : {'R', 'I', 'F', 'F'}) out.push_back(static_cast<std::uint8_t>(c));
  // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
  put32(out, 36 + dataBytes);
  for (char c : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '})
    out.push_back(static_cast<std::uint8_t>(c));
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, count);
  put32(out, kSampleRate);
  put32(out, kSampleRate * count * 2);
  // Bytes per frame: 4 for stereo.
  put16(out, count * 2);
  put16(out, 16);
  for (char c : {'d', 'a', 't', 'a'}) out.push_back(static_cast<std::uint8_t>(c));
  put32(out, dataBytes);
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Mono* channel : channels) putSample(out, (*channel)[i]);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // A failed open also leaves the stream in a failed state, so it is caught here too.
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Mono& sound) {
  write(path, {&sound});
}

void writeWav(const std::filesystem::path& path, const Stereo& sound) {
  if (sound.left.size() != sound.right.size()) {
    throw std::logic_error("stereo channels of different lengths");
  }
  write(path, {&sound.left, &sound.right});
}

}  // namespace tw::assetgen
