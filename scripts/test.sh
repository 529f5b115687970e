#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless.
#   --werror    treat warnings as errors
#   --sanitize  build and run under AddressSanitizer (with LeakSanitizer) and UndefinedBehaviorSanitizer
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

werror=OFF
sanitize=OFF
for arg in "$@"; do
    case "$arg" in
    --werror) werror=ON ;;
    --sanitize) sanitize=ON ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
    esac
done

talvo_install_missing
talvo_check_build_folder "$TALVO_ROOT"
build="$TALVO_ROOT/build-test"
[ "$sanitize" = ON ] && build="$TALVO_ROOT/build-sanitize"
cmake -S "$TALVO_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTALVO_WERROR=$werror -DTALVO_SANITIZE=$sanitize
cmake --build "$build" -j "$TALVO_JOBS"

# Headless, with a settings and component registry of their own, never the user's.
export QT_QPA_PLATFORM=offscreen
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" HOME="$scratch/home" TEMP="$scratch/temp"
# Every temporary folder of the tests and of Qt goes into the scratch folder too, none into /tmp.
export TMP="$scratch/tmp" TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$HOME" "$TEMP" "$TMPDIR"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Leaks fail the sanitized run, but for the system libraries' own that the suppressions name.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" LSAN_OPTIONS="suppressions='$TALVO_ROOT/scripts/lsan.supp'"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$TALVO_JOBS"
# The tests remove what they make: anything left in the temporary folder is a fault of theirs.
left="$(find "$TMPDIR" -mindepth 1 -maxdepth 1)"
if [ -n "$left" ]; then
    echo "The tests left behind:" >&2
    echo "$left" >&2
    exit 1
fi
