#!/usr/bin/env python3
"""The game in a real window, played with xdotool on an X server of its own.

    xvfb-run -a -s "-screen 0 1920x1080x24" tests/window/window_test.py VELUNE TEST

VELUNE is the game's program and TEST the name of one test below. The game
writes its trace to a file as it plays (--trace), and each test waits there
for what the player's mouse should have done; it fails on a wait that runs
out or on an event that should not have come.
"""
import json
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

ROOM_WIDTH = 800
ROOM_HEIGHT = 480

# Everything a test's games write stays in the test's scratch folder: their
# saves and traces, and the pictures the window keeps between runs, which
# would otherwise go to the player's own cache folder.
SCRATCH = os.environ.get("TEST_TMPDIR") or tempfile.gettempdir()
PICTURE_CACHE = os.path.join(SCRATCH, "velune-window-cache")


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True,
                          timeout=20).stdout.strip()


def placement(width, height, dots_per_inch=96):
    """Where the window shows the room: as large as it can be with a
    finger-sized control bar (9 mm and 48 pixels, with a margin of a
    quarter) on each side of it, left and right or above and below,
    whichever leaves it larger. Returns (scale, left, top)."""
    finger = max(48, 9 / 25.4 * dots_per_inch)
    bar = math.ceil(finger * 1.25)
    beside = min((width - 2 * bar) / ROOM_WIDTH, height / ROOM_HEIGHT)
    above_and_below = min(width / ROOM_WIDTH, (height - 2 * bar) / ROOM_HEIGHT)
    scale = max(beside, above_and_below)
    room_width = min(width, round(ROOM_WIDTH * scale))
    room_height = min(height, round(ROOM_HEIGHT * scale))
    return scale, (width - room_width) // 2, (height - room_height) // 2


def bar_icon_centre(width, height, icon, icons=6, dots_per_inch=96):
    """The centre, in room pixels, of an icon of the control bar in the bar
    right of the room, the icons a finger's size in a column, a little above
    the bar's middle to leave room for the badges under them."""
    scale, _, top = placement(width, height, dots_per_inch)
    finger = max(48, 9 / 25.4 * dots_per_inch) / scale
    gap = 0.3 * finger
    badges = 30 * (finger * 1.4 / 60) * 2 + 0.4 * finger
    length = height / scale
    run = icons * finger + (icons - 1) * gap
    along = -top / scale + max(0.06 * finger, (length - run - badges) / 2)
    right_bar = (width / scale - ROOM_WIDTH) / 2
    return ROOM_WIDTH + right_bar / 2, along + icon * (finger + gap) + finger / 2


def window_colour(window, left, top, width, height):
    """The mean colour of an area of a window, read with xwd."""
    dump = subprocess.run(["xwd", "-id", window, "-silent"], check=True, capture_output=True).stdout
    fields = struct.unpack(">25I", dump[:100])
    header_size, bits_per_pixel, bytes_per_line, colours = fields[0], fields[11], fields[12], fields[19]
    byte_order = fields[7]
    size = bits_per_pixel // 8
    assert size in (3, 4), bits_per_pixel
    pixels = dump[header_size + 12 * colours:]
    total = [0, 0, 0]
    for y in range(top, top + height, 8):
        row = pixels[y * bytes_per_line:(y + 1) * bytes_per_line]
        for x in range(left, left + width, 8):
            value = int.from_bytes(row[size * x:size * x + size], "little" if byte_order == 0 else "big")
            for channel, shift in enumerate((16, 8, 0)):
                total[channel] += (value >> shift) & 0xFF
    count = len(range(top, top + height, 8)) * len(range(left, left + width, 8))
    return [channel / count for channel in total]


def window_pixels(window):
    """Every pixel of a window, as xwd reads them from the screen."""
    return subprocess.run(["xwd", "-id", window, "-silent"], check=True, capture_output=True).stdout


def distance(first, second):
    return math.dist(first, second)


