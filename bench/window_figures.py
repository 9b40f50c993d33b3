#!/usr/bin/env python3
"""The window figures: the game against the bare SDL2 floor program, both with
the present probe preloaded, on an X display (bench/run starts Xvfb).

  window_figures.py VELUNE FLOOR PROBE OUT.json [--runs N]

Start to first frame (the game from its first room), the peak resident memory,
the share of one CPU spent idling on a line of the story and on the title
against the floor at 60 frames a second, and press to present on a line.
Writes the samples of every figure as JSON; a figure that cannot be measured
(the game opens no window) gets no samples and a note saying why.
"""
import json
import os
import signal
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Run:
    """One program, started with the probe, and what the probe wrote."""

    def __init__(self, command, probe, presses=()):
        self.notes_file = tempfile.NamedTemporaryFile(prefix="velune-probe-", suffix=".txt", delete=False)
        self.notes_file.close()
        environment = dict(os.environ)
        environment.update({
            "LD_PRELOAD": probe,
            "VELUNE_PROBE_OUT": self.notes_file.name,
            "VELUNE_PROBE_PRESSES": ",".join(str(at) for at in presses),
            "SDL_AUDIODRIVER": "dummy",
        })
        environment["VELUNE_PROBE_START_NS"] = str(time.time_ns())
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)

    def seconds(self):
        return time.monotonic() - self.started

    def sleep_until(self, seconds):
        time.sleep(max(0.0, seconds - self.seconds()))

    def notes(self):
        with open(self.notes_file.name) as notes:
            return [line.split() for line in notes if line.strip()]

    def note(self, name):
        return [words[1:] for words in self.notes() if words[0] == name]

    def wait_for_first_frame(self, limit):
        while self.seconds() < limit and self.process.poll() is None:
            if self.note("first_present_ms"):
                return float(self.note("first_present_ms")[0][0])
            time.sleep(0.002)
        return None

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS

    def peak_resident_mb(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
        return None

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        errors = self.process.stderr.read().decode(errors="replace")
        self.process.stderr.close()
        os.unlink(self.notes_file.name)
        return errors


def first_frame(command, probe):
    run = Run(command, probe)
    shown = run.wait_for_first_frame(limit=20)
    size = run.note("window")
    errors = run.stop()
    return shown, (tuple(int(n) for n in size[0]) if size else None), errors


def idle_share(command, probe, presses, idle_from, idle_to, end):
    """CPU share between two moments, peak memory, and press-to-present times."""
    run = Run(command, probe, presses)
    if run.wait_for_first_frame(limit=20) is None:
        return None, None, [], run.stop()
    run.sleep_until(idle_from)
    cpu_before = run.cpu_seconds()
    run.sleep_until(idle_to)
    share = 100 * (run.cpu_seconds() - cpu_before) / (idle_to - idle_from)
    run.sleep_until(end)
    peak = run.peak_resident_mb()
    latencies = [float(words[0]) for words in run.note("press_ms") if words[0] != "none"]
    misses = sum(1 for words in run.note("press_ms") if words[0] == "none")
    run.stop()
    return share, peak, latencies + [float("inf")] * misses, ""


def main():
    velune, floor, probe, out = sys.argv[1:5]
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 10
    save_folder = tempfile.mkdtemp(prefix="velune-bench-save-")
    game = [velune, "--save-dir", save_folder]
    figures = {}
    notes = {}

    def add(name, value):
        if value is not None:
            figures.setdefault(name, []).append(value)

    size = None
    for _ in range(runs):
        shown, size_seen, errors = first_frame(game, probe)
        add("start_to_first_frame_velune_ms", shown)
        size = size or size_seen
        if shown is None:
            notes["velune"] = "velune showed no frame: " + (errors.strip().splitlines() or ["no message"])[-1]
            break
    if "velune" in notes:
        json.dump({"figures": figures, "notes": notes}, open(out, "w"), indent=1)
        return
    width, height = size or (1600, 960)
    floor_static = [floor, "--static", "--size", str(width), str(height)]
    floor_animated = [floor, "--animate", "--size", str(width), str(height)]
    for _ in range(runs):
        shown, _, _ = first_frame(floor_static, probe)
        add("start_to_first_frame_floor_ms", shown)

    # A line of the story: the card, a press to its first line, three seconds
    # of idling, then ten presses a third of a second apart.
    line_presses = [500] + [6000 + 300 * press for press in range(10)]
    for name, command in (("velune", game + ["--start", "rm_chapter", "--chapter", "2"]),
                          ("floor", floor_static)):
        for _ in range(runs):
            share, peak, latencies, _ = idle_share(command, probe, line_presses, 2.5, 5.5, 10.0)
            add(f"idle_cpu_static_line_{name}_percent", share)
            add(f"peak_rss_{name}_mb", peak)
            figures.setdefault(f"press_to_present_{name}_ms", []).extend(latencies[1:])
    for name, command in (("velune", game + ["--start", "myroom_title"]), ("floor", floor_animated)):
        for _ in range(runs):
            share, peak, _, _ = idle_share(command, probe, [], 1.5, 4.5, 4.6)
            add(f"cpu_title_{name}_percent" if name == "velune" else "cpu_animated_floor_percent", share)
            if name == "velune":
                add("peak_rss_velune_mb", peak)
    notes["window"] = f"{width} x {height}"
    json.dump({"figures": figures, "notes": notes}, open(out, "w"), indent=1)


if __name__ == "__main__":
    main()
