#!/usr/bin/env bash
# Builds the Debian package (build-deb/newtalvo_*.deb) and installs it with apt-get, installing any missing
# packages first; both need root or sudo. `apt-get remove newtalvo` as root (or with sudo) removes it again.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

# dpkg-shlibdeps (in dpkg-dev) computes the package's dependencies; CPack finds the binaries with file.
talvo_install_missing dpkg-dev file
build="$TALVO_ROOT/build-deb"
# With the prefix of the package, the libraries' folder follows Debian's layout (lib/<architecture>/newtalvo).
cmake -S "$TALVO_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTALVO_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" -j "$TALVO_JOBS"
rm -f "$build"/newtalvo_*.deb
(cd "$build" && cpack -G DEB)
package=("$build"/newtalvo_*.deb)
talvo_need_root "The package is built, and installing it needs root: ${package[0]}" \
    "apt-get install $(printf '%q' "${package[0]}")"
$TALVO_SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y "${package[0]}"
