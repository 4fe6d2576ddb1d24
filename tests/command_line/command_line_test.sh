#!/usr/bin/env bash
# The program's options and what it says: each bad option, script, output file or missing
# display is a message and a status at start-up, an output lost at quit fails the session, and
# a plain launch prints only warnings and errors.
#   command_line_test.sh PROGRAM
set -uo pipefail
game="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

# expect STATUS TEXT ARGS...: the program given ARGS (headless, on a fresh data folder) exits
# with STATUS and says TEXT (on stdout or stderr).
n=0
expect() {
  local status="$1" text="$2"
  shift 2
  n=$((n + 1))
  local out="out.$n"
  timeout 60 "$game" --data-dir "data.$n" "$@" >"$out" 2>&1
  local got=$?
  if [[ $got -ne $status ]] || ! grep -qF -- "$text" "$out"; then
    echo "FAILED: $* -> status $got (want $status), output:" >&2
    sed 's/^/    /' "$out" >&2
    echo "    (wanted: $text)" >&2
    failures=$((failures + 1))
  fi
}
# never TEXT ARGS...: the program given ARGS does not say TEXT.
never() {
  local text="$1"
  shift
  n=$((n + 1))
  timeout 60 "$game" --data-dir "data.$n" "$@" >"out.$n" 2>&1
  if grep -qF -- "$text" "out.$n"; then
    echo "FAILED: $* said '$text':" >&2
    sed 's/^/    /' "out.$n" >&2
    failures=$((failures + 1))
  fi
}

mkdir folder
printf '0 frame 1e-30\n1 quit\n' >tiny_frame.txt
printf '0 frame 1e-7\n1 quit\n' >short_frame.txt
printf '0 key foo\n1 quit\n' >bad_key.txt
printf '1 quit\n' >quit.txt

# Options that never ended, or were clamped or taken as "none" without a word.
expect 0 "Brick Tower " --version
expect 2 "--seconds: must be a number of seconds" --headless --seconds nan
expect 2 "--seconds: must be a number of seconds" --headless --seconds NaN
expect 2 "--seconds: must be a number of seconds" --headless --seconds 1e400
expect 2 "--frames: must be a whole number from 0 to" --headless --frames 99999999999999999999999
expect 2 "--monkey: must be a whole number from 0 to" --headless --monkey 99999999999999999999999
expect 2 "--seed: must be a whole number from 0 to" --headless --seed -1
expect 2 "--bot-skill: five not in {exact,four,six,grown-up}" --headless --bot-skill five
# A skill plays its runs as --bot does, and each run's line names the kinds the profile may be dealt.
expect 0 "unlocked brick_red brick_blue" --headless --bot-skill four --seconds 400
expect 2 "--bot-input: fling not in {drag,tap,switch}" --headless --bot-input fling
# The bot plays whole runs by taps and by the switch; either form sets the device to play without
# dragging, as the option of its own does, in the stored preferences a restart reads.
for form in tap switch; do
  expect 0 "run 1: height" --headless --bot-input "$form" --seconds 600
  grep -q '"PlayWithoutDragging": *1' "data.$n/prefs.json" ||
    { echo "FAILED: --bot-input $form left the device dragging" >&2; failures=$((failures + 1)); }
done
expect 0 "" --headless --play-without-dragging --frames 1
grep -q '"PlayWithoutDragging": *1' "data.$n/prefs.json" ||
  { echo "FAILED: --play-without-dragging was not kept" >&2; failures=$((failures + 1)); }
# Calm mode by its option is the device's setting, kept for the next start, and a calm bot run ends.
expect 0 "run 1: height" --headless --calm --bot --seconds 400
grep -q '"CalmMode": *1' "data.$n/prefs.json" ||
  { echo "FAILED: --calm was not kept" >&2; failures=$((failures + 1)); }
expect 2 "--data-dir: needs a name" --headless --frames 1 --data-dir ''
# Scripts that were read as empty, read until memory ran out, or stopped the clock.
expect 2 "cannot read the script /etc: it is a folder" --headless --script /etc
expect 2 "cannot read the script /dev/zero: it is not a regular file" --headless --script /dev/zero
expect 2 "line 1: a frame lasts 0.0001 to 60 seconds, not 1e-30" --headless --script tiny_frame.txt
expect 2 "line 1: a frame lasts 0.0001 to 60 seconds, not 1e-7" --headless --script short_frame.txt
expect 2 "line 1: no key named 'foo'" --headless --script bad_key.txt
expect 0 "" --headless --script quit.txt
# Output files: a missing folder is found before the game starts, a full device at quit.
for option in --screenshot --record --log-file --frame-times --event-log; do
  expect 2 "the folder missing does not exist" --headless --frames 2 "$option" missing/out
  expect 2 "it is a folder" --headless --frames 2 "$option" folder
  expect 3 "/dev/full" --headless --frames 2 "$option" /dev/full
done
expect 3 "cannot write screenshot /dev/full" --headless --frames 2 --screenshot /dev/full
# A language the game cannot speak says so.
expect 0 "--lang xx is not a language code; falling back to English" --headless --frames 2 --lang xx
expect 0 "there are no texts in Icelandic; falling back to English" --headless --frames 2 --lang is
# A first launch makes a new profile without saying that anything failed, and shows none of the
# log's plain lines unless asked; the log file keeps them all.
for line in "startcommand" "init user" " VS " "no such file" "no profile yet"; do
  never "$line" --headless --frames 3
done
expect 0 "no profile yet: a new one is made" --headless --frames 3 --verbose
expect 0 "" --headless --frames 3 --log-file first_launch.log
grep -qF "init user" first_launch.log || { echo "FAILED: the log file lacks 'init user'" >&2; failures=$((failures + 1)); }

# Without a display the game says so and how to play headless, instead of running unseen. A
# video driver chosen by hand is the user's: SDL's dummy one runs.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@"; }
empty_display() { env -u SDL_VIDEODRIVER DISPLAY= WAYLAND_DISPLAY= "$@"; }
expect_env() {
  local status="$1" text="$2" how="$3"
  shift 3
  n=$((n + 1))
  $how timeout 60 "$game" --data-dir "data.$n" "$@" >"out.$n" 2>&1
  local got=$?
  if [[ $got -ne $status ]] || ! grep -qF -- "$text" "out.$n"; then
    echo "FAILED: ($how) $* -> status $got (want $status):" >&2
    sed 's/^/    /' "out.$n" >&2
    failures=$((failures + 1))
  fi
}
expect_env 2 "To play without a window: bricktower --headless" no_display --frames 2
expect_env 2 "there is no display" empty_display --frames 2
dummy_driver() { env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "$@"; }
expect_env 0 "" dummy_driver --frames 2
# A launch with a window opens the sound device: on a machine without a sound card the sound
# libraries' own complaints stay off the terminal (the game's one warning says it).
for line in "ALSA lib" "AL lib"; do
  n=$((n + 1))
  dummy_driver "$game" --data-dir "data.$n" --frames 2 >"out.$n" 2>&1
  if grep -qF -- "$line" "out.$n"; then
    echo "FAILED: a launch with a window printed '$line':" >&2
    sed 's/^/    /' "out.$n" >&2
    failures=$((failures + 1))
  fi
done
expect_env 0 "" no_display --headless --frames 2

if ((failures > 0)); then
  echo "command line test: $failures of $n cases failed" >&2
  exit 1
fi
echo "command line test: $n cases passed"
