#!/usr/bin/env bash
# The monkey in the real game, headless: random inputs of a child on a fresh profile and on one
# past the tutorial, each a session of launches (monkey_session.sh: the settings' reset quits the
# game, which then starts again on the same folder). Any soft-lock, address opened without the
# gate, crash or sanitizer report fails the test (the game exits non-zero), and the monkey's own
# report is shown with the command that plays the session again.
#   monkey_test.sh PROGRAM INPUTS SEED...
set -uo pipefail
game="$1" inputs="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

veteran() {
  mkdir -p "$1"
  cat >"$1/user.json" <<'JSON'
{"currentHighscore":30,"prevOldHighscore":30,"language":"en","unlockedIntroIds":["HEAVY","ICE","STICKY","STINKY"],"availableBricks":["brick_red","brick_blue","brick_yellow","brick_green","brick_orange","brick_purple","brick_heavy","brick_slippery","brick_sticky","brick_stinky"],"soundIsOn":true,"isFirstSessionGamePlay":false,"isFirstSessionLottery":false,"isFirstSessionRhino":false,"isTutorialRhinoButton":false,"isTutorialVillain":false,"isFirstTip":false,"isSecondip":false,"haveExtraLive":false,"sessions":3,"gameStarts":3,"winningBrickId":""}
JSON
}

status=0
pids=()
for seed in "$@"; do
  for profile in fresh veteran; do
    dir="$work/$profile-$seed"
    mkdir -p "$dir"
    [[ $profile == veteran ]] && veteran "$dir"
    ("$here/monkey_session.sh" "$game" "$inputs" "$seed" "$dir" >"$dir.out" 2>"$dir.err"
     echo $? >"$dir.status") &
    pids+=("$!")
  done
done
wait "${pids[@]}"
for seed in "$@"; do
  for profile in fresh veteran; do
    dir="$work/$profile-$seed"
    code="$(cat "$dir.status")"
    echo "$profile profile, seed $seed: $(grep '^monkey session: [0-9]' "$dir.out" || echo 'no summary') (exit $code)"
    if [[ $code != 0 ]]; then
      status=1
      grep -E '^monkey( session)?:' "$dir.out" | grep -v '^monkey: soft-lock' | tail -n 4
      sed -n '/^monkey: soft-lock/,/^monkey/p' "$dir.out" | head -n 60
      grep -E 'ERROR|runtime error' "$dir.err" | head -n 5
      echo "  again: mkdir D$([[ $profile == veteran ]] && echo ' (with the veteran user.json above)');" \
        "$here/monkey_session.sh $game $inputs $seed D"
    fi
  done
done
exit $status
