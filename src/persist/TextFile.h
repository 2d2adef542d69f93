#pragma once
// The game's text files: one value per line, CR LF, Windows-1252 on disk, UTF-8 in memory.
// A file is rewritten whole through a temporary file beside it, so an interrupted or failed
// write never leaves a truncated file behind.

#include <string>
#include <string_view>
#include <vector>

namespace tw::persist {

std::string FromWindows1252(std::string_view bytes);
// Characters that Windows-1252 cannot hold are written as '?'.
std::string ToWindows1252(std::string_view utf8);

// Every line of the file, without its line end. Throws EInOutError ("Fichier introuvable",
// "Accès au fichier refusé", "Erreur E/S %d") when the file cannot be read.
std::vector<std::string> ReadLines(const std::string& path);

// Writes the lines, each followed by CR LF, replacing the file at once. Throws EInOutError
// ("Accès au fichier refusé", "Disque plein", "Erreur E/S %d"); the old file then stays whole.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// A decimal integer text (blanks before it allowed) as a 32-bit integer; throws EConvertError
// "'%s' n'est pas une valeur entière correcte".
int StrToInt(std::string_view text);

}  // namespace tw::persist
