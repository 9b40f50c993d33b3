"""Hair styles.

A style is built from a few large areas, written for a left-facing person
relative to the head (see Head.at):

- `back`: hair behind the head and the shoulders, painted first, in the
  shadow tone;
- `front`: the hair over the head, painted last: a mass round the skull with
  the face window cut out of it, plus locks, buns and fringes;
- `lines`: strands and partings as inner lines;
- `shine`: a band across the crown in the highlight tone.
"""

from dataclasses import dataclass, field
from typing import List

from shapely.geometry import Point

from . import geometry
from ..palette import HAIR, INK, mix


@dataclass
class HairParts:
    back: List = field(default_factory=list)
    front: List = field(default_factory=list)
    lines: List = field(default_factory=list)
    shine: List = field(default_factory=list)
    streaks: List = field(default_factory=list)  # areas of grey in dark hair
    under: List = field(default_factory=list)  # clipped or faded hair, a shade lighter
    ear_hidden: bool = False
    shadow_depth: tuple = (5, 4)


class Builder:
    """Helpers that turn head-relative points into areas."""

    def __init__(self, head, options):
        self.head = head
        self.frame = head.frame
        self.options = options

    def p(self, points):
        return [self.head.at(*pt) for pt in points]

    def area(self, points):
        return geometry.area(self.frame, self.p(points))

    def ribbon(self, points, widths):
        return geometry.ribbon(self.frame, self.p(points), widths)

    def ellipse(self, dx, dy, rx, ry, angle=0.0):
        x, y = self.head.at(dx, dy)
        return geometry.ellipse(self.frame, x, y, rx * self.head.scale, ry, angle)

    def window(self, hairline, near_side=None, far_side=None):
        """The face left free of hair: everything under the hairline.

        `hairline` runs from the far temple to the near temple; `near_side`
        continues it down in front of (or behind) the ear; `far_side` leads
        up to the far temple from below.
        """
        if near_side is None:
            near_side = [(32, -4), (34, 10), (37, 16), (41, 28), (44, 140, 1)]
        if far_side is None:
            # Below the far temple the hair tapers into the cheek's edge.
            far_side = [(-100, 140, 1), (-100, -26, 1), (-56, -28), (-49, -16)]
        points = list(far_side) + list(hairline) + list(near_side)
        return self.area(points)

    def curls(self, points, radius, spacing=0.8, closed=True):
        """Round curls strung along a curve."""
        placed = self.p(points)
        line = geometry.sample_curve([self.frame.point(*pt[:2]) for pt in placed], closed=closed)
        out = []
        step = max(1, int(radius * spacing))
        distance = 0.0
        last = line[0]
        out.append(Point(*last).buffer(radius))
        for pt in line[1:]:
            distance += ((pt[0] - last[0]) ** 2 + (pt[1] - last[1]) ** 2) ** 0.5
            last = pt
            if distance >= step:
                out.append(Point(*pt).buffer(radius))
                distance = 0.0
        return geometry.union(*out)

    def lock(self, outer, tips, inner):
        """A falling lock: its outer edge top to bottom, the points of its
        end from the outer side to the inner one, its inner edge bottom to
        top."""
        ends = [tuple(t) + ((1,) if len(t) == 2 else ()) for t in tips]
        return self.area(list(outer) + ends + list(inner))

    def line(self, points, width=1.0, opacity=0.6):
        return (self.p(points), width, opacity)


# Styles -------------------------------------------------------------------

# A window edge that runs up the far cheek, for hair that hangs beside it.
ALONG_FAR_CHEEK = [(-100, 140, 1), (-100, 40, 1), (-44, 40), (-45, 14), (-47, -2), (-49, -12)]


def short_side(b):
    """Short hair with a side parting on the near side, swept to the far side."""
    lift = b.options.get("lift", 0)
    parts = HairParts()
    mass = b.area(
        [
            (-51, -8),
            (-55, -36),
            (-42, -64 - lift * 0.5),
            (-8, -78 - lift),
            (30, -74 - lift * 0.7),
            (55, -54),
            (63, -22),
            (60, 6),
            (52, 26),
            (38, 30),
            (0, 0),
        ]
    )
    window = b.window([(-47, -24), (-42, -40), (-28, -47), (-6, -50), (14, -47), (27, -38), (31, -22)])
    sweep = b.area([(-52, -22), (-50, -44), (-30, -58), (0, -60), (18, -56), (2, -50), (-26, -46), (-44, -32)])
    parts.front = [mass.difference(window).union(sweep)]
    parts.lines = [
        b.line([(16, -60), (-4, -66 - lift * 0.4), (-38, -54)]),
        b.line([(22, -52), (0, -56), (-30, -50)], opacity=0.45),
        b.line([(18, -64), (26, -74 - lift * 0.6)], opacity=0.5),
        b.line([(42, -50), (54, -24), (52, 2)], opacity=0.4),
    ]
    parts.shine = [b.ribbon([(-38, -62), (-12, -73 - lift * 0.8), (20, -70 - lift * 0.6)], [2, 7, 6, 2])]
    return parts


