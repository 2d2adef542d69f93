#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Extracts the texts to translate from the code, as the build does, and fails when the
# catalogue lacks one of them or holds a fuzzy or untranslated entry, or does not compile.
#   check-catalogue.sh XGETTEXT LANG.po SOURCE_DIR XGETTEXT_OPTIONS... -- SOURCES...
set -euo pipefail
xgettext=$1 po=$2 source_dir=$3
shift 3
options=()
while [ "$1" != "--" ]; do options+=("$1"); shift; done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$source_dir"
"$xgettext" "${options[@]}" -o "$work/code.pot" "$@"
status=0
# msgcmp counts a fuzzy or untranslated entry as missing.
msgcmp "$po" "$work/code.pot" || status=1
msgfmt --check --statistics -o /dev/null "$po" || status=1
exit $status
