#!/usr/bin/env bash
# Zerin developer entry point.
#   scripts/dev.sh run    install what is missing, build, start the program
#   scripts/dev.sh test   install what is missing, build, run every test but the
#                         picture-taking ones (ctest -L grab runs those)
# Both steps are idempotent and quick when everything is already in place.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$ROOT"

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-multimedia-dev
    qt6-translations-l10n qt6-qpa-plugins
    libsqlcipher-dev sqlcipher libzip-dev
    libgtest-dev libbenchmark-dev
    poppler-utils fonts-dejavu-core fonts-liberation clang-format
    xvfb openbox libxcb1-dev
)

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
        $sudo apt-get update
        $sudo apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

# ccache shares results between checkouts in different folders.
export CCACHE_BASEDIR="$ROOT"
export CCACHE_NOHASHDIR=1
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"

configure_and_build() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
}

jobs() { nproc 2>/dev/null || echo 2; }

cmd="${1:-}"
case "$cmd" in
    run)
        install_packages
        configure_and_build "$ROOT/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERIN_BUILD_TESTS=OFF
        exec "$ROOT/build/release/bin/zerin"
        ;;
    test)
        install_packages
        if [ "${CI:-}" = "true" ]; then
            dir="$ROOT/build/ci"
            configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Debug -DZERIN_SANITIZE=ON \
                "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g"
            export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$ROOT/tests/asan.supp"
            export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
            export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        else
            dir="$ROOT/build/test"
            configure_and_build "$dir" -DCMAKE_BUILD_TYPE=Debug
        fi
        export QT_QPA_PLATFORM=offscreen
        cd "$dir"
        ctest --output-on-failure -j "$(jobs)" --timeout 300 -LE grab
        ;;
    format)
        install_packages
        git ls-files '*.cpp' '*.h' | xargs clang-format -i
        ;;
    *)
        echo "usage: scripts/dev.sh run|test|format" >&2
        exit 2
        ;;
esac