def swept_back(b):
    """Short, full on top and combed back from the forehead."""
    parts = HairParts()
    mass = b.area(
        [
            (-50, -16),
            (-56, -44),
            (-44, -74),
            (-10, -86),
            (28, -80),
            (54, -58),
            (63, -24),
            (60, 6),
            (52, 26),
            (38, 30),
            (0, 0),
        ]
    )
    window = b.window([(-48, -26), (-44, -44), (-32, -54), (-14, -57, 0.3), (-2, -52), (14, -55), (27, -42), (31, -24)])
    parts.front = [mass.difference(window)]
    parts.lines = [
        b.line([(-36, -56), (-10, -72), (30, -70), (50, -48)]),
        b.line([(-20, -60), (10, -66), (40, -58)], opacity=0.45),
        b.line([(-6, -56), (24, -58), (46, -40)], opacity=0.4),
    ]
    parts.shine = [b.ribbon([(-44, -62), (-20, -78), (14, -78)], [2, 7, 6, 2])]
    if b.options.get("grey_temples"):
        temple = b.area([(28, -44), (36, -30), (36, -4), (33, 10), (26, 8), (29, -22), (22, -38)])
        far_temple = b.area([(-50, -14), (-52, -30), (-47, -40), (-45, -26)])
        parts.streaks = [temple, far_temple]
    return parts


def quiff(b):
    """Short faded sides and a tall sweep on top, lifted at the front."""
    parts = HairParts()
    mass = b.area(
        [
            (-49, -20),
            (-54, -46),
            (-56, -66),
            (-50, -84),
            (-30, -92),
            (2, -90),
            (32, -82),
            (52, -64),
            (60, -36),
            (57, 4),
            (49, 22),
            (38, 26),
            (0, 0),
        ]
    )
    window = b.window([(-47, -26), (-42, -42), (-26, -49), (-4, -52), (16, -48), (27, -38), (31, -22)])
    hair_area = mass.difference(window)
    fade = b.area([(24, -40), (44, -46), (58, -30), (56, 4), (48, 20), (36, 20), (30, -10)])
    parts.front = [hair_area]
    parts.fade = [fade.intersection(hair_area)]
    parts.lines = [
        b.line([(-54, -66), (-40, -82), (-6, -86), (30, -76), (48, -60)]),
        b.line([(-48, -52), (-26, -70), (10, -74), (44, -56)], opacity=0.45),
        b.line([(-40, -48), (-12, -62), (24, -62), (50, -46)], opacity=0.4),
    ]
    parts.shine = [b.ribbon([(-54, -70), (-32, -86), (4, -86)], [2, 6, 5, 2])]
    return parts


def crop(b):
    """A close crop that follows the skull."""
    parts = HairParts()
    mass = b.area([(-50, -14), (-53, -40), (-38, -66), (-2, -74), (34, -68), (56, -44), (60, -14), (58, 10), (50, 26), (38, 28), (0, 0)])
    window = b.window([(-47, -26), (-42, -44), (-26, -52), (-2, -55), (18, -52), (28, -40), (32, -24)])
    parts.front = [mass.difference(window)]
    parts.shine = [b.ribbon([(-36, -62), (-10, -71), (18, -68)], [2, 5, 4, 2])]
    parts.lines = [b.line([(-30, -54), (0, -60), (24, -54)], opacity=0.3)]
    parts.shadow_depth = (3, 3)
    return parts


