"""What people wear, from the skin out.

An Outfit names the garment worn on top (`kind`) and what shows under it.
Each garment is painted in two parts: `behind` (collars and hoods that rise
behind the neck, painted before the neck) and `front` (the garment itself).
"""

from dataclasses import dataclass
from typing import Optional

from . import geometry
from ..palette import CLOTH, INK, mix

SHADOW_DEPTH = (13, 5)


@dataclass
class Outfit:
    kind: str = "tee"
    colour: str = "teal"  # a key of palette.CLOTH
    under: str = "tee"  # what shows at the neck of a jacket or cardigan
    under_colour: str = "oat"
    trim: Optional[str] = None  # a tie, stripes, a scarf, the band of a collar
    closed: bool = False  # a shirt buttoned to the top (worn with a tie)
    bow: bool = False  # the tie is a bow tie


def _tones(key):
    return CLOTH[key] if key in CLOTH else (key, mix(key, INK, 0.3))


def paint_garment(canvas, body, shape, colour, arm_lines=True, depth=SHADOW_DEPTH):
    """A piece of clothing: lit from the upper left, so a touch lighter over
    the lit shoulder, one shadow step down the side away from the light,
    and an outline in the cloth's own darkest tone."""
    base, shadow = _tones(colour)
    if shape.is_empty:
        return
    x0, y0, x1, y1 = shape.bounds
    lit = canvas.linear((x0, y0), (x1, y1), [(0, mix(base, "#FFFFFF", 0.1)), (0.45, base), (1, mix(base, shadow, 0.4))])
    canvas.fill(shape, lit, outline=mix(shadow, INK, 0.55))
    canvas.fill(geometry.shaded_side(body.frame, shape, *depth), shadow)
    if arm_lines:
        paint_arms(canvas, body, shape, colour)
        paint_folds(canvas, body, shape, shadow)


def paint_folds(canvas, body, garment, shadow):
    """The cloth gathers where the arms meet the chest: a few soft folds
    running in from each armpit, fading as they go."""
    x, w = body.x, body.half_width
    for side, shoulder_y in ((-1, body.far_shoulder_y), (1, body.near_shoulder_y)):
        edge = x + side * (w * (0.95 if side < 0 else 1.0) - 26)
        for k, (drop, reach, bend) in enumerate(((40, 30, 6), (62, 22, 4), (84, 14, 3))):
            start = (edge, shoulder_y + drop)
            middle = (edge - side * reach * 0.5, shoulder_y + drop + bend)
            end = (edge - side * reach, shoulder_y + drop + bend * 2.4)
            fold = geometry.ribbon(body.frame, [start, middle, end], [1.6, 1.1, 0.2])
            canvas.fill(fold.intersection(garment), shadow, opacity=0.55 - 0.12 * k)


def paint_arms(canvas, body, garment, colour):
    """Gives the upper arms their own form: the near arm, turned from the
    light, a step darker; a soft shadow where each arm meets the chest; the
    crease itself as an inner line."""
    base, shadow = _tones(colour)
    far, near = body.upper_arms()
    canvas.fill(near.intersection(garment), shadow, opacity=0.45)
    # Shifting an arm away from the chest leaves the strip along its crease.
    away = -1 if body.frame.mirrored else 1
    for arm, dx in ((far, -3.5 * away), (near, 3.5 * away)):
        seam = arm.intersection(garment).difference(geometry.shift(arm, dx, 0))
        canvas.fill(seam, shadow, opacity=0.5)
    for line in body.arm_lines():
        canvas.line(line, opacity=0.45)


def _band(canvas, garment, cut, colour, width=4.0, shade=True):
    """A collar band or ribbed edge along the line where `cut` opens `garment`."""
    band = garment.intersection(cut.buffer(width))
    base, shadow = _tones(colour)
    canvas.fill(band, shadow if shade else base, outline=False)
    return band


# Under layers -------------------------------------------------------------


