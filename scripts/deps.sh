#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing:
#   deps.sh [play|test|bench|fuzz|web|web-browser]...   (no set named: all but the web ones)
# play is the game alone; the others add their own tools to it. As root it runs apt-get;
# otherwise it prints the one command to run.
set -euo pipefail
play=(cmake make g++ pkg-config libglm-dev nlohmann-json3-dev libcli11-dev libbullet-dev
      libcurl4-openssl-dev libsdl2-dev libepoxy-dev libgl-dev libstb-dev fonts-dejavu-core
      libpng-dev libjpeg62-turbo-dev)
test=(libgtest-dev libgmock-dev libcpp-httplib-dev python3)  # GoogleTest, the tests' local HTTP server, the test pictures' script
bench=(libbenchmark-dev)
fuzz=(clang libclang-rt-dev dpkg-dev)  # clang, its libFuzzer runtime and apt-get source for the decoders
# The browser build: the toolchain and node to run it, apt-get source for its libraries,
# the newer libc++ headers its <coroutine> comes from, python3 to serve the page.
web=(emscripten nodejs dpkg-dev libc++-14-dev python3)
# The browser test and figures: Debian's chromium, driven by puppeteer-core from npm (npm
# comes with this machine's nodejs; with Debian's own nodejs it is the npm package).
web_browser=(chromium)
sets=("$@")
[ ${#sets[@]} -eq 0 ] && sets=(test bench fuzz)
packages=("${play[@]}")
for s in "${sets[@]}"; do
  case "$s" in
    play) ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    web) packages+=("${web[@]}") ;;
    web-browser) packages+=("${web[@]}" "${web_browser[@]}") ;;
    *) echo "deps.sh: unknown set '$s' (play, test, bench, fuzz, web, web-browser)" >&2; exit 64 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y "${missing[@]}" || { apt-get update && apt-get install -y "${missing[@]}"; }
else
  echo "missing packages; run:  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
