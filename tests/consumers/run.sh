#!/usr/bin/env bash
# Installs the built project into a scratch prefix, then builds and runs the
# consumers against it: a CMake project (find_package), a C++ program built
# with pkg-config, a C program using the C header and, where gfortran is
# installed, a Fortran program calling the C interface through bind(C); and
# a CMake project that builds the library from the source tree as its own.
# Usage: run.sh BUILD_DIR CONSUMERS_DIR
set -euo pipefail
build=$1
here=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null

echo "== find_package"
cmake -S "$here/cmake" -B "$scratch/cmake" -DCMAKE_PREFIX_PATH="$scratch/prefix" >/dev/null
cmake --build "$scratch/cmake" >/dev/null
"$scratch/cmake/consumer"

pcdir=$(dirname "$(find "$scratch/prefix" -name morvax7.pc)")
export PKG_CONFIG_PATH=$pcdir
# A shared library installed in a scratch prefix is found at run time
# through the loader's path (the CMake consumer has it in its RUNPATH).
export LD_LIBRARY_PATH=$(dirname "$pcdir")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
echo "== pkg-config $(pkg-config --modversion morvax7)"
# shellcheck disable=SC2046
c++ -std=c++17 "$here/check_one_value.cpp" -o "$scratch/pc_consumer" \
    $(pkg-config --cflags --libs --static morvax7)
"$scratch/pc_consumer"

echo "== C"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -Wpedantic -Werror "$here/c/check_one_value.c" -o "$scratch/c_consumer" \
    $(pkg-config --cflags --libs --static morvax7)
"$scratch/c_consumer"

if command -v gfortran >/dev/null 2>&1; then
  echo "== Fortran"
  # shellcheck disable=SC2046
  gfortran -std=f2008 -Wall -Werror "$here/fortran/check_one_value.f90" -o "$scratch/f_consumer" \
      $(pkg-config --libs --static morvax7)
  "$scratch/f_consumer"
fi

echo "== FetchContent"
# One SIMD target, as a user may name: what is checked here is the library
# built as a part of another project, not its kernels.
cmake -S "$here/subproject" -B "$scratch/subproject" -DCMAKE_BUILD_TYPE= \
      -DMORVAX7_SOURCE_DIR="$(cd "$here/../.." && pwd)" -DMORVAX7_SIMD_TARGETS=AVX2 >/dev/null
cmake --build "$scratch/subproject" -j "$(nproc)" >/dev/null
"$scratch/subproject/consumer"
