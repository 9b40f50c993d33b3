"""The sixteen chapter plates, card_plate_01.svg to card_plate_16.svg: the
window of each chapter's card, showing the place the chapter turns on in the
light of its mood, as a print would take a scene in one ink.

A plate draws its scene through a canvas that passes every colour through
the chapter's grade (a ramp from shadow to light, mixed with the scene's own
colours), then lays the card's ground round the window so that the plate
sits in the card without an edge, the window's light spilling onto it.
"""

import re
from dataclasses import dataclass

from . import card_field
from .scenes import bedroom, cafe, city_day, city_park_night, city_street_night, dark_room, lobby, moonlit_night, night_club, office
from .. import palette
from ..svg import Canvas, number, opening

_HEX = re.compile(r"#[0-9A-Fa-f]{6}")


@dataclass(frozen=True)
class Mood:
    """How a chapter's plate looks: the scene, the point of it that sits in
    the middle of the window and how near, and the grade."""

    scene: object
    centre: tuple  # a point of the scene, put in the middle of the window
    zoom: float  # the scene's pixels per plate pixel
    ramp: tuple  # (shadow, middle, light) of the grade
    strength: float  # 0 the scene's own colours, 1 the ramp's alone
    spill: str  # the light the window throws onto the card round it
    contrast: float = 1.0
    lift: float = 0.0
    over: object = None  # what the chapter lays over its scene in the window, if anything


def _rain(canvas):
    """Rain running down the glass: long faint streaks slanting a little,
    and the beads they leave."""
    left, right = card_field.WINDOW_LEFT, card_field.WINDOW_RIGHT
    top, bottom = card_field.WINDOW_APEX, card_field.WINDOW_SILL
    for k in range(70):
        x = left + ((k * 37) % 97) / 97 * (right - left)
        y = top + ((k * 53) % 89) / 89 * (bottom - top) - 30
        length = 18 + (k * 29) % 26
        canvas.line(x, y, x - length * 0.12, y + length, "#DCE3EA", 0.7, 0.28)
        if k % 3 == 0:
            canvas.circle(x - length * 0.12, y + length + 1.5, 1.1, "#F4F1EC", 0.45)
    canvas.path(card_field.window_path(), canvas.linear(0, top, 0, bottom, [
        (0, "#9FAEC0", 0.22), (1, "#9FAEC0", 0.04)]))


def _viewfinder(canvas):
    """The window seen through a camera: corner marks, a focus cross and the
    red light of a recording."""
    left, right = card_field.WINDOW_LEFT + 26, card_field.WINDOW_RIGHT - 26
    top, bottom = card_field.WINDOW_SPRING - 18, card_field.WINDOW_SILL - 16
    mark, arm = "#C8F2D0", 18
    for x, dx in ((left, 1), (right, -1)):
        for y, dy in ((top, 1), (bottom, -1)):
            canvas.polyline([(x + dx * arm, y), (x, y), (x, y + dy * arm)], mark, 1.4, 0.8)
    cx, cy = 488, 388
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        canvas.line(cx + dx * 5, cy + dy * 5, cx + dx * 13, cy + dy * 13, mark, 1.1, 0.75)
    canvas.circle(left + 10, top + 12, 3.2, "#FF3B4E", 0.95)
    canvas.circle(left + 10, top + 12, 6, "#FF3B4E", 0.25)
    for k in range(3):
        canvas.rect(right - 40 + k * 9, top + 9, 6, 6, mark, 0.7 if k < 2 else 0.25)


def _daybreak(canvas):
    """The first light along the roofs."""
    cx = card_field.AXIS_X + 40
    canvas.path(card_field.window_path(), canvas.radial(cx, card_field.WINDOW_SILL - 20, 300, [
        (0, "#FFE3B0", 0.55), (0.35, "#FBC48E", 0.3), (1, "#E07E86", 0)], 0.45))


