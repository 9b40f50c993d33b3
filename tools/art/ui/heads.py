"""The round head portraits: the heroine as the story paints her, framed in a
disc plate, and the same head with a small idle loop (a breath and a blink)
for the animated portrait. The head comes from the portrait painter itself,
so the menu's Marelle is the story's."""

import dataclasses

from shapely.geometry import Point

from .. import palette
from ..portrait import geometry as portrait_geometry
from ..portrait.canvas import Canvas
from ..portrait.cast import CAST
from ..portrait.figure import paint
from .plate import draw_disc
from ..svg import Drawing, element

SIZE = 72
CENTRE = 36
WINDOW = 31  # radius of the picture inside the frame's accent line
# The part of the portrait that shows in the window: head and shoulders.
PORTRAIT_CENTRE = (136, 108)
PORTRAIT_RADIUS = 100


def heroine():
    return next(person for person in CAST if person.key == "marelle")


def head_portrait(eyes_closed=False, lift=0.0):
    drawing = Drawing(SIZE, SIZE)
    draw_disc(drawing, CENTRE, CENTRE, CENTRE, accent=palette.TEAL, gloss=0.0)
    backdrop = drawing.radial_gradient(
        [(0, palette.LAMP_CORE), (0.6, palette.DUSK_SKY[4]), (1, palette.DUSK_SKY[3])],
        CENTRE - 8, CENTRE - 10, WINDOW * 1.5,
    )
    drawing.add(element("circle", cx=CENTRE, cy=CENTRE, r=WINDOW, fill=backdrop))
    person = heroine()
    person = dataclasses.replace(person, face=dataclasses.replace(person.face, closed=eyes_closed))
    scale = WINDOW / PORTRAIT_RADIUS
    cx, cy = PORTRAIT_CENTRE
    # A breath lifts the figure inside a window that stays where it is.
    window = Point(cx, cy - lift / scale).buffer(PORTRAIT_RADIUS + 0.4, resolution=32)
    canvas = Canvas(portrait_geometry.Frame(person.faces_right), clip=window, line_scale=1.6)
    paint(person, canvas)
    place = "translate(%s %s) scale(%.5f) translate(%s %s)" % (CENTRE, CENTRE + lift, scale, -cx, -cy)
    drawing.add(element("g", canvas.body(), transform=place))
    return drawing


def write_all(folder):
    head_portrait().save(folder / "spr_head_player.svg")
    # The idle loop, one sub-image every ten ticks: rest, a breath in, rest, a blink.
    frames = [dict(), dict(lift=-0.8), dict(), dict(eyes_closed=True)]
    for index, frame in enumerate(frames):
        head_portrait(**frame).save(folder / f"spr_head_pj_{index}.svg")