def _under_top(canvas, body, kind, colour, closed=False):
    """The top seen at the neck of a jacket, coat or cardigan."""
    silhouette = body.silhouette()
    if kind == "shirt":
        depth = 8 if closed else 36
        cut = body.neckline_cut(depth, pointed=True)
        shirt = silhouette.difference(cut)
        paint_garment(canvas, body, shirt, colour, arm_lines=False)
        _shirt_collar_front(canvas, body, colour, closed)
        return shirt
    if kind == "turtleneck":
        shape = silhouette.union(_turtleneck_tube(body))
        paint_garment(canvas, body, shape, colour, arm_lines=False)
        _turtleneck_folds(canvas, body)
        return shape
    if kind == "vneck":
        cut = body.neckline_cut(40, width=2, pointed=True)
    elif kind == "scoop":
        cut = body.neckline_cut(30, width=10)
    else:
        cut = body.neckline_cut(10)
    top = silhouette.difference(cut)
    paint_garment(canvas, body, top, colour, arm_lines=False)
    _band(canvas, top, cut, colour, width=3.0)
    return top


# Shirt collars -------------------------------------------------------------


def _shirt_collar_back(canvas, body, colour):
    """The band of a collar where it stands up behind the neck."""
    f = body.frame
    back = geometry.area(
        f,
        [
            (body.neck_left - 2, body.neck_y + 4),
            (body.neck_left + 4, body.neck_y - 16),
            (body.head.cx + 8, body.neck_y - 24),
            (body.neck_right + 2, body.neck_y - 20),
            (body.neck_right + 8, body.neck_y + 2),
        ],
    )
    base, shadow = _tones(colour)
    canvas.fill(back, shadow, outline=True)


def _shirt_collar_front(canvas, body, colour, closed):
    """The two points of a collar lying on the chest, spread open or closed
    round a tie."""
    f = body.frame
    base, shadow = _tones(colour)
    left, right, y = body.neck_left, body.neck_right, body.neck_y
    meet_y = y + (10 if closed else 20)
    x = body.front(meet_y)
    spread = 0 if closed else 1
    drop = 26 if closed else 36
    far = geometry.area(
        f,
        [
            (left + 6, y - 16, 0.4),
            (left - 6 - 2 * spread, y + 2),
            (x - 10 - 6 * spread, y + drop, 0.9),
            (x - 1 - 3 * spread, meet_y, 0.8),
            (left + 12, y - 4),
        ],
    )
    near = geometry.area(
        f,
        [
            (right - 6, y - 18, 0.4),
            (right - 12, y - 6),
            (x + 1 + 3 * spread, meet_y, 0.8),
            (x + 14 + 6 * spread, y + drop, 0.9),
            (right + 8 + 2 * spread, y + 2),
        ],
    )
    canvas.fill(far, base, outline=True)
    canvas.fill(near, base, outline=True)
    canvas.fill(geometry.shaded_side(body.frame, near, 4, 3), shadow)
    if not closed:
        for k in range(3):
            by = y + 44 + k * 30
            canvas.fill(geometry.ellipse(f, body.front(by) + 2, by, 1.8, 1.8), shadow)
        canvas.line([(body.front(y + 36) + 5, y + 36), (body.front(330) + 5, 330)], opacity=0.35)


def _bow_tie(canvas, body, colour):
    f = body.frame
    base, shadow = _tones(colour)
    y = body.neck_y + 9
    x = body.front(y)
    for side, size in ((-1, 13), (1, 15)):
        wing = geometry.area(
            f,
            [(x, y - 2), (x + side * size, y - 8, 0.6), (x + side * (size + 2), y + 2), (x + side * size, y + 9, 0.6), (x, y + 3)],
        )
        canvas.fill(wing, base, outline=True)
        canvas.fill(geometry.shaded_side(body.frame, wing, 3, 2), shadow)
    knot = geometry.ellipse(f, x, y + 0.5, 4, 5)
    canvas.fill(knot, shadow, outline=True)


