#!/usr/bin/env bash
# Runs every scenario of tests/scenarios in the browser build's program under node, as
# ctest runs them natively, and names each one that fails. Usage: web_test.sh BUILD_DIR
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
program=$build/node/lompat.js
[ -f "$program" ] || { echo "web_test: no $program (make web builds it)" >&2; exit 2; }
logs=$build/web-test
rm -rf "$logs" && mkdir -p "$logs"
started=$SECONDS
# node's own fetch would take over the loader's reading of the wasm file.
export NODE_OPTIONS=--no-experimental-fetch
mapfile -t scenarios < <(find tests/scenarios -name '*.scn' | sort)
run_one() {
    local scn=$1 log=$2/$(echo "$1" | tr '/' '_').log
    if node "$3" run "$scn" >"$log" 2>&1; then echo "pass $scn"; else echo "FAIL $scn"; fi
}
export -f run_one
printf '%s\n' "${scenarios[@]}" | xargs -P "${JOBS:-4}" -I{} bash -c 'run_one "$@"' _ {} "$logs" "$program" > "$logs/results"
# And the game played headless for a few seconds, its bundled pages read without threads.
if node "$program" play --headless --seconds 5 --fast --prefs "$logs/play-prefs.json" >"$logs/play-headless.log" 2>&1; then
    echo "pass play --headless" >> "$logs/results"
else
    echo "FAIL play --headless" >> "$logs/results"
fi
passed=$(grep -c '^pass ' "$logs/results")
failed=$(grep -c '^FAIL ' "$logs/results")
grep '^FAIL ' "$logs/results" | sort | while read -r _ scn; do
    log=$logs/$(echo "$scn" | tr '/ ' '__').log
    [ "$scn" = "play --headless" ] && log=$logs/play-headless.log
    echo "failed: $scn (log: $log)"
    tail -n 5 "$log" | sed 's/^/    /'
done
echo "web-test: ${#scenarios[@]} scenarios and a headless play in node in $((SECONDS - started)) s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
