// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Variables.h"

#include <charconv>
#include <type_traits>
#include <utility>

#include "screens/Fields.h"
#include "screens/LetterGridEntry.h"
#include "screens/Notice.h"
#include "screens/Question.h"
#include "screens/ScreenTable.h"

namespace tw::screens {

namespace {

// Overloads pick the text form by the field's type, and Assign below takes the same forms back. A
// plain field of a new type needs one of each, for DumpVariables and for SetVariable.
std::string Show(int v) {
  return std::to_string(v);
}
std::string Show(int64_t v) {
  return std::to_string(v);
}
std::string Show(uint16_t v) {
  return std::to_string(v);
}
std::string Show(bool v) {
  return v ? "True" : "False";
}
std::string Show(const std::string& v) {
  return v;
}
// GameScreen, by its name when it has one.
std::string Show(uint8_t v) {
  const ScreenRow* row = FindScreen(v);
  return row ? row->name : std::to_string(v);
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // Parsed into a local, so the variable keeps its value when the text is refused.
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12a", " 12" and the empty text are refused, and so is a
  // value out of T's range, such as 70000 for a uint16_t.
  if (error != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool Assign(int& v, std::string_view text) {
  return ParseNumber(text, v);
}
bool Assign(int64_t& v, std::string_view text) {
  return ParseNumber(text, v);
}
bool Assign(uint16_t& v, std::string_view text) {
  return ParseNumber(text, v);
}
bool Assign(std::string& v, std::string_view text) {
  v = std::string(text);
  return true;
}
bool Assign(bool& v, std::string_view text) {
  if (text != "True" && text != "False") return false;
  v = text == "True";
  return true;
}
// GameScreen: a screen's name or a number.
bool Assign(uint8_t& v, std::string_view text) {
  for (const ScreenRow& row : kScreenTable) {
    if (text == row.name) {
      v = row.id;
      return true;
    }
  }
  // A number needs no row in the screen table: 200 is taken as it is, while 300 does not fit the
  // byte.
  return ParseNumber(text, v);
}

// A field shown as "Name=value" and set from its text. The dump shows a table by its count and
// the joystick's raw reading not at all (JoyX and JoyY carry it); neither can be set.
template <class T>
constexpr bool kPlainValue = !kIsTable<T> && !std::is_same_v<T, platform::JoyReading>;

}  // namespace

std::vector<std::string> DumpVariables(Form& f) {
  std::vector<std::string> lines;
  VisitFields(std::as_const(f), [&](const char* name, const auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (kIsTable<T>) {
      if (static_cast<const void*>(&value) == &f.G.Ships) {
        if (const game::TSprite* sub = f.G.Submarine()) {
          lines.push_back("Sub.X=" + std::to_string(sub->X));
          lines.push_back("Sub.Y=" + std::to_string(sub->Y));
        }
      }
      lines.push_back("Occupied." + std::string(name) + "=" + std::to_string(value.Count()));
    } else if constexpr (kPlainValue<T>) {
      lines.push_back(std::string(name) + "=" + Show(value));
    }
  });
  if (Asking(f)) lines.push_back(std::string("Question=") + QuestionText(f));
  if (const std::string_view told = ToldNotice(f); !told.empty()) {
    lines.push_back("Notice=" + std::string(told));
  }
  if (LetterGridShown(f)) lines.push_back("LetterGrid=" + PickedCellName(f));
  return lines;
}

std::vector<std::string> DumpBindings(Form& f) {
  std::vector<std::string> lines;
  for (size_t a = 0; a < shell::kActions; ++a) {
    lines.push_back("Binding." + std::string(shell::kActionNames[a].dump) + "=" +
                    f.Cx.KeyName(f.Cx.bindings.places[a]));
  }
  return lines;
}

bool SetVariable(Form& f, std::string_view name, std::string_view value) {
  bool set = false;
  VisitFields(f, [&](const char* fieldName, auto& field) {
    // Must be `if constexpr`: tables and joystick readings have no Assign, so the call may not
    // even be compiled for them. Naming such a field leaves `set` false, like an unknown name.
    if constexpr (kPlainValue<std::remove_cvref_t<decltype(field)>>) {
      if (name == fieldName) set = Assign(field, value);
    }
  });
  return set;
}

}  // namespace tw::screens
