# Shared by the other scripts and CI. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [<further package>...]: installs whatever scripts/packages.txt lists and this machine lacks.
install_packages() {
    local packages installed package missing=() sudo=()
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    packages+=("$@")

    if [ ! -e /etc/debian_version ]; then
        if [ ! -e "$root/build/build.ninja" ]; then
            echo "This is not Debian, so nothing is installed for you. Nimbo needs your system's equivalents of:"
            printf '  %s\n' "${packages[@]}"
        fi
        return
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing missing packages: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> <its folder> [<target>...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -e "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING
    ninja -C "$folder" "$@"
}

# run_tests <build folder> [<ctest option>...]
run_tests() {
    local folder=$root/$1
    shift
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
