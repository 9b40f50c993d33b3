#!/usr/bin/env python3
"""The window figures: the game against the bare SDL2 floor program, both with
the present probe preloaded, on an X display (bench/run starts Xvfb).

  window_figures.py VELUNE FLOOR PROBE OUT.json [--runs N] [--small-display :N] [--small-only]

Every figure that is compared with the floor is measured side by side: each
run starts the game and then the floor (or the other way round, turn about),
and the ratio of that pair is one sample. The figures:

- start to first frame: from the program's start to its first present, the
  game from its first room, the floor opening the same window, loading one of
  the game's backgrounds and the dialogue font and presenting once;
- peak resident memory of both, over a chapter line and over the title;
- the share of one core used over ten seconds on a static line of the story,
  and over ten seconds of the animated title against the floor drawing its
  picture and a line of text 60 times a second;
- press to present: from a real X press, made by the probe at moments that
  fall anywhere in the game's tick, to the next presented frame.

With --small-display, a display small enough that the game opens its window
at the room's own size (800 x 480), the game is also measured there against
the floor drawing on demand: the floor loads the same background already
rasterised into a PNG, presents it with a line of text and then sleeps on its
event queue, drawing only after an event. Side by side, pair by pair: start
to first frame, the share of a core on a static line, and press to present
(the ratio of the medians of each pair's presses). The start is also set
beside the bare floor (velune-bare-floor: a PNG, a translucent box and a
line of text in a font file it names, with nothing prepared beforehand),
both with the game's pictures kept from an earlier run and with none. Beside each pair on the
static line, the floor drawing on demand also runs playing the music of the
line's chapter through SDL_mixer, its device opened as the game opens it,
for the share of SDL's audio threads that any program playing that music
pays. With --small-only as well,
only these are measured and the figures on the first display left out.

The game keeps its rasterised pictures in a cache folder of the bench's own,
which the first run fills, so the figures are of a game started before; the
start at 800 x 480 with an empty cache, as the very first time, is measured
too.

Writes the samples of every figure as JSON; a figure that cannot be measured
(the game opens no window) gets no samples and a note saying why.
"""
import json
import os
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
IDLE_SECONDS = 10.0
BACKGROUND = "assets/art/backgrounds/bg_61_office_day.svg"

# A line of the story: the card, a press at half a second to the chapter's
# first line, ten seconds of idling from 2.5 s, then ten presses 310 ms apart
# (310 ms is 18.6 ticks, so the presses fall at every part of a tick).
LINE_CHAPTER = 2
LINE_IDLE_FROM = 2.5
LINE_PRESSES = [500] + [int(1000 * (LINE_IDLE_FROM + IDLE_SECONDS) + 500 + 310 * press) for press in range(10)]
LINE_END = LINE_PRESSES[-1] / 1000 + 0.5
# The title: ten seconds of its pulse from 1.5 s.
TITLE_IDLE_FROM = 1.5
TITLE_END = TITLE_IDLE_FROM + IDLE_SECONDS + 0.2