def _tie(canvas, body, colour):
    f = body.frame
    base, shadow = _tones(colour)
    y = body.neck_y + 10
    x = body.front(y)
    knot = geometry.area(f, [(x - 6, y - 2), (x + 6, y - 3), (x + 4, y + 9), (x - 3, y + 9)])
    blade = geometry.area(
        f, [(x - 3, y + 8), (x + 4, y + 8), (x + 9, y + 90), (x + 1, y + 102, 1), (x - 6, y + 90)]
    )
    canvas.fill(blade, base, outline=True)
    canvas.fill(geometry.shaded_side(body.frame, blade, 4, 2), shadow)
    canvas.fill(knot, base, outline=True)


def _turtleneck_tube(body):
    f = body.frame
    h = body.head
    return geometry.area(
        f,
        [
            (body.neck_left - 4, body.neck_y + 6),
            (h.cx - 24, h.cy + 66),
            (h.cx - 8, h.cy + 72),
            (h.cx + 20, h.cy + 64),
            (h.cx + 40, h.cy + 58),
            (body.neck_right + 6, body.neck_y + 4),
            (body.front(body.neck_y + 14), body.neck_y + 16),
        ],
    )


def _turtleneck_folds(canvas, body):
    h = body.head
    for dy in (0, 9, 17):
        canvas.line(
            [(h.cx - 22, h.cy + 74 + dy), (h.cx - 2, h.cy + 79 + dy), (h.cx + 36, h.cy + 68 + dy)], opacity=0.35
        )


# Garments ----------------------------------------------------------------


def _crew(canvas, body, outfit, depth=10, width=0.0, band_width=3.0, pointed=False):
    cut = body.neckline_cut(depth, width=width, pointed=pointed)
    top = body.silhouette().difference(cut)
    paint_garment(canvas, body, top, outfit.colour)
    _band(canvas, top, cut, outfit.colour, width=band_width)
    return top, cut


def wear_tee(canvas, body, outfit):
    _crew(canvas, body, outfit)


def wear_vneck(canvas, body, outfit):
    _crew(canvas, body, outfit, depth=40, width=2, pointed=True)


def wear_scoop(canvas, body, outfit):
    _crew(canvas, body, outfit, depth=30, width=10)


def wear_blouse(canvas, body, outfit):
    """A soft blouse with a small rounded collar and a row of buttons."""
    top, cut = _crew(canvas, body, outfit, depth=18, width=2, band_width=0.1)
    f = body.frame
    base, shadow = _tones(outfit.colour)
    y = body.neck_y + 18
    x = body.front(y)
    for side in (-1, 1):
        wing = geometry.area(
            f,
            [
                (x, y - 1, 0.8),
                (x + side * 30, y - 19),
                (x + side * 38, y - 10),
                (x + side * 28, y + 6),
                (x + side * 10, y + 10),
            ],
        )
        canvas.fill(wing, mix(base, "#FFFFFF", 0.35), outline=True)
    for k in range(3):
        by = y + 22 + k * 28
        canvas.fill(geometry.ellipse(f, body.front(by), by, 1.8, 1.8), shadow)


def wear_sweater(canvas, body, outfit):
    """An oversized knit: a thick ribbed neck, seams dropped low on the arms."""
    top, cut = _crew(canvas, body, outfit, depth=14, width=6, band_width=6.0)
    f = body.frame
    x, w, y = body.x, body.half_width, body.shoulder_y
    canvas.line([(x - w + 6, y + 6), (x - w + 14, y + 40), (x - w + 16, y + 80)], opacity=0.45)
    canvas.line([(x + w - 6, y + 4), (x + w - 14, y + 40), (x + w - 16, y + 80)], opacity=0.45)
    # Ribbing on the neck band.
    band = top.intersection(cut.buffer(6.0))
    for k in range(-6, 7):
        bx = body.front(body.neck_y) + k * 7
        stripe = geometry.polygon_area(f, [(bx - 0.5, 150), (bx + 0.5, 150), (bx + 0.5, 240), (bx - 0.5, 240)])
        canvas.fill(stripe.intersection(band), INK, opacity=0.25)
    # A few loose folds of the knit.
    canvas.line([(x - 30, 268), (x - 18, 290), (x - 20, 320)], opacity=0.3)
    canvas.line([(x + 36, 262), (x + 30, 296)], opacity=0.3)