def lank(b):
    """Longish, flat, unkempt hair parted off centre: a ragged fringe slanting
    down over the far brow, the ears covered, thin ends at the nape."""
    parts = HairParts(ear_hidden=True)
    mass = b.area(
        [
            (-53, -2),
            (-57, -34),
            (-44, -64),
            (-8, -76),
            (30, -72),
            (56, -52),
            (63, -18),
            (62, 16),
            (60, 38, 0.7),
            (53, 30),
            (47, 42, 0.7),
            (41, 28),
            (35, 38, 0.7),
            (30, 20),
            (0, 0),
        ]
    )
    window = b.window(
        [
            (-49, -4),
            (-44, -8, 0.4),
            (-40, -4),
            (-33, -12, 0.4),
            (-26, -8),
            (-18, -18, 0.4),
            (-10, -14),
            (-2, -24, 0.4),
            (6, -22),
            (14, -32, 0.4),
            (22, -26),
            (28, -12),
        ],
        near_side=[(30, 8), (30, 22), (32, 140, 1)],
    )
    parts.front = [mass.difference(window)]
    parts.lines = [
        b.line([(12, -64), (-10, -50), (-32, -16)]),
        b.line([(14, -62), (0, -44), (-12, -20)], opacity=0.5),
        b.line([(10, -62), (-24, -54), (-44, -14)], opacity=0.5),
        b.line([(16, -62), (12, -44), (8, -28)], opacity=0.5),
        b.line([(20, -64), (32, -50), (44, 0), (48, 30)], opacity=0.5),
        b.line([(26, -48), (36, -10), (38, 28)], opacity=0.45),
        b.line([(12, -64), (14, -78)], opacity=0.6),
    ]
    parts.shine = [b.ribbon([(-40, -54), (-16, -67), (8, -69)], [1, 3.5, 3, 1])]
    return parts


def bun_up(b):
    """Hair gathered up into a loose bun, a side-swept fringe and two loose
    strands framing the face."""
    parts = HairParts()
    mass = b.area(
        [(-50, -6), (-54, -34), (-40, -62), (-6, -73), (30, -69), (53, -50), (60, -20), (56, 8), (48, 24), (38, 26), (0, 0)]
    )
    window = b.window([(-47, -22), (-40, -34), (-28, -40), (-10, -46), (10, -50), (24, -42), (30, -24)])
    fringe = b.area([(-52, -16), (-50, -40), (-34, -60), (-2, -66), (22, -60), (12, -52), (-8, -44), (-26, -34), (-40, -20)])
    bun = b.area([(22, -70), (26, -86), (40, -93), (56, -88), (64, -72), (58, -58), (38, -56)])
    strand_far = b.ribbon([(-47, -34), (-53, -10), (-50, 12), (-54, 30), (-50, 44)], [7, 7.5, 6, 4, 0.4])
    strand_near = b.ribbon([(29, -34), (32, -10), (29, 12), (33, 30), (30, 42)], [7, 7, 6, 3.5, 0.4])
    parts.front = [mass.difference(window).union(fringe).union(strand_far).union(strand_near), bun]
    parts.lines = [
        b.line([(18, -58), (-4, -58), (-30, -46), (-44, -28)]),
        b.line([(10, -50), (-12, -50), (-34, -36)], opacity=0.45),
        b.line([(30, -64), (44, -46), (54, -14)], opacity=0.45),
        b.line([(30, -84), (44, -86), (58, -76)], opacity=0.5),
        b.line([(28, -72), (42, -76), (58, -66)], opacity=0.5),
    ]
    parts.shine = [
        b.ribbon([(-40, -56), (-14, -66), (14, -66)], [2, 6, 5, 2]),
        b.ribbon([(32, -88), (42, -91), (52, -88)], [1, 3.5, 1]),
    ]
    return parts


