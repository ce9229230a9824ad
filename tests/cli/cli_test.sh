#!/bin/bash
# The lompat command as a player or QA runs it: exit codes and what it prints.
# Usage: cli_test.sh PATH/TO/lompat
set -u
lompat=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect_run CODE TEXT -- ARGS...: runs lompat ARGS, wants exit CODE and TEXT in its output.
expect_run() {
    local code=$1 text=$2
    shift 3
    local out rc
    out=$("$lompat" "$@" 2>&1)
    rc=$?
    [ "$rc" -eq "$code" ] || fail "lompat $* exited $rc, expected $code; output: $out"
    [[ "$out" == *"$text"* ]] || fail "lompat $* did not print \"$text\"; output: $out"
}

# A store path that is a folder is refused, and the folder stays where it is.
mkdir -p "$work/folder/inner"
expect_run 2 "preference store $work/folder is a folder, not a file" -- play --headless --scene level1 --seconds 0.1 --prefs "$work/folder"
[ -d "$work/folder/inner" ] || fail "the folder given as a store was moved"
ls "$work" | grep -q corrupt && fail "something was kept aside beside the folder"

# A store holding a number beyond a double is kept aside, play says so and starts from defaults.
printf '{"format":"lompat-prefs","version":1,"floats":{"f":1e400}}' > "$work/prefs.json"
expect_run 0 "kept aside as $work/prefs.json.corrupt-" -- play --headless --scene level1 --seconds 0.1 --prefs "$work/prefs.json"
ls "$work" | grep -q 'prefs.json.corrupt-' || fail "the unreadable store was not kept aside"

# Two Lompats on one store: the second one says so and plays without saving; the first one's
# store stays whole.
"$lompat" play --headless --scene level1 --seconds 3 --prefs "$work/shared.json" >"$work/first.out" 2>&1 &
first=$!
for _ in $(seq 50); do [ -e "$work/shared.json.lock" ] && break; sleep 0.1; done
sleep 0.3
expect_run 0 "the preference store $work/shared.json is in use by another Lompat; this run will not save" -- \
    play --headless --scene level1 --seconds 0.1 --prefs "$work/shared.json"
wait "$first" || fail "the first player on the shared store exited $?: $(cat "$work/first.out")"
grep -q "in use" "$work/first.out" && fail "the first player was told the store is in use: $(cat "$work/first.out")"
grep -q '"format": "lompat-prefs"' "$work/shared.json" || fail "the shared store was not saved whole by the first player"

# Command-line mistakes: a human message and exit 64.
for bad in 0 -1 abc 1e400 nan 2000000; do
    expect_run 64 "--seconds must be a positive number of seconds" -- play --headless --seconds "$bad" --prefs "$work/p.json"
done
expect_run 64 "Run 'lompat --help'" -- play --bogus
# An empty value would quietly mean the default scene, store or type list.
expect_run 64 "--scene: needs a value" -- play --headless --scene "" --prefs "$work/p.json"
expect_run 64 "--prefs: needs a value" -- play --headless --scene level1 --seconds 0.1 --prefs ""
expect_run 64 "--seconds: needs a value" -- play --headless --seconds "" --prefs "$work/p.json"
expect_run 64 "TYPE: needs a value" -- types ""

# A pipe given as a scenario or a page would be read for ever: refused at once.
mkfifo "$work/pipe"
expect_run 64 "not a regular file (a pipe or a device)" -- run "$work/pipe"
expect_run 1 "not a regular file (a pipe or a device), not a page file" -- page-check "$work/pipe"

# A store reached through a link is saved into the linked file; the link stays a link.
mkdir -p "$work/linked"
ln -s linked/store.json "$work/link.json"
printf 'pref int UANG 77\nscene stall\nstep 2\n' > "$work/coins.scn"
expect_run 0 "1 passed" -- run --prefs "$work/link.json" "$work/coins.scn"
[ -L "$work/link.json" ] || fail "the store's link was replaced by a file"
grep -q '"UANG": 77' "$work/linked/store.json" || fail "the linked store file did not get the save"
expect_run 64 "run needs a SCENARIO file" -- run

# Fast headless play says how fast it went.
expect_run 0 "game seconds per wall second" -- play --fast --scene level1 --seconds 2 --prefs "$work/p.json"

# A span shorter than a frame still plays one.
expect_run 0 "played 0.0166667 s of game time" -- play --fast --scene level1 --seconds 0.001 --prefs "$work/p.json"

# An unknown scene lists the build list's scenes.
expect_run 2 "its scenes are: mainmenu level1" -- play --headless --scene nowhere --seconds 1 --prefs "$work/p.json"

# The scenario language, printed from the command table.
expect_run 0 "until S EXPR OP VALUE" -- run --commands

# The page checker on the bundled pages.
expect_run 0 "0 warnings; the game accepts this page" -- page-check "$(dirname "$0")/../../content/pages/dialog.html"
expect_run 64 "not both" -- page-check --dialog --main x.html

# Several scenario files: one line each and a closing line; the exit code is the highest.
printf 'scene level1\nexpect scene == "level1"\n' > "$work/pass.scn"
printf 'scene level1\nexpect scene == "x"\nexpect scene not-contains "level"\n' > "$work/fail.scn"
printf 'jump\n' > "$work/malformed.scn"
mkdir -p "$work/broken"
printf '{"scenes": [' > "$work/broken/build.json"
while IFS='|' read -r code text args; do
    # shellcheck disable=SC2086
    expect_run "$code" "$text" -- $args
