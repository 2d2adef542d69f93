// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys of the play actions, by their place on the keyboard. A plain value: the play rules
// ask for an action through it, never for a key, so a run plays the same whatever the keys
// once its bindings are those it was played with.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace tw::shell {

enum class Action : uint8_t {
  MoveUp,
  MoveDown,
  MoveLeft,
  MoveRight,
  Fire,
  Bomb,
  Pause,
  Save,
  Abandon
};
inline constexpr int kActions = 9;

struct Bindings {
  std::array<int, kActions> places{};  // by Action: a place of platform/KeyPlaces.h
  int& operator[](Action a) { return places[static_cast<size_t>(a)]; }
  int operator[](Action a) const { return places[static_cast<size_t>(a)]; }
  bool operator==(const Bindings&) const = default;
};

// How the settings file and the simulator's dump name each action.
struct ActionNames {
  const char* setting;
  const char* dump;
};
inline constexpr std::array<ActionNames, kActions> kActionNames{{
    {"key.up", "MoveUp"},
    {"key.down", "MoveDown"},
    {"key.left", "MoveLeft"},
    {"key.right", "MoveRight"},
    {"key.fire", "Fire"},
    {"key.bomb", "Bomb"},
    {"key.pause", "Pause"},
    {"key.save", "Save"},
    {"key.abandon", "Abandon"},
}};

// What the game calls the key at `place`: the arrows and Space in the game's language, every
// other key as the player's layout names it ("?" for a key without a name).
std::string KeyLabel(platform::Input& input, int place);

// A text written for the default keys ('W', 'X', 'P', F3, F2), naming the keys bound now
// instead: with the defaults it is the text as written.
std::string TellBoundKeys(const Bindings& bindings, platform::Input& input, std::string text);

// W, X and P where the player's layout has those letters, F3, F2 and the arrows.
Bindings DefaultBindings(platform::Input& input);

// Escape and Enter keep their own jobs: they are never bound.
bool Bindable(int place);

// Binds `action` to the key at `place`; an action that had that key takes the action's old one.
void Bind(Bindings& bindings, Action action, int place);

// Every action on a bindable key of its own (a file's bindings are used only then).
bool Usable(const Bindings& bindings);

// The bindings as a recorded run carries them: the nine places in the actions' order, with
// commas between; nothing when the text is not nine usable places.
std::string BindingsText(const Bindings& bindings);
std::optional<Bindings> BindingsFromText(std::string_view text);

}  // namespace tw::shell