class Game:
    """The game in its window, with its trace."""

    def __init__(self, velune, *options, preferences=None, folder=None, environment=None):
        self.folder = folder or tempfile.mkdtemp(prefix="velune-window-", dir=SCRATCH)
        self.trace_file = os.path.join(self.folder, "trace.jsonl")
        if preferences is not None:
            os.makedirs(os.path.join(self.folder, "save"), exist_ok=True)
            with open(os.path.join(self.folder, "save", "preferences.ini"), "w", encoding="utf-8") as file:
                file.write(preferences)
        self.process = subprocess.Popen(
            [velune, "--save-dir", os.path.join(self.folder, "save"), "--seed", "1", "--trace",
             self.trace_file, *options],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env={**os.environ, "XDG_CACHE_HOME": PICTURE_CACHE, **(environment or {})})
        self.window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Velune$").split()[0]
        self.wait_for(lambda event: event.get("event") == "room", "the first room")
        # The first frames draw the room's pictures; clicks wait for them.
        time.sleep(1.5)

    def close(self, keep_folder=False):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)
        if not keep_folder:
            shutil.rmtree(self.folder, ignore_errors=True)

    def trace(self):
        try:
            with open(self.trace_file, encoding="utf-8") as trace:
                return [json.loads(line) for line in trace if line.endswith("\n")]
        except FileNotFoundError:
            return []

    def wait_for(self, wanted, what, since=0, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            events = self.trace()[since:]
            for event in events:
                if wanted(event):
                    return event
            time.sleep(0.02)
        raise AssertionError(f"no {what} in {json.dumps(self.trace()[since:])}")

    def size(self):
        geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell",
                                                            self.window).splitlines())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def point(self, room_x, room_y):
        """The window's point that shows the room's point."""
        width, height = self.size()
        scale, left, top = placement(width, height)
        return round(left + room_x * scale), round(top + room_y * scale)

    def colour_at(self, room_left, room_top, room_width, room_height):
        """The mean colour the window shows over an area of the room."""
        left, top = self.point(room_left, room_top)
        right, bottom = self.point(room_left + room_width, room_top + room_height)
        return window_colour(self.window, left, top, right - left, bottom - top)

    def key(self, name):
        xdotool("key", "--window", self.window, name)

    def settled_pixels(self, seconds=10):
        """The window's pixels once two reads a fifth of a second apart agree."""
        deadline = time.monotonic() + seconds
        last = window_pixels(self.window)
        while time.monotonic() < deadline:
            time.sleep(0.2)
            now = window_pixels(self.window)
            if now == last:
                return now
            last = now
        raise AssertionError("the window never stood still")

    def click(self, room_x, room_y, count=1, button=1):
        x, y = self.point(room_x, room_y)
        xdotool("mousemove", "--window", self.window, x, y)
        xdotool("click", "--repeat", count, "--delay", 80, button)


def double_click_on_the_title(velune):
    """A double click on the title shows the menu, and its second click,
    on New game, starts nothing: it is a click beside the button.

    The second click follows once the menu is up, not at a set time, since a
    busy machine may take longer than a click's gap to run the tick of the
    first; SDL is told to count clicks five seconds apart as a double, so
    that the wait for the menu never makes two single clicks of them."""
    game = Game(velune, "--start", "myroom_title", environment={"SDL_MOUSE_DOUBLE_CLICK_TIME": "5000"})
    try:
        game.click(400, 212)
        game.wait_for(lambda event: event.get("event") == "room" and event["room"] == "myroom_mainmenu",
                      "menu")
        game.click(400, 212)
        dropped = game.wait_for(lambda event: event.get("event") == "press_dropped", "dropped press")
        assert dropped["object"] == "button_newgame", dropped
        time.sleep(0.5)
        assert not any(event.get("event") == "ad_remove_banner" for event in game.trace()), game.trace()
        # A click of its own, further along New game than a double's reach,
        # starts the game.
        since = len(game.trace())
        game.click(480, 212)
        game.wait_for(lambda event: event.get("event") == "ad_remove_banner", "new game", since)
    finally:
        game.close()