def bob(b):
    """A bob that ends at the chin, its ends turned under; with a full fringe
    or a side parting, the near side loose or tucked behind the ear."""
    fringe = b.options.get("fringe", False)
    end = b.options.get("length", 52)
    tucked = b.options.get("tucked", False)
    parts = HairParts(ear_hidden=not tucked)
    mass = b.area(
        [
            (-60, 24),
            (-62, -24),
            (-46, -64),
            (-8, -79),
            (32, -74),
            (58, -52),
            (67, -16),
            (68, 20),
            (64, end - 10),
            (56, end, 0.5),
            (44, end + 2),
            (34, end - 6),
            (28, 20),
        ]
    )
    if fringe:
        hairline = [
            (-49, -6),
            (-44, -11, 0.7),
            (-36, -13),
            (-30, -17, 0.6),
            (-20, -17),
            (-12, -20, 0.6),
            (0, -20),
            (8, -23, 0.6),
            (18, -20),
            (25, -14, 0.7),
            (28, -6),
        ]
    else:
        hairline = [(-48, -24), (-40, -36), (-24, -42), (-6, -46), (10, -52), (22, -44), (28, -26)]
    if tucked:
        near_side = [(32, -4), (36, 4), (42, -4), (48, 0), (50, 16), (46, 28), (44, 140, 1)]
    else:
        near_side = [(30, 4), (30, 30), (28, 140, 1)]
    far_side = [(-100, 140, 1), (-100, end, 1), (-48, end - 4), (-44, 20), (-47, 0), (-49, -8)]
    window = b.window(hairline, near_side=near_side, far_side=far_side)
    # The far side frames the cheek and curls in under the jaw line.
    far_lock = b.lock(
        [(-50, -14), (-59, 6), (-61, 30), (-58, end - 12)],
        [(-50, end - 2), (-42, end - 6)],
        [(-40, end - 14), (-42, 30), (-44, 4), (-46, -6)],
    )
    parts.front = [mass.difference(window).union(far_lock)]
    parts.back = [b.area([(-44, end - 6), (-46, 0), (10, -10), (58, 0), (60, end - 4), (44, end + 4)])]
    parts.lines = [
        b.line([(8, -66), (-20, -58), (-44, -34), (-54, 0), (-52, end - 16)]),
        b.line([(14, -64), (42, -46), (56, -4), (56, end - 12)]),
        b.line([(30, -54), (46, -10), (46, end - 8)], opacity=0.45),
        b.line([(-40, 0), (-50, 26), (-48, end - 10)], opacity=0.45),
    ]
    if fringe:
        parts.lines += [
            b.line([(-28, -58), (-34, -36), (-32, -20)], opacity=0.4),
            b.line([(-4, -64), (-8, -40), (-6, -24)], opacity=0.4),
            b.line([(16, -60), (14, -40), (12, -26)], opacity=0.4),
        ]
    else:
        parts.lines.append(b.line([(10, -54), (16, -70)], opacity=0.6))
    parts.shine = [b.ribbon([(-46, -54), (-18, -70), (18, -70)], [2, 7, 6, 2])]
    return parts


def long_straight(b):
    """Long hair falling past the shoulders; a side parting or a full fringe.

    On the far side a lock frames the cheek and spills over the shoulder; on
    the near side the hair hides the ear and falls over the other shoulder;
    the rest hangs behind the back in shadow.
    """
    fringe = b.options.get("fringe", False)
    end = b.options.get("length", 150)
    w = b.options.get("wave", 0)
    tucked = b.options.get("tucked", False)
    parts = HairParts(ear_hidden=not tucked)
    top = b.area(
        [(-54, 0), (-58, -32), (-44, -66), (-6, -80), (34, -74), (60, -50), (66, -14), (64, 24), (50, 30), (0, 0)]
    )
    if fringe:
        hairline = [(-48, -6), (-46, -12, 0.8), (-30, -15), (-10, -17), (10, -19), (24, -17, 0.8), (28, -10)]
    else:
        hairline = [(-48, -22), (-40, -36), (-24, -44), (-8, -50), (8, -56), (20, -46), (27, -28)]
    near_side = None if tucked else [(29, 0), (30, 24), (32, 140, 1)]
    window = b.window(hairline, near_side=near_side, far_side=ALONG_FAR_CHEEK)
    far_fall = b.lock(
        [(-50, -26), (-58, 2), (-61 - w, 36), (-60, 70), (-62 - w, 100), (-60, end - 30)],
        [(-56, end), (-50, end - 16), (-44, end - 4), (-39, end - 22), (-32, end - 12)],
        [(-30 + w, end - 40), (-34, 100), (-38 + w, 64), (-42, 36), (-45, 8), (-46, -14)],
    )
    if tucked:
        # Tucked behind the ear: the hair falls from behind it.
        near_fall = b.lock(
            [(60, -10), (66, 24), (64 + w, 56), (68, 90), (72 + w, end - 36)],
            [(74, end - 6), (68, end - 24), (62, end - 10), (56, end - 30), (50, end - 20)],
            [(46, end - 50), (46 + w, 90), (44, 56), (48, 30), (52, 10), (46, -8)],
        )
    else:
        near_fall = b.lock(
            [(60, -10), (66, 24), (64 + w, 56), (68, 90), (72 + w, end - 36)],
            [(74, end - 6), (66, end - 24), (58, end - 10), (52, end - 30), (44, end - 20)],
            [(40, end - 50), (38 + w, 90), (36, 56), (32 + w, 28), (30, 0), (28, -20)],
        )
    parts.front = [top.difference(window).union(far_fall).union(near_fall)]
    parts.back = [
        b.lock(
            [(-60, 0), (-68, 50), (-72 - w, 100), (-72, end - 20)],
            [(-66, end + 6), (-40, end + 12), (0, end + 16), (40, end + 14), (70, end + 10)],
            [(80, end - 20), (80 + w, 100), (76, 50), (68, 0), (0, -40)],
        )
    ]
    parts.lines = [
        b.line([(-20, -60), (-44, -30), (-54, 20), (-50, 80), (-48, end - 20)]),
        b.line([(12, -60), (40, -36), (48, 20), (52, 80), (56, end - 24)]),
        b.line([(22, -46), (44, 20), (42, 80)], opacity=0.45),
        b.line([(-50, 40), (-46, 90), (-40, end - 30)], opacity=0.45),
    ]
    if not fringe:
        parts.lines.append(b.line([(8, -58), (12, -76)]))
    else:
        parts.lines += [b.line([(-20, -60), (-24, -18)], opacity=0.4), b.line([(4, -62), (6, -20)], opacity=0.4)]
    parts.shine = [b.ribbon([(-46, -56), (-18, -72), (18, -72)], [2, 7, 6, 2])]
    return parts


