#!/usr/bin/env python3
"""Writes bench/results/latest.md from what bench/run measured: the Google
Benchmark JSON of velune-bench, the window figures' JSON, and the soak's
report. Each figure gets its median, minimum and maximum over the runs and,
where it has a target, "meets" or "misses".

  summarise.py [--measured-only] GAME.json WINDOW.json SOAK.txt SOAK_NANOSECONDS SOAK_STATUS > latest.md

With --measured-only (bench/run with VELUNE_BENCH_SMALL_ONLY=1) it writes only
the rows of the figures measured, and no soak when none was played.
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
    if not os.path.exists(path):
        return samples
    with open(path) as report:
        for run in json.load(report)["benchmarks"]:
            if run.get("run_type") == "iteration" and not run.get("error_occurred"):
                # The name and its arguments ("open_the_history_after_a_line/100"), without
                # how it was run ("iterations:1").
                name = "/".join(part for part in run["run_name"].split("/") if ":" not in part)
                samples.setdefault(name, []).append(run["real_time"] * to_ms[run["time_unit"]])
    return samples


def ratios(over, under):
    """The runs of one figure over those of another, run by run."""
    if not over or not under:
        return None
    return [a / b for a, b in zip(over, under)]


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
        return f"{value:.2f} %" if value < 10 else f"{value:.1f} %"
    if unit == "x":
        return f"{value:.2f} ×"
    if unit == "fps":
        return f"{value:.1f}"
    return f"{value:.3g}"


class Table:
    def __init__(self, measured_only=False):
        self.rows = []
        self.measured_only = measured_only

    def add(self, name, samples, unit, target_text="—", meets=None):
        """meets: a test of the median, or None for a figure without a target."""
        if not samples:
            if not self.measured_only:
                self.rows.append(f"| {name} | {target_text} | not measured | | | 0 | — |")
            return
        median = statistics.median(samples)
        verdict = "—" if meets is None else ("meets" if meets(median) else "misses")
        self.rows.append(f"| {name} | {target_text} | {shown(median, unit)} | {shown(min(samples), unit)} | "
                         f"{shown(max(samples), unit)} | {len(samples)} | {verdict} |")

    def text(self):
        head = "| Figure | Target | Median | Min | Max | Runs | Verdict |\n|---|---|---|---|---|---|---|\n"
        return head + "\n".join(self.rows) + "\n"


def main():
    arguments = sys.argv[1:]
    measured_only = "--measured-only" in arguments
    if measured_only:
        arguments.remove("--measured-only")
    game_json, window_json, soak_text, soak_nanoseconds, soak_status = arguments[:5]
    game = game_samples(game_json)
    window = {"figures": {}, "notes": {"velune": "the window figures were not measured"}}
    if os.path.exists(window_json):
        with open(window_json) as report:
            window = json.load(report)
    figures = window["figures"]

    table = Table(measured_only)
    table.add("One tick plus draw of a chapter line into the display list",
              game.get("tick_and_draw_a_chapter_line"), "us", "< 50 µs", lambda ms: ms < 0.050)
    table.add("Every path of every chapter, headless", game.get("play_every_path_of_every_chapter_headless"),
              "ms", "< 1 s", lambda ms: ms < 1000)
    table.add("Reading all sixteen chapter scripts", game.get("read_all_sixteen_scripts"), "ms")
    table.add("A save (read, write, sync, rename)", game.get("save_the_game"), "us")
    table.add("A load", game.get("load_the_game"), "us")
    opens = {entries: game.get(f"open_the_history_after_a_line/{entries}") for entries in (10, 100, 1000)}
    for entries, samples in opens.items():
        table.add(f"Opening the history after a line is read, {entries} entries", samples, "us")
    table.add("Opening the history at 1000 entries ÷ at 10", ratios(opens[1000], opens[10]), "x", "≤ 1.5 ×",
              lambda ratio: ratio <= 1.5)

    table.add("Start to first frame, velune ÷ floor", figures.get("start_ratio"), "x", "≤ 1.25 ×",
              lambda ratio: ratio <= 1.25)
    table.add("Start to first frame, velune", figures.get("start_velune_ms"), "ms")
    table.add("Start to first frame, floor", figures.get("start_floor_ms"), "ms")
    table.add("Peak resident memory over a chapter line, velune ÷ floor", figures.get("line_peak_ratio"), "x",
              "≤ 1.3 ×", lambda ratio: ratio <= 1.3)
    table.add("Peak resident memory over a chapter line, velune", figures.get("line_peak_velune_mb"), "MB")
    table.add("Peak resident memory, floor presenting on presses", figures.get("line_peak_floor_mb"), "MB")
    table.add("Peak resident memory over the title, velune ÷ floor", figures.get("title_peak_ratio"), "x",
              "≤ 1.3 ×", lambda ratio: ratio <= 1.3)
    table.add("Peak resident memory over the title, velune", figures.get("title_peak_velune_mb"), "MB")
    table.add("Peak resident memory, floor drawing 60 frames a second", figures.get("title_peak_floor_mb"), "MB")
    table.add("CPU over ten seconds on a static chapter line, velune", figures.get("line_cpu_velune_percent"),
              "%", "< 1 % of a core", lambda share: share < 1)
    table.add("CPU over ten seconds of the animated title, velune ÷ floor", figures.get("title_cpu_ratio"), "x",
              "≤ 0.75 ×", lambda ratio: ratio <= 0.75)
    table.add("CPU over ten seconds of the animated title, velune", figures.get("title_cpu_velune_percent"), "%")
    table.add("CPU over ten seconds, floor drawing 60 frames a second", figures.get("title_cpu_floor_percent"),
              "%")
    table.add("Frames a second on the title, velune", figures.get("title_frames_velune"), "fps")
    table.add("Frames a second, floor drawing continuously", figures.get("title_frames_floor"), "fps")
    table.add("Frames a second on a static chapter line, velune", figures.get("line_frames_velune"), "fps")
    table.add("Press to present on a chapter line, velune", figures.get("press_velune_ms"), "ms",
              f"≤ 1 tick ({TICK_SECONDS * 1000:.1f} ms)", lambda ms: ms <= TICK_SECONDS * 1000)
    table.add("Press to present, floor", figures.get("press_floor_ms"), "ms")
    table.add("At 800 × 480: start to first frame, velune ÷ bare floor", figures.get("start_bare_ratio"), "x",
              "≤ 1.2 ×", lambda ratio: ratio <= 1.2)
    table.add("At 800 × 480: start to first frame with no pictures kept from an earlier run, velune ÷ bare floor",
              figures.get("start_bare_cold_ratio"), "x", "≤ 1.5 ×", lambda ratio: ratio <= 1.5)
    table.add("At 800 × 480: start to first frame, bare floor", figures.get("start_bare_ms"), "ms")
    table.add("At 800 × 480: start to first frame, velune ÷ floor drawing on demand",
              figures.get("start_on_demand_ratio"), "x", "≤ 1.2 ×", lambda ratio: ratio <= 1.2)
    table.add("At 800 × 480: start to first frame, velune", figures.get("start_small_velune_ms"), "ms")
    table.add("At 800 × 480: start to first frame, velune with no pictures kept from an earlier run",
              figures.get("start_small_velune_cold_ms"), "ms")
    table.add("At 800 × 480: start to first frame, floor drawing on demand", figures.get("start_on_demand_ms"),
              "ms")
    table.add("At 800 × 480: CPU over ten seconds on a static chapter line, velune",
              figures.get("line_cpu_small_velune_percent"), "%", "< 0.3 % of a core", lambda share: share < 0.3)
    table.add("At 800 × 480: of which SDL's audio threads, mixing and decoding the music, velune",
              figures.get("line_cpu_small_velune_sound_percent"), "%")
    table.add("At 800 × 480: of which beyond SDL's audio threads, velune",
              figures.get("line_cpu_small_velune_beyond_sound_percent"), "%", "< 0.3 % of a core",
              lambda share: share < 0.3)
    table.add("At 800 × 480: SDL's audio threads on that line, velune ÷ floor playing the same music",
              figures.get("line_sound_ratio"), "x", "≤ 1.1 ×", lambda ratio: ratio <= 1.1)
    table.add("At 800 × 480: CPU over ten seconds, floor drawing on demand",
              figures.get("line_cpu_on_demand_percent"), "%")
    table.add("At 800 × 480: CPU over ten seconds, floor drawing on demand and playing the chapter's music",
              figures.get("line_cpu_on_demand_music_percent"), "%")
    table.add("At 800 × 480: of which SDL's audio threads, floor playing the chapter's music",
              figures.get("line_cpu_on_demand_music_sound_percent"), "%")
    table.add("At 800 × 480: press to present, velune ÷ floor drawing on demand",
              figures.get("press_on_demand_ratio"), "x", "≤ 1.2 ×", lambda ratio: ratio <= 1.2)
    table.add("At 800 × 480: press to present, velune", figures.get("press_small_velune_ms"), "ms")
    table.add("At 800 × 480: press to present, floor drawing on demand", figures.get("press_on_demand_ms"), "ms")

    soak_ok = soak_status == "0"
    soak_played = os.path.exists(soak_text)
    soak_lines = []
    if soak_played:
        with open(soak_text) as soak:
            soak_lines = [line.rstrip() for line in soak if line.strip()]

    print("# Benchmark results\n")
    print(f"Measured by `bench/run` on {time.strftime('%Y-%m-%d')} at commit `{commit()}`, "
          f"{cpu_name()}, {os.cpu_count()} threads; a release build. Each headless figure is the real time of "
          "one run of it, each window figure one run of the program (one press for press to present); the "
          "median, the minimum and the maximum are over the runs.\n")
    print(table.text())
    print("The window figures run under Xvfb with the present probe preloaded into the game and into the "
          "floor, a bare SDL2 program that opens the same window (size, flags, hints, renderer), rasterises "
          "one of the game's backgrounds from its SVG at the window's pixel size, opens the dialogue font "
          "found through fontconfig and presents; drawing continuously, it draws that picture and a line of "
          "text 60 times a second. Each ratio is taken pair by pair from a run of the game and a run of the "
          "floor made one after the other, and its median, minimum and maximum are over those pairs. Start "
          "to first frame runs from the program's start, the game in its first room. The CPU shares are of "
          "one core over ten seconds, summed over the program's threads from the scheduler's count of each "
          "thread's time, to the microsecond. Presses are real X input made at moments falling anywhere in a tick, "
          "timed to the next present. The rows at 800 × 480 run on a second, smaller "
          "screen, where the game opens its window at the room's own size, against a second floor: the same "
          "background already rasterised into a PNG, presented with a line of text, then drawn again only "
          "after an event while the program sleeps on its event queue; their press ratio is of the medians of "
          "each pair's presses. Beside each pair on the static line the floor drawing on demand also runs "
          "playing the music of the line's chapter, looping through SDL_mixer with its device opened as the "
          "game opens it; the game's share beyond SDL's audio threads is its whole share less theirs. The game keeps the pictures it rasterises in a cache folder of the bench's own, which the "
          "first run fills; the start with an empty one is measured apart, Mesa's compiled shaders kept for "
          "every program alike. The bare floor opens the same 800 × 480 window, loads that PNG and the "
          "dialogue font from its file, draws a translucent box and a line of text and presents, with nothing "
          "prepared beforehand. Each verdict judges the median.")
    for name, note in sorted(window.get("notes", {}).items()):
        print(f"\n- {name}: {note}")
    if measured_only and not soak_played:
        return
    print(f"\n## Soak\n\nA million ticks of random play: {'passed' if soak_ok else 'FAILED'} in "
          f"{int(soak_nanoseconds) / 1e9:.1f} s.\n")
    print("```")
    print("\n".join(soak_lines))
    print("```")


if __name__ == "__main__":
    main()