def colours_from_the_card_to_the_first_scene(velune, preferences=None):
    """The colours of the picture below the box, from the chapter card to
    the first scene, as fast as the screen can be read."""
    # A first play keeps the card's and the scene's pictures, so that the
    # measured one shows the change itself, not the first drawing of a scene.
    warming = Game(velune, "--start", "rm_chapter", "--chapter", "2", preferences=preferences)
    try:
        warming.click(400, 300)
        time.sleep(1.0)
    finally:
        warming.close()
    game = Game(velune, "--start", "rm_chapter", "--chapter", "2", preferences=preferences)
    try:
        # Beside the card's window, which shows the chapter's own place in
        # colours near the scene's, and above where the portraits stand.
        area = (20, 128, 220, 24)
        card = game.colour_at(*area)
        game.click(400, 300)
        seen = []
        started = time.monotonic()
        while time.monotonic() - started < 0.8:
            seen.append(game.colour_at(*area))
        time.sleep(0.5)
        return card, seen, game.colour_at(*area)
    finally:
        game.close()


def mixed(card, seen, scene):
    """The colours seen that are neither the card's nor the scene's."""
    apart = distance(card, scene)
    return [colour for colour in seen if distance(colour, card) > apart / 8 and distance(colour, scene) > apart / 8]


def scene_changes_dissolve(velune):
    """From the card to the first scene the screen shows the two mixed,
    for about a quarter of a second; then the scene alone."""
    card, seen, scene = colours_from_the_card_to_the_first_scene(velune)
    apart = distance(card, scene)
    assert apart > 30, (card, scene)
    # A read of the window takes some 70 ms, longer on a busy machine, so
    # the quarter second yields two or three reads inside the mix, and at
    # least one even when the machine is loaded; a cut yields none.
    assert mixed(card, seen, scene), (card, seen, scene)
    assert distance(seen[-1], scene) < apart / 20, (seen[-1], scene)


def scene_changes_cut_with_the_dissolve_off(velune):
    """With the dissolve off the scene comes at once, as it always has."""
    card, seen, scene = colours_from_the_card_to_the_first_scene(
        velune, preferences="[preferences]\nscene_dissolve=0\n")
    assert not mixed(card, seen, scene), (card, seen, scene)


def a_signal_ends_the_window_as_a_failed_run(velune):
    """SIGTERM or SIGINT closes the window at once and the program reports
    it as a play cut short (128 and the signal, as headless); Escape on the
    title, the game's own way out, still ends it with 0."""
    for ending, code in [(signal.SIGTERM, 128 + signal.SIGTERM), (signal.SIGINT, 128 + signal.SIGINT),
                         ("Escape", 0)]:
        game = Game(velune, "--start", "myroom_title")
        try:
            if ending == "Escape":
                xdotool("key", "--window", game.window, "Escape")
            else:
                game.process.send_signal(ending)
            assert game.process.wait(5) == code, (ending, game.process.returncode)
        finally:
            game.close()


def help_events(game, since):
    return [event["open"] for event in game.trace()[since:] if event.get("event") == "help"]


def the_window_opens_with_the_bar_beside_the_room(velune):
    """The window opens wider than the room's 5:3, with a bar of controls
    on each side at a finger's thickness; a click on the bar's help icon
    opens the help, and the room itself is drawn at a whole multiple."""
    game = Game(velune, "--start", "rm_chapter", "--chapter", "2")
    try:
        width, height = game.size()
        scale, left, _ = placement(width, height)
        assert width * ROOM_HEIGHT > height * ROOM_WIDTH, (width, height)
        assert scale == int(scale) and left >= 60, (width, height, scale, left)
        game.click(400, 300)  # past the card
        game.wait_for(lambda event: event.get("event") == "step", "the first line")
        since = len(game.trace())
        game.click(*bar_icon_centre(width, height, icon=5))
        game.wait_for(lambda event: event.get("event") == "help" and event["open"], "help opened", since)
        assert not any(event.get("event") == "step" for event in game.trace()[since:]), game.trace()[since:]
    finally:
        game.close()


def right_click_opens_and_closes_the_help(velune):
    """A right click opens the help panel, anywhere, and the next one closes
    it, with no line read on."""
    game = Game(velune, "--start", "rm_chapter", "--chapter", "2")
    try:
        game.click(400, 300)
        game.wait_for(lambda event: event.get("event") == "step", "the first line")
        since = len(game.trace())
        game.click(400, 300, button=3)
        game.wait_for(lambda event: event.get("event") == "help" and event["open"], "help opened", since)
        time.sleep(0.6)  # no double click
        game.click(400, 300, button=3)
        game.wait_for(lambda event: event.get("event") == "help" and not event["open"], "help closed", since)
        assert help_events(game, since) == [True, False], game.trace()[since:]
        assert not any(event.get("event") == "step" for event in game.trace()[since:]), game.trace()[since:]
    finally:
        game.close()


