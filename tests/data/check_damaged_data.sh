#!/usr/bin/env bash
# `--check-data` on a copy of the shipped data with one damaged file of each kind: every one is
# named, none holds the check up, and the exit status is 1. The copy is made from the shipped
# files here, so no damaged binary is kept in the repository.
#   check_damaged_data.sh PROGRAM ASSETS_DIR
set -euo pipefail
game="$1"
assets="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "check-data test: $*" >&2; exit 1; }
data="$work/data"
cp -rL "$assets" "$data"

# A sound cut short at 99 %, as an interrupted copy leaves it: it crashed the windowed game.
size=$(stat -c %s "$assets/sounds/music_main.ogg")
head -c $((size * 99 / 100)) "$assets/sounds/music_main.ogg" > "$data/sounds/music_main.ogg"
# Both fonts unusable: an empty one, and a named pipe, which waited for a writer for ever.
: > "$data/fonts/DejaVuSans-Bold.ttf"
rm "$data/fonts/wqy-microhei.ttc" && mkfifo "$data/fonts/wqy-microhei.ttc"
# A picture that is a named pipe, and a brick whose sprite is not there.
rm "$data/art/overlays/alert.svg" && mkfifo "$data/art/overlays/alert.svg"
rm "$data/art/bricks/brick_red.svg"
# Two rig parts each the other's parent.
sed -i '12s/"parent": "body"/"parent": "leg_r"/; 29s/"parent": "body"/"parent": "leg_l"/' "$data/art/characters/boy/parts.json"
grep -q '"parent": "leg_r"' "$data/art/characters/boy/parts.json" || fail "the rig fixture no longer fits parts.json"
# A text of 200,000 characters: its picture went beyond any texture, gigabytes of memory.
# (a sed script of its own: one argument may not be that long)
{ printf '0,/"en": "Sound on"/s//"en": "'; head -c 200000 /dev/zero | tr '\0' a; printf '"/\n'; } > "$work/huge.sed"
sed -i -f "$work/huge.sed" "$data/locale/translations.json"

status=0
# Far longer than a check takes: only a hang gets here.
timeout 120 "$game" --check-data --data-root "$data" > "$work/out.txt" 2>&1 || status=$?
[[ $status -ne 124 ]] || fail "--check-data hangs"
[[ $status -eq 1 ]] || { cat "$work/out.txt"; fail "exit status $status, not 1"; }
for expected in \
  "sounds/music_main.ogg: the sound cannot be played (it is silent in the game): its length is unknown" \
  "fonts/DejaVuSans-Bold.ttf: the font cannot be opened: it is empty" \
  "fonts/wqy-microhei.ttc: the font cannot be opened: it is not a regular file" \
  "fonts: no font opens: no text shows" \
  "art/overlays/alert.svg: the picture cannot be read: it is not a regular file" \
  "Bricks/brick_red.json sprite: names the picture art/bricks/brick_red.svg, which is not there" \
  "art/characters/boy/parts.json part leg_l: its parents loop back to it (leg_l -> leg_r -> leg_l)" \
  "locale/translations.json row 1: 'en' text is 200000 characters long"; do
  grep -qF "$expected" "$work/out.txt" || { cat "$work/out.txt"; fail "not named: $expected"; }
done
echo "check-data test: every damaged file named"