class Run:
    """One program, started with the probe, and what the probe wrote."""

    def __init__(self, command, probe, presses=(), counts=(), display=None, cache=None):
        self.notes_file = tempfile.NamedTemporaryFile(prefix="velune-probe-", suffix=".txt", delete=False)
        self.notes_file.close()
        environment = dict(os.environ)
        environment.update({
            "LD_PRELOAD": probe,
            "VELUNE_PROBE_OUT": self.notes_file.name,
            "VELUNE_PROBE_PRESSES": ",".join(str(at) for at in presses),
            "VELUNE_PROBE_COUNTS": ",".join(str(at) for at in counts),
            "SDL_AUDIODRIVER": "dummy",
        })
        if display:
            environment["DISPLAY"] = display
        if cache:
            environment["XDG_CACHE_HOME"] = cache
        self.command = command
        environment["VELUNE_PROBE_START_NS"] = str(time.time_ns())
        self.started = time.monotonic()
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self.first_frame_seconds = None

    def seconds(self):
        return time.monotonic() - self.started

    def notes(self):
        with open(self.notes_file.name) as notes:
            return [line.split() for line in notes if line.strip()]

    def note(self, name):
        return [words[1:] for words in self.notes() if words[0] == name]

    def wait_for_first_frame(self, limit=20):
        """Milliseconds from the start to the first present, or None."""
        while self.seconds() < limit and self.process.poll() is None:
            shown = self.note("first_present_ms")
            if shown:
                self.first_frame_seconds = self.seconds()
                return float(shown[0][0])
            time.sleep(0.002)
        return None

    def sleep_until_after_first_frame(self, seconds):
        time.sleep(max(0.0, self.first_frame_seconds + seconds - self.seconds()))

    def thread_seconds(self):
        """{thread id: (name, CPU seconds)} of the program's threads: from the
        scheduler's own count, to the microsecond, where the kernel keeps it,
        or else in clock ticks."""
        threads = {}
        folder = f"/proc/{self.process.pid}/task"
        for thread in os.listdir(folder):
            try:
                with open(f"{folder}/{thread}/stat") as stat:
                    name, fields = stat.read().split("(", 1)[1].rsplit(")", 1)
                fields = fields.split()
                seconds = (int(fields[11]) + int(fields[12])) / CLOCK_TICKS
                if os.path.exists(f"{folder}/{thread}/sched"):
                    with open(f"{folder}/{thread}/sched") as sched:
                        for line in sched:
                            if line.startswith("se.sum_exec_runtime"):
                                seconds = float(line.split(":")[1]) / 1000
            except OSError:
                continue
            threads[thread] = (name, seconds)
        return threads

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


def failure(run, errors):
    lines = errors.strip().splitlines() or ["no message"]
    return f"{shlex.join(run.command)} showed no frame: {lines[-1]}"


def first_frame(command, probe, display=None, cache=None):
    """(milliseconds to the first frame, window size, a failure or None)."""
    run = Run(command, probe, display=display, cache=cache)
    shown = run.wait_for_first_frame()
    size = run.note("window")
    errors = run.stop()
    return shown, (tuple(int(n) for n in size[0]) if size else None), (failure(run, errors) if shown is None else None)


def renderer_of(command, probe):
    """SDL's renderer and the GL renderer under it, as the probe saw them."""
    run = Run(command, probe)
    run.wait_for_first_frame()
    time.sleep(0.05)
    seen = run.note("renderer")
    run.stop()
    return " ".join(seen[0]) if seen else "unknown"


def idle(command, probe, idle_from, end, presses=(), display=None):
    """Over IDLE_SECONDS from idle_from after the first frame: the share of
    one core and the frames presented a second; then the peak memory at the
    end and the press-to-present times of the presses after the first."""
    counts = [int(1000 * idle_from), int(1000 * (idle_from + IDLE_SECONDS))]
    run = Run(command, probe, presses, counts, display)
    if run.wait_for_first_frame() is None:
        return None, failure(run, run.stop())
    run.sleep_until_after_first_frame(idle_from)
    before = run.thread_seconds()
    run.sleep_until_after_first_frame(idle_from + IDLE_SECONDS)
    after = run.thread_seconds()

    def used(sound_only=False):
        """What the threads alive at the end used in between; SDL's audio
        threads mix and decode the music."""
        return sum(seconds - before.get(thread, (name, 0.0))[1] for thread, (name, seconds) in after.items()
                   if not sound_only or name.startswith("SDLAudio"))

    run.sleep_until_after_first_frame(end)
    peak = run.peak_resident_mb()
    presses_seen = [words[0] for words in run.note("press_ms")]
    frames = [int(words[1]) for words in run.note("presents_by")]
    run.stop()
    return {
        "cpu_percent": 100 * used() / IDLE_SECONDS,
        "sound_cpu_percent": 100 * used(sound_only=True) / IDLE_SECONDS,
        "frames_a_second": (frames[-1] - frames[0]) / IDLE_SECONDS if len(frames) == 2 else None,
        "peak_mb": peak,
        "press_ms": [float("inf") if seen == "none" else float(seen) for seen in presses_seen[1:]],
    }, None


