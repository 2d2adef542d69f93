#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the hand-made seed pictures of the bitmap target: tiny BMPs of each kind the loader
# meets (8-bit with a full or short colour table, 4-bit, 1-bit, 24-bit, top-down, RLE8).
# Run once; the files are kept in fuzz/corpus/bitmap.
set -euo pipefail
out="${1:-$(dirname "$0")/../corpus/bitmap}"
mkdir -p "$out"

le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)); }
le32() {
  local v=$(($1 & 0xFFFFFFFF))
  printf '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $(((v >> 8) & 255)) $(((v >> 16) & 255)) \
    $(((v >> 24) & 255))
}

# bmp FILE WIDTH HEIGHT BITS COMPRESSION COLOURS TABLE PIXELS
# TABLE and PIXELS are printf escapes; HEIGHT < 0 stores the rows top-down.
bmp() {
  local file=$1 width=$2 height=$3 bits=$4 compression=$5 colours=$6 table=$7 pixels=$8
  local tableSize=$((colours * 4))
  local pixelSize
  pixelSize=$(printf "$pixels" | wc -c)
  local offset=$((14 + 40 + tableSize))
  {
    printf 'BM'
    printf "$(le32 $((offset + pixelSize)))$(le16 0)$(le16 0)$(le32 $offset)"
    printf "$(le32 40)$(le32 "$width")$(le32 "$height")$(le16 1)$(le16 "$bits")"
    printf "$(le32 "$compression")$(le32 "$pixelSize")$(le32 2835)$(le32 2835)"
    printf "$(le32 "$colours")$(le32 0)"
    printf "$table"
    printf "$pixels"
  } >"$out/$file"
}

# Colour tables, blue green red reserved.
grey256=""
for i in $(seq 0 255); do grey256+=$(printf '\\x%02x\\x%02x\\x%02x\\x00' "$i" "$i" "$i"); done
four='\x00\x00\x00\x00\xff\x00\x00\x00\x00\xff\x00\x00\x00\x00\xff\x00'
two='\x00\x00\x00\x00\xff\xff\xff\x00'

bmp palette-256.bmp 2 2 8 0 256 "$grey256" '\x00\xff\x00\x00\x80\x40\x00\x00'
bmp eight-bit-short-table.bmp 3 2 8 0 4 "$four" '\x00\x01\x02\x00\x03\x02\x01\x00'
bmp eight-bit-top-down.bmp 3 -2 8 0 4 "$four" '\x03\x03\x03\x00\x00\x01\x02\x00'
bmp four-bit.bmp 4 2 4 0 4 "$four" '\x01\x23\x00\x00\x32\x10\x00\x00'
bmp one-bit.bmp 8 2 1 0 2 "$two" '\xa5\x00\x00\x00\x5a\x00\x00\x00'
bmp true-colour.bmp 2 2 24 0 0 "" '\x00\x00\xff\x00\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\x00'
# RLE8: a run of three of colour 1, end of line, two literal pixels 2 3, end of picture.
bmp rle8.bmp 3 2 8 1 4 "$four" '\x03\x01\x00\x00\x00\x03\x02\x03\x01\x00\x00\x01'
