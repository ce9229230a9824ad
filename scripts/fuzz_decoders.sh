#!/usr/bin/env bash
# Builds libpng and libjpeg-turbo from their Debian source packages with the fuzzing and
# sanitizer flags, so the picture fuzz target sees (and checks) inside the decoders.
# Usage: fuzz_decoders.sh DIR FLAGS
# The sources come through a deb-src list made from this machine's own apt sources, kept
# with its package lists under DIR/apt; sources and builds stay in DIR (never committed).
# The static libraries and headers go to DIR/prefix, seed pictures to DIR/seeds; a finished
# build is not redone.
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
flags=$2
prefix=$dir/prefix
stamp=$prefix/.built
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$flags" ]; then exit 0; fi

apt=$dir/apt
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
apt-get "${aptopts[@]}" update -qq
cd "$apt/src"
for pkg in libpng1.6 libjpeg-turbo; do
    ls -d "$apt/src/$pkg"-*/ >/dev/null 2>&1 || apt-get "${aptopts[@]}" source -qq "$pkg"
done
png_src=$(ls -d "$apt/src"/libpng1.6-*/ | head -n1)
jpeg_src=$(ls -d "$apt/src"/libjpeg-turbo-*/ | head -n1)

export CC=clang
cflags="-O1 -g -fno-omit-frame-pointer $flags"
rm -rf "$prefix" "$dir/png-build" "$dir/jpeg-build"
# libpng: its own CMake build, static, no tools or tests.
cmake -S "$png_src" -B "$dir/png-build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$cflags" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$dir/png-build" -j "${JOBS:-4}" >/dev/null
cmake --install "$dir/png-build" >/dev/null
# libjpeg-turbo: C code only (the SIMD routines are assembly the sanitizers cannot see).
cmake -S "$jpeg_src" -B "$dir/jpeg-build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS="$cflags" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" -DCMAKE_POSITION_INDEPENDENT_CODE=ON >/dev/null
cmake --build "$dir/jpeg-build" -j "${JOBS:-4}" >/dev/null
cmake --install "$dir/jpeg-build" >/dev/null
# Seeds from the sources' own test pictures, and a few JPEG kinds made by their tools.
seeds=$dir/seeds
rm -rf "$seeds" && mkdir -p "$seeds"
cp "$png_src"/contrib/pngsuite/*.png "$seeds"/
cp "$jpeg_src"/testimages/*.jpg "$seeds"/
ppm=$jpeg_src/testimages/testorig.ppm
tools=$dir/jpeg-build
"$tools/jpegtran-static" -progressive "$jpeg_src/testimages/testorig.jpg" > "$seeds/progressive.jpg"
"$tools/cjpeg-static" -quality 50 -sample 2x1 -progressive "$ppm" > "$seeds/progressive_2x1.jpg"
"$tools/cjpeg-static" -grayscale -restart 1 "$ppm" > "$seeds/gray_restart.jpg"
"$tools/cjpeg-static" -arithmetic -progressive "$ppm" > "$seeds/arithmetic_progressive.jpg"
echo "$flags" > "$stamp"
echo "decoders built with $flags in $prefix"
