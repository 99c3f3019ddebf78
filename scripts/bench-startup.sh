#!/usr/bin/env bash
# Desktop benchmarks: start-up (exec to the logo's first frame, peak RSS,
# shared objects) of the game against a bare Qt window under Xvfb and
# offscreen, then click to rendered frame against a bare Qt button, then
# peak RSS over a 150-month reign against a bare Qt window, offscreen and
# under Xvfb.
#   scripts/bench-startup.sh [--pairs N] [--clicks N]
# Figures only: nothing here passes or fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=7
clicks=400
while [ $# -gt 0 ]; do
  case "$1" in
    --pairs) pairs="$2"; shift 2 ;;
    --clicks) clicks="$2"; shift 2 ;;
    *) echo "usage: $0 [--pairs N] [--clicks N]" >&2; exit 2 ;;
  esac
done
cmake --preset default >/dev/null
cmake --build --preset default -j6 --target zemkolvar zk_bare_window zk_text_window zk_click_bench zk_reign_rss >/dev/null
bin="$PWD/build/bin"
python3 bench/desktop/startup.py "$bin/zemkolvar" "$bin/zk_bare_window" --text "$bin/zk_text_window" --pairs "$pairs"
"$bin/zk_click_bench" --clicks "$clicks"
"$bin/zk_reign_rss" --months 150
if command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 800x600x24" "$bin/zk_reign_rss" --months 150 --platform xcb
fi
