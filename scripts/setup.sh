# Sourced by run.sh, test.sh, install.sh and fuzz.sh: installs what the build needs when it is missing (Debian 12).
set -euo pipefail

# What the build needs; desktop-file-utils checks the installed desktop entry in the tests.
TALVO_PACKAGES=(cmake g++ make pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libgtest-dev
    desktop-file-utils)

# Sets TALVO_SUDO to what runs a command as root: nothing for root, else sudo. Where there is no sudo, says what
# needs root ($1) and the one command to run as root instead ($2), and stops.
talvo_need_root() {
    TALVO_SUDO=""
    [ "$(id -u)" -eq 0 ] && return 0
    if command -v sudo > /dev/null; then
        TALVO_SUDO="sudo"
        return 0
    fi
    printf '%s\nThere is no sudo here. As root, run:\n    %s\n' "$1" "$2" >&2
    exit 1
}

talvo_install_missing() {
    local missing=()
    for package in "${TALVO_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    talvo_need_root "These packages are missing, and installing them needs root: ${missing[*]}" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    echo "Installing: ${missing[*]}"
    $TALVO_SUDO apt-get update -qq
    # Through env: sudo would drop the variable from the environment.
    $TALVO_SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The program takes its libraries and help file from beside itself only where no one else may change the folders on
# the way (the README says why): a build in such a folder cannot create its question widgets, so say so at once.
talvo_check_build_folder() {
    local dir uid gid mode group me
    me="$(id -u)"
    dir="$(cd "$1" && pwd -P)"
    while :; do
        read -r uid gid mode < <(stat -c '%u %g %a' "$dir")
        mode=$((8#$mode))
        group="$(getent group "$gid" || true)"
        if { [ "$uid" != "$me" ] && [ "$uid" != 0 ]; } || (( mode & 2 )) ||
            { (( mode & 16 )) && ! { [ "$gid" = "$me" ] && [ "$group" = "$(id -un):x:$gid:" ]; }; }; then
            echo "Warning: others may change $dir, so the program built in $1 will not load its libraries and help" \
                "file from there. Build it in a folder that only you and root may write into." >&2
            return 0
        fi
        [ "$dir" = / ] && return 0
        dir="$(dirname "$dir")"
    done
}

TALVO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
TALVO_JOBS="$(nproc 2>/dev/null || echo 4)"
