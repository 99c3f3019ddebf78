#!/usr/bin/env python3
"""Start-up of the game against a bare Qt window: exec to the first painted
frame, peak RSS at that frame and shared objects mapped, in alternating pairs
under Xvfb (800x600) and Qt's offscreen platform. Prints medians and ratios.
With --text, the same window with one line of text runs in each round too:
its ratio is how much of the game's is the first text alone.

  startup.py GAME REFERENCE [--text TEXT_WINDOW] [--pairs N] [--platforms xvfb,offscreen]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(exe, env, cwd):
    start = time.monotonic_ns()
    proc = subprocess.Popen([exe], env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    seen = None
    for line in proc.stderr:
        if line.startswith("first-frame "):
            seen = line.split()
            break
    proc.stderr.close()
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = status
    if not seen:
        raise SystemExit(f"{exe} ended without a first frame (status {status})")
    frame_ns = int(seen[1]) - start
    fields = dict(zip(seen[2::2], seen[3::2]))
    return {"ms": frame_ns / 1e6, "rss": int(fields["rss-kib"]) / 1024.0,
            "libs": int(fields["libraries"]), "maxrss": usage.ru_maxrss / 1024.0}


def start_xvfb():
    if not shutil.which("Xvfb"):
        raise SystemExit("Xvfb is missing (apt-get install xvfb)")
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "800x600x24",
                               "-nolisten", "tcp"], pass_fds=[write_fd],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    if not display:
        server.kill()
        raise SystemExit("Xvfb did not start")
    return server, ":" + display


def fmt_row(name, game, ref, unit, goal, who="game"):
    g, r = statistics.median(game), statistics.median(ref)
    pairs = statistics.median(a / b for a, b in zip(game, ref))
    mark = "" if goal is None else ("  goal <= %.1fx: %s" % (goal, "met" if pairs <= goal else "NOT met"))
    return f"  {name:<22} {who} {g:9.2f} {unit:<4} reference {r:9.2f} {unit:<4} ratio {pairs:5.2f}x{mark}"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("game")
    ap.add_argument("reference")
    ap.add_argument("--text", help="the reference window with one line of text")
    ap.add_argument("--pairs", type=int, default=7)
    ap.add_argument("--platforms", default="xvfb,offscreen")
    args = ap.parse_args()
    if args.pairs < 5:
        raise SystemExit("at least 5 pairs")

    base = dict(os.environ)
    base["ZK_FIRST_FRAME"] = "exit"
    for key in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"):
        base.pop(key, None)
    cwd = tempfile.mkdtemp(prefix="zk-startup-")
    for platform in args.platforms.split(","):
        env = dict(base)
        server = None
        if platform == "xvfb":
            server, env["DISPLAY"] = start_xvfb()
            env["QT_QPA_PLATFORM"] = "xcb"
        else:
            env["QT_QPA_PLATFORM"] = platform
        try:
            run_once(args.game, env, cwd)  # warm-up: files into the page cache
            run_once(args.reference, env, cwd)
            if args.text:
                run_once(args.text, env, cwd)
            game, ref, text = [], [], []
            for _ in range(args.pairs):
                game.append(run_once(args.game, env, cwd))
                ref.append(run_once(args.reference, env, cwd))
                if args.text:
                    text.append(run_once(args.text, env, cwd))
        finally:
            if server:
                server.terminate()
                server.wait()
        print(f"{platform}: {args.pairs} alternating pairs, medians")
        print(fmt_row("exec to first frame", [r["ms"] for r in game], [r["ms"] for r in ref], "ms", 1.3))
        if text:
            print(fmt_row("", [r["ms"] for r in text], [r["ms"] for r in ref], "ms", None, "text"))
        print(fmt_row("peak RSS, first frame", [r["rss"] for r in game], [r["rss"] for r in ref], "MiB", 1.5))
        print(fmt_row("shared objects", [r["libs"] for r in game], [r["libs"] for r in ref], "", None))
        sys.stdout.flush()
    os.rmdir(cwd)


if __name__ == "__main__":
    main()
