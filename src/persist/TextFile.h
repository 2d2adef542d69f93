// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's text files: one value per line, CR LF, Windows-1252 on disk, UTF-8 in memory.
// A file is rewritten whole through a temporary file beside it, so an interrupted or failed
// write never leaves a truncated file behind.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persist/FileReplace.h"
#include "platform/files/RegularFile.h"

namespace tw::persist {

std::string FromWindows1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold are written as '?'.
std::string ToWindows1252(std::string_view utf8);

// Every line of the file, without its line end (CR LF, LF or CR). Throws EInOutError
// ("Fichier introuvable", "Accès au fichier refusé" also for anything but a regular file,
// "Fichier trop volumineux : PATH" past 4 MiB, "Erreur E/S %d") when the file cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

// ReadLines, unless the file still has the stamp `stamp` holds: then nothing. `stamp` becomes
// the stamp of the lines read, when it can be trusted (see platform::StampedRead), and is
// emptied when the read fails.
std::optional<std::vector<std::string>> ReadLinesIfChanged(
    const std::string& path, std::optional<platform::FileStamp>& stamp);

// Writes the lines, each followed by CR LF, replacing the file at once (see ReplaceFile).
// Throws EInOutError ("Accès au fichier refusé", "Disque plein", "Erreur E/S %d"); the old
// file then stays whole.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// A decimal integer text (blanks before it allowed) as a 32-bit integer; throws EConvertError
// "'%s' n'est pas une valeur entière correcte". A text of more than 100 characters is quoted
// by its first 100 and "…", so that a damaged file cannot fill the error box.
int StrToInt(std::string_view text);

// A text for an error box: control bytes (a NUL from a UTF-16 file, an escape) would cut or
// garble the box, so each shows as '?'.
std::string ShownInBox(std::string_view text);

// `pattern` with each "%s" replaced in turn by the next of `parts` (a translated text's
// placeholders, in the order the translation keeps).
std::string FillIn(std::string pattern, std::initializer_list<std::string_view> parts);

// A conversion error of a value read at `line` (counted from 1) of the file `path`, naming
// both, so the player knows what to mend.
EConvertError InFile(const EConvertError& error, std::string_view path, size_t line);

// The same conversion without the error, for screens that draw what they can.
std::optional<int> TryStrToInt(std::string_view text);

// The first `characters` characters of a UTF-8 text, cut between characters (a character is a
// byte that does not continue a sequence, with the bytes that continue it).
std::string_view Utf8Prefix(std::string_view text, size_t characters);

}  // namespace tw::persist