def ponytail(b):
    """Hair drawn back into a high ponytail that swings behind the head."""
    parts = HairParts()
    mass = b.area(
        [(-50, -8), (-54, -36), (-40, -64), (-6, -76), (32, -72), (56, -52), (62, -22), (58, 6), (50, 22), (38, 26), (0, 0)]
    )
    window = b.window([(-47, -24), (-40, -38), (-26, -46), (-8, -51), (10, -54), (24, -44), (30, -24)])
    tie = b.ellipse(50, -62, 7, 8, 30)
    tail = b.area([(48, -70), (72, -74), (88, -54), (90, -10), (84, 40), (76, 80, 0.6), (70, 40), (68, -10), (58, -46)])
    wisp = b.ribbon([(-46, -30), (-50, -8), (-48, 12)], [4, 3, 1])
    parts.back = [tail]
    parts.front = [mass.difference(window).union(wisp), tie]
    parts.lines = [
        b.line([(-44, -30), (-30, -54), (10, -64), (46, -62)]),
        b.line([(-30, -44), (0, -56), (44, -56)], opacity=0.45),
        b.line([(74, -60), (82, -20), (78, 40)], opacity=0.45),
    ]
    parts.shine = [b.ribbon([(-40, -58), (-12, -70), (22, -68)], [2, 6, 5, 2])]
    return parts


def curly_top(b):
    """A mop of short curls."""
    parts = HairParts()
    mass = b.area([(-50, -10), (-56, -40), (-40, -68), (-4, -78), (34, -72), (58, -50), (64, -20), (60, 8), (50, 24), (38, 26), (0, 0)])
    curls = b.curls([(-50, -20), (-56, -44), (-40, -68), (-4, -78), (34, -72), (58, -50), (64, -20), (58, 8)], 7.5, closed=False)
    window = b.window([(-47, -24), (-42, -34, 0.5), (-34, -38), (-28, -46, 0.5), (-16, -44), (-8, -50, 0.5), (6, -46), (14, -50, 0.5), (24, -40), (30, -26)])
    parts.front = [mass.union(curls).difference(window)]
    parts.lines = [
        b.line([(-30, -56), (-24, -62), (-18, -56)], opacity=0.5),
        b.line([(-6, -64), (0, -70), (6, -64)], opacity=0.5),
        b.line([(20, -60), (26, -66), (32, -60)], opacity=0.5),
        b.line([(40, -40), (46, -46), (50, -38)], opacity=0.5),
        b.line([(-40, -40), (-36, -46), (-30, -42)], opacity=0.5),
    ]
    parts.shine = [b.ribbon([(-40, -62), (-14, -76), (16, -74)], [2, 6, 5, 2])]
    return parts


def afro(b):
    """A round cloud of natural curls."""
    parts = HairParts()
    outline = [(-58, 14), (-76, -16), (-74, -54), (-46, -78), (0, -84), (44, -78), (70, -58), (82, -24), (74, 14)]
    cloud = b.curls(outline, 9, spacing=0.9, closed=False)
    mass = b.area(outline + [(40, 30), (0, 0)])
    window = b.window(
        [(-47, -22), (-40, -36), (-22, -44), (0, -48), (18, -44), (27, -34), (31, -18)],
        far_side=[(-100, 140, 1), (-100, 30, 1), (-56, 30), (-49, 8), (-49, -10)],
    )
    parts.front = [mass.union(cloud).difference(window)]
    parts.lines = [
        b.line([(-40, -64), (-34, -70), (-28, -64)], opacity=0.45),
        b.line([(0, -72), (6, -78), (12, -72)], opacity=0.45),
        b.line([(36, -62), (42, -68), (48, -62)], opacity=0.45),
        b.line([(-56, -34), (-52, -40), (-46, -36)], opacity=0.45),
        b.line([(56, -30), (62, -36), (66, -28)], opacity=0.45),
        b.line([(20, -56), (26, -62), (32, -56)], opacity=0.45),
    ]
    parts.shine = [b.ribbon([(-58, -40), (-40, -62), (-10, -72), (16, -72)], [3, 10, 12, 8, 2])]
    return parts


