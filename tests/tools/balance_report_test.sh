#!/usr/bin/env bash
# The balance report of the shipped tables for the three skill levels, built on a few runs,
# against a folder that changes one table: every level and profile kind played its runs, the
# changed table was the one played, the CSV and every plot were written and the page no longer
# shows the progress bar. The report stays in OUT_DIR to be looked at.
#
#   balance_report_test.sh PROGRAM DATA_ROOT SOURCE_DIR OUT_DIR
# Needs python3-matplotlib (scripts/setup installs it).
set -euo pipefail

game="$1" data="$2" root="$3" out="$4"
fail() { echo "balance report: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/one_life"
echo '[{"id": "lives", "value": 1}, {"id": "freeze_area", "value": 3}]' >"$out/one_life/global.json"
"$root/tools/balance" --program "$game" --data-root "$data" --out "$out/report" --runs 4 --runs-per-profile 2 \
  --jobs 2 shipped "$out/one_life" >"$out/balance.log" 2>&1 || { cat "$out/balance.log" >&2; fail "the tool failed"; }

report="$out/report"
for f in index.html runs.csv summary.csv unlocks.csv heights.png bricks.png minutes.png milestones.png lives.png \
         lottery.png unlocks.png; do
  [[ -s $report/$f ]] || fail "$f is missing"
done
for f in "$report"/*.png; do
  [[ $(head -c 8 "$f" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$f is not a PNG"
  grep -qF "src=\"$(basename "$f")\"" "$report/index.html" || fail "the page does not show $(basename "$f")"
done
! grep -q 'http-equiv="refresh"' "$report/index.html" || fail "the finished page still reloads itself"
grep -q 'four-year-old.s run lasts' "$report/index.html" || fail "the page has no headline"

/usr/bin/python3 - "$report" <<'PY' || exit 1
import csv, sys
report = sys.argv[1]
rows = list(csv.DictReader(open(f"{report}/runs.csv")))
bad = []
for tables in ("shipped", "one_life"):
    for level in ("four", "six", "grown-up"):
        for profile in ("fresh", "experienced"):
            rs = [r for r in rows if (r["tables"], r["level"], r["profile"]) == (tables, level, profile)]
            if len(rs) != 4:
                bad.append(f"{tables} {level} {profile}: {len(rs)} runs, not 4")
            for r in rs:
                if float(r["minutes"]) <= 0:
                    bad.append(f"{tables} {level} {profile} run {r['run']}: no length")
                # A run ends with its last life; the lottery's extra life may add one.
                lives = int(r["lives_lost"])
                if tables == "one_life" and lives not in (1, 2) or tables == "shipped" and lives not in (3, 4):
                    bad.append(f"{tables} {level} {profile} run {r['run']}: {lives} lives lost")
                if int(r["lives_fallen"]) + int(r["lives_villain_alone"]) + int(r["lives_villain_fought"]) < 1:
                    bad.append(f"{tables} {level} {profile} run {r['run']}: no life lost in its events")
# Fresh profiles own the starting bricks from their first run on.
for r in rows:
    if r["profile"] == "fresh" and "brick_red" not in r["unlocked"].split():
        bad.append(f"{r['tables']} {r['level']} run {r['run']}: brick_red not unlocked")
if bad:
    print("balance report:\n  " + "\n  ".join(bad), file=sys.stderr)
    sys.exit(1)
PY
echo "balance report: $(($(wc -l <"$report/runs.csv") - 1)) runs, in $report"
