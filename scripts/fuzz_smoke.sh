#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time over its seeds.
# Usage: fuzz_smoke.sh BUILD_DIR SECONDS
# A crash, a sanitizer report, a timeout or a memory blow-up fails the run; the input that
# caused it is kept as BUILD_DIR/fuzz-findings/NAME-crash-... for a regression test.
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2

# The seed folders of each target (read only: new inputs go to a scratch corpus).
seeds_for() {
    case $1 in
        scene_file) echo content/scenes content/templates ;;
        pref_store) echo fuzz/seeds/pref_store ;;
        scenario) echo tests/scenarios content/demo ;;
        settings_page) echo content/pages fuzz/seeds/settings_page ;;
        # and the decoders' own test pictures, when the fuzz build fetched their sources
        picture) echo content/pages/img fuzz/seeds/picture
                 if [ -d "$build/decoders/seeds" ]; then echo "$build/decoders/seeds"; fi ;;
        *) echo "no seeds listed for fuzz target $1 in $0" >&2; return 1 ;;
    esac
}

findings=$build/fuzz-findings
mkdir -p "$findings"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
ran=0
for target in "$build"/fuzz_*; do
    [ -x "$target" ] || continue
    name=${target##*/fuzz_}
    seeds=$(seeds_for "$name") || { failed=1; continue; }
    mkdir -p "$scratch/$name"
    # shellcheck disable=SC2086
    if "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/$name-" "$scratch/$name" $seeds > "$scratch/$name.log" 2>&1; then
        echo "fuzz $name: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$name.log" | grep -o '[0-9]*$') runs in ${seconds} s, no findings"
    else
        echo "fuzz $name: FAILED (input kept in $findings/); the end of its log:"
        tail -n 40 "$scratch/$name.log"
        failed=1
    fi
    ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || { echo "no fuzz targets in $build"; exit 1; }
exit "$failed"
