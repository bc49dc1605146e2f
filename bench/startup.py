#!/usr/bin/env python3
"""Start-up cost of the program against an empty Qt window of the same size.

Measures, as a new user would meet it (a fresh home and settings folder each
run, an X server), the time from process start to the first pass of the event
loop, the CPU time used by then, and the peak resident memory (/usr/bin/time),
for the program's start-up and for an empty window, interleaved in one run,
and prints the medians and their ratios.

    xvfb-run -a python3 bench/startup.py [build dir] [runs]

Without DISPLAY it starts itself under xvfb-run. The two probes are built with
the rest (targets startup_program_probe and startup_empty_window).
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_RUNTIME_DIR=home)
        env.pop("QT_QPA_PLATFORM", None)
        timing = os.path.join(home, "time.out")
        started = time.time_ns()
        out = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", timing] + argv, cwd=home, env=env,
                             capture_output=True, text=True, check=True).stdout
        words = dict()
        for line in out.splitlines():
            parts = line.split()
            if parts:
                words[parts[0]] = parts[1:]
        first = words["first-pass"]
        wall = (int(first[0].replace(".", "")) - started) / 1e9
        cpu = float(first[2])
        with open(timing) as f:
            peak_mib = int(f.read().split()[-1]) / 1024.0
        size = words.get("size")
        return wall, cpu, peak_mib, size


def main():
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", sys.executable] + sys.argv)
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(top, "build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    probes = os.path.join(build, "bench", "startup")
    program = [os.path.join(probes, "startup_program_probe")]
    _, _, _, size = run_once(program)  # warms the disk cache and learns the window's size
    empty = [os.path.join(probes, "startup_empty_window")] + size
    run_once(empty)

    results = {"program": [], "empty": []}
    for _ in range(runs):
        results["program"].append(run_once(program)[:3])
        results["empty"].append(run_once(empty)[:3])

    medians = {}
    for name, rows in results.items():
        medians[name] = [statistics.median(r[i] for r in rows) for i in range(3)]
        wall, cpu, peak = medians[name]
        print(f"{name:8} wall {wall:.3f} s  cpu {cpu:.3f} s  peak {peak:.1f} MiB   (medians of {runs})")
    p, e = medians["program"], medians["empty"]
    print(f"ratios   wall {p[0] / e[0]:.2f}x  cpu {p[1] / e[1]:.2f}x  peak {p[2] / e[2]:.2f}x"
          f"   (window {size[0]} x {size[1]})")


if __name__ == "__main__":
    main()
