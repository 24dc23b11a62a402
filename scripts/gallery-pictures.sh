#!/bin/sh
# Copies the README's two pictures (the main menu at level 50 and a night board, 480x320) from
# the gallery the CTest test Program.Gallery_480x320 writes into docs/.
set -e
cd "$(dirname "$0")/.."
gallery=build-test/gallery/screens/480x320
for picture in main_menu_level50.png:main_menu.png board_night.png:board_night.png; do
  from=${picture%%:*}
  to=${picture#*:}
  if [ ! -f "$gallery/$from" ]; then
    echo "no $gallery/$from: run 'ctest -R Program.Gallery_480x320' in build-test first" >&2
    exit 1
  fi
  cp "$gallery/$from" "docs/$to"
done
