#!/usr/bin/env bash
# Builds the program optimised and times it over evaluation files with the longest countermeasure names.
#   benchmark.sh [seconds]   a case still running after that many seconds is stopped (default 600)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

talvo_install_missing
build="$TALVO_ROOT/build-bench"
cmake -S "$TALVO_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$TALVO_JOBS" --target long_name_benchmark

# Headless, with a settings file and working folder of its own, never the user's.
export QT_QPA_PLATFORM=offscreen
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home" TEMP="$scratch/temp" TMPDIR="$scratch/temp" \
    XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$TEMP"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$build/tests/benchmark/long_name_benchmark" "$@"
