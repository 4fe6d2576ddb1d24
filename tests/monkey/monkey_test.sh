#!/usr/bin/env bash
# The monkey in the real game, headless: random inputs of a child on a fresh profile and on one
# past the tutorial (veteran_user.json: the tips and brick intros seen, the starting bricks
# owned), each a session of launches (monkey_session.sh: the settings' reset quits the game,
# which then starts again on the same folder). Any soft-lock, address opened without the gate,
# crash or sanitizer report fails the test (the game exits non-zero), and so does a profile past
# the tutorial that lost what the child had: random inputs must never get through the reset's
# confirmation. The monkey's own report is shown with the command that plays the session again.
#   monkey_test.sh PROGRAM INPUTS SEED...
set -uo pipefail
game="$1" inputs="$2"
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# What the profile in DIR lost of the one past the tutorial, one line each; nothing when it kept
# its won bricks, its best tower and its finished tutorial.
progress_lost() {
  local file="$1/user.json" veteran profile best was brick
  if [[ ! -f $file ]]; then
    echo "the profile is gone"
    return
  fi
  veteran="$(tr -d ' \n\t' <"$here/veteran_user.json")"
  profile="$(tr -d ' \n\t' <"$file")"
  [[ $profile == *'"isFirstSessionGamePlay":false'* ]] || echo "the tutorial is to be played again"
  was="$(sed -n 's/.*"currentHighscore":\([0-9]*\).*/\1/p' <<<"$veteran")"
  best="$(sed -n 's/.*"currentHighscore":\([0-9]*\).*/\1/p' <<<"$profile")"
  ((${best:-0} >= was)) || echo "the best tower is ${best:-gone}, it was $was"
  for brick in $(sed -n 's/.*"availableBricks":\[\([^]]*\)\].*/\1/p' <<<"$veteran" | tr ',"' ' '); do
    [[ $profile == *"\"$brick\""* ]] || echo "the won brick $brick is gone"
  done
}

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
    if [[ $profile == veteran ]]; then
      lost="$(progress_lost "$dir")"
      if [[ -n $lost ]]; then
        echo "  the profile past the tutorial lost progress:"
        sed 's/^/    /' <<<"$lost"
        [[ $code == 0 ]] && code=1
      fi
    fi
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
