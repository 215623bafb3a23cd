#!/usr/bin/env bash
# Installs every Debian package Snakelocks needs to build, test and run.
# Quick when everything is present: dpkg is asked first, apt only for what is missing.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build make pkg-config
  # the fuzz targets (make fuzz): clang and its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # libraries
  libglm-dev nlohmann-json3-dev libcli11-dev
  # window, graphics, sound, fonts and images
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core
  # tests and benchmarks (Xvfb runs the window tests; xvfb-run needs xauth; xdotool moves and
  # resizes the game's window there as a window manager would)
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool
  # the balance plots (make balance)
  python3-matplotlib
  # the Debian package (make package): dpkg-shlibdeps, and the check of its desktop entry
  dpkg-dev desktop-file-utils
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "install-deps: cannot install without root. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

# sudo drops the caller's environment, so the frontend is set inside the command; messages are
# kept in English so that a held lock can be told from other failures. dpkg's progress goes to
# stdout, which is shown only when something fails; errors and warnings stay on stderr.
apt=(env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -qq -o Dpkg::Use-Pty=0
     -o DPkg::Lock::Timeout=300)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# apt-get waits for the dpkg lock (the timeout above) but not for the package lists' lock, which
# an automatic update holds for a while on a freshly booted machine: that one is retried.
update_lists() {
  for _ in {1..60}; do
    if "${run[@]}" "${apt[@]}" update >>"$work/log" 2>"$work/errors"; then
      cat "$work/errors" >&2
      return 0
    fi
    grep -q 'Could not get lock' "$work/errors" || break
    sleep 5
  done
  cat "$work/errors" >&2
  return 1
}

echo "install-deps: installing ${missing[*]} (waits up to 5 minutes for another apt to finish)"
if ! update_lists ||
   ! "${run[@]}" "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >>"$work/log"; then
  cat "$work/log" >&2
  echo "install-deps: apt-get failed; its messages are above" >&2
  exit 1
fi
echo "install-deps: done"
