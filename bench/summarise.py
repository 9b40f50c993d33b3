#!/usr/bin/env python3
"""Writes bench/results/latest.md from what bench/run measured: the Google
Benchmark JSON of velune-bench, the window figures' JSON, and the soak's
report. Each figure gets its median, minimum and maximum over the runs and,
where it has a target, "meets" or "misses".

  summarise.py GAME.json WINDOW.json SOAK.txt SOAK_NANOSECONDS SOAK_STATUS > latest.md
"""
import json
import math
import os
import platform
import statistics
import subprocess
import sys
import time

TICK_SECONDS = 1 / 60


def cpu_name():
    try:
        with open("/proc/cpuinfo") as info:
            for line in info:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown processor"


def commit():
    try:
        described = subprocess.run(["git", "describe", "--always", "--dirty"], capture_output=True, text=True,
                                   check=True)
        return described.stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def game_samples(path):
    """Milliseconds per run of each benchmark, one sample per repetition."""
    to_ms = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
    samples = {}
    with open(path) as report:
        for run in json.load(report)["benchmarks"]:
            if run.get("run_type") == "iteration" and not run.get("error_occurred"):
                samples.setdefault(run["run_name"].split("/")[0], []).append(run["real_time"] * to_ms[run["time_unit"]])
    return samples


def shown(value, unit):
    if value is None:
        return "—"
    if math.isinf(value):
        return "none"
    if unit == "us":
        return f"{value * 1000:.2f} µs"
    if unit == "ms":
        return f"{value:.3g} ms" if value < 100 else f"{value:.0f} ms"
    if unit == "MB":
        return f"{value:.0f} MB"
    if unit == "%":
        return f"{value:.1f} %"
    return f"{value:.3g}"


class Table:
    def __init__(self):
        self.rows = []

    def add(self, name, samples, unit, target_text="—", meets=None):
        """meets: a test of the median, or None for a figure without a target."""
        if not samples:
            self.rows.append(f"| {name} | {target_text} | not measured | | | 0 | — |")
            return
        median = statistics.median(samples)
        verdict = "—" if meets is None else ("meets" if meets(median) else "misses")
        self.rows.append(f"| {name} | {target_text} | {shown(median, unit)} | {shown(min(samples), unit)} | "
                         f"{shown(max(samples), unit)} | {len(samples)} | {verdict} |")

    def text(self):
        head = "| Figure | Target | Median | Min | Max | Runs | Verdict |\n|---|---|---|---|---|---|---|\n"
        return head + "\n".join(self.rows) + "\n"


def median_of(figures, name):
    values = figures.get(name) or []
    return statistics.median(values) if values else None


def main():
    game_json, window_json, soak_text, soak_nanoseconds, soak_status = sys.argv[1:6]
    game = game_samples(game_json)
    window = {"figures": {}, "notes": {"velune": "the window figures were not measured"}}
    if os.path.exists(window_json):
        with open(window_json) as report:
            window = json.load(report)
    figures = window["figures"]

    table = Table()
    table.add("One tick plus draw of a chapter line into the display list",
              game.get("tick_and_draw_a_chapter_line"), "us", "< 50 µs", lambda ms: ms < 0.050)
    table.add("Every path of every chapter, headless", game.get("play_every_path_of_every_chapter_headless"),
              "ms", "< 1 s", lambda ms: ms < 1000)
    table.add("Reading all sixteen chapter scripts", game.get("read_all_sixteen_scripts"), "ms")
    table.add("A save (read, write, sync, rename)", game.get("save_the_game"), "us")
    table.add("A load", game.get("load_the_game"), "us")

    floor_start = median_of(figures, "start_to_first_frame_floor_ms")
    floor_line = median_of(figures, "idle_cpu_static_line_floor_percent")
    floor_animated = median_of(figures, "cpu_animated_floor_percent")
    floor_press = median_of(figures, "press_to_present_floor_ms")
    table.add("Start to first frame, velune", figures.get("start_to_first_frame_velune_ms"), "ms", "< 1 s",
              lambda ms: ms < 1000)
    table.add("Start to first frame, floor", figures.get("start_to_first_frame_floor_ms"), "ms")
    table.add("Peak resident memory, velune", figures.get("peak_rss_velune_mb"), "MB", "< 256 MB",
              lambda mb: mb < 256)
    table.add("Peak resident memory, floor", figures.get("peak_rss_floor_mb"), "MB")
    if floor_line is not None:
        table.add("CPU idling on a line of the story, velune", figures.get("idle_cpu_static_line_velune_percent"),
                  "%", f"≤ floor + 2 points ({floor_line + 2:.1f} %)", lambda share: share <= floor_line + 2)
    table.add("CPU idling, floor presenting on presses only", figures.get("idle_cpu_static_line_floor_percent"),
              "%")
    if floor_animated is not None:
        table.add("CPU on the title, velune", figures.get("cpu_title_velune_percent"), "%",
                  f"≤ 2 × floor at 60 fps ({2 * floor_animated:.1f} %)", lambda share: share <= 2 * floor_animated)
    table.add("CPU, floor presenting 60 frames a second", figures.get("cpu_animated_floor_percent"), "%")
    table.add("Press to present on a line, velune", figures.get("press_to_present_velune_ms"), "ms",
              "≤ 2 ticks (33.3 ms)", lambda ms: ms <= 2 * TICK_SECONDS * 1000)
    table.add("Press to present, floor", figures.get("press_to_present_floor_ms"), "ms")

    soak_ok = soak_status == "0"
    with open(soak_text) as soak:
        soak_lines = [line.rstrip() for line in soak if line.strip()]

    print("# Benchmark results\n")
    print(f"Measured by `bench/run` on {time.strftime('%Y-%m-%d')} at commit `{commit()}`, "
          f"{cpu_name()}, {os.cpu_count()} threads; a release build. Each figure is the real time of one run; "
          "the median, the minimum and the maximum are over the runs.\n")
    print(table.text())
    print("The window figures run under Xvfb with the present probe preloaded into the game and into the floor "
          "program, a bare SDL2 window of the same size and renderer presenting a frame on each press "
          "(idling) or 60 times a second (against the title). Start to first frame runs from the program's start "
          "in its first room; the CPU shares are of one processor over three seconds.")
    for name, note in sorted(window.get("notes", {}).items()):
        print(f"\n- {name}: {note}")
    print(f"\n## Soak\n\nA million ticks of random play: {'passed' if soak_ok else 'FAILED'} in "
          f"{int(soak_nanoseconds) / 1e9:.1f} s.\n")
    print("```")
    print("\n".join(soak_lines))
    print("```")


if __name__ == "__main__":
    main()
