#!/usr/bin/env bash
# The generated content is what its scripts write today: every scripts/make_*.py runs on a
# copy of scripts/ and content/ in a scratch folder, and each file that comes out different
# (or new, or no longer written) is named. A hand edit of a generated file, or a script
# change that was not re-run, fails here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/scripts" "$root/content" "$scratch/"
for script in "$scratch"/scripts/make_*.py; do
    if ! python3 "$script" >/dev/null; then
        echo "generated content: $(basename "$script") failed" >&2
        exit 1
    fi
done
differences=$(diff -rq "$root/content" "$scratch/content" | sed "s|$scratch/content|(regenerated)|g" || true)
if [ -n "$differences" ]; then
    echo "generated content differs from what its scripts write (re-run them and commit):" >&2
    echo "$differences" >&2
    exit 1
fi
echo "generated content matches its scripts"
