// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/Language.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/files/Utf8Path.h"
#include "platform/text/Catalogue.h"
#include "platform/text/Translate.h"

namespace tw::platform {

namespace {

// Which of a text's forms goes with a count: 0 for the singular, 1 for the plural.
using PluralRule = size_t (*)(long long n);

// The languages the game speaks, by the code of their catalogue; French needs none.
struct KnownLanguage {
  std::string_view code;
  Language language;
  PluralRule plural;
};
constexpr KnownLanguage kLanguages[] = {
    {"fr", Language::French, [](long long n) -> size_t { return n > 1; }},
    {"en", Language::English, [](long long n) -> size_t { return n != 1; }},
};

const KnownLanguage& Known(Language language) {
  for (const KnownLanguage& known : kLanguages) {
    if (known.language == language) return known;
  }
  return kLanguages[0];
}

// The language the whole process speaks. Like the C library's gettext binding it stands in
// for, it is the one piece of state every text of the program reads, so it is not passed
// around: UseLanguage sets it at start-up, before any text is made. A catalogue once read is
// kept to the end, so a text handed out earlier stays valid if the language changes (tests).
struct Spoken {
  Language language = Language::French;
  const Catalogue* catalogue = nullptr;
  std::vector<std::unique_ptr<const Catalogue>> read;
};

Spoken& SpokenNow() {
  static Spoken spoken;
  return spoken;
}

std::string_view Read(const EnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  return value ? std::string_view(value) : std::string_view();
}

// The language part of a locale name: "en" of "en_GB.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view code) {
  for (const KnownLanguage& known : kLanguages) {
    if (known.code == code) return known.language;
  }
  return std::nullopt;
}

std::string_view LanguageCode(Language language) {
  return Known(language).code;
}

Language LanguageOfEnvironment(const EnvironmentReader& environment) {
  std::string_view locale = Read(environment, "LC_ALL");
  if (locale.empty()) locale = Read(environment, "LC_MESSAGES");
  if (locale.empty()) locale = Read(environment, "LANG");
  // gettext leaves LANGUAGE aside under the C locale, whose messages are the program's own.
  if (locale.empty() || locale == "C" || locale == "POSIX") return Language::French;
  std::string_view list = Read(environment, "LANGUAGE");
  if (list.empty()) return LanguageNamed(LanguagePart(locale)).value_or(Language::French);
  // gettext takes the first language of the list that has a catalogue; French is the texts
  // themselves, and a list without either language leaves the texts as they are.
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const auto named = LanguageNamed(LanguagePart(list.substr(0, colon)));
    if (named) return *named;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return Language::French;
}

Language ChooseLanguage(std::string_view commandLine, std::string_view remembered,
                        const EnvironmentReader& environment) {
  if (const auto chosen = LanguageNamed(commandLine)) return *chosen;
  if (const auto chosen = LanguageNamed(remembered)) return *chosen;
  return LanguageOfEnvironment(environment);
}

std::string LocaleFolder(const std::string& executableFolder) {
  const std::filesystem::path exe = PathOf(executableFolder);
  std::error_code error;
  if (std::filesystem::is_directory(exe / "locale", error)) return Utf8Of(exe / "locale");
  return Utf8Of(exe.parent_path() / "share/locale");
}

std::string CataloguePath(Language language, const std::string& localeFolder) {
  return localeFolder + "/" + std::string(LanguageCode(language)) + "/LC_MESSAGES/tidewolf.mo";
}

std::string UseLanguage(Language language, const std::string& localeFolder) {
  Spoken& spoken = SpokenNow();
  spoken.language = Language::French;
  spoken.catalogue = nullptr;
  if (language == Language::French) return "";
  const std::string path = CataloguePath(language, localeFolder);
  std::string why;
  auto catalogue = ReadCatalogue(path, why);
  if (!catalogue)
    return "catalogue " + path + " inutilisable (" + why + ") : le jeu parle français";
  spoken.read.push_back(std::make_unique<const Catalogue>(std::move(*catalogue)));
  spoken.catalogue = spoken.read.back().get();
  spoken.language = language;
  return "";
}

std::string CatalogueLanguage() {
  const Catalogue* catalogue = SpokenNow().catalogue;
  if (!catalogue) return "";
  const std::string_view header = catalogue->Header();
  constexpr std::string_view kField = "Language: ";
  const size_t at = header.find(kField);
  if (at == std::string_view::npos) return "";
  const auto value = header.substr(at + kField.size());
  return std::string(value.substr(0, value.find('\n')));
}

const char* Translated(const char* french) {
  const Catalogue* catalogue = SpokenNow().catalogue;
  const char* found = catalogue ? catalogue->Find(french) : nullptr;
  // An empty translation is an entry nobody translated.
  return found && *found ? found : french;
}

const char* TranslatedForCount(const char* singular, const char* plural, long long n) {
  const Spoken& spoken = SpokenNow();
  if (spoken.catalogue) {
    const char* found = spoken.catalogue->FindForm(singular, Known(spoken.language).plural(n));
    if (found && *found) return found;
  }
  return Known(Language::French).plural(n) == 0 ? singular : plural;
}

}  // namespace tw::platform
