#!/usr/bin/env bash
# The monkey in the real game, headless: random inputs of a child on a fresh profile and on one
# past the tutorial (veteran_user.json: the tips and brick intros seen, the starting bricks
# owned), each a session of launches (monkey_session.sh: the settings' reset quits the game,
# which then starts again on the same folder). Any soft-lock, address opened without the gate,
# crash or sanitizer report fails the test (the game exits non-zero), and the monkey's own
# report is shown with the command that plays the session again.
#   monkey_test.sh PROGRAM INPUTS SEED...
set -uo pipefail
game="$1" inputs="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

status=0
pids=()
for seed in "$@"; do
  for profile in fresh veteran; do
    dir="$work/$profile-$seed"
    mkdir -p "$dir"
    [[ $profile == veteran ]] && cp "$here/veteran_user.json" "$dir/user.json"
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
      echo "  again, in a new folder D$([[ $profile == veteran ]] && echo " holding a copy of $here/veteran_user.json as user.json"):" \
        "$here/monkey_session.sh $game $inputs $seed D"
    fi
  done
done
exit $status
