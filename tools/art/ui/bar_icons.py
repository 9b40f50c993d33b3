"""The icons of the control bar beside the story (history, auto-forward,
skip, self-voicing, sound, help), each as a disc plate with a glyph, off and on,
the resume icon the bar shows on a chapter's card that can go on where it was left,
and the badges that say "Auto" and "Skip" while those modes run. On, the
plate takes the teal accent with a lit ring and the glyph lights up."""

import math

from .. import palette
from .icons import sound_glyph
from ..lettering import set_text_centred
from .plate import draw_disc, draw_label, draw_plate
from ..svg import Drawing, element

SIZE = 56
CENTRE = SIZE / 2
BADGE_WIDTH = 60
BADGE_HEIGHT = 30


def _stroke(colour, width=3.0):
    return dict(fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                stroke_linejoin="round")


def _arc_point(radius, degrees):
    angle = math.radians(degrees)
    return CENTRE + radius * math.cos(angle), CENTRE - radius * math.sin(angle)


def _history(colour):
    # A clock face whose rim turns back on itself: time read again.
    radius = 13
    start = _arc_point(radius, 160)
    end = _arc_point(radius, 100)
    rim = f"M{start[0]:.2f},{start[1]:.2f} A{radius},{radius} 0 1 0 {end[0]:.2f},{end[1]:.2f}"
    head_x, head_y = start
    arrow = f"M{head_x - 5.5:.2f},{head_y - 1.5:.2f} L{head_x:.2f},{head_y:.2f} L{head_x + 1.5:.2f},{head_y - 5.5:.2f}"
    hands = f"M{CENTRE},{CENTRE - 8} L{CENTRE},{CENTRE} L{CENTRE + 6},{CENTRE + 4}"
    return [("path", dict(d=rim, **_stroke(colour))), ("path", dict(d=arrow, **_stroke(colour))),
            ("path", dict(d=hands, **_stroke(colour, 2.6)))]


def _auto(colour):
    # A play mark inside a ring that runs on by itself.
    radius = 15
    start = _arc_point(radius, 120)
    end = _arc_point(radius, 60)
    ring = f"M{start[0]:.2f},{start[1]:.2f} A{radius},{radius} 0 1 0 {end[0]:.2f},{end[1]:.2f}"
    head_x, head_y = end
    arrow = f"M{head_x - 5:.2f},{head_y - 3.5:.2f} L{head_x:.2f},{head_y:.2f} L{head_x - 1:.2f},{head_y + 5.5:.2f}"
    play = f"M{CENTRE - 4.5},{CENTRE - 7} L{CENTRE + 7},{CENTRE} L{CENTRE - 4.5},{CENTRE + 7} Z"
    return [("path", dict(d=ring, **_stroke(colour, 2.6))), ("path", dict(d=arrow, **_stroke(colour, 2.6))),
            ("path", dict(d=play, fill=colour, stroke=colour, stroke_width=1.5, stroke_linejoin="round"))]


def _skip(colour):
    shapes = []
    for left in (15.5, 28):
        d = f"M{left},{CENTRE - 9} L{left + 12},{CENTRE} L{left},{CENTRE + 9} Z"
        shapes.append(("path", dict(d=d, fill=colour, stroke=colour, stroke_width=1.8, stroke_linejoin="round")))
    shapes.append(("line", dict(x1=41.5, y1=CENTRE - 9, x2=41.5, y2=CENTRE + 9, **_stroke(colour, 3))))
    return shapes


def _voice(colour):
    # Someone speaking: a head and shoulders with two waves before the mouth.
    head = ("circle", dict(cx=22, cy=21.5, r=6.2, fill=colour))
    body = ("path", dict(d="M11,41 Q11,30.5 22,30.5 Q33,30.5 33,41 Z", fill=colour, stroke=colour,
                         stroke_width=1.5, stroke_linejoin="round"))
    waves = []
    for radius in (6.5, 12):
        top = _arc_point(radius, 40)
        bottom = _arc_point(radius, -40)
        shift_x, shift_y = 6, -6.5
        waves.append(("path", dict(
            d=(f"M{top[0] + shift_x:.2f},{top[1] + shift_y:.2f} "
               f"A{radius},{radius} 0 0 1 {bottom[0] + shift_x:.2f},{bottom[1] + shift_y:.2f}"),
            **_stroke(colour, 2.6))))
    return [head, body] + waves


