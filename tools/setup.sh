# The set-up that ./run and ./test share: Debian packages, the build, the game folder.
# Sourced by them; $1 is the build folder.

TORVANE_PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-ipafont-gothic libepoxy-dev nlohmann-json3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
)

torvane_install_packages() {
  local missing=()
  for p in "${TORVANE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# torvane_build FOLDER [cmake options...]
# Configures when the folder is new or its options differ from the last
# configure's, kept in FOLDER/.torvane-options.
torvane_build() {
  local dir=$1; shift
  local record=$dir/.torvane-options wanted
  wanted=$(printf '%s\n' "$@")
  if [ ! -f "$dir/build.ninja" ] || [ ! -f "$record" ] || [ "$(cat "$record")" != "$wanted" ]; then
    # A new cache, so an option left out this time does not live on from the last;
    # the objects stay, and only those whose command changed are rebuilt.
    rm -f "$record" "$dir/CMakeCache.txt"  # a configure that fails is tried again next time
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return
    printf '%s\n' "$@" >"$record"
  fi
  ninja -C "$dir"
  # A default config.dat for a new game folder; the player's own is never replaced.
  if [ ! -f "$dir/game/config.dat" ]; then
    "$dir/bin/torvane-config" --file "$dir/game/config.dat" init
  fi
}
