#!/usr/bin/env bash
# The monkey in the real game, headless: random inputs of a child on a fresh profile and on one
# past the tutorial. Any soft-lock, address opened without the gate, crash or sanitizer report
# fails the test (the game exits non-zero), and the monkey's own report is shown.
#   monkey_test.sh PROGRAM INPUTS SEED... 
set -uo pipefail
game="$1" inputs="$2"
shift 2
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
    ("$game" --headless --seed "$seed" --monkey "$inputs" --data-dir "$dir" >"$dir.out" 2>"$dir.err"
     echo $? >"$dir.status") &
    pids+=("$!")
  done
done
wait "${pids[@]}"
for seed in "$@"; do
  for profile in fresh veteran; do
    dir="$work/$profile-$seed"
    code="$(cat "$dir.status")"
    echo "$profile profile, seed $seed: $(grep '^monkey: [0-9]' "$dir.out" || echo 'no summary') (exit $code)"
    if [[ $code != 0 ]]; then
      status=1
      grep '^monkey:' "$dir.out" | head -n 3
      sed -n '/soft-lock/,$p' "$dir.out" | head -n 60
      grep -E 'ERROR|runtime error' "$dir.err" | head -n 5
    fi
  done
done
exit $status
