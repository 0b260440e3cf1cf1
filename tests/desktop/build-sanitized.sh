#!/usr/bin/env bash
# Builds the game alone with AddressSanitizer and UBSan (TARVEK_SANITIZE) in
# a build folder of its own, for the soak. Run by CTest before the soak; a
# second run only builds what changed.
#
# Usage: build-sanitized.sh SOURCE_DIR BUILD_DIR CXX_COMPILER [COMPILER_LAUNCHER]
set -euo pipefail
source_dir=$1 build_dir=$2 compiler=$3 launcher=${4:-}

# The developer's compiler launcher (ccache) is used where the main build has
# one; the tests and benchmarks are left out.
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVEK_SANITIZE=ON \
    -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER="$compiler" \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} >/dev/null
cmake --build "$build_dir" --target tarvek2000 -j "$(nproc)"