def dialogue_font(catalogue):
    """The family and the size in room pixels of font_dialogue."""
    with open(catalogue) as lines:
        for line in lines:
            words = line.split()
            if len(words) >= 4 and words[:2] == ["font", "font_dialogue"]:
                return " ".join(words[3:]), int(words[2])
    raise SystemExit("window_figures.py: the catalogue names no font_dialogue")


def side_by_side(turn, *measures):
    """The measurements of one side-by-side set, the game's first: made one
    after the other, in their order on even turns and the other way round on
    odd ones, and given back in their order."""
    order = range(len(measures)) if turn % 2 == 0 else reversed(range(len(measures)))
    results = {}
    for index in order:
        results[index] = measures[index]()
    return [results[index] for index in range(len(measures))]


def chapter_music(chapter):
    """The file of the music the chapter opens with, from its script's header
    and the catalogue."""
    track = None
    with open(f"content/chapters/chapter_{chapter:02d}.txt") as script:
        for line in script:
            if line.startswith("music:"):
                track = line.split(":", 1)[1].strip()
                break
    with open("assets/catalogue.txt") as lines:
        for line in lines:
            words = line.split()
            if track and len(words) == 3 and words[:2] == ["music", track]:
                return os.path.join("assets", words[2])
    raise SystemExit(f"window_figures.py: chapter {chapter} names no music the catalogue has")


