#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the seed catalogues of the catalogue target: small catalogues compiled by msgfmt in
# both byte orders, with and without a hash table, with plural forms, the game's English one,
# and a few with one bad offset. Run once; the files are kept in fuzz/corpus/catalogue.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../corpus/catalogue}"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/small.po" <<'PO'
msgid ""
msgstr ""
"Language: en\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Jouer"
msgstr "Play"

msgid "  vaisseau à couler"
msgid_plural "  vaisseaux à couler"
msgstr[0] "  ship to sink"
msgstr[1] "  ships to sink"

msgid "Quitter"
msgstr "Quit"
PO
msgfmt -o "$out/small.mo" "$work/small.po"
msgfmt --endianness=big -o "$out/small-big-endian.mo" "$work/small.po"
msgfmt --no-hash -o "$out/small-no-hash.mo" "$work/small.po"
msgfmt -o "$out/english.mo" "$here/../../po/en.po"

# damaged NAME OFFSET HEX: a copy of small.mo with the four bytes at OFFSET replaced.
damaged() {
  cp "$out/small.mo" "$out/$1.mo"
  printf "$3" | dd of="$out/$1.mo" bs=1 seek="$2" conv=notrunc status=none
}
damaged count-too-large 8 '\xff\xff\xff\x7f'
damaged translations-outside 16 '\xf8\xff\xff\xff'
damaged first-string-outside 32 '\xf0\xff\xff\xff'
damaged hash-outside 24 '\x00\x00\x00\x40'