def _help(colour):
    hook = (f"M{CENTRE - 6.5},{CENTRE - 6} Q{CENTRE - 6.5},{CENTRE - 14} {CENTRE},{CENTRE - 14} "
            f"Q{CENTRE + 7},{CENTRE - 14} {CENTRE + 7},{CENTRE - 7} Q{CENTRE + 7},{CENTRE - 2.5} "
            f"{CENTRE},{CENTRE + 0.5} L{CENTRE},{CENTRE + 4.5}")
    return [("path", dict(d=hook, **_stroke(colour, 3.4))),
            ("circle", dict(cx=CENTRE, cy=CENTRE + 11, r=2.4, fill=colour))]


def _resume(colour):
    # A bookmark with a play mark beside it: on from the page kept.
    ribbon = (f"M{CENTRE - 12},{CENTRE - 11} L{CENTRE - 1},{CENTRE - 11} L{CENTRE - 1},{CENTRE + 11} "
              f"L{CENTRE - 6.5},{CENTRE + 6} L{CENTRE - 12},{CENTRE + 11} Z")
    play = f"M{CENTRE + 4},{CENTRE - 7} L{CENTRE + 13},{CENTRE} L{CENTRE + 4},{CENTRE + 7} Z"
    return [("path", dict(d=ribbon, fill=colour, stroke=colour, stroke_width=1.5, stroke_linejoin="round")),
            ("path", dict(d=play, fill=colour, stroke=colour, stroke_width=1.5, stroke_linejoin="round"))]


# The glyphs are drawn a quarter larger than they are written, and their
# lines with them, so that they fill the plate's face inside its trim: the
# bar stands in the narrow margin beside the story, and its icons must read
# at a glance on a large screen.
GLYPH_SCALE = 1.25


def _with_shadow(drawing, shapes):
    elements = []
    for tag, attributes in shapes:
        shadow = dict(attributes)
        for key in ("fill", "stroke"):
            if shadow.get(key) not in (None, "none"):
                shadow[key] = palette.INK
        elements.append(element(tag, transform="translate(1,1)", **shadow))
    for tag, attributes in shapes:
        elements.append(element(tag, **attributes))
    drawing.group(elements, transform=f"translate({CENTRE} {CENTRE}) scale({GLYPH_SCALE}) translate({-CENTRE} {-CENTRE})")


def icon(glyph, on):
    drawing = Drawing(SIZE, SIZE)
    draw_disc(drawing, CENTRE, CENTRE, CENTRE, accent=palette.TEAL if on else palette.MAGENTA)
    if on:
        drawing.add(element("circle", cx=CENTRE, cy=CENTRE, r=CENTRE - 3.2, fill="none",
                            stroke=palette.TEAL_NEON, stroke_width=2.6))
    _with_shadow(drawing, glyph(palette.TEAL_NEON if on else palette.WHITE))
    return drawing


def badge(word):
    drawing = Drawing(BADGE_WIDTH, BADGE_HEIGHT)
    draw_plate(drawing, 0, 0, BADGE_WIDTH, BADGE_HEIGHT, accent=palette.TEAL, radius=BADGE_HEIGHT / 2)
    lettering = set_text_centred(word, "rounded", 18, BADGE_WIDTH / 2, BADGE_HEIGHT / 2, by_capitals=True)
    draw_label(drawing, lettering, fill=palette.TEAL_NEON)
    return drawing


def write_all(folder):
    for name, glyph in (("history", _history), ("auto", _auto), ("skip", _skip), ("voice", _voice),
                        ("help", _help)):
        icon(glyph, False).save(folder / f"spr_bar_{name}_off.svg")
        icon(glyph, True).save(folder / f"spr_bar_{name}_on.svg")
    # The sound's icon shows the sound itself: waves when on, a cross when off.
    icon(lambda colour: sound_glyph(False, colour), False).save(folder / "spr_bar_sound_off.svg")
    icon(lambda colour: sound_glyph(True, colour), True).save(folder / "spr_bar_sound_on.svg")
    icon(_resume, False).save(folder / "spr_bar_resume.svg")
    badge("Auto").save(folder / "spr_bar_badge_auto.svg")
    badge("Skip").save(folder / "spr_bar_badge_skip.svg")
