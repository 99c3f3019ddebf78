#!/usr/bin/env bash
# Builds and runs every benchmark of the game in the normal build; each
# prints its figures beside their goals. Arguments go to every benchmark
# (the Google Benchmark ones take --benchmark_filter=Proceed and the like).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# One line per benchmark: its build target, then the command that runs it.
benchmarks=(
  "zk_bench_months build/bin/zk_bench_months"
)

targets=()
for b in "${benchmarks[@]}"; do targets+=("${b%% *}"); done
cmake --preset default >/dev/null
cmake --build --preset default -j"${JOBS:-$(nproc)}" --target "${targets[@]}"
for b in "${benchmarks[@]}"; do
  echo "== ${b%% *}"
  ${b#* } "$@"
done

# Start-up and clicks in the real renderer (needs xvfb for its first half).
scripts/bench-startup.sh
