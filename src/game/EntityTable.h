// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fixed table of object slots: first free slot on creation, ascending visits. It keeps a
// bit per slot so that finding occupied or free slots skips empty runs a word at a time. The
// objects live in the table itself, in slot order: a full table's update walks its memory
// from start to end instead of jumping between separately allocated objects.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

namespace tw::game {

template <class T, int N>
class EntityTable {
 public:
  static constexpr int kSize = N;

  // Null for an empty slot.
  T* operator[](int slot) { return slots_[slot] ? &*slots_[slot] : nullptr; }
  const T* operator[](int slot) const { return slots_[slot] ? &*slots_[slot] : nullptr; }
  bool Occupied(int slot) const { return (bits_[slot / 64] >> (slot % 64)) & 1u; }
  int Count() const { return count_; }
  // Objects created so far: an index over the table tells from it that slots were refilled.
  uint64_t Creations() const { return creations_; }

  // Creates an object in the first empty slot of first..last; nullptr when full.
  T* Create(int first, int last) {
    const int slot = FirstFree(first, last);
    if (slot < 0) return nullptr;
    return &fill(slot);
  }

  // Creates or keeps the object of one slot (the submarine's).
  T* Ensure(int slot) { return Occupied(slot) ? &*slots_[slot] : &fill(slot); }

  void Free(int slot) {
    if (!Occupied(slot)) return;
    slots_[slot].reset();
    bits_[slot / 64] &= ~(uint64_t{1} << (slot % 64));
    --count_;
  }

  void Clear(int first, int last) {
    for (int slot = Next(first); slot <= last; slot = Next(slot + 1)) Free(slot);
  }

  // The first occupied slot at or after `from`, or N when there is none.
  int Next(int from) const {
    if (from >= N) return N;
    int word = from / 64;
    uint64_t bits = bits_[word] & (~uint64_t{0} << (from % 64));
    while (true) {
      if (bits) {
        const int slot = word * 64 + std::countr_zero(bits);
        return slot < N ? slot : N;
      }
      if (++word >= kWords) return N;
      bits = bits_[word];
    }
  }

  // The first empty slot in first..last, or -1.
  int FirstFree(int first, int last) const {
    for (int slot = first; slot <= last;) {
      const int word = slot / 64;
      const uint64_t free = ~bits_[word] & (~uint64_t{0} << (slot % 64));
      if (free) {
        const int found = word * 64 + std::countr_zero(free);
        return found <= last ? found : -1;
      }
      slot = (word + 1) * 64;
    }
    return -1;
  }

 private:
  static constexpr int kWords = (N + 63) / 64;

  T& fill(int slot) {
    T& object = slots_[slot].emplace();
    bits_[slot / 64] |= uint64_t{1} << (slot % 64);
    ++count_;
    ++creations_;
    return object;
  }

  std::array<std::optional<T>, N> slots_{};
  std::array<uint64_t, kWords> bits_{};
  int count_ = 0;
  uint64_t creations_ = 0;
};

}  // namespace tw::game
