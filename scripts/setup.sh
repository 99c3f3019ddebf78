#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the game.
set -euo pipefail
packages=(cmake make g++ qt6-base-dev libsdl2-dev libpng-dev libfontconfig-dev libgtest-dev libbenchmark-dev fonts-liberation fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
