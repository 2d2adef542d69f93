#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers point down only: a folder of src/ includes its own folder and those below it,
# never one above; only src/platform includes SDL; the game's library (everything but the
# platform) neither includes nor calls SDL; and the play rules (src/game) reach the machine
# and the screens reach the machine only through Context's operations, never its platform
# (pf), display objects (dd), fonts or the step's output (out), which only the program's top
# delivers; nor do they set the screen, which the program's top changes to the one the step
# names; nor do they, or the form, read the clock or the devices, which only the program's top
# asks. The platform's subsystems (video, scaling, audio, input, text, files, boxes) never
# include its back ends (sdl, headless, and windows: Windows' forms of the desktop's files).
# The web page's own platform files (src/platform/web) are the only ones that see emscripten,
# and fontconfig, which the page lacks, is seen only by the desktop's face look-up.
#   check_layers.sh SOURCE_FOLDER CORE_LIBRARY
set -euo pipefail
src=$1/src core=$2
layers=(runs app screens game shell persist platform)  # top to bottom
status=0
for i in "${!layers[@]}"; do
  folder=${layers[$i]}
  for above in "${layers[@]:0:$i}"; do
    if grep -rnE "^#include \"$above/" "$src/$folder"; then
      echo "src/$folder includes src/$above, a layer above it"
      status=1
    fi
  done
  if [ "$folder" != platform ] && grep -rnE '^#include [<"]SDL' "$src/$folder"; then
    echo "src/$folder includes SDL: only src/platform may"
    status=1
  fi
done
for folder in game screens; do
  if grep -rnE '(\.|->)(pf|dd|fonts|out)\b|\bDisplayObjects\b|\bDeliver\b' "$src/$folder"; then
    echo "src/$folder reaches the platform, the display objects or the step's output: use Context's operations"
    status=1
  fi
done
if grep -rnE '(\.|->)GameScreen = ' "$src/game" "$src/screens"; then
  echo "a step sets the screen: it names the next one (Context::GoTo) and the program's top moves"
  status=1
fi
# A step reads its Commands only: the clock and the devices are asked by the program's top
# (app/AppShell, through shell::Controller for a frame's readings), never below it nor by the
# form, so that a step given the same Commands does the same.
if grep -rnE '\bNow\(' "$src/shell" "$src/game" "$src/screens" "$src/persist" \
  "$src/app/MainForm.cpp" "$src/app/QuestionBox.cpp"; then
  echo "a step reads the clock: its time comes in its Commands, read by the program's top"
  status=1
fi
if grep -rnE '\b(KeyDown|KeyPresses|ReadJoystick|ReadPad|PollEvent|WaitEvent)\(' "$src/game" \
  "$src/screens" "$src/persist" "$src/app/MainForm.cpp" "$src/app/QuestionBox.cpp"; then
  echo "a step reads the devices: what it reads comes in its Commands, read by the program's top"
  status=1
fi
if grep -rnE '\bplatform::Platform\b' "$src/game"; then
  echo "src/game names the platform: use Context's operations"
  status=1
fi
if grep -rnE '^#include [<"]emscripten' "$src" | grep -v "^$src/platform/web/"; then
  echo "emscripten is included outside src/platform/web"
  status=1
fi
if grep -rnE '^#include [<"]fontconfig' "$src" | grep -v "^$src/platform/text/FontconfigFaces.cpp:"; then
  echo "fontconfig is included outside src/platform/text/FontconfigFaces.cpp: the web page has none"
  status=1
fi
if grep -rnE '^#include "platform/(sdl|headless)/' "$src/platform" --exclude-dir=sdl --exclude-dir=headless \
  --exclude-dir=windows; then
  echo "a platform subsystem includes a back end: the back ends are built on the subsystems"
  status=1
fi
if grep -rnE '^#include "platform/web/' "$src"; then
  echo "a file includes src/platform/web: the page's files stand in for desktop files, at build time"
  status=1
fi
if nm -u --format=just-symbols "$core" | grep -E '^(SDL_|TTF_|IMG_|mpg123_)'; then
  echo "$(basename "$core") calls SDL directly: only the platform library may"
  status=1
fi
exit $status
