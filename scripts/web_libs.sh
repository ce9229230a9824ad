#!/usr/bin/env bash
# Builds the libraries of the browser build from their Debian source packages with
# emscripten: zlib, libpng, libjpeg-turbo, SDL2 and Bullet, static, into DIR/prefix (the
# build's own cache folder, never committed). Each library is built once; a finished one
# is not redone. Usage: web_libs.sh DIR
set -euo pipefail
dir=$(mkdir -p "$1" && cd "$1" && pwd)
prefix=$dir/prefix
# Split between the libraries built side by side.
jobs=$(( (${JOBS:-4} + 3) / 4 ))
# The packaged toolchain finds its JavaScript helpers (acorn) only through this.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
"$(dirname "$0")/debian_sources.sh" "$dir/apt" zlib libpng1.6 libjpeg-turbo libsdl2 bullet
src() { ls -d "$dir/apt/src/$1"-*/ | head -n1; }
flags="-O2"
# The optimisation only for the libraries themselves: the configure checks' probe programs
# link unoptimised, which is much quicker with this toolchain.
common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS_RELEASE="$flags -DNDEBUG"
        -DCMAKE_CXX_FLAGS_RELEASE="$flags -DNDEBUG" -DCMAKE_CXX_FLAGS="-fwasm-exceptions" -DCMAKE_FIND_ROOT_PATH="$prefix")

# build NAME SOURCE TARGETS [CMAKE OPTIONS...]: configures one library and builds its
# TARGETS ("all" for everything, then installed by its own rules).
build() {
    local name=$1 source=$2 targets=$3
    shift 3
    [ -f "$prefix/.$name" ] && return 0
    echo "web libraries: building $name"
    local started=$SECONDS
    rm -rf "$dir/$name-build"
    # shellcheck disable=SC2086
    emcmake cmake -S "$source" -B "$dir/$name-build" "${common[@]}" "$@" >"$dir/$name.log" 2>&1 &&
        cmake --build "$dir/$name-build" -j "$jobs" --target $targets >>"$dir/$name.log" 2>&1 &&
        { [ "$targets" != all ] || cmake --install "$dir/$name-build" >>"$dir/$name.log" 2>&1; } ||
        { echo "web libraries: $name failed, see $dir/$name.log" >&2; tail -n 20 "$dir/$name.log" >&2; return 1; }
    echo "web libraries: $name built in $((SECONDS - started)) s"
    touch "$prefix/.$name"
}

mkdir -p "$prefix/lib" "$prefix/include"
# zlib's CMake wants the Windows resource files Debian's source leaves out; its few C files
# are compiled directly.
if [ ! -f "$prefix/.zlib" ]; then
    echo "web libraries: building zlib"
    z=$(src zlib)
    rm -rf "$dir/zlib-build" && mkdir -p "$dir/zlib-build"
    cp "$z/zconf.h.in" "$dir/zlib-build/zconf.h"
    for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
        emcc $flags -DHAVE_UNISTD_H -DHAVE_STDARG_H -I"$dir/zlib-build" -c "$z/$c.c" -o "$dir/zlib-build/$c.o"
    done
    emar rcs "$prefix/lib/libz.a" "$dir/zlib-build"/*.o
    cp "$z/zlib.h" "$dir/zlib-build/zconf.h" "$prefix/include/"
    touch "$prefix/.zlib"
fi
zlib=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
# The four are configured side by side: their configure checks, one program linked after
# another, take most of the time.
build png "$(src libpng1.6)" all "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF &
pids=($!)
# Only the library: the tools would each be linked, slowly, for nothing. Its type-size
# checks read the wrong bytes of a wasm probe, so the wasm32 sizes are given.
build jpeg "$(src libjpeg-turbo)" jpeg-static -DHAVE_SIZE_T=1 -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=1 -DUNSIGNED_LONG=4 \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF &
pids+=($!)
# SDL without threads: the browser build has none.
build sdl2 "$(src libsdl2)" all -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF &
pids+=($!)
# Bullet's three libraries the game uses, single precision as Debian builds it.
build bullet "$(src bullet)" "LinearMath BulletCollision BulletDynamics" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF &
pids+=($!)
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
[ $status -eq 0 ] || exit 1
if [ ! -f "$prefix/.headers" ]; then
    j=$(src libjpeg-turbo)
    cp "$j"/jpeglib.h "$j"/jmorecfg.h "$j"/jerror.h "$dir/jpeg-build/jconfig.h" "$prefix/include/"
    cp "$dir/jpeg-build/libjpeg.a" "$prefix/lib/"
    b=$(src bullet)/src
    (cd "$b" && find LinearMath BulletCollision BulletDynamics -name '*.h' -exec cp --parents {} "$prefix/include/" \; &&
        cp btBulletCollisionCommon.h btBulletDynamicsCommon.h "$prefix/include/")
    for l in LinearMath BulletCollision BulletDynamics; do cp "$(find "$dir/bullet-build" -name "lib$l.a")" "$prefix/lib/"; done
    touch "$prefix/.headers"
fi
