// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Language.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "platform/Translate.h"

namespace tw::platform {

namespace {

// The languages the game speaks, by the code of their catalogue; French needs none.
struct KnownLanguage {
  std::string_view code;
  Language language;
};
constexpr KnownLanguage kLanguages[] = {{"fr", Language::French}, {"en", Language::English}};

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
  for (const KnownLanguage& known : kLanguages) {
    if (known.language == language) return known.code;
  }
  return "fr";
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
  const std::filesystem::path exe(executableFolder);
  std::error_code error;
  if (std::filesystem::is_directory(exe / "locale", error)) return (exe / "locale").string();
  return (exe.parent_path() / "share/locale").string();
}

void UseLanguage(Language language, const std::string& localeFolder) {
  bindtextdomain(kTextDomain, localeFolder.c_str());
  bind_textdomain_codeset(kTextDomain, "UTF-8");
  // gettext reads LANGUAGE only under a locale other than C; C.UTF-8 is always there and changes
  // nothing but the messages.
  setenv("LANGUAGE", std::string(LanguageCode(language)).c_str(), 1);
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  // Naming the domain again is gettext's signal that the environment changed: it forgets the
  // translations it looked up in the language spoken until now.
  textdomain(kTextDomain);
}

std::string CatalogueLanguage() {
  // The empty message id gives the catalogue's header, or itself when there is no catalogue.
  const std::string_view header = dgettext(kTextDomain, "");
  constexpr std::string_view kField = "Language: ";
  const size_t at = header.find(kField);
  if (at == std::string_view::npos) return "";
  const auto value = header.substr(at + kField.size());
  return std::string(value.substr(0, value.find('\n')));
}

}  // namespace tw::platform