def curly_long(b):
    """A full cloud of long curls, wide at the shoulders."""
    parts = HairParts(ear_hidden=True)
    end = b.options.get("length", 124)
    top = b.area([(-56, 0), (-62, -34), (-46, -68), (-6, -79), (36, -74), (62, -50), (70, -14), (68, 24), (50, 30), (0, 0)])
    window = b.window(
        [(-48, -20), (-40, -34), (-30, -38, 0.6), (-22, -44), (-12, -46, 0.6), (-4, -50), (10, -56), (22, -46), (28, -28)],
        near_side=[(30, 0), (32, 24), (34, 140, 1)],
    )
    far_outer = [(-50, -40), (-64, -10), (-74, 24), (-80, 62), (-78, end - 20), (-66, end)]
    far = b.lock(far_outer, [(-54, end + 2), (-40, end - 6)], [(-34, end - 24), (-36, 60), (-42, 20), (-46, -6), (-46, -22)])
    near_outer = [(40, -70), (66, -44), (76, -8), (84, 30), (88, 70), (84, end - 16), (70, end)]
    near = b.lock(near_outer, [(58, end + 2), (44, end - 6)], [(38, end - 26), (36, 60), (32, 24), (30, 0), (28, -24)])
    crown_outline = [(-60, -22), (-56, -50), (-36, -72), (-4, -80), (30, -76), (54, -60)]
    curls = [
        b.curls(far_outer + [(-54, end + 2), (-40, end - 6)], 8.5, spacing=1.0, closed=False),
        b.curls(near_outer + [(58, end + 2), (44, end - 6)], 8.5, spacing=1.0, closed=False),
        b.curls(crown_outline, 7.5, spacing=1.0, closed=False),
    ]
    parts.front = [top.union(far).union(near).union(geometry.union(*curls)).difference(window).union(far).union(near)]
    back = b.lock(
        [(-66, 0), (-84, 50), (-86, end - 20)],
        [(-74, end + 6), (0, end + 14), (84, end + 6)],
        [(92, end - 20), (92, 50), (76, 0), (0, -40)],
    )
    parts.back = [back.union(b.curls([(-70, 0), (-90, 50), (-86, end), (0, end + 14), (92, end), (94, 50), (76, 0)], 10, closed=False))]
    curl_marks = [(-64, 10), (-70, 50), (-66, 90), (-52, 110), (-48, 30), (60, 0), (72, 40), (74, 80), (62, 108), (52, 60), (-20, -64), (10, -68), (36, -60), (-40, -54)]
    parts.lines = [b.line([(x - 5, y + 2), (x, y - 4), (x + 5, y + 1)], opacity=0.5) for x, y in curl_marks]
    parts.lines.append(b.line([(8, -56), (12, -72)], opacity=0.5))
    parts.shine = [b.ribbon([(-46, -60), (-18, -76), (18, -76)], [2, 7, 6, 2])]
    return parts


def undercut_sweep(b):
    """One long asymmetric sweep over the far eye side, the near side shaved."""
    parts = HairParts()
    shaved = b.area([(20, -64), (50, -52), (60, -22), (58, 6), (50, 24), (38, 28), (20, 0)])
    window_shaved = b.window([(-47, -24), (-30, -50), (0, -56), (20, -50), (28, -38), (31, -22)])
    sweep = b.area(
        [
            (30, -60),
            (10, -78),
            (-26, -80),
            (-52, -62),
            (-60, -30),
            (-58, 10),
            (-54, 40, 0.7),
            (-46, 22),
            (-42, -6),
            (-36, -20),
            (-22, -30),
            (0, -42),
            (22, -50),
        ]
    )
    parts.front = [sweep]
    parts.back = []
    parts.lines = [
        b.line([(20, -62), (-10, -64), (-40, -48), (-52, -10), (-52, 26)]),
        b.line([(10, -54), (-20, -52), (-40, -30), (-46, 10)], opacity=0.45),
    ]
    parts.shine = [b.ribbon([(-44, -58), (-20, -72), (10, -72)], [2, 7, 6, 2])]
    parts.shaved = shaved.difference(window_shaved)
    return parts


