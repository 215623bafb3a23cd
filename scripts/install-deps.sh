#!/usr/bin/env bash
# Installs every Debian package Snakelocks needs to build, test and run.
# Quick when everything is present: dpkg is asked first, apt only for what is missing.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build make pkg-config
  # libraries
  libglm-dev nlohmann-json3-dev libcli11-dev
  # window, graphics, sound, fonts and images
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl1-mesa-dri libstb-dev fonts-dejavu-core
  # tests and benchmarks (Xvfb runs the window test)
  libgtest-dev libgmock-dev libbenchmark-dev xvfb
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "install-deps: cannot install without root. Run:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
"${run[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