MOODS = {
    # Monday morning: the drive over the bridge, everything new and gold.
    1: Mood(city_day.draw, (470, 300), 0.62, ("#2A2463", "#D58A6E", "#FFF0C8"), 0.5, "#FFC77A", 0.9),
    # The quiz in Chris's office by day, bright and a little giddy.
    2: Mood(office.draw_day, (400, 270), 0.8, ("#1F2748", "#6FA6B8", "#FFF4DA"), 0.3, "#7DBDEA"),
    # The dark street where Sid stands too close.
    3: Mood(city_street_night.draw, (400, 270), 0.7, ("#0B0F2A", "#6A2C6E", "#FF9ACB"), 0.32, "#FF5CC0"),
    # A headache in a too bright bedroom.
    4: Mood(bedroom.draw_morning, (440, 280), 0.72, ("#4E5670", "#C8B4BE", "#FFF6EC"), 0.5, "#F6DFA6", 0.78, 0.05),
    # The office after hours, a lamp and two people.
    5: Mood(office.draw_evening, (420, 260), 0.82, ("#161B45", "#8E4C6E", "#FFC77A"), 0.45, "#FFC77A"),
    # Awake at night with what she cannot tell.
    6: Mood(bedroom.draw_night, (400, 280), 0.72, ("#0B0F2A", "#3F2F72", "#B7A4E6"), 0.55, "#8FA2E6"),
    # Rain on the lobby's glass and Anna's scene at the desk.
    7: Mood(lobby.draw, (400, 300), 0.7, ("#1F2748", "#6F86A8", "#DCE3EA"), 0.62, "#A7D3E6", 0.9, over=_rain),
    # The harbour park under the stars, the embrace.
    8: Mood(city_park_night.draw, (400, 300), 0.66, ("#1E1B4B", "#8A4C8E", "#FBC48E"), 0.4, "#E07E86"),
    # The Half Moon after dark, candles and wine.
    9: Mood(cafe.draw, (400, 270), 0.72, ("#3E2619", "#B0456E", "#FFE3B0"), 0.42, "#FFC77A"),
    # The same park through Sid's lens: cold, green, watched.
    10: Mood(city_park_night.draw, (560, 330), 0.95, ("#06140F", "#2F6F5A", "#C8F2D0"), 0.78, "#5FF2E6", 1.1,
             over=_viewfinder),
    # The photo on the big screen, clinical light.
    11: Mood(office.draw_day, (440, 230), 1.05, ("#1F2748", "#7A8AA8", "#F4F1EC"), 0.62, "#CFE3FF", 1.05),
    # Static: red light, a drink left on a ledge.
    12: Mood(night_club.draw, (400, 280), 0.72, ("#1A0A1A", "#A0284B", "#FF8FB8"), 0.42, "#FF5CC0"),
    # Coming round as the night turns to dawn.
    13: Mood(moonlit_night.draw, (430, 280), 0.7, ("#1E1B4B", "#E07E86", "#FFE3B0"), 0.7, "#FBC48E", 0.9, 0.2,
             over=_daybreak),
    # The lobby after dark: the exit sign, the stairwell door, the big plant.
    14: Mood(lobby.draw, (585, 238), 0.82, ("#050614", "#22305A", "#9FB4E6"), 0.55, "#3FD67A", 1.2, -0.24),
    # The dark room: only the line of light under the door.
    15: Mood(dark_room.draw, (400, 330), 0.9, ("#000000", "#15103A", "#FFC77A"), 0.25, "#FFC77A"),
    # Morning, and the stairs down from the lobby.
    16: Mood(lobby.draw, (640, 262), 1.2, ("#0B0F2A", "#4A5A7A", "#E8EEF6"), 0.6, "#CFE3FF", 1.15, -0.04),
}

# The card's own window, where no chapter's plate covers it: the night city.
NIGHT_CITY = Mood(city_street_night.draw, (400, 200), 0.55, ("#0B0F2A", "#3F2F72", "#F6E3F0"), 0.5, "#C0557E")