done <<TABLE
0|passed $work/pass.scn|run $work/pass.scn
0|1 passed, 0 failed|run $work/pass.scn
0|2 passed, 0 failed|run $work/pass.scn $work/pass.scn
1|failed $work/fail.scn (stopped at line 2)|run $work/pass.scn $work/fail.scn
1|1 passed, 1 failed|run $work/pass.scn $work/fail.scn
1|failed $work/fail.scn (2 failed expectations: lines 2, 3)|run --keep-going $work/fail.scn
1|failed $work/malformed.scn (1 malformed line)|run $work/malformed.scn $work/pass.scn
1|1 passed, 1 failed|run $work/malformed.scn $work/pass.scn
2|0 passed, 1 failed, 1 not run|--content $work/broken run $work/pass.scn $work/fail.scn
2|build.json: /: expected JSON, found a syntax error at line 1, column 13|--content $work/broken run $work/pass.scn
64|File does not exist: $work/none.scn|run $work/pass.scn $work/none.scn
TABLE

# The component types, from the registry: exit code and one line of what each prints.
while IFS='|' read -r code text args; do
    # shellcheck disable=SC2086
    expect_run "$code" "$text" -- types $args
done <<'TABLE'
0|component types ('lompat types TYPE'|
0|  CapsuleCollider         7 fields   0 operations|
0|CapsuleCollider: 7 fields, 0 operations|CapsuleCollider
0|  useGravity      a boolean  true|Rigidbody
0|  MULAIAKTIFPLAYERPREF  none|PlayerSave
0|  duit                    a whole number      0                duit|PlayerSave
64|no component type CapsuleColider (did you mean CapsuleCollider?)|CapsuleColider
64|no component type Teapot; 'lompat types' lists them|Teapot
TABLE
# Every listed type can be described: each is made once to read its defaults.
for type in $("$lompat" types | tail -n +2 | awk '{print $1}'); do
    "$lompat" types "$type" > /dev/null 2>&1 || fail "lompat types $type exited $?"
done

# The window and web libraries are the modules' own: the executable itself needs neither,
# and without its modules it still plays headless and says why no window opens.
needed=$(readelf -d "$lompat" | grep NEEDED)
for lib in SDL2 epoxy curl GL X11; do
    [[ "$needed" == *"lib$lib"* ]] && fail "lompat itself needs lib$lib: $needed"
done
mkdir -p "$work/alone"
cp "$lompat" "$work/alone/lompat"
content=$(cd "$(dirname "$0")/../../content" && pwd)
printf 'step 1\n' > "$work/one.scn"
alone="$lompat"
lompat="$work/alone/lompat"
expect_run 0 "played 0.1 s of game time" -- --content "$content" play --headless --scene level1 --seconds 0.1 --prefs "$work/alone.json"
expect_run 2 "cannot open a window: $work/alone/lompat-window.so: cannot open shared object file" -- --content "$content" run --window "$work/one.scn"
if command -v xvfb-run >/dev/null 2>&1; then
    out=$(xvfb-run -a "$lompat" --content "$content" play --seconds 0.1 --prefs "$work/alone.json" 2>&1)
    [[ "$out" == *"cannot open a window: "*"no window can be opened; playing headless"*"played 0.1 s of game time"* ]] ||
        fail "play on a display without the window module: $out"
fi
lompat="$alone"
# With its module beside it, a windowed run loads every symbol the module takes from the
# executable, and draws.
if command -v xvfb-run >/dev/null 2>&1; then
    printf 'scene mainmenu\nstep 2\nscreenshot %s\n' "$work/menu.png" > "$work/shot.scn"
    # The GL drivers are unloaded at exit, so under the leak checker what they keep for good
    # cannot be named; the window tests check the windowed code for leaks.
    out=$(ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
          xvfb-run -a "$lompat" run --window --size 320x180 "$work/shot.scn" 2>&1) ||
        fail "run --window with the window module: $out"
    [ -s "$work/menu.png" ] || fail "run --window wrote no screenshot: $out"
fi

# Play reads a scene when it is first loaded, so a broken scene elsewhere does not stop it;
# scenario runs and `lompat check` read everything first and refuse it.
cp -r "$content" "$work/onebroken"
printf '{"objects": [{"name": 5}]}' > "$work/onebroken/scenes/level2.json"
expect_run 0 "played 0.1 s of game time" -- --content "$work/onebroken" play --headless --seconds 0.1 --prefs "$work/lazy.json"
expect_run 2 "scenes/level2.json: /objects/0/name: expected a non-empty name, found the number 5" -- --content "$work/onebroken" check
expect_run 2 "scenes/level2.json: /objects/0/name" -- --content "$work/onebroken" run "$work/one.scn"
expect_run 2 "scenes/level2.json: /objects/0/name" -- --content "$work/onebroken" play --headless --scene level2 --seconds 0.1 --prefs "$work/lazy.json"
expect_run 0 "scenes, every file sound" -- --content "$content" check

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
exit $((failures > 0))
