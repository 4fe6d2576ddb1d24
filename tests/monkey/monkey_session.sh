#!/usr/bin/env bash
# One monkey session of INPUTS inputs on the profile in DIR, headless. The settings' reset
# deletes the profile and quits the game, as it must; a child then starts it again, so the
# session does too: the next launch is a first launch on the same folder, with the inputs that
# are left and seed SEED + 1000 x launch (launch 0 plays SEED). Every launch is seeded and its
# folder is what the launches before it left, so the whole session replays exactly when run
# again from the same folder.
#   monkey_session.sh PROGRAM INPUTS SEED DIR [more game options]
# Prints each launch's own output, then one line
#   monkey session: 20000 inputs in 3 launches, 9876 s, soft-locks 0, addresses through the gate 2, without it 0, most scenes visited in one launch 9
# and exits with the first failing launch's status (0 when all passed).
set -uo pipefail
game="$1" inputs="$2" seed="$3" dir="$4"
shift 4

left="$inputs" launch=0 seconds=0 locks=0 gated=0 ungated=0 scenes=0
while :; do
  launch_seed=$((seed + 1000 * launch))
  echo "monkey session: launch $launch, seed $launch_seed, $left inputs left"
  out="$("$game" --headless --seed "$launch_seed" --monkey "$left" --data-dir "$dir" "$@")"
  status=$?
  printf '%s\n' "$out"
  summary="$(grep -m 1 '^monkey: [0-9]' <<<"$out")"
  if [[ -z $summary ]]; then
    echo "monkey session: launch $launch (seed $launch_seed) ended with no summary (exit $status)"
    exit $((status == 0 ? 1 : status))
  fi
  field() { sed -n "s/.*$1 \([0-9]*\).*/\1/p" <<<"$summary"; }
  played="$(sed -n 's/^monkey: \([0-9]*\) inputs.*/\1/p' <<<"$summary")"
  seconds=$((seconds + $(sed -n 's/^monkey: [0-9]* inputs, \([0-9]*\) s.*/\1/p' <<<"$summary")))
  locks=$((locks + $(field soft-locks)))
  gated=$((gated + $(field 'through the gate')))
  ungated=$((ungated + $(field 'without it')))
  visited="$(field 'scenes visited')"
  ((visited > scenes)) && scenes=$visited
  left=$((left - played))
  launch=$((launch + 1))
  ((status != 0)) && break
  [[ $summary == *"the game quit after"* ]] || break
  ((left > 0)) || break
  if ((played == 0)); then  # the game quits before any input: no child could play it
    echo "monkey session: launch $((launch - 1)) (seed $launch_seed) quit before the monkey's first input"
    status=1
    break
  fi
done
echo "monkey session: $((inputs - left)) inputs in $launch launches, $seconds s, soft-locks $locks," \
  "addresses through the gate $gated, without it $ungated, most scenes visited in one launch $scenes"
exit "$status"