def quit_mid_chapter_and_resume(velune):
    """Quit with Escape in the middle of a chapter; the next run's Continue
    offers to resume on the chapter's card, and R plays on to that line."""
    game = Game(velune, "--start", "myroom_mainmenu")
    folder = game.folder
    try:
        xdotool("key", "--window", game.window, "x")  # chapter 2 to play next, saved
        game.click(400, 276)  # Continue
        game.wait_for(lambda event: event.get("event") == "room" and event["room"] == "rm_chapter", "chapter")
        for line in range(1, 5):
            time.sleep(0.7)
            game.click(400, 300)
            game.wait_for(lambda event, line=line: event.get("event") == "step" and event["frame"] == line,
                          f"line {line}")
        left = [event for event in game.trace() if event.get("event") == "step"][-1]
        xdotool("key", "--window", game.window, "Escape")
        game.process.wait(10)
    finally:
        game.close(keep_folder=True)  # the next run plays on the same save
    with open(os.path.join(folder, "save", "resume.ini"), encoding="utf-8") as resume:
        assert f"frame={left['frame'] - 1}" in resume.read()
    os.remove(os.path.join(folder, "trace.jsonl"))
    game = Game(velune, "--start", "myroom_mainmenu", folder=folder)
    try:
        game.click(400, 276)  # Continue
        game.wait_for(lambda event: event.get("event") == "room" and event["room"] == "rm_chapter", "chapter")
        time.sleep(0.5)
        xdotool("key", "--window", game.window, "r")
        game.wait_for(lambda event: event.get("event") == "resume", "resume")
        game.wait_for(lambda event: event.get("event") == "step" and event["frame"] == left["frame"],
                      "the line left")
        steps = [event for event in game.trace() if event.get("event") == "step"]
        assert steps[-1]["dial"] == left["dial"], (steps[-1], left)
    finally:
        game.close()


def a_frame_redrawn_in_part_shows_what_one_drawn_whole_does(velune):
    """Where the window keeps its pixels between frames, a frame that
    changes a little is drawn and shown only where it changed: the keyboard's
    focus goes round the answers of a question and back, and the window then
    shows exactly what it showed when that answer's frame was drawn whole."""
    game = Game(velune, "--start", "rm_chapter", "--chapter", "2")
    try:
        xdotool("mousemove", "--window", game.window, 2, 2)
        # The ninth press puts up the chapter's first question.
        for _ in range(9):
            game.click(400, 240)
            time.sleep(0.3)
        xdotool("mousemove", "--window", game.window, 2, 2)
        game.key("Tab")  # a highlight more: the whole frame is drawn
        whole = game.settled_pixels()
        shown = [whole]
        for key in ["Tab", "Tab", "shift+Tab", "shift+Tab"]:
            game.key(key)
            shown.append(game.settled_pixels())
        assert shown[1] != whole and shown[2] != shown[1], "the focus did not move on the screen"
        assert shown[3] == shown[1], "the second answer's frame, redrawn in part, is another"
        assert shown[4] == whole, "the first answer's frame, redrawn in part, is another than drawn whole"
    finally:
        game.close()


TESTS = {test.__name__: test for test in [double_click_on_the_title, scene_changes_dissolve,
                                          scene_changes_cut_with_the_dissolve_off,
                                          a_signal_ends_the_window_as_a_failed_run,
                                          the_window_opens_with_the_bar_beside_the_room,
                                          right_click_opens_and_closes_the_help,
                                          quit_mid_chapter_and_resume,
                                          a_frame_redrawn_in_part_shows_what_one_drawn_whole_does]}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in TESTS:
        sys.exit(f"usage: {sys.argv[0]} VELUNE {'|'.join(TESTS)}")
    TESTS[sys.argv[2]](sys.argv[1])
