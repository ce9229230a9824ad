#!/usr/bin/env bash
# A store key is written out once: a field's key by its registration (LOMPAT_STORED) and
# reached through LOMPAT_SAVE / LOMPAT_STORE_FIELD, any other key by one key builder. So no
# store call in game/ or app/ names its key as a string literal; each one found is named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pattern='\.(set|get)(Int|Float|String)\(\s*"|\.(hasKey|deleteKey)\(\s*"'
# The pattern must still see the calls it is meant to refuse.
for sample in 'prefs.setInt("UANG", 1);' 'w.prefs().getFloat( "menit_bermain", 0)' 'p.hasKey("JAM")'; do
    if ! grep -qE "$pattern" <<<"$sample"; then
        echo "store key check: the pattern misses: $sample" >&2
        exit 2
    fi
done
found=$(grep -rnE "$pattern" "$root/game" "$root/app" --include='*.cpp' --include='*.h' | sed "s|$root/||" || true)
if [ -n "$found" ]; then
    echo "store keys written out by hand (save the field with LOMPAT_SAVE, or name the key once in a key builder):" >&2
    echo "$found" >&2
    exit 1
fi
