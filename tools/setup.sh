# What ./play and ./check share: installing the packages of packages.txt, and building a preset.
# Whatever these functions print goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

needed_packages() { grep -vE '^(#|$)' "$root/packages.txt"; }

missing_packages() {
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  needed_packages | grep -vxF "$installed" || true
}

install_packages() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    [ -d "$root/build" ] && return
    echo "This system has no apt. Fieldhouse needs its equivalents of these Debian packages:"
    needed_packages | xargs | fold -sw 100
    return
  fi

  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -eq 0 ] && return
  local by_hand="As root, run: apt-get install ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Fieldhouse needs packages that are missing, and there is no sudo here. $by_hand"
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing what Fieldhouse needs: ${missing[*]}"
  if ! "${as_root[@]}" apt-get update -q ||
    ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"; then
    echo "The packages could not be installed. $by_hand"
    return 1
  fi
} >&2

# One job for each core, as far as the memory allows a gigabyte for each.
job_count() {
  local cores gigabytes
  cores=$(nproc)
  gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))}"
}

# build PRESET TARGET...
build() {
  local preset=$1
  shift
  [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset"
  cmake --build "$root/build/$preset" --parallel "$(job_count)" --target "$@"
} >&2