def wear_turtleneck(canvas, body, outfit):
    shape = body.silhouette().union(_turtleneck_tube(body))
    paint_garment(canvas, body, shape, outfit.colour)
    _turtleneck_folds(canvas, body)


def behind_hoodie(canvas, body, outfit):
    f = body.frame
    base, shadow = _tones(outfit.colour)
    hood = geometry.area(
        f,
        [
            (body.neck_left - 26, body.neck_y + 16),
            (body.neck_left - 20, body.neck_y - 24),
            (body.neck_left + 10, body.neck_y - 40),
            (body.neck_right + 6, body.neck_y - 44),
            (body.neck_right + 26, body.neck_y - 22),
            (body.neck_right + 30, body.neck_y + 14),
        ],
    )
    canvas.fill(hood, shadow, outline=True)


def wear_hoodie(canvas, body, outfit):
    f = body.frame
    base, shadow = _tones(outfit.colour)
    top, cut = _crew(canvas, body, outfit, depth=18, width=8, band_width=0.1)
    # The rolled rim of the hood lying round the neck.
    rim = geometry.ribbon(
        f,
        [
            (body.neck_left - 16, body.neck_y - 10),
            (body.neck_left - 8, body.neck_y + 12),
            (body.front(body.neck_y + 22), body.neck_y + 22),
            (body.neck_right + 8, body.neck_y + 10),
            (body.neck_right + 16, body.neck_y - 12),
        ],
        [6, 11, 9, 11, 6],
    )
    canvas.fill(rim, base, outline=True)
    canvas.fill(geometry.shaded_side(body.frame, rim, 3, 3), shadow)
    # Drawstrings.
    for side, length in ((-1, 66), (1, 58)):
        x0 = body.front(body.neck_y + 24) + side * 12
        y0 = body.neck_y + 24
        string = geometry.ribbon(f, [(x0, y0), (x0 + side * 1.5, y0 + length * 0.5), (x0 + side * 1, y0 + length)], [2.4, 2.4, 2.4])
        canvas.fill(string, mix(base, "#FFFFFF", 0.45), outline=False)
        tip = geometry.ellipse(f, x0 + side * 1, y0 + length + 2, 1.8, 3.2)
        canvas.fill(tip, mix(base, INK, 0.5))
    # The top of the front pocket.
    canvas.line([(body.x - 56, 312), (body.x - 10, 306), (body.x + 44, 310)], opacity=0.4)


def behind_shirt(canvas, body, outfit):
    _shirt_collar_back(canvas, body, outfit.colour)


def wear_shirt(canvas, body, outfit):
    """A shirt worn open at the neck, no tie."""
    cut = body.neckline_cut(8 if outfit.closed else 36, pointed=True)
    shirt = body.silhouette().difference(cut)
    paint_garment(canvas, body, shirt, outfit.colour)
    _shirt_collar_front(canvas, body, outfit.colour, outfit.closed)
    if outfit.trim:
        _tie(canvas, body, outfit.trim)


def wear_rugby(canvas, body, outfit):
    """A striped rugby shirt with a white collar and a buttoned placket."""
    f = body.frame
    cut = body.neckline_cut(12, pointed=False)
    shirt = body.silhouette().difference(cut)
    paint_garment(canvas, body, shirt, outfit.colour)
    stripe_colour = outfit.trim or "oat"
    base, shadow = _tones(stripe_colour)
    # The stripes run round the body: they bow down over the chest and drop
    # away over the shoulders onto the arms, most near the top.
    for k in range(5):
        y0 = 214 + k * 26
        droop = 22 - 3.5 * k

        def edge(y, x):
            t = (x - body.x) / 150.0
            return (x, y + droop * t * t - 5 * (x - body.x) / 280.0 + 3 * (1 - t * t))

        xs = [-10 + 15 * i for i in range(21)]
        top = [edge(y0, x) for x in xs]
        bottom = [edge(y0 + 13, x) for x in reversed(xs)]
        stripe = geometry.polygon_area(f, top + bottom)
        piece = shirt.intersection(stripe)
        canvas.fill(piece, base)
        canvas.fill(piece.intersection(geometry.shaded_side(body.frame, shirt, *SHADOW_DEPTH)), shadow)
    paint_arms(canvas, body, shirt, outfit.colour)
    # Placket and collar.
    y = body.neck_y
    x = body.front(y + 10)
    placket = geometry.polygon_area(f, [(x - 6, y + 6), (x + 6, y + 6), (x + 6, y + 44), (x - 6, y + 44)])
    canvas.fill(placket, CLOTH["stone"][0], outline=True)
    for k in range(2):
        canvas.fill(geometry.ellipse(f, x, y + 20 + k * 14, 1.8, 1.8), CLOTH["stone"][1])
    _shirt_collar_front(canvas, body, "stone", True)