def messy_short(b):
    """Short tousled hair that sticks up in a few points."""
    parts = HairParts()
    mass = b.area(
        [
            (-51, -8),
            (-58, -34, 0.4),
            (-50, -48),
            (-56, -64, 0.6),
            (-34, -70),
            (-26, -84, 0.6),
            (-8, -78),
            (6, -87, 0.6),
            (18, -78),
            (38, -80, 0.6),
            (44, -68),
            (62, -58, 0.6),
            (60, -36),
            (66, -16, 0.5),
            (60, 8),
            (52, 26),
            (38, 30),
            (0, 0),
        ]
    )
    window = b.window([(-47, -24), (-44, -30, 0.6), (-36, -34), (-32, -42, 0.6), (-20, -40), (-12, -48, 0.6), (4, -46), (12, -52, 0.6), (24, -42), (31, -22)])
    parts.front = [mass.difference(window)]
    parts.lines = [
        b.line([(-20, -56), (-26, -76)]),
        b.line([(0, -58), (4, -80)]),
        b.line([(26, -60), (36, -76)]),
        b.line([(-40, -44), (-50, -58)], opacity=0.45),
        b.line([(44, -44), (56, -52)], opacity=0.45),
    ]
    parts.shine = [b.ribbon([(-40, -58), (-14, -68), (16, -66)], [2, 6, 5, 2])]
    return parts


def shoulder_layers(b):
    """Soft layers to the shoulders with a side parting."""
    end = b.options.get("length", 84)
    parts = HairParts(ear_hidden=True)
    top = b.area([(-54, 0), (-58, -32), (-44, -66), (-6, -78), (34, -72), (60, -48), (66, -12), (64, 24), (50, 30), (0, 0)])
    window = b.window(
        [(-48, -22), (-40, -36), (-24, -44), (-6, -48), (10, -54), (22, -44), (28, -26)],
        near_side=[(29, 0), (31, 22), (33, 140, 1)],
        far_side=ALONG_FAR_CHEEK,
    )
    far_fall = b.lock(
        [(-50, -24), (-60, 6), (-64, 40), (-66, end - 14)],
        [(-60, end + 2), (-54, end - 12), (-48, end - 2), (-42, end - 16)],
        [(-40, end - 26), (-42, 30), (-44, 4), (-46, -14)],
    )
    near_fall = b.lock(
        [(60, -10), (66, 24), (68, 50), (72, end - 12)],
        [(68, end + 2), (60, end - 12), (52, end - 2), (44, end - 14)],
        [(38, end - 24), (34, 40), (31, 10), (28, -20)],
    )
    parts.front = [top.difference(window).union(far_fall).union(near_fall)]
    parts.back = [
        b.lock(
            [(-60, 10), (-68, 50), (-70, end - 6)],
            [(-60, end + 6), (0, end + 8), (64, end + 6)],
            [(74, end - 6), (74, 50), (66, 10), (0, -40)],
        )
    ]
    parts.lines = [
        b.line([(-20, -60), (-44, -30), (-54, 20), (-56, end - 14)]),
        b.line([(12, -60), (38, -40), (48, 20), (54, end - 10)]),
        b.line([(-44, 10), (-50, 50)], opacity=0.45),
        b.line([(10, -56), (14, -72)]),
    ]
    parts.shine = [b.ribbon([(-46, -56), (-18, -70), (18, -70)], [2, 7, 6, 2])]
    if b.options.get("streaks"):
        parts.streaks = [
            b.ribbon([(-8, -66), (-30, -52), (-46, -20), (-54, 20), (-56, 60)], [2, 4, 4, 3, 1]),
            b.ribbon([(20, -62), (42, -44), (54, 0), (58, 50)], [2, 4, 4, 1]),
        ]
    return parts


def low_bun(b):
    """Hair combed back from a side parting into a low bun at the nape."""
    parts = HairParts()
    mass = b.area([(-50, -10), (-55, -38), (-42, -64), (-6, -75), (32, -70), (56, -50), (62, -20), (58, 8), (50, 24), (38, 28), (0, 0)])
    window = b.window([(-47, -22), (-40, -36), (-26, -44), (-8, -48), (8, -54), (22, -44), (30, -24)])
    bun = b.area([(46, 4), (58, -12), (76, -10), (84, 8), (78, 26), (60, 30), (48, 20)])
    parts.back = [bun]
    parts.front = [mass.difference(window)]
    parts.lines = [
        b.line([(8, -56), (-16, -60), (-40, -44), (-48, -20)]),
        b.line([(10, -56), (34, -56), (52, -34), (56, -4)]),
        b.line([(14, -48), (36, -40), (46, -14)], opacity=0.45),
        b.line([(62, -4), (72, 4), (74, 18)], opacity=0.5),
    ]
    parts.shine = [b.ribbon([(-40, -58), (-14, -70), (18, -68)], [2, 6, 5, 2])]
    return parts


