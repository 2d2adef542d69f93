# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/web-libraries and scripts/windows-libraries share: the names of the installed
# libraries' Debian source packages, and fetching those sources without root.
#   . scripts/debian-sources.sh

# The source package and version of an installed binary package. With another architecture's
# build of it installed too (multiarch), dpkg lists both: they come from the same source.
source_of() {
  dpkg-query -W -f='${source:Package}=${source:Version}\n' "$1" | head -n 1
}

# Fetches and unpacks SOURCE=VERSION... into FOLDER/src through a private list of Debian's
# source archives in FOLDER/apt: the machine's own apt configuration and lists stay as they
# are, and no root is needed.
#   fetch_sources FOLDER SOURCE=VERSION...
fetch_sources() {
  local folder=$1
  shift
  mkdir -p "$folder"/{apt/lists/partial,apt/cache/archives/partial,src}
  . /etc/os-release
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg suite
  for suite in "$VERSION_CODENAME" "$VERSION_CODENAME-updates"; do
    echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian $suite main"
  done > "$folder/apt/sources.list"
  echo "deb-src [signed-by=$keyring] http://deb.debian.org/debian-security $VERSION_CODENAME-security main" \
    >> "$folder/apt/sources.list"
  local apt=(apt-get -qq -o "Dir::Etc::SourceList=$folder/apt/sources.list"
    -o "Dir::Etc::SourceParts=$folder/apt/none" -o "Dir::State::Lists=$folder/apt/lists"
    -o "Dir::Cache=$folder/apt/cache" -o "APT::Sandbox::User=$(id -un)")
  echo "Fetching the library sources: $*" >&2
  "${apt[@]}" update
  # apt checks every file it fetches against the signed lists. An upstream signature that the
  # archive's mirror does not serve (mpg123's) fails the fetch but not the sources: they are
  # unpacked from the files that came, each listed source a .dsc of its own.
  (cd "$folder/src" && "${apt[@]}" source --download-only "$@" > /dev/null 2>&1) || true
  local wanted name version dsc
  for wanted in "$@"; do
    name=${wanted%%=*} version=${wanted#*=}
    # A source asked for without its version is the archive's newest, the only one fetched.
    [ "$version" = "$wanted" ] && version="*"
    version=${version#*:}
    dsc=$(cd "$folder/src" && ls ${name}_$version.dsc 2> /dev/null | head -n 1)
    [ -n "$dsc" ] || { echo "could not fetch $wanted" >&2; return 1; }
    (cd "$folder/src" && dpkg-source --no-check -x "$dsc" > /dev/null)
  done
}