def _jacket_lapels(canvas, body, colour, depth, lapel, shawl=False):
    """Two lapels folding back from the opening of a jacket or coat."""
    f = body.frame
    base, shadow = _tones(colour)
    left, right, y = body.neck_left, body.neck_right, body.neck_y
    bottom = y + depth
    x = body.front(bottom)
    notch = 0 if shawl else 1
    far = geometry.area(
        f,
        [
            (left + 4, y - 12, 0.5),
            (x - 1, bottom, 1),
            (x - 14 - lapel * 0.5, bottom - 40),
            (left - 8 - lapel, y + 34, 0.4 * notch),
            (left - 4 - lapel * (0.3 if notch else 0.9), y + 18 + 4 * notch, notch),
            (left - 12, y + 12),
            (left - 8, y - 4),
        ],
    )
    near = geometry.area(
        f,
        [
            (right - 4, y - 14, 0.5),
            (right + 10, y - 4),
            (right + 16, y + 10),
            (right + 4 + lapel * (0.3 if notch else 0.9), y + 16 + 4 * notch, notch),
            (right + 10 + lapel * 1.1, y + 32, 0.4 * notch),
            (x + 18 + lapel * 0.6, bottom - 42),
            (x + 1, bottom, 1),
        ],
    )
    for lapel_shape in (far, near):
        canvas.fill(lapel_shape, base, outline=True)
    canvas.fill(geometry.shaded_side(body.frame, near, 6, 3), shadow)
    canvas.fill(geometry.lit_side(far, 3, 2), mix(base, "#FFFFFF", 0.12))


def _jacket(canvas, body, outfit, depth, lapel, shawl=False, buttons=1):
    f = body.frame
    silhouette = body.silhouette()
    y = body.neck_y
    bottom = y + depth
    x = body.front(bottom)
    opening = geometry.area(
        f,
        [
            (body.neck_left + 2, 120, 1),
            (body.neck_left + 4, y - 4),
            (x - 2, bottom, 1),
            (x + 2, bottom, 1),
            (body.neck_right - 4, y - 6),
            (body.neck_right - 2, 120, 1),
        ],
    )
    _under_top(canvas, body, outfit.under, outfit.under_colour, outfit.closed)
    if outfit.trim and outfit.under == "shirt":
        (_bow_tie if outfit.bow else _tie)(canvas, body, outfit.trim)
    jacket = silhouette.difference(opening)
    paint_garment(canvas, body, jacket, outfit.colour)
    _jacket_lapels(canvas, body, outfit.colour, depth, lapel, shawl)
    base, shadow = _tones(outfit.colour)
    for k in range(buttons):
        by = bottom + 10 + k * 30
        canvas.fill(geometry.ellipse(f, body.front(by) + 3, by, 2.6, 2.6), shadow, outline=True, outline_width=1.0)
    canvas.line([(x + 3, bottom), (body.front(330) + 3, 330)], opacity=0.5)


def behind_jacket(canvas, body, outfit):
    if outfit.under == "shirt":
        _shirt_collar_back(canvas, body, outfit.under_colour)
    f = body.frame
    base, shadow = _tones(outfit.colour)
    collar = geometry.area(
        f,
        [
            (body.neck_left - 14, body.neck_y + 10),
            (body.neck_left - 6, body.neck_y - 14),
            (body.head.cx + 6, body.neck_y - 20),
            (body.neck_right + 8, body.neck_y - 18),
            (body.neck_right + 16, body.neck_y + 8),
        ],
    )
    canvas.fill(collar, shadow, outline=True)


