# What ./play, ./check and .ci/run share. Sourced with the project's root as the current folder.

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local section package missing=() as_root=()
    command -v dpkg-query >/dev/null || {
        say "This is not Debian: install the equivalents of packages.txt yourself"
        return
    }
    for section; do
        for package in $(sed -n "/^\[$section\]/,/^\$/{/^[a-z]/p}" packages.txt); do
            [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    say "Installing from Debian: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    cmake --preset "$preset" --log-level=WARNING "${configure_options[@]}" >/dev/null
    cmake --build "build/$preset" ${1:+--target "$@"}
}
