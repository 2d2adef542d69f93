// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/StateSnapshot.h"

#include <limits>

#include "platform/input/KeyPlaces.h"
#include "runs/ByteCoding.h"
#include "runs/CommandLog.h"
#include "screens/Fields.h"
#include "shell/Bindings.h"

namespace tw::runs {

namespace {

// --- One variable to bytes and back ---------------------------------------------------------

void Put(ByteWriter& w, int v) {
  w.Signed(v);
}
void Put(ByteWriter& w, bool v) {
  w.Byte(v);
}
void Put(ByteWriter& w, int64_t v) {
  w.Signed(v);
}
void Put(ByteWriter& w, uint16_t v) {
  w.Varint(v);
}
void Put(ByteWriter& w, uint8_t v) {
  w.Byte(v);
}
void Put(ByteWriter& w, const std::string& v) {
  w.Text(v);
}
void Put(ByteWriter& w, const platform::JoyReading& v) {
  w.Varint(v.x);
  w.Varint(v.y);
  w.Byte(v.button1);
  w.Byte(v.button2);
}
void Put(ByteWriter& w, const platform::Rect& r) {
  for (int v : {r.left, r.top, r.right, r.bottom}) w.Signed(v);
}
void Put(ByteWriter& w, const game::TSprite& s) {
  for (int v :
       {s.X, s.Y, s.DX, s.DY, s.FrameCount, s.Frame, s.Width, s.Height, s.SheetX, s.SheetY}) {
    w.Signed(v);
  }
  Put(w, s.HitBox);
  Put(w, s.HitRect);
  w.Byte(s.Alive);
  w.Varint(s.LastFrameTime);
  w.Varint(s.FrameDelay);
}
template <class T, int N>
void Put(ByteWriter& w, const game::EntityTable<T, N>& table) {
  w.Varint(static_cast<uint64_t>(table.Count()));
  int last = -1;
  for (int slot = table.Next(0); slot < N; slot = table.Next(slot + 1)) {
    w.Varint(static_cast<uint64_t>(slot - last - 1));
    last = slot;
    Put(w, *table[slot]);
  }
}

template <class Int>
bool GetInt(ByteReader& r, Int& v) {
  const int64_t read = r.Signed();
  if (read < std::numeric_limits<Int>::min() || read > std::numeric_limits<Int>::max()) {
    return false;
  }
  v = static_cast<Int>(read);
  return !r.failed;
}
bool GetBool(ByteReader& r, bool& v) {
  const uint8_t b = r.Byte();
  v = b != 0;
  return b <= 1 && !r.failed;
}
template <class Unsigned>
bool GetUnsigned(ByteReader& r, Unsigned& v) {
  const uint64_t read = r.Varint();
  if (read > std::numeric_limits<Unsigned>::max()) return false;
  v = static_cast<Unsigned>(read);
  return !r.failed;
}

bool Get(ByteReader& r, int& v) {
  return GetInt(r, v);
}
bool Get(ByteReader& r, int64_t& v) {
  return GetInt(r, v);
}
bool Get(ByteReader& r, bool& v) {
  return GetBool(r, v);
}
bool Get(ByteReader& r, uint16_t& v) {
  return GetUnsigned(r, v);
}
bool Get(ByteReader& r, uint32_t& v) {
  return GetUnsigned(r, v);
}
bool Get(ByteReader& r, uint8_t& v) {
  v = r.Byte();
  return !r.failed;
}
bool Get(ByteReader& r, std::string& v) {
  v = r.Text();
  return !r.failed;
}
bool Get(ByteReader& r, platform::JoyReading& v) {
  return GetUnsigned(r, v.x) && GetUnsigned(r, v.y) && GetBool(r, v.button1) &&
         GetBool(r, v.button2);
}
bool Get(ByteReader& r, platform::Rect& v) {
  return Get(r, v.left) && Get(r, v.top) && Get(r, v.right) && Get(r, v.bottom);
}
bool Get(ByteReader& r, game::TSprite& s) {
  for (int* v : {&s.X, &s.Y, &s.DX, &s.DY, &s.FrameCount, &s.Frame, &s.Width, &s.Height, &s.SheetX,
                 &s.SheetY}) {
    if (!Get(r, *v)) return false;
  }
  return Get(r, s.HitBox) && Get(r, s.HitRect) && GetBool(r, s.Alive) && Get(r, s.LastFrameTime) &&
         Get(r, s.FrameDelay);
}
template <class T, int N>
bool Get(ByteReader& r, game::EntityTable<T, N>& table) {
  table.Clear(0, N - 1);
  const uint64_t count = r.Varint();
  if (count > static_cast<uint64_t>(N)) return false;
  int64_t slot = -1;
  for (uint64_t k = 0; k < count; ++k) {
    slot += static_cast<int64_t>(std::min<uint64_t>(r.Varint(), N)) + 1;
    if (r.failed || slot >= N) return false;
    if (!Get(r, *table.Ensure(static_cast<int>(slot)))) return false;
  }
  return true;
}

void PutYields(ByteWriter& w, const persist::TypedTexts& keys) {
  w.Varint(keys.yields.size());
  for (const auto& [key, yield] : keys.yields) {
    w.Signed(key);
    w.Varint(yield.press);
    w.Varint(yield.at);
  }
}

bool GetYields(ByteReader& r, persist::TypedTexts& keys) {
  keys.yields.clear();
  const uint64_t count = r.Varint();
  if (count > 256) return false;
  for (uint64_t k = 0; k < count; ++k) {
    int key = 0;
    persist::KeyYield yield;
    if (!Get(r, key) || !Get(r, yield.press) || !Get(r, yield.at)) return false;
    keys.yields[key] = yield;
  }
  return true;
}

// The generator as its 624 words (four bytes each, little-endian), then the position of the
// next draw (a varint, 0 to 624): the file's own form, never a library's text.
void PutRandom(ByteWriter& w, const platform::RandomState& state) {
  for (uint32_t word : state.words) w.Fixed32(word);
  w.Varint(state.next);
}

bool GetRandom(ByteReader& r, platform::Random& random) {
  platform::RandomState state;
  for (uint32_t& word : state.words) word = r.Fixed32();
  const uint64_t next = r.Varint();
  if (r.failed || next > platform::RandomState::kWords) return false;
  state.next = static_cast<uint32_t>(next);
  return random.SetState(state);
}

// The places of the play actions' keys, one varint each in the order of shell::Action.
void PutBindings(ByteWriter& w, const shell::Bindings& bindings) {
  for (int place : bindings.places) w.Varint(static_cast<uint32_t>(place));
}

bool GetBindings(ByteReader& r, shell::Bindings& bindings) {
  for (int& place : bindings.places) {
    const uint64_t read = r.Varint();
    if (read >= platform::place::Count) return false;
    place = static_cast<int>(read);
  }
  return !r.failed;
}

// The last frame's commands, which the events of the next step read under their own: one step
// of the commands' log.
void PutLastFrame(ByteWriter& w, const shell::Commands& in) {
  CommandWriter writer;
  writer.Begin();
  writer.AddStep(in);
  writer.AddEnd({});
  w.Raw(writer.Log());
}

bool GetLastFrame(ByteReader& r, shell::Commands& in) {
  const auto bytes = r.Raw(r.Left());
  CommandReader reader(bytes);
  if (reader.Next().kind != CommandReader::Record::Step || !reader.Step().frame ||
      reader.Next().kind != CommandReader::Record::End) {
    return false;
  }
  in = reader.Step();
  return true;
}

// Hands each part's bytes to `use`, in the order of StatePartNames; one buffer serves them all.
template <class Use>
void ForEachPart(const screens::Form& f, Use&& use) {
  ByteWriter w;
  auto part = [&](auto&& put) {
    w.bytes.clear();
    put();
    use(std::span<const uint8_t>(w.bytes));
  };
  VisitFields(f, [&](const char*, const auto& field) { part([&] { Put(w, field); }); });
  part([&] { PutYields(w, f.G.Keys); });
  part([&] { PutRandom(w, f.Cx.rnd.State()); });
  part([&] { PutBindings(w, f.Cx.bindings); });
  part([&] { PutLastFrame(w, f.Cx.in); });
}

// FNV-1a, 32 bits.
constexpr uint32_t kHashStart = 2166136261u;
constexpr uint32_t kHashPrime = 16777619u;

}  // namespace

std::vector<std::string> StatePartNames(const screens::Form& f) {
  std::vector<std::string> names;
  VisitFields(f, [&](const char* name, const auto&) { names.push_back(name); });
  names.push_back("TypedKeys");
  names.push_back("Random");
  names.push_back("Bindings");
  names.push_back("LastFrame");
  return names;
}

std::vector<uint8_t> SaveState(const screens::Form& f) {
  ByteWriter w;
  ForEachPart(f, [&](std::span<const uint8_t> part) { w.Block(part); });
  return w.bytes;
}

bool LoadState(screens::Form& f, std::span<const uint8_t> bytes) {
  ByteReader all(bytes);
  bool ok = true;
  auto part = [&](auto&& load) {
    if (!ok) return;
    ByteReader r(all.Block());
    ok = !all.failed && load(r) && r.AtEnd() && !r.failed;
  };
  VisitFields(
      f, [&](const char*, auto& field) { part([&](ByteReader& r) { return Get(r, field); }); });
  part([&](ByteReader& r) { return GetYields(r, f.G.Keys); });
  part([&](ByteReader& r) { return GetRandom(r, f.Cx.rnd); });
  part([&](ByteReader& r) { return GetBindings(r, f.Cx.bindings); });
  part([&](ByteReader& r) { return GetLastFrame(r, f.Cx.in); });
  return ok && all.AtEnd();
}

StateHashes HashState(const screens::Form& f) {
  StateHashes hashes;
  uint32_t whole = kHashStart;
  ForEachPart(f, [&](std::span<const uint8_t> part) {
    // The part's hash and the whole's in one pass: each waits on its own multiplications
    // only, so the two chains run side by side.
    uint32_t h = kHashStart;
    for (uint8_t b : part) {
      h = (h ^ b) * kHashPrime;
      whole = (whole ^ b) * kHashPrime;
    }
    hashes.parts.push_back(static_cast<uint8_t>(h ^ (h >> 8) ^ (h >> 16) ^ (h >> 24)));
    whole = (whole ^ 0xff) * kHashPrime;  // parts end here: moved bytes do not hash alike
  });
  hashes.whole = whole;
  return hashes;
}

}  // namespace tw::runs