def wear_blazer(canvas, body, outfit):
    _jacket(canvas, body, outfit, depth=96, lapel=10, buttons=1)


def wear_coat(canvas, body, outfit):
    _jacket(canvas, body, outfit, depth=78, lapel=18, buttons=2)


def wear_shawl_coat(canvas, body, outfit):
    _jacket(canvas, body, outfit, depth=84, lapel=20, shawl=True, buttons=1)


def wear_cardigan(canvas, body, outfit):
    f = body.frame
    y = body.neck_y
    depth = 92
    bottom = y + depth
    x = body.front(bottom)
    _under_top(canvas, body, outfit.under, outfit.under_colour, outfit.closed)
    if outfit.trim and outfit.under == "shirt":
        _tie(canvas, body, outfit.trim)
    opening = geometry.area(
        f,
        [
            (body.neck_left - 2, 120, 1),
            (body.neck_left + 0, y - 2),
            (x - 6, bottom, 0.6),
            (x - 4, 334, 1),
            (x + 4, 334, 1),
            (x + 6, bottom, 0.6),
            (body.neck_right - 2, y - 4),
            (body.neck_right, 120, 1),
        ],
    )
    cardigan = body.silhouette().difference(opening)
    paint_garment(canvas, body, cardigan, outfit.colour)
    base, shadow = _tones(outfit.colour)
    band = cardigan.intersection(opening.buffer(5.0))
    canvas.fill(band, mix(base, shadow, 0.5))
    canvas.fill(band.intersection(geometry.shaded_side(body.frame, cardigan, *SHADOW_DEPTH)), shadow)
    for k in range(3):
        by = bottom + 4 + k * 22
        bx = body.front(by) + 9
        canvas.fill(geometry.ellipse(f, bx, by, 2.4, 2.4), mix(base, INK, 0.45), outline=False)


def wear_denim_jacket(canvas, body, outfit):
    f = body.frame
    _under_top(canvas, body, outfit.under, outfit.under_colour)
    y = body.neck_y
    opening = body.neckline_cut(52, width=2, pointed=True)
    jacket = body.silhouette().difference(opening)
    paint_garment(canvas, body, jacket, outfit.colour)
    base, shadow = _tones(outfit.colour)
    # A spread collar, pocket flaps with buttons, stitched seams.
    _shirt_collar_front(canvas, body, outfit.colour, False)
    for side in (-1, 1):
        px = body.front(248) + side * 38
        flap = geometry.area(f, [(px - 18, 240, 1), (px + 18, 240, 1), (px + 16, 252), (px, 258, 0.6), (px - 16, 252)])
        canvas.fill(flap, base, outline=True)
        canvas.fill(geometry.ellipse(f, px, 252, 2.0, 2.0), CLOTH["mustard"][0])
        canvas.line([(px - 24, 228), (px + 24, 226)], colour=CLOTH["mustard"][0], opacity=0.5)
    canvas.line([(body.front(y + 52) + 2, y + 52), (body.front(330) + 2, 330)], opacity=0.5)


def wear_leather_jacket(canvas, body, outfit):
    """A biker jacket: wide lapels, an off-centre zip."""
    f = body.frame
    _under_top(canvas, body, outfit.under, outfit.under_colour)
    y = body.neck_y
    opening = geometry.area(
        f,
        [
            (body.neck_left, 120, 1),
            (body.neck_left + 2, y - 4),
            (body.front(250) - 14, 250, 0.8),
            (body.front(334) + 18, 334, 1),
            (body.front(334) + 24, 334, 1),
            (body.front(250) + 8, 240, 0.8),
            (body.neck_right - 2, y - 6),
            (body.neck_right, 120, 1),
        ],
    )
    jacket = body.silhouette().difference(opening)
    paint_garment(canvas, body, jacket, outfit.colour)
    base, shadow = _tones(outfit.colour)
    _jacket_lapels(canvas, body, outfit.colour, 62, 16)
    shine = geometry.ribbon(f, [(body.x - 70, 232), (body.x - 76, 270), (body.x - 78, 310)], [2, 5, 2])
    canvas.fill(shine.intersection(jacket), "#FFFFFF", opacity=0.14)
    zip_line = [(body.front(256) + 16, 252), (body.front(330) + 21, 330)]
    canvas.line(zip_line, colour="#B6BCC8", width=1.6, opacity=0.9)
    for k in range(2):
        sx = body.front(220) + (-38 if k == 0 else 46)
        canvas.fill(geometry.ellipse(f, sx, 222, 2.0, 2.0), "#B6BCC8")


