// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Bindings.h"

#include <algorithm>
#include <charconv>

#include "platform/input/KeyPlaces.h"
#include "platform/text/Translate.h"

namespace tw::shell {

namespace vk = platform::vk;

namespace {

// Turns places on the keyboard into labels and into text, and back. DefaultBindings makes the
// starting set, Bind changes it by swapping, so that a set without duplicates stays one, and
// Usable is the test a set read from text has to pass. KeyLabel supplies the words for the
// screens, and TellBoundKeys puts them into texts written for the default keys. The names in the
// table are only marked for translation here; KeyLabel translates them at each call, in the
// language then in force.
struct GameNamedKey {
  int place;
  const char* name;
};
constexpr GameNamedKey kGameNamedKeys[] = {
    {platform::place::Up, N_("Flèche haut")},     {platform::place::Down, N_("Flèche bas")},
    {platform::place::Left, N_("Flèche gauche")}, {platform::place::Right, N_("Flèche droite")},
    {platform::place::Space, N_("Espace")},
};

}  // namespace

std::string KeyLabel(platform::Input& input, int place) {
  for (const GameNamedKey& key : kGameNamedKeys) {
    if (key.place == place) return _(key.name);
  }
  const std::string name = input.KeyName(place);
  return name.empty() ? "?" : name;
}

std::string TellBoundKeys(const Bindings& bindings, platform::Input& input, std::string text) {
  struct Told {
    const char* written;
    Action action;
    bool quoted;
  };
  // The quotes belong to the searched text, so a W inside a word is not taken for the key. With
  // Fire on Space, 'W' becomes the label of Space between the same quotes.
  constexpr Told kTold[] = {{"'W'", Action::Fire, true},
                            {"'X'", Action::Bomb, true},
                            {"'P'", Action::Pause, true},
                            {"F3", Action::Save, false},
                            {"F2", Action::Abandon, false}};
  for (const Told& told : kTold) {
    const size_t at = text.find(told.written);
    if (at == std::string::npos) continue;
    const std::string label = KeyLabel(input, bindings[told.action]);
    text.replace(at, std::string_view(told.written).size(),
                 told.quoted ? "'" + label + "'" : label);
  }
  return text;
}

Bindings DefaultBindings(platform::Input& input) {
  Bindings b;
  b[Action::MoveUp] = platform::place::Up;
  b[Action::MoveDown] = platform::place::Down;
  b[Action::MoveLeft] = platform::place::Left;
  b[Action::MoveRight] = platform::place::Right;
  b[Action::Fire] = input.PlaceOf(vk::Letter('W'));
  b[Action::Bomb] = input.PlaceOf(vk::Letter('X'));
  b[Action::Pause] = input.PlaceOf(vk::Letter('P'));
  b[Action::Save] = platform::place::F3;
  b[Action::Abandon] = platform::place::F2;
  return b;
}

bool Bindable(int place) {
  // Place 0 is refused, so a fresh Bindings, all zeros, is not usable until its actions are set.
  return place > 0 && place < platform::place::Count && place != platform::place::Escape &&
         place != platform::place::Return && place != platform::place::KeypadEnter;
}

void Bind(Bindings& bindings, Action action, int place) {
  if (!Bindable(place)) return;
  // The old place is kept for the swap: with Fire on 10 and Bomb on 20, binding Fire to 20 moves
  // Bomb to 10. The action itself is written after the loop, which would otherwise find the new
  // place there and put the old one back.
  const int old = bindings[action];
  for (int& other : bindings.places) {
    if (other == place) other = old;
  }
  bindings[action] = place;
}

bool Usable(const Bindings& bindings) {
  const auto& places = bindings.places;
  return std::all_of(places.begin(), places.end(), [&places](int place) {
    // A place counts itself, so 1 means no other action shares it.
    return Bindable(place) && std::count(places.begin(), places.end(), place) == 1;
  });
}

std::string BindingsText(const Bindings& bindings) {
  std::string text;
  for (const int place : bindings.places) {
    if (!text.empty()) text += ',';
    text += std::to_string(place);
  }
  return text;
}

std::optional<Bindings> BindingsFromText(std::string_view text) {
  Bindings bindings;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (size_t i = 0; i < bindings.places.size(); ++i) {
    // The end is tested before the character is read, and the comma is stepped over in the same
    // test.
    if (i > 0 && (at == end || *at++ != ',')) return std::nullopt;
    // No leading space or plus sign is accepted, and a number too large for an int is an error.
    const auto [stop, error] = std::from_chars(at, end, bindings.places[i]);
    if (error != std::errc()) return std::nullopt;
    at = stop;
  }
  // A tenth number leaves its comma unread, so the text is refused.
  if (at != end || !Usable(bindings)) return std::nullopt;
  return bindings;
}

}  // namespace tw::shell
