// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language the game speaks, chosen once at start-up, before any text is made.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tw::platform {

enum class Language { French, English };

// "fr" or "en", as the command line and the settings file write it; nullopt for anything else.
std::optional<Language> LanguageNamed(std::string_view code);
std::string_view LanguageCode(Language language);

using EnvironmentReader = std::function<const char*(const char*)>;

// The language of the environment, read as gettext reads it: the locale from LC_ALL, else
// LC_MESSAGES, else LANG; under any locale but C/POSIX, LANGUAGE's list goes first. English for
// an English locale, French for every other one and for C/POSIX.
Language LanguageOfEnvironment(const EnvironmentReader& environment);

// The command line's choice, else the remembered one, else the environment's. An empty or
// unknown value counts as not given.
Language ChooseLanguage(std::string_view commandLine, std::string_view remembered,
                        const EnvironmentReader& environment);

// Where the compiled catalogues are: the build folder's locale/ beside the executable, else the
// installed share/locale/ beside the executable's folder.
std::string LocaleFolder(const std::string& executableFolder);

// Where the catalogue of `language` is: localeFolder/LANG/LC_MESSAGES/tidewolf.mo.
std::string CataloguePath(Language language, const std::string& localeFolder);

// Makes every text (platform/Translate.h) speak `language` from now on, whatever the process's
// locale, from its catalogue under localeFolder. When that catalogue cannot be used (missing,
// not a regular file, too large, damaged), the game speaks French and the returned line says,
// in French, which catalogue and why; "" otherwise.
[[nodiscard]] std::string UseLanguage(Language language, const std::string& localeFolder);

// The language of the catalogue the game speaks from ("en"), as its header names it; "" when
// the game speaks its own French texts.
std::string CatalogueLanguage();

}  // namespace tw::platform