def wear_varsity(canvas, body, outfit):
    """A varsity jacket: wool body, cream sleeves, a striped ribbed collar."""
    f = body.frame
    _under_top(canvas, body, "tee", outfit.under_colour)
    y = body.neck_y
    opening = body.neckline_cut(70, width=0, pointed=True)
    jacket = body.silhouette().difference(opening)
    paint_garment(canvas, body, jacket, outfit.colour, arm_lines=False)
    x, y0 = body.x, body.shoulder_y
    far_w, near_w = body.half_width * 0.95, body.half_width
    far_arm = geometry.area(
        f, [(-10, 150, 1), (x - far_w + 26, y0 - 10), (x - far_w + 24, y0 + 30), (x - far_w + 27, 334, 1), (-10, 334, 1)]
    )
    near_arm = geometry.area(
        f, [(290, 150, 1), (x + near_w - 26, y0 - 12), (x + near_w - 24, y0 + 28), (x + near_w - 27, 334, 1), (290, 334, 1)]
    )
    sleeve_colour = outfit.trim or "oat"
    for arm in (far_arm, near_arm):
        sleeve = jacket.intersection(arm)
        paint_garment(canvas, body, sleeve, sleeve_colour, arm_lines=False)
    band = _band(canvas, jacket, opening, outfit.colour, width=6.0)
    base, shadow = _tones(outfit.colour)
    canvas.fill(band, mix(base, INK, 0.25))
    stripe = jacket.intersection(opening.buffer(4.2)).difference(opening.buffer(2.6))
    canvas.fill(stripe, CLOTH["oat"][0])
    for k in range(3):
        by = y + 78 + k * 24
        canvas.fill(geometry.ellipse(f, body.front(by) + 1, by, 2.6, 2.6), CLOTH["oat"][0], outline=True, outline_width=1.0)


def wear_apron(canvas, body, outfit):
    """A cafe apron over a tee, with a towel slung over the near shoulder."""
    f = body.frame
    under = Outfit(kind="tee", colour=outfit.under_colour)
    wear_tee(canvas, body, under)
    x = body.front(250)
    bib = geometry.area(
        f,
        [(x - 34, 232, 0.8), (x + 40, 230, 0.8), (x + 46, 280), (x + 58, 334, 1), (x - 52, 334, 1), (x - 40, 280)],
    )
    paint_garment(canvas, body, bib, outfit.colour, arm_lines=False, depth=(8, 4))
    for side, (sx, ex) in ((-1, (x - 31, body.neck_left + 6)), (1, (x + 37, body.neck_right - 6))):
        strap = geometry.ribbon(f, [(sx, 234), (sx + side * 2, 210), (ex, body.neck_y - 2)], [5, 5, 5])
        canvas.fill(strap, _tones(outfit.colour)[1], outline=True, outline_width=1.0)
    canvas.fill(geometry.polygon_area(f, [(x - 14, 262), (x + 18, 262), (x + 18, 286), (x - 14, 286)]), _tones(outfit.colour)[1])
    canvas.line([(x + 2, 262), (x + 2, 286)], opacity=0.4)
    # The towel over the near shoulder: it lies along the top of the
    # shoulder and hangs down the chest.
    w, sy = body.half_width, body.shoulder_y
    x0 = body.x + w
    silhouette = body.silhouette()
    on_shoulder = silhouette.buffer(2.5).difference(geometry.shift(silhouette, 0, 11)).intersection(
        geometry.polygon_area(f, [(x0 - 64, 150), (x0 + 10, 150), (x0 + 10, sy + 30), (x0 - 64, sy + 30)])
    )
    hanging = geometry.area(
        f,
        [
            (x0 - 64, sy - 14, 0.5),
            (x0 - 30, sy - 8, 0.5),
            (x0 - 27, 300, 1),
            (x0 - 58, 302, 1),
            (x0 - 60, sy + 20),
        ],
    )
    towel = on_shoulder.union(hanging)
    paint_garment(canvas, body, towel, "oat", arm_lines=False, depth=(6, 3))
    stripe_colour = outfit.trim or "teal"
    for sy0 in (280, 289):
        stripe = geometry.polygon_area(f, [(0, sy0), (280, sy0), (280, sy0 + 4), (0, sy0 + 4)])
        canvas.fill(stripe.intersection(towel), _tones(stripe_colour)[0])
    canvas.line([(x0 - 48, sy + 4), (x0 - 46, sy + 50), (x0 - 47, 298)], opacity=0.3)
    canvas.line([(x0 - 28, sy - 6), (x0 - 8, sy + 2)], opacity=0.35)


