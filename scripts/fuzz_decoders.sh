#!/usr/bin/env bash
# Builds libpng and libjpeg-turbo from their Debian source packages with the fuzzing and
# sanitizer flags, so the picture fuzz target sees (and checks) inside the decoders.
# Usage: fuzz_decoders.sh DIR FLAGS
# The sources come from Debian's source packages (scripts/debian_sources.sh), kept under
# DIR/apt; sources and builds stay in DIR (never committed).
# The static libraries and headers go to DIR/prefix, seed pictures to DIR/seeds; a finished
# build is not redone.
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
flags=$2
prefix=$dir/prefix
stamp=$prefix/.built
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$flags" ]; then exit 0; fi

apt=$dir/apt
"$(dirname "$0")/debian_sources.sh" "$apt" libpng1.6 libjpeg-turbo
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
