// SPDX-License-Identifier: GPL-3.0-or-later
#include "StateDump.h"

#include <climits>
#include <sstream>
#include <type_traits>

#include "screens/Fields.h"

namespace tw::bench {

namespace {

using game::TSprite;

void rect(std::ostream& out, const platform::Rect& r) {
  out << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
}

void sprite(std::ostream& out, const TSprite& s) {
  out << s.X << ' ' << s.Y << ' ' << s.DX << ' ' << s.DY << ' ' << s.FrameCount << ' ' << s.Frame
      << ' ' << s.Width << ' ' << s.Height << ' ' << s.SheetX << ' ' << s.SheetY << ' ';
  rect(out, s.HitBox);
  out << ' ';
  rect(out, s.HitRect);
  // The object's runtime type is written too, so an explosion and another sprite with equal fields
  // still differ.
  out << ' ' << s.Alive << ' ' << s.LastFrameTime << ' ' << s.FrameDelay << ' '
      << (dynamic_cast<const game::TExplosion*>(&s) ? "explosion" : "sprite");
}

template <class Table>
void table(std::ostream& out, const char* name, const Table& t) {
  out << name << " count " << t.Count() << '\n';
  // Empty slots get a line as well, so a sprite sitting in a different slot shows up as a
  // difference.
  for (int i = 0; i < Table::kSize; ++i) {
    out << name << '[' << i << "] ";
    if (t.Occupied(i)) {
      sprite(out, *t[i]);
    } else {
      out << "empty";
    }
    out << '\n';
  }
}

// FNV-1a: the pixels are summed up rather than written out.
uint64_t digest(const std::vector<uint8_t>& bytes) {
  // The multiplication wraps modulo 2^64; an empty buffer returns this starting value.
  uint64_t hash = 14695981039346656037ull;
  for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

}  // namespace

// Writes the listed fields in visiting order, each in the form its type needs, then the state
// taken from the context and the back end.
std::string DumpState(const screens::Form& f, const platform::Headless& h) {
  std::ostringstream out;
  auto v = [&out](const char* name, auto value) { out << name << ' ' << value << '\n'; };
  screens::VisitFields(f, [&](const char* name, const auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (screens::kIsTable<T>) {
      table(out, name, value);
    } else if constexpr (std::is_same_v<T, platform::JoyReading>) {
      out << name << ' ' << value.x << ' ' << value.y << ' ' << value.button1 << ' '
          << value.button2 << '\n';
    } else if constexpr (std::is_same_v<T, uint8_t>) {
      // Streamed as it is, a uint8_t would print as a character: 10 would break the line in two
      // instead of printing "10".
      v(name, int{value});
    } else {
      v(name, value);
    }
  });

  const shell::Context& cx = f.Cx;
  // The draws come from a copy, so dumping after every frame does not advance the game's own
  // generator.
  platform::Random next = cx.rnd;
  for (int i = 0; i < 8; ++i) v("next draw", next.random(INT_MAX));
  v("clock", cx.pf.clock.Now());
  v("sounds", h.audioLog.size());
  for (const std::string& line : h.audioLog) v("sound", line);
  v("back buffer", digest(cx.dd.BackBuffer.pixels));
  v("shown frame", digest(h.LastFrame().pixels));
  return out.str();
}

std::string FirstDifference(const std::string& a, const std::string& b) {
  std::istringstream left(a), right(b);
  std::string l, r;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(left, l));
    const bool moreRight = static_cast<bool>(std::getline(right, r));
    if (!moreLeft && !moreRight) return "";
    // The flags are needed besides the strings: with "a\n\n" against "a\n", the second read leaves
    // both strings empty, yet only the left text has a line there.
    if (!moreLeft || !moreRight || l != r) {
      return "line " + std::to_string(line) + ": \"" + (moreLeft ? l : "(end)") + "\" vs \"" +
             (moreRight ? r : "(end)") + "\"";
    }
  }
}

}  // namespace tw::bench