def on_demand(game, floor, probe, runs, display, add, notes):
    """The game at the room's own size against the floor drawing on demand."""
    _, size, failed = first_frame(game, probe, display)
    if failed:
        notes["on demand"] = failed
        return
    width, height = size
    family, room_pixels = dialogue_font("assets/catalogue.txt")
    room_scale = min(width // 800, height // 480) or 1
    with tempfile.TemporaryDirectory(prefix="velune-bench-floor-") as folder:
        picture = os.path.join(folder, "background.png")
        subprocess.run([floor, "--size", str(width), str(height), "--picture", BACKGROUND, "--write-png", picture],
                       check=True)
        floor_command = [floor, "--on-demand", "--size", str(width), str(height), "--picture", picture, "--font",
                         family, str(room_pixels * room_scale)]
        shown_command = [os.path.basename(floor)] + floor_command[1:]
        shown_command[shown_command.index(picture)] = "background.png"
        notes["on demand"] = (f"{width} x {height} pixels, background.png being {BACKGROUND} rasterised at that "
                              f"size: {shlex.join(shown_command)}")
        font_file = subprocess.run(["fc-match", "-f", "%{file}", f"{family}:style=Regular"], check=True,
                                   capture_output=True, text=True).stdout
        bare_floor = os.path.join(os.path.dirname(floor), "velune-bare-floor")
        bare_command = [bare_floor, "--picture", picture, "--font", font_file, str(room_pixels * room_scale)]
        notes["bare floor"] = (f"800 x 480 pixels: velune-bare-floor --picture background.png --font "
                               f"{shlex.quote(font_file)} {room_pixels * room_scale}")
        measure_on_demand(game, floor_command, bare_command, probe, runs, display, add, notes)


def measure_on_demand(game, floor_command, bare_command, probe, runs, display, add, notes):
    """The side-by-side sets of the game (with its pictures kept and with
    none), the floor drawing on demand and the bare floor."""
    def cold_start():
        with tempfile.TemporaryDirectory(prefix="velune-bench-cache-") as empty:
            return first_frame(game, probe, display, empty)

    for turn in range(runs):
        (game_ms, _, game_failed), (cold_ms, _, cold_failed), (floor_ms, _, floor_failed), \
            (bare_ms, _, bare_failed) = side_by_side(
                turn, lambda: first_frame(game, probe, display), cold_start,
                lambda: first_frame(floor_command, probe, display), lambda: first_frame(bare_command, probe, display))
        if game_failed or cold_failed or floor_failed or bare_failed:
            notes["on demand start"] = game_failed or cold_failed or floor_failed or bare_failed
            continue
        add("start_small_velune_ms", game_ms)
        add("start_small_velune_cold_ms", cold_ms)
        add("start_on_demand_ms", floor_ms)
        add("start_on_demand_ratio", game_ms / floor_ms)
        add("start_bare_ms", bare_ms)
        add("start_bare_ratio", game_ms / bare_ms)
        add("start_bare_cold_ratio", cold_ms / bare_ms)

    line_command = game + ["--start", "rm_chapter", "--chapter", str(LINE_CHAPTER)]
    music = chapter_music(LINE_CHAPTER)
    notes["on demand with music"] = f"the same, playing {music}, the music of the line's chapter: --music {music}"
    for turn in range(runs):
        (on_line, game_failed), (floor_line, floor_failed), (playing, playing_failed) = side_by_side(
            turn, lambda: idle(line_command, probe, LINE_IDLE_FROM, LINE_END, LINE_PRESSES, display),
            lambda: idle(floor_command, probe, LINE_IDLE_FROM, LINE_END, LINE_PRESSES, display),
            lambda: idle(floor_command + ["--music", music], probe, LINE_IDLE_FROM, LINE_END, display=display))
        if game_failed or floor_failed or playing_failed:
            notes["on demand line"] = game_failed or floor_failed or playing_failed
            continue
        add("line_cpu_small_velune_percent", on_line["cpu_percent"])
        add("line_cpu_small_velune_sound_percent", on_line["sound_cpu_percent"])
        add("line_cpu_small_velune_beyond_sound_percent", on_line["cpu_percent"] - on_line["sound_cpu_percent"])
        add("line_cpu_on_demand_percent", floor_line["cpu_percent"])
        add("line_cpu_on_demand_music_percent", playing["cpu_percent"])
        add("line_cpu_on_demand_music_sound_percent", playing["sound_cpu_percent"])
        if playing["sound_cpu_percent"] > 0:
            add("line_sound_ratio", on_line["sound_cpu_percent"] / playing["sound_cpu_percent"])
        for seen in on_line["press_ms"]:
            add("press_small_velune_ms", seen)
        for seen in floor_line["press_ms"]:
            add("press_on_demand_ms", seen)
        if on_line["press_ms"] and floor_line["press_ms"]:
            add("press_on_demand_ratio",
                statistics.median(on_line["press_ms"]) / statistics.median(floor_line["press_ms"]))


def on_first_display(game, floor, probe, runs, add, notes):
    """The game at the size it opens at on the first display against the
    floor: start, memory, a static line and the animated title."""
    shown, size, failed = first_frame(game, probe)
    if failed:
        notes["velune"] = failed
        return
    width, height = size
    family, room_pixels = dialogue_font("assets/catalogue.txt")
    room_scale = min(width // 800, height // 480) or 1
    floor_command = [floor, "--size", str(width), str(height), "--picture", BACKGROUND, "--font", family,
                     str(room_pixels * room_scale)]
    notes["window"] = f"{width} x {height} pixels, room scale {room_scale}, renderer {renderer_of(game, probe)}"
    notes["floor"] = shlex.join([os.path.basename(floor)] + floor_command[1:])

    for turn in range(runs):
        (game_ms, _, game_failed), (floor_ms, _, floor_failed) = side_by_side(
            turn, lambda: first_frame(game, probe), lambda: first_frame(floor_command + ["--static"], probe))
        if game_failed or floor_failed:
            notes["start"] = game_failed or floor_failed
            continue
        add("start_velune_ms", game_ms)
        add("start_floor_ms", floor_ms)
        add("start_ratio", game_ms / floor_ms)

    line_command = game + ["--start", "rm_chapter", "--chapter", str(LINE_CHAPTER)]
    for turn in range(runs):
        (on_line, game_failed), (floor_line, floor_failed) = side_by_side(
            turn, lambda: idle(line_command, probe, LINE_IDLE_FROM, LINE_END, LINE_PRESSES),
            lambda: idle(floor_command + ["--static"], probe, LINE_IDLE_FROM, LINE_END, LINE_PRESSES))
        if game_failed or floor_failed:
            notes["line"] = game_failed or floor_failed
            continue
        add("line_cpu_velune_percent", on_line["cpu_percent"])
        add("line_frames_velune", on_line["frames_a_second"])
        add("line_peak_velune_mb", on_line["peak_mb"])
        add("line_peak_floor_mb", floor_line["peak_mb"])
        add("line_peak_ratio", on_line["peak_mb"] / floor_line["peak_mb"])
        for seen in on_line["press_ms"]:
            add("press_velune_ms", seen)
        for seen in floor_line["press_ms"]:
            add("press_floor_ms", seen)

    title_command = game + ["--start", "myroom_title"]
    for turn in range(runs):
        (on_title, game_failed), (animated, floor_failed) = side_by_side(
            turn, lambda: idle(title_command, probe, TITLE_IDLE_FROM, TITLE_END),
            lambda: idle(floor_command + ["--animate"], probe, TITLE_IDLE_FROM, TITLE_END))
        if game_failed or floor_failed:
            notes["title"] = game_failed or floor_failed
            continue
        add("title_cpu_velune_percent", on_title["cpu_percent"])
        add("title_cpu_floor_percent", animated["cpu_percent"])
        add("title_cpu_ratio", on_title["cpu_percent"] / animated["cpu_percent"])
        add("title_frames_velune", on_title["frames_a_second"])
        add("title_frames_floor", animated["frames_a_second"])
        add("title_peak_velune_mb", on_title["peak_mb"])
        add("title_peak_floor_mb", animated["peak_mb"])
        add("title_peak_ratio", on_title["peak_mb"] / animated["peak_mb"])


def main():
    velune, floor, probe, out = sys.argv[1:5]
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 10
    small_display = sys.argv[sys.argv.index("--small-display") + 1] if "--small-display" in sys.argv else None
    small_only = "--small-only" in sys.argv
    if small_only and not small_display:
        raise SystemExit("window_figures.py: --small-only needs --small-display")
    # The pictures the game keeps between runs, in a folder of the bench's
    # own: the first run fills it, the runs measured find it filled.
    os.environ["XDG_CACHE_HOME"] = tempfile.mkdtemp(prefix="velune-bench-cache-")
    # Mesa's compiled shaders, which every GL program keeps in the XDG
    # cache folder too, in one folder for the game and the floors alike:
    # the start with no pictures kept empties only the game's own folder.
    os.environ["MESA_SHADER_CACHE_DIR"] = os.path.join(os.environ["XDG_CACHE_HOME"], "mesa_shader_cache")
    # A save folder for each display: the game opens its window at the size
    # it had in the last run, which on the first display is too large for
    # the second.
    game, small_game = ([velune, "--save-dir", tempfile.mkdtemp(prefix="velune-bench-save-")] for _ in range(2))
    figures = {}
    notes = {}

    def add(name, value):
        if value is not None:
            figures.setdefault(name, []).append(value)

    def write():
        with open(out, "w") as report:
            json.dump({"figures": figures, "notes": notes}, report, indent=1)

    if not small_only:
        on_first_display(game, floor, probe, runs, add, notes)
    if small_display:
        on_demand(small_game, floor, probe, runs, small_display, add, notes)
    write()
    shutil.rmtree(os.environ["XDG_CACHE_HOME"], ignore_errors=True)


if __name__ == "__main__":
    main()
