# Sourced by the other scripts: installs the Debian packages that are missing, and defines `build`.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

packages=(
    g++ cmake ninja-build ccache
    libboost-filesystem-dev libboost-iostreams-dev libboost-serialization-dev
    libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev libocct-data-exchange-dev
    libtbb-dev # Open CASCADE links it, but its packages do not depend on it.
    libgtest-dev libgmock-dev libbenchmark-dev
    default-jdk-headless mono-mcs mono-runtime
)

# install_missing PACKAGE...
install_missing() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    (cd "$root" && cmake --preset "$1" --log-level=WARNING && cmake --build --preset "$1" --target "${@:2}")
}

install_missing "${packages[@]}" >&2
