#!/usr/bin/env bash
# The reference screenshots taken through the real window match the headless ones: the game
# runs under an Xvfb of its own with the raster worker and the frame's share of rasterising on,
# each frame 1/60 s of game time as headless, so both shots show the same moment. Where the
# headless shot shows something drawn, the window's must too: no picture missing, no black box.
#
#   window_screenshots_test.sh PROGRAM SOURCE_DIR OUT_DIR
#
# OUT_DIR keeps both sets of shots (headless/, window/) and the logs, for a look when it fails.
# Needs Xvfb, ImageMagick and jq (scripts/setup installs them).
set -euo pipefail

game="$1" root="$2" out="$3"
for tool in Xvfb convert jq; do
  command -v "$tool" >/dev/null || { echo "window screenshots: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
rm -rf "$out"
mkdir -p "$out"

# A display Xvfb numbers itself (one no other server holds). Its screen is small: the window
# opens at 9/10 of its height, 364 x 648, and draws the canvas scaled down at a third of the
# cost of its own size, while the pictures are made as ever, at the canvas's size.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for ((i = 0; i < 100; i++)); do
  [[ -s "$out/display" ]] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[[ -s "$out/display" ]] || { echo "window screenshots: Xvfb did not start:" >&2; cat "$out/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$out/display")"

status=0
if ! BT_GAME="$game" "$root/tools/screenshots" "$out/headless" >"$out/headless.log" 2>&1; then
  echo "window screenshots: the headless shots failed:" >&2
  cat "$out/headless.log" >&2
  exit 1
fi
if ! BT_GAME="$game" "$root/tools/screenshots" "$out/window" --window >"$out/window.log" 2>&1; then
  echo "window screenshots: the window's shots failed:" >&2
  grep -v "^$out" "$out/window.log" >&2 || true
  status=1
fi

# Each shot in 90 x 160 cells (8 x 8 pixels of the canvas), their mean colours: "x y r g b" a line.
cells() {
  convert "$1" -alpha off -scale 90x160! -depth 8 txt:- |
    sed -En 's/^([0-9]+),([0-9]+): \(([0-9.]+),([0-9.]+),([0-9.]+).*/\1 \2 \3 \4 \5/p'
}

# A window cell fails when no headless cell at or beside it (8 canvas pixels either way) comes
# within 104 of 255 in every channel: the two renderers differ in their edges and filtering (up
# to about 75 in a cell), a size standing in for a frame is only softer, and something a few
# pixels along its way still matches; a missing picture or a black box changes whole cells.
compare_shot() {
  local name="$1"
  awk -v name="$name" '
    NR == FNR { r[$1, $2] = $3; g[$1, $2] = $4; b[$1, $2] = $5; next }
    {
      best = 1e9
      for (dx = -1; dx <= 1; dx++) for (dy = -1; dy <= 1; dy++) {
        k = ($1 + dx) SUBSEP ($2 + dy)
        if (!(k in r)) continue
        d = r[k] - $3; if (d < 0) d = -d
        e = g[k] - $4; if (e < 0) e = -e; if (e > d) d = e
        e = b[k] - $5; if (e < 0) e = -e; if (e > d) d = e
        if (d < best) best = d
      }
      if (best > 104) {
        if (!bad++) { x0 = x1 = $1; y0 = y1 = $2 }
        if ($1 < x0) x0 = $1; if ($1 > x1) x1 = $1
        if ($2 < y0) y0 = $2; if ($2 > y1) y1 = $2
      }
    }
    END {
      if (bad) {
        printf "window screenshots: %s: %d cells of 8 x 8 canvas pixels missing in the window, within x %d-%d, y %d-%d\n",
          name, bad, x0 * 8, x1 * 8 + 7, y0 * 8, y1 * 8 + 7
        exit 1
      }
    }' <(cells "$out/headless/$name") <(cells "$out/window/$name")
}

compared=0
while IFS= read -r shot; do
  name="${shot#"$out/headless/"}"
  if [[ ! -s "$out/window/$name" ]]; then
    echo "window screenshots: $name: no window shot" >&2
    status=1
    continue
  fi
  # The window shows the whole canvas, nothing beside it: its shot has the canvas's shape.
  read -r w h < <(identify -format '%w %h\n' "$out/window/$name")
  if ((w * 16 < h * 9 - 16 || w * 16 > h * 9 + 16)); then
    echo "window screenshots: $name: the window's shot is $w x $h, not the canvas's 9:16" >&2
    status=1
    continue
  fi
  compare_shot "$name" >&2 || status=1
  compared=$((compared + 1))
done < <(find "$out/headless" -name '*.png' | sort)
[[ $compared -gt 0 ]] || { echo "window screenshots: no shots to compare" >&2; exit 1; }
echo "window screenshots: $compared shots compared"
exit "$status"