def wear_scarf_jacket(canvas, body, outfit):
    """A tailored jacket with a scarf wound round the neck."""
    _jacket(canvas, body, outfit, depth=90, lapel=10, buttons=1)
    f = body.frame
    colour = outfit.trim or "teal"
    base, shadow = _tones(colour)
    h = body.head
    loop = geometry.area(
        f,
        [
            (body.neck_left - 10, body.neck_y + 2),
            (h.cx - 20, h.cy + 74),
            (h.cx + 40, h.cy + 66),
            (body.neck_right + 12, body.neck_y),
            (body.neck_right + 4, body.neck_y + 16),
            (body.front(214) + 10, 216),
            (body.neck_left + 2, body.neck_y + 18),
        ],
    )
    tail = geometry.area(
        f,
        [
            (body.front(204) - 6, 204),
            (body.front(204) + 14, 204),
            (body.front(290) + 12, 292),
            (body.front(300) + 6, 302, 1),
            (body.front(300) - 8, 296, 1),
            (body.front(290) - 10, 286),
        ],
    )
    canvas.fill(tail, base, outline=True)
    canvas.fill(geometry.shaded_side(body.frame, tail, 5, 3), shadow)
    canvas.fill(loop, base, outline=True)
    canvas.fill(geometry.shaded_side(body.frame, loop, 5, 4), shadow)
    canvas.line([(h.cx - 10, h.cy + 84), (h.cx + 12, h.cy + 86), (h.cx + 34, h.cy + 78)], opacity=0.35)


GARMENTS = {
    "tee": (None, wear_tee),
    "vneck": (None, wear_vneck),
    "scoop": (None, wear_scoop),
    "blouse": (None, wear_blouse),
    "sweater": (None, wear_sweater),
    "turtleneck": (None, wear_turtleneck),
    "hoodie": (behind_hoodie, wear_hoodie),
    "shirt": (behind_shirt, wear_shirt),
    "rugby": (None, wear_rugby),
    "blazer": (behind_jacket, wear_blazer),
    "coat": (behind_jacket, wear_coat),
    "shawl_coat": (behind_jacket, wear_shawl_coat),
    "cardigan": (None, wear_cardigan),
    "denim_jacket": (behind_shirt, wear_denim_jacket),
    "leather_jacket": (behind_jacket, wear_leather_jacket),
    "varsity": (None, wear_varsity),
    "apron": (None, wear_apron),
    "scarf_jacket": (behind_jacket, wear_scarf_jacket),
}


def sleeve_colour(outfit):
    """The tones of the sleeves: the outer garment's, but for an apron,
    whose sleeves are those of what is worn under it."""
    return _tones(outfit.under_colour if outfit.kind == "apron" else outfit.colour)


def paint_behind(canvas, body, outfit):
    behind, _ = GARMENTS[outfit.kind]
    if behind:
        behind(canvas, body, outfit)


def paint_front(canvas, body, outfit):
    _, front = GARMENTS[outfit.kind]
    front(canvas, body, outfit)