def man_bun(b):
    """Hair to the jaw pulled back into a small knot at the crown's back."""
    parts = low_bun(b)
    bun = b.area([(30, -70), (40, -86), (58, -86), (66, -72), (60, -58), (42, -56)])
    parts.back = []
    parts.front.append(bun)
    parts.lines = [
        b.line([(-44, -30), (-30, -54), (0, -62), (34, -66)]),
        b.line([(-30, -40), (0, -52), (40, -58)], opacity=0.45),
        b.line([(40, -48), (54, -30), (56, 0)], opacity=0.45),
        b.line([(40, -80), (54, -78), (60, -68)], opacity=0.5),
    ]
    return parts


def balding(b):
    """A bare crown with a soft fringe of hair round the sides and the back."""
    parts = HairParts()
    far_tuft = b.area([(-48, 4), (-54, -12), (-56, -30), (-50, -44), (-44, -40), (-46, -26), (-44, -8)])
    back = b.area([(20, -50), (40, -60), (58, -44), (64, -16), (62, 10), (54, 28), (40, 32), (30, 10), (34, -12), (30, -34)])
    tufts = b.curls([(28, -54), (46, -56), (60, -38), (63, -12), (58, 12)], 3.5, spacing=1.2, closed=False)
    window = b.window([(-47, -30), (-30, -60), (0, -64), (18, -56), (28, -40), (31, -22)])
    parts.front = [far_tuft.difference(window), back.union(tufts).difference(window)]
    parts.lines = [
        b.line([(40, -48), (54, -24), (54, 4)], opacity=0.45),
        b.line([(36, -30), (44, -8)], opacity=0.4),
        b.line([(-50, -34), (-50, -10)], opacity=0.4),
    ]
    parts.shine = []
    return parts


def cap(b):
    """A baseball cap worn forwards over short hair."""
    parts = crop(b)
    parts.lines = []
    parts.cap = True
    return parts


STYLES = {
    "short_side": short_side,
    "swept_back": swept_back,
    "quiff": quiff,
    "crop": crop,
    "lank": lank,
    "bun_up": bun_up,
    "bob": bob,
    "long_straight": long_straight,
    "ponytail": ponytail,
    "curly_top": curly_top,
    "afro": afro,
    "curly_long": curly_long,
    "undercut_sweep": undercut_sweep,
    "messy_short": messy_short,
    "shoulder_layers": shoulder_layers,
    "low_bun": low_bun,
    "man_bun": man_bun,
    "balding": balding,
    "cap": cap,
}


def style(name, head, options):
    return STYLES[name](Builder(head, options))


# Painting -----------------------------------------------------------------


def paint_back(canvas, parts, tones):
    base, shadow, highlight = tones
    for shape in parts.back:
        canvas.fill(shape, shadow, outline=True)


def paint_cast_shadow(canvas, parts, head_area, skin):
    """The shadow the hair throws on the forehead and cheeks, down and to the
    right, away from the light."""
    front = geometry.union(*parts.front)
    if front.is_empty:
        return
    fallen = geometry.shift(front, 3, 4).difference(front).intersection(head_area)
    canvas.fill(fallen, skin[1])


def paint_front(canvas, parts, tones):
    base, shadow, highlight = tones
    shaved = getattr(parts, "shaved", None)
    if shaved is not None:
        canvas.fill(shaved, mix(shadow, "#8A91A2", 0.2), outline=True)
    for shape in parts.under:
        canvas.fill(shape, mix(base, highlight, 0.35), outline=True)
    fades = getattr(parts, "fade", [])
    for shape in parts.front:
        canvas.fill(shape, base, outline=True)
        canvas.fill(geometry.shadow_side(shape, *parts.shadow_depth), shadow)
    front = geometry.union(*parts.front)
    for shape in fades:
        canvas.fill(shape, mix(base, highlight, 0.5), opacity=0.8)
    for streak in parts.streaks:
        grey = HAIR["grey"]
        canvas.fill(streak.intersection(front), mix(grey[0], base, 0.4), opacity=0.75)
    for band in parts.shine:
        # The shine stays soft, so a face lit for the day still sits in a dark room.
        canvas.fill(band.intersection(front), mix(base, highlight, 0.6))
    for points, width, opacity in parts.lines:
        canvas.line(points, colour=mix(INK, shadow, 0.3), width=width, opacity=opacity)
