#!/usr/bin/env bash
# Ostrel's front door: installs what is missing, builds, and runs the calculator or its tests.
#   bash dev.sh run       build and open the calculator
#   bash dev.sh test      build and run every test headless, the Windows build's under Wine
#   bash dev.sh sanitize  the tests again under the address and undefined-behaviour sanitizers
#   bash dev.sh format    checks that every tracked C++ file is clang-formatted and that no include
#                         runs up or across the layers
#   bash dev.sh fuzz      fuzz every reader of outside input briefly (clang, libFuzzer)
#   bash dev.sh package   the Debian package build/package/ostrel_<version>_<arch>.deb, linted
#   bash dev.sh package-test  builds the package, installs it, runs it, removes it (as root)
#   bash dev.sh windows   cross-build the Windows program, module and installer; test under Wine
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
          qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core fonts-wine fontconfig locales
          desktop-file-utils appstream file)
package_packages=(dpkg-dev lintian)
# What the package installs; packaging builds only these.
package_targets=(ostrel ostrel_english_module ostrel-cli)
fuzz_packages=(clang libclang-rt-dev)
format_packages=(clang-format)
windows_packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 fonts-wine
                  nsis xvfb xauth)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing_packages [EXTRA...]: the build's packages and any extra ones.
install_missing_packages() {
    local missing=()
    for p in "${packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The number formatting tests also run under these locales.
generate_test_locales() {
    for l in ru_RU de_DE; do
        locale -a 2>/dev/null | grep -qi "^${l}\.utf-\?8$" && continue
        as_root localedef -i "$l" -f UTF-8 "$l.UTF-8" || echo "warning: could not generate $l.UTF-8"
    done
}

# build PRESET [TARGET...]: everything, or only the targets named.
build() {
    local preset=$1 targets=()
    shift
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}"
}

# The Windows build and its tests under Wine, timed: what they add to a test run.
test_windows() {
    local start=$SECONDS
    build windows
    bash win32/run-wine-tests.sh
    echo "Windows build and tests: $((SECONDS - start)) s"
}

case "${1:-}" in
run)
    install_missing_packages
    build default ostrel ostrel_english_module
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Built build/app/ostrel, but there is no display to open it on (DISPLAY is not set)."
        echo "Run this from a desktop session, or under a virtual display:"
        echo "  apt-get install -y xvfb xauth && xvfb-run -a build/app/ostrel"
        exit 1
    fi
    exec build/app/ostrel
    ;;
test)
    install_missing_packages "${windows_packages[@]}"
    generate_test_locales
    build default
    ctest --preset default
    test_windows
    ;;
sanitize)
    install_missing_packages
    generate_test_locales
    build sanitize
    ctest --preset sanitize
    ;;
fuzz)
    install_missing_packages "${fuzz_packages[@]}"
    build fuzz
    ctest --preset fuzz
    ;;
package)
    install_missing_packages "${package_packages[@]}"
    build default "${package_targets[@]}"
    rm -rf build/package
    cpack --config build/CPackConfig.cmake -B build/package
    lintian --fail-on error build/package/ostrel_*.deb
    ;;
package-test)
    bash dev.sh package
    version=$(sed -n 's/^project(Ostrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    as_root bash tests/packaging/check-package.sh build/package/ostrel_"$version"_*.deb "$version"
    ;;
windows)
    install_missing_packages "${windows_packages[@]}"
    test_windows
    ;;
format)
    install_missing_packages "${format_packages[@]}"
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    bash tools/check-layers.sh
    ;;
*)
    echo "usage: bash dev.sh run|test|sanitize|fuzz|format|package|package-test|windows" >&2
    exit 2
    ;;
esac
