// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian bytes and variable-length integers for the recorded runs. A reader never
// reads past its end: a short or malformed input sets `failed` and yields zeros from then on.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw::runs {

class ByteWriter {
 public:
  std::vector<uint8_t> bytes;

  void Byte(uint8_t b) { bytes.push_back(b); }
  // Seven bits a byte, lowest first; the high bit says that more follow.
  void Varint(uint64_t v) {
    while (v >= 0x80) {
      bytes.push_back(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(v));
  }
  // Signed values with small magnitudes in few bytes: 0, -1, 1, -2, 2 ... as 0, 1, 2, 3, 4 ...
  void Signed(int64_t v) {
    Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
  }
  void Fixed32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void Fixed16(uint16_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  }
  void Raw(std::span<const uint8_t> data) { bytes.insert(bytes.end(), data.begin(), data.end()); }
  // A length, then the bytes.
  void Block(std::span<const uint8_t> data) {
    Varint(data.size());
    Raw(data);
  }
  void Text(std::string_view text) {
    Block({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  }
};

class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

  bool failed = false;

  bool AtEnd() const { return pos_ >= data_.size(); }
  size_t Position() const { return pos_; }
  size_t Left() const { return failed ? 0 : data_.size() - pos_; }

  uint8_t Byte() {
    if (failed || pos_ >= data_.size()) return fail();
    return data_[pos_++];
  }
  uint8_t Peek() const { return failed || pos_ >= data_.size() ? 0 : data_[pos_]; }
  uint64_t Varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = Byte();
      if (failed) return 0;
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    return fail();
  }
  int64_t Signed() {
    const uint64_t u = Varint();
    return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
  }
  uint32_t Fixed32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte()) << (8 * i);
    return failed ? 0 : v;
  }
  uint16_t Fixed16() {
    const uint16_t low = Byte();
    return failed ? 0 : static_cast<uint16_t>(low | (Byte() << 8));
  }
  std::span<const uint8_t> Raw(size_t n) {
    if (failed || n > data_.size() - pos_) {
      fail();
      return {};
    }
    const auto part = data_.subspan(pos_, n);
    pos_ += n;
    return part;
  }
  std::span<const uint8_t> Block() { return Raw(Varint()); }
  std::string Text() {
    const auto part = Block();
    return {part.begin(), part.end()};
  }

 private:
  uint8_t fail() {
    failed = true;
    return 0;
  }

  std::span<const uint8_t> data_;
  size_t pos_ = 0;
};

}  // namespace tw::runs
