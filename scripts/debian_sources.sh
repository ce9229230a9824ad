#!/usr/bin/env bash
# Unpacks Debian source packages into DIR/src (once each), for builds of libraries with
# flags or a target of our own. Usage: debian_sources.sh DIR PACKAGE...
# The sources come through a deb-src list made from this machine's own apt sources, kept
# with its package lists under DIR (the system's apt configuration is untouched).
set -euo pipefail
apt=$(mkdir -p "$1" && cd "$1" && pwd)
shift
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/src"
# deb-src twins of the machine's deb entries, in both apt formats.
: > "$apt/sources.list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$apt/sources.list"
fi
rm -f "$apt/sources.list.d/"*
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt/sources.list.d/${f##*/}"
done
for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" > "$apt/sources.list.d/${f##*/}"
done
aptopts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/sources.list.d"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
missing=()
for pkg in "$@"; do
    ls -d "$apt/src/$pkg"-*/ >/dev/null 2>&1 || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
apt-get "${aptopts[@]}" update -qq
cd "$apt/src"
for pkg in "${missing[@]}"; do
    apt-get "${aptopts[@]}" source -qq "$pkg" >/dev/null
done
