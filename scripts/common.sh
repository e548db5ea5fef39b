# Shared by the scripts: installs what is missing, and builds.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE-OPTION...]
build() {
    local folder=$root/$1 target=$2
    shift 2
    install_packages
    [[ -f $folder/build.ninja ]] || CXX=${CXX:-clang++-16} cmake -S "$root" -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --target "$target"
}

# start_private_screen: starts a screen of its own with a window manager, as on a desktop, and sets DISPLAY to it.
# The screen and its manager end with the script.
start_private_screen() {
    local display=90
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do
        display=$((display + 1))
    done
    Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    private_screen=$!
    private_manager=
    trap 'kill $private_manager $private_screen 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        [[ -e /tmp/.X11-unix/X$display ]] && break
        sleep 0.1
    done
    DISPLAY=:$display openbox >/dev/null 2>&1 &
    private_manager=$!
    sleep 1
    export DISPLAY=:$display
}