def _luma(colour):
    r, g, b = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def graded(colour, mood):
    """The colour as the chapter's plate shows it."""
    level = (_luma(colour) - 0.5) * mood.contrast + 0.5 + mood.lift
    level = min(1.0, max(0.0, level))
    shadow, middle, light = mood.ramp
    ink = palette.mix(shadow, middle, level * 2) if level < 0.5 else palette.mix(middle, light, level * 2 - 1)
    return palette.mix(colour, ink, mood.strength)


class PlateCanvas(Canvas):
    """A canvas of the whole card that passes every colour painted through
    its mood's grade while one is set; its file can be cut down to the
    plate's rectangle."""

    def __init__(self):
        super().__init__(800, 480)
        self.mood = None

    def _grade(self, text):
        if self.mood is None or not isinstance(text, str):
            return text
        return _HEX.sub(lambda found: graded(found.group(0).upper(), self.mood), text)

    def _paint(self, fill, opacity, stroke=None, stroke_width=None, stroke_opacity=None, cap=None):
        return super()._paint(self._grade(fill), opacity, self._grade(stroke), stroke_width, stroke_opacity, cap)

    def _stops_text(self, stops):
        return self._grade(super()._stops_text(stops))

    def plate_text(self):
        """The file of the plate's rectangle alone."""
        body = self.text().split("\n", 1)[1]
        return opening(card_field.PLATE_WIDTH, card_field.PLATE_HEIGHT) + "\n" + body


def paint_window(canvas, mood):
    """The window in the card, on a PlateCanvas placed as the card: its
    scene, graded, with the glass darkening to the edges; the card's ground
    laid again round it, the light it spills and its frame."""
    middle_x = card_field.AXIS_X
    middle_y = (card_field.WINDOW_APEX + card_field.WINDOW_SILL) / 2
    x = middle_x - mood.centre[0] * mood.zoom
    y = middle_y - mood.centre[1] * mood.zoom
    canvas.mood = mood
    with canvas.group(f"translate({number(x)} {number(y)}) scale({number(mood.zoom)})"):
        canvas.cover(palette.DEEPEST)
        mood.scene(canvas)
    canvas.mood = None
    if mood.over is not None:
        mood.over(canvas)
    _inner_shadow(canvas, mood)
    card_field.paint(canvas, hole=card_field.window_path())
    _spill(canvas, mood)
    card_field.frame(canvas)


def paint(mood):
    """A chapter's plate as a file."""
    canvas = PlateCanvas()
    with canvas.group(f"translate({-card_field.PLATE_LEFT} {-card_field.PLATE_TOP})"):
        paint_window(canvas, mood)
    return canvas.plate_text()


def _inner_shadow(canvas, mood):
    """The window's glass darkens towards its edges, deepest under the arch."""
    cx = card_field.AXIS_X
    cy = (card_field.WINDOW_APEX + card_field.WINDOW_SILL) / 2
    half = (card_field.WINDOW_RIGHT - card_field.WINDOW_LEFT) / 2
    shade = palette.mix(mood.ramp[0], palette.DEEPEST, 0.5)
    fill = canvas.radial(cx, cy, half * 1.08, [(0, shade, 0), (0.62, shade, 0.08), (1, shade, 0.62)], 0.5)
    canvas.path(card_field.window_path(), fill)


def _spill(canvas, mood):
    """The window's light on the card round it, gone before the plate's edge."""
    cx = card_field.AXIS_X
    cy = (card_field.WINDOW_APEX + card_field.WINDOW_SILL) / 2 + 6
    half_width = card_field.PLATE_WIDTH / 2 - 2
    squash = (card_field.PLATE_HEIGHT / 2 - 2) / half_width
    fill = canvas.radial(cx, cy, half_width, [(0, mood.spill, 0.0), (0.7, mood.spill, 0.22), (1, mood.spill, 0)],
                         squash)
    canvas.path("M0,0 L800,0 L800,480 L0,480 Z " + card_field.window_path(), fill, evenodd=True)


def write_all(folder):
    for chapter, mood in MOODS.items():
        (folder / ("card_plate_%02d.svg" % chapter)).write_text(paint(mood))
