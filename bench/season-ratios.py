#!/usr/bin/env python3
"""Times commands of pursewright-cli on a store against their floor: `cat` of
the store files the command opens (found with strace, each once), both run
as processes the same number of times, in turns; prints the medians and
their ratio. The floor's cat runs in the folder that holds all the files,
with their names relative to it, so that a year's result files fit on one
command line.

    bench/season-ratios.py CLI HOME DATE [RUNS]

HOME is a home folder whose store holds a season (sample --weeks 50,
downloaded); DATE a race day of it (yyyymmdd).
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def opened_files(cmd, home):
    """The regular files under home the command opens for reading."""
    with tempfile.NamedTemporaryFile(suffix=".strace") as trace:
        subprocess.run(["strace", "-f", "-e", "trace=openat", "-o", trace.name] + cmd,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        text = open(trace.name, encoding="utf-8", errors="replace").read()
    files = []
    for m in re.finditer(r'openat\([^"]*"([^"]+)", ([A-Z_|]+)[^)]*\) = (\d+)', text):
        path, flags = m.group(1), m.group(2)
        if "O_RDONLY" in flags and "O_DIRECTORY" not in flags and path.startswith(home) \
                and os.path.isfile(path):
            files.append(path)
    return list(dict.fromkeys(files))


def seconds(cmd, cwd=None):
    start = time.perf_counter()
    subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   check=False, cwd=cwd)
    return time.perf_counter() - start


def medians(cmd, floor, runs, floor_cwd=None):
    """Median times of the command and its floor, run in turns so that both
    meet the same load."""
    a, b = [], []
    for _ in range(runs):
        a.append(seconds(cmd))
        b.append(seconds(floor, floor_cwd))
    return statistics.median(a), statistics.median(b)


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    cli, home, date = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    commands = [
        ("races DATE", ["races", date]),
        ("predict --day DATE", ["predict", "--day", date]),
        ("staff DATE", ["staff", date]),
        ("payouts DATE", ["payouts", date]),
    ]
    print(f"{'command':<22} {'files':>6} {'median s':>9} {'floor s':>9} {'ratio':>6}")
    for name, args in commands:
        cmd = [cli, "--home", home] + args
        files = opened_files(cmd, home)
        folder = os.path.commonpath(files) if len(files) > 1 else home
        floor = ["cat"] + [os.path.relpath(f, folder) for f in files]
        t, f = medians(cmd, floor, runs, folder)
        print(f"{name:<22} {len(files):>6} {t:>9.4f} {f:>9.4f} {t / f:>6.2f}")


if __name__ == "__main__":
    main()
