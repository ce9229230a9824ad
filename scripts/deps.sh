#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# As root it runs apt-get; otherwise it prints the one command to run.
set -euo pipefail
packages=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev
          libglm-dev nlohmann-json3-dev libcli11-dev libbullet-dev
          libcurl4-openssl-dev libcpp-httplib-dev pkg-config
          libsdl2-dev libepoxy-dev libgl-dev libstb-dev fonts-dejavu-core
          libpng-dev libjpeg62-turbo-dev python3
          clang libclang-rt-dev dpkg-dev)  # clang, its libFuzzer runtime and apt-get source, for make fuzz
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
