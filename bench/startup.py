#!/usr/bin/env python3
"""What the program's start-up and the first opening of its windows cost,
against floors that need no look of the program.

Start-up: the time from process start to the first paint of the main window,
the CPU time used by then and the peak resident memory (/usr/bin/time), against
a window with one text label and an empty window of the same size.
First openings: the socionics window's first opening and the viewer's first
showing with a report, from the call to the first paint (wall time, CPU time,
growth of the resident memory), against the same widget tree left to Qt's own
style ("plain").

Each user is new (a fresh home and settings folder each run) and meets an X
server. The probes run interleaved; the medians and their ratios are printed.
With --callgrind each probe also runs once under callgrind, which counts the
instructions of the measured stretch alone (stable from run to run).

    xvfb-run -a python3 bench/startup.py [build dir] [runs] [--callgrind]

Without DISPLAY it starts itself under xvfb-run. The probes are built with the
rest (bench/startup: startup_program_probe, startup_label_window,
startup_empty_window).
"""
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time


def fresh_env(home):
    env = dict(os.environ)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=home)
    env.pop("QT_QPA_PLATFORM", None)
    return env


def parse(out):
    words = dict()
    for line in out.splitlines():
        parts = line.split()
        if parts:
            words[parts[0]] = parts[1:]
    return words


def run_once(argv):
    """Start-up probe: (wall to first paint, cpu, peak MiB), and the words printed."""
    with tempfile.TemporaryDirectory() as home:
        timing = os.path.join(home, "time.out")
        started = time.time_ns()
        out = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", timing] + argv, cwd=home,
                             env=fresh_env(home), capture_output=True, text=True, check=True).stdout
        words = parse(out)
        with open(timing) as f:
            peak_mib = int(f.read().split()[-1]) / 1024.0
        if "first-paint" in words:
            mark = words["first-paint"]
            wall = (int(mark[0].replace(".", "")) - started) / 1e9
            return (wall, float(mark[2]), peak_mib), words
        return None, words


def run_open(argv):
    """Opening probe: (wall, cpu, resident growth MiB)."""
    with tempfile.TemporaryDirectory() as home:
        out = subprocess.run(argv, cwd=home, env=fresh_env(home), capture_output=True, text=True,
                             check=True).stdout
        o = parse(out)["open"]
        return float(o[0]), float(o[2]), int(o[4]) / 1024.0


def instructions(argv):
    """Instructions counted by callgrind over the probe's measured stretch."""
    with tempfile.TemporaryDirectory() as home:
        out_file = os.path.join(home, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out_file] + argv,
                       cwd=home, env=fresh_env(home), capture_output=True, text=True, check=True)
        total = 0
        for name in glob.glob(out_file + "*"):
            with open(name) as f:
                for line in f:
                    if line.startswith("summary:") or line.startswith("totals:"):
                        total = max(total, int(line.split()[1]))
        return total


def main():
    if not os.environ.get("DISPLAY"):
        os.execvp("xvfb-run", ["xvfb-run", "-a", sys.executable] + sys.argv)
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    use_callgrind = "--callgrind" in sys.argv
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.abspath(args[0]) if args else os.path.join(top, "build")
    runs = int(args[1]) if len(args) > 1 else 10
    probes = os.path.join(build, "bench", "startup")
    program = [os.path.join(probes, "startup_program_probe")]
    _, words = run_once(program)  # warms the disk cache and learns the window's size
    size = words["size"]
    label = [os.path.join(probes, "startup_label_window")] + size
    empty = [os.path.join(probes, "startup_empty_window")] + size
    openings = {
        "socionics": program + ["socionics"], "socionics plain": program + ["plain", "socionics"],
        "viewer": program + ["viewer"], "viewer plain": program + ["plain", "viewer"],
    }
    for argv in [label, empty] + list(openings.values()):
        subprocess.run(argv, capture_output=True, cwd=tempfile.gettempdir())

    starts = {"program": [], "label": [], "empty": []}
    opens = {name: [] for name in openings}
    for _ in range(runs):
        starts["program"].append(run_once(program)[0])
        starts["label"].append(run_once(label)[0])
        starts["empty"].append(run_once(empty)[0])
        for name, argv in openings.items():
            opens[name].append(run_open(argv))

    def medians(rows):
        return [statistics.median(r[i] for r in rows) for i in range(3)]

    print(f"start-up to first paint, medians of {runs} (window {size[0]} x {size[1]}):")
    m = {name: medians(rows) for name, rows in starts.items()}
    for name, (wall, cpu, peak) in m.items():
        print(f"  {name:8} wall {wall * 1000:7.1f} ms  cpu {cpu * 1000:7.1f} ms  peak {peak:6.1f} MiB")
    for floor in ("label", "empty"):
        p, f = m["program"], m[floor]
        print(f"  program / {floor:6} wall {p[0] / f[0]:.2f}x  cpu {p[1] / f[1]:.2f}x  peak {p[2] / f[2]:.2f}x")

    print(f"first openings, call to first paint, medians of {runs}:")
    o = {name: medians(rows) for name, rows in opens.items()}
    for name, (wall, cpu, grown) in o.items():
        print(f"  {name:16} wall {wall * 1000:7.1f} ms  cpu {cpu * 1000:7.1f} ms  resident +{grown:5.1f} MiB")
    for name in ("socionics", "viewer"):
        p, f = o[name], o[name + " plain"]
        print(f"  {name} / plain  wall {p[0] / f[0]:.2f}x  cpu {p[1] / f[1]:.2f}x"
              f"  resident {p[2] / max(f[2], 0.01):.2f}x")

    if use_callgrind:
        print("instructions (callgrind, one run each):")
        counts = {"start-up program": instructions(program), "start-up label": instructions(label)}
        for name, argv in openings.items():
            counts[name] = instructions(argv)
        for name, n in counts.items():
            print(f"  {name:18} {n / 1e6:9.1f} M")
        print(f"  start-up program / label  {counts['start-up program'] / counts['start-up label']:.2f}x")
        for name in ("socionics", "viewer"):
            print(f"  {name} / plain  {counts[name] / counts[name + ' plain']:.2f}x")


if __name__ == "__main__":
    main()
