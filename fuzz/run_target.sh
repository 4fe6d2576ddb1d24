#!/usr/bin/env bash
# Runs one fuzz target: first every seed once (earlier crashes stay fixed), then new inputs for
# the given seconds. Inputs it finds go to a scratch folder; a crash is saved in the working
# folder as crash-<hash> and the run fails.
#   run_target.sh TARGET SEED_CORPUS SECONDS [KEEP_CORPUS]
set -euo pipefail
target="$1" seeds="$2" seconds="$3" keep="${4:-}"
work="${keep:-$(mktemp -d)}"
[[ -n "$keep" ]] || trap 'rm -rf "$work"' EXIT
mkdir -p "$work"
"$target" -runs=0 -artifact_prefix="$PWD/" "$seeds" 2>&1 | tail -n 2
if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
    -artifact_prefix="$PWD/" "$work" "$seeds" >"$work.log" 2>&1; then
  tail -n 40 "$work.log"
  echo "fuzz: $(basename "$target") failed; add the crash file above to $seeds and fix the loader" >&2
  rm -f "$work.log"
  exit 1
fi
tail -n 1 "$work.log"
rm -f "$work.log"
