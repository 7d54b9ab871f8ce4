# Shared by ./play and ./check. Expects $root to be the top of the checkout.

say() { printf '\033[1;33m==>\033[0m %s\n' "$*" >&2; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Prints the packages in the named sections of packages.txt.
listed_packages() {
  awk -v wanted=" $* " '
    /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
    on && NF && !/^#/' "$root/packages.txt"
}

install_packages() {
  local missing=() package as_root=()
  if ! command -v dpkg-query >/dev/null; then
    [ -d "$root/build" ] ||
      say "This is not Debian. Install your system's equivalents of:" $(listed_packages "$@")
    return
  fi
  for package in $(listed_packages "$@"); do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "as root, run: apt-get install ${missing[*]}"
    as_root=(sudo)
  fi
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -q >&2 || say "The package lists could not be refreshed"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qy --no-install-recommends "${missing[@]}" >&2 ||
    fail "could not install: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 compiler=()
  shift
  if [ ! -f "$root/build/$preset/build.ninja" ]; then
    say "Configuring the $preset build"
    command -v clang++-16 >/dev/null || compiler=(-DCMAKE_CXX_COMPILER=c++)
    cmake -S "$root" --preset "$preset" "${compiler[@]}" --log-level=WARNING >/dev/null
  fi
  say "Building ($preset)"
  cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}

# slowest_tests RESULTS prints the five tests that took longest in ctest's JUnit results, with their
# seconds, so that one that creeps towards its time limit is seen before it reaches it.
slowest_tests() {
  [ -f "$1" ] || return 0
  say "The slowest tests"
  # awk reads to the end, so that sort is never cut off by a closed pipe.
  sed -nE 's/.*<testcase name="([^"]*)".* time="([0-9.]+)".*/\2 \1/p' "$1" | sort -rn |
    awk 'NR <= 5 { printf "  %7.1f s  %s\n", $1, $2 }' >&2
}
