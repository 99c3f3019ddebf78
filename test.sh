#!/usr/bin/env bash
# Sets up, builds and runs every test headless: the normal build, then the
# address and undefined-behaviour sanitizer build ("--quick" skips it).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
presets=(default sanitize)
[ "${1:-}" = "--quick" ] && presets=(default)
for preset in "${presets[@]}"; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$(nproc)"
  ctest --preset "$preset" -j"$(nproc)"
done
