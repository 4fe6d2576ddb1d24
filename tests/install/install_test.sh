#!/usr/bin/env bash
# Installs the game into a temporary root, hides the source tree's data, and plays the installed
# program headless from another folder: it must find its data under share/bricktower (or
# share/games/bricktower beside games/), keep the profile in the user's XDG folder, and move a
# profile of the earlier folder over once.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source_dir="$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

# Building the program alone must make everything the install copies (the icons among it).
rm -rf "$build/icons"
cmake --build "$build" --target bricktower >/dev/null
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/root/usr"
game="$prefix/bin/bricktower"
data="$prefix/share/bricktower"
if [[ -e "$prefix/games/bricktower" ]]; then  # the build's BT_GAMES_LAYOUT
  game="$prefix/games/bricktower"
  data="$prefix/share/games/bricktower"
fi
[[ -x "$game" ]] || fail "no installed program"
[[ -f "$data/config/bricks.json" ]] || fail "no installed data"
# Copies, or links to the system's fonts (BT_BUNDLED_FONTS=OFF) that must lead somewhere.
for font in DejaVuSans-Bold.ttf wqy-microhei.ttc; do
  [[ -r "$data/fonts/$font" ]] || fail "no font $font in the installed data"
done

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >/dev/null ||
  appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
[[ -f "$prefix/share/icons/hicolor/scalable/apps/bricktower.svg" ]] || fail "no icon"
[[ -f "$prefix/share/icons/hicolor/48x48/apps/bricktower.png" ]] || fail "no PNG icon"
[[ -f "$prefix/share/man/man6/bricktower.6" ]] || fail "no manual page"

# The installed program, started from an unrelated folder, with the user's folders in $work.
play() {
  (cd "$work" && env -u BRICKTOWER_DATA HOME="$work/home" XDG_DATA_HOME="$work/xdg" \
     ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" "$@")
}
# Where the system allows a private mount, the source tree's data is covered for the whole run,
# so that only the installed copy can be found.
hidden() {
  if unshare -m true 2>/dev/null; then
    unshare -m bash -c 'mount -t tmpfs none "$1" && shift && "$@"' _ "$source_dir/assets" "$@"
  else
    echo "install test: no private mounts here; the source data stays visible" >&2
    "$@"
  fi
}
export -f play
export work game

out="$(hidden bash -c 'play --headless --seed 1 --bot --seconds 300')"
grep -q '^run 1:' <<<"$out" || fail "the installed bot played no run: $out"
[[ -f "$work/xdg/bricktower/user.json" ]] || fail "no profile in XDG_DATA_HOME/bricktower"
[[ -z "$(ls -A "$work/home" 2>/dev/null)" ]] || fail "something was written outside the XDG folders"

# A profile in the earlier folder moves over once, unchanged.
mkdir -p "$work/xdg/Marrowby/BrickTower"
mv "$work/xdg/bricktower/user.json" "$work/xdg/Marrowby/BrickTower/user.json"
cp "$work/xdg/Marrowby/BrickTower/user.json" "$work/profile.json"
rm -rf "$work/xdg/bricktower"
hidden bash -c 'play --headless --frames 5' >/dev/null
cmp -s "$work/profile.json" "$work/xdg/bricktower/user.json" || fail "the earlier profile was not moved over whole"
[[ ! -e "$work/xdg/Marrowby" ]] || fail "the emptied earlier folder was left"

# A data folder that is missing or incomplete is a message and status 2.
mkdir -p "$work/partial/config"
for root in "$work/none" "$work/partial"; do
  status=0
  play --headless --frames 1 --data-root "$root" 2>"$work/err" || status=$?
  [[ $status == 2 ]] || fail "--data-root $root gave status $status"
  grep -q "data folder" "$work/err" || fail "no message for --data-root $root"
done
echo "install test: passed"
