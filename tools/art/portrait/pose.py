"""What a person does with their arms at the bottom of the portrait: arms
folded across the chest, a mug held in both hands, a phone held up to read,
a closed laptop held against the chest.
The forearms come up into the frame from below in the sleeves of the outer
garment; hands are drawn as a palm and fingers in the skin's tones.

Written, like the rest of the portrait, for a person who faces the viewer's
left; sprite pixels, the bottom edge at y = 324.
"""

import math

from . import geometry
from .clothes import sleeve_colour
from ..palette import INK, mix


def paint(canvas, body, person, skin):
    """Paints the pose, if the person has one; returns the hands' area."""
    drawn = {"folded": _folded, "mug": _mug, "phone": _phone, "laptop": _laptop}.get(person.pose)
    return drawn(canvas, body, person, skin) if drawn else geometry.union()


def _sleeve(canvas, body, points, widths, colour, shade=0.0, bare=None):
    """A forearm in its sleeve: lit along its top, a shadow step along its
    underside, outlined in the cloth's own dark. Given `bare` (the skin's
    tones), the sleeve is rolled to below the elbow and the forearm shows
    from the roll to the wrist. Returns the bare skin (empty if none)."""
    base, shadow = colour
    # The forearm lies in front of the body and never reaches past its
    # outline, where an elbow would poke out at the bottom edge.
    inside = body.silhouette().buffer(0.5)
    arm = geometry.ribbon(body.frame, points, widths).intersection(inside)
    tone = mix(base, shadow, shade)
    (x0, y0), (x1, y1) = points[0][:2], points[-1][:2]
    lit = canvas.linear((x0, y0 - 20), (x0, y0 + 20), [(0, mix(tone, "#FFFFFF", 0.08)), (1, mix(tone, shadow, 0.5))])
    if bare is None:
        canvas.fill(arm, lit, outline=mix(shadow, INK, 0.55))
        canvas.fill(geometry.shadow_side(arm, 0, 6), shadow, opacity=0.75)
        return geometry.union()
    skin, skin_shadow, skin_light = bare
    # The bare forearm, slimmer than the sleeve, its underside in shadow, a
    # step darker than the hand so that the eye goes to the hand and the face.
    forearm = geometry.ribbon(body.frame, points, [w * 0.78 for w in widths]).intersection(inside)
    canvas.fill(forearm, mix(skin, skin_shadow, 0.4 + shade * 0.5), outline=mix(skin_shadow, INK, 0.6))
    canvas.fill(geometry.shadow_side(forearm, 0, 5), skin_shadow, opacity=0.7)
    canvas.fill(geometry.lit_side(forearm, 0, 3), skin_light, opacity=0.35)
    # The sleeve covers the arm to a little past the elbow, ending in a roll
    # of cloth a shade lighter, outlined, with a fold line along it.
    reach = math.dist((x0, y0), (x1, y1)) * 0.4
    covered = arm.intersection(geometry.ellipse(body.frame, x0, y0, reach, reach))
    canvas.fill(covered, lit, outline=mix(shadow, INK, 0.55))
    canvas.fill(geometry.shadow_side(covered, 0, 6), shadow, opacity=0.75)
    band = arm.buffer(1.2).intersection(geometry.ellipse(body.frame, x0, y0, reach + 8, reach + 8)).difference(
        geometry.ellipse(body.frame, x0, y0, reach - 1, reach - 1))
    canvas.fill(band, mix(tone, "#FFFFFF", 0.12), outline=mix(shadow, INK, 0.55))
    canvas.fill(geometry.shadow_side(band, 0, 4), shadow, opacity=0.6)
    return forearm.difference(covered).difference(band)


SILVER = ("#C9CED8", "#7D8496")


def _hand(canvas, body, palm, fingers, skin, within=None, rings=False):
    """A hand: the palm, and fingers as rounded lengths parted by fine lines,
    the knuckles catching the light. Given `within`, the fingers end at its
    edge, as fingers do that wrap round an arm."""
    base, shadow, light = skin
    line = mix(shadow, INK, 0.6)
    shape = geometry.area(body.frame, palm)
    for start, end, width in fingers:
        # Each finger narrows from the knuckle to a rounded tip.
        middle = ((start[0] + end[0]) / 2, (start[1] + end[1]) / 2)
        finger = geometry.ribbon(body.frame, [start, middle, end], [width, width * 0.9, width * 0.72])
        tip = geometry.ellipse(body.frame, end[0], end[1], width * 0.36, width * 0.36)
        shape = shape.union(finger).union(tip)
    saved_clip = canvas.clip
    if within is not None:
        shape = shape.intersection(within)
        canvas.clip = within if saved_clip is None else within.intersection(saved_clip)
    canvas.fill(shape, base, outline=line)
    canvas.fill(geometry.shadow_side(shape, 0, 3), shadow, opacity=0.7)
    # Fingers held together are parted by a fine line between each two,
    # from the knuckles to short of the tips.
    for (start, end, _), (next_start, next_end, _) in zip(fingers, fingers[1:]):
        root = ((start[0] + next_start[0]) / 2, (start[1] + next_start[1]) / 2)
        tip = ((end[0] + next_end[0]) / 2, (end[1] + next_end[1]) / 2)
        short = (root[0] + (tip[0] - root[0]) * 0.9, root[1] + (tip[1] - root[1]) * 0.9)
        canvas.line([root, short], colour=line, width=0.7, opacity=0.55)
    # The knuckles catch the light; a faint crease at each middle joint.
    for start, end, width in fingers:
        joint = (start[0] + (end[0] - start[0]) * 0.6, start[1] + (end[1] - start[1]) * 0.6)
        canvas.line([(joint[0], joint[1] - width * 0.22), (joint[0] + (end[0] - start[0]) * 0.04, joint[1] + width * 0.22)],
                    colour=line, width=0.5, opacity=0.25)
        canvas.fill(geometry.ellipse(body.frame, start[0], start[1] - width * 0.15, width * 0.3, width * 0.22), light, opacity=0.45)
    if rings:
        # A silver ring on every finger, below the middle joint: a band
        # across the finger, dark on its under edge, a glint on its top.
        for start, end, width in fingers:
            dx, dy = end[0] - start[0], end[1] - start[1]
            norm = math.hypot(dx, dy) or 1.0
            nx, ny = -dy / norm * width * 0.5, dx / norm * width * 0.5
            at = (start[0] + dx * 0.32, start[1] + dy * 0.32)
            across = [(at[0] + nx, at[1] + ny), (at[0] - nx, at[1] - ny)]
            canvas.line(across, colour=SILVER[1], width=2.2, opacity=1.0)
            canvas.line(across, colour=SILVER[0], width=1.2, opacity=1.0)
    canvas.clip = saved_clip
    return shape


# Hands are drawn at this size against the rest of the hand's points below:
# a hand is about as long as the face from the chin to the brows.
HAND = 1.8


def _scaled(hx, hy, points):
    return [(hx + dx * HAND, hy + dy * HAND) for dx, dy in points]


def _fingers(hx, hy, fingers):
    return [((hx + a[0] * HAND, hy + a[1] * HAND), (hx + b[0] * HAND, hy + b[1] * HAND), w * HAND) for a, b, w in fingers]


def _folded(canvas, body, person, skin):
    """Arms folded: the lower forearm mostly hidden, the upper one across the
    chest, its hand gripping the far upper arm."""
    colour = sleeve_colour(person.outfit)
    x, far, near = body.x, body.half_width * 0.95, body.half_width
    y = 282 + 6 * body.shape.hunch
    bare = skin if person.sleeves == "rolled" else None
    # The lower forearm, its hand tucked under the near arm.
    lower = _sleeve(canvas, body, [(x - far + 14, y + 34), (x - 10, y + 12), (x + near - 40, y + 2)], [56, 50, 44], colour, shade=0.45, bare=bare)
    # The upper forearm across it, from the near elbow to the far arm.
    upper = _sleeve(canvas, body, [(x + near - 6, y + 40), (x + 20, y + 16), (x - far + 52, y - 2)], [60, 52, 44], colour, bare=bare)
    # Bare forearms keep their light, as the hands do; the upper one hides
    # most of the lower.
    bare_skin = geometry.union(lower.difference(geometry.ribbon(body.frame, [(x + near - 6, y + 40), (x + 20, y + 16), (x - far + 52, y - 2)], [60, 52, 44])), upper)
    # Its hand on the far upper arm: the back of the hand and four fingers
    # wrapping round the arm.
    hx, hy = x - far + 44, y - 4
    return bare_skin.union(_hand(canvas, body,
          _scaled(hx, hy, [(8, -12), (-2, -14), (-9, -7), (-9, 7), (2, 12), (10, 8)]),
          # Fingers held together round the arm, not spread.
          _fingers(hx, hy, [((-6, -9), (-15, -10), 6.8), ((-8, -3), (-18, -3.5), 6.9),
                            ((-8, 3), (-17, 3), 6.6), ((-6, 9), (-13, 8.5), 5.8)]),
          skin, within=body.silhouette().buffer(-1.5)))


def _mug(canvas, body, person, skin):
    """A mug held in both hands in front of the chest."""
    colour = sleeve_colour(person.outfit)
    x = body.x
    y = 284
    mx, my = body.front(y) - 4, y - 4
    for side, shade in ((1, 0.45), (-1, 0.0)):
        # Each forearm rises from below the frame to the hand, its cuff at
        # the heel of the hand.
        elbow = (x + side * (body.half_width - 16), 336)
        wrist = (mx + side * 36, my + 12)
        _sleeve(canvas, body, [elbow, ((elbow[0] + wrist[0]) / 2 + side * 6, (elbow[1] + wrist[1]) / 2 + 4), wrist], [54, 44, 34], colour, shade)
    cup, cup_dark = person.prop_colours
    mug = geometry.polygon_area(body.frame, [(mx - 24, my - 30), (mx + 24, my - 30), (mx + 21, my + 26), (mx - 21, my + 26)])
    canvas.fill(mug, cup, outline=True)
    canvas.fill(geometry.shadow_side(mug, 9, 0), cup_dark, opacity=0.8)
    canvas.fill(geometry.ellipse(body.frame, mx, my - 30, 24, 5.5), cup_dark, outline=True)
    canvas.fill(geometry.ellipse(body.frame, mx, my - 29, 20, 3.8), "#6B4A33")
    hands = []
    for side in (-1, 1):
        hx = mx + side * 27
        hands.append(_hand(canvas, body,
              _scaled(hx, my, [(side * 8, -6), (side * 2, -10), (-side * 2, -6), (-side * 2, 8), (side * 5, 12), (side * 9, 6)]),
              _fingers(hx, my, [((0, -4), (-side * 7, -3), 4.4), ((0, 1), (-side * 8, 2), 4.6), ((0, 6), (-side * 7, 7), 4.3)]),
              skin, rings=person.rings))
    return geometry.union(*hands)


def _phone(canvas, body, person, skin):
    """A phone held up in the near hand, the screen towards the person."""
    colour = sleeve_colour(person.outfit)
    x = body.x
    y = 288
    elbow = (x + body.half_width - 22, 340)
    wrist = (x - 2, y + 12)
    _sleeve(canvas, body, [elbow, (x + 44, y + 30), wrist], [56, 48, 38], colour)
    px, py = body.front(y) - 14, y - 18
    phone = geometry.polygon_area(body.frame, [(px - 16, py - 32), (px + 16, py - 34), (px + 18, py + 24), (px - 13, py + 26)])
    canvas.fill(phone, "#2B2F45", outline=True)
    canvas.fill(geometry.lit_side(phone, 3, 3), "#5E6478", opacity=0.8)
    hx, hy = px + 10, py + 12
    return _hand(canvas, body,
          _scaled(hx, hy, [(9, 1), (4, -6), (-3, -3), (-4, 7), (4, 11), (10, 8)]),
          _fingers(hx, hy, [((-1, -1), (-9, -5), 4.0), ((-1, 4), (-10, 2), 4.2), ((0, 8), (-9, 8), 4.0)]),
          skin)


LAPTOP = ("#9AA1B2", "#6B7285")


def _laptop(canvas, body, person, skin):
    """A closed laptop held upright against the chest, the near forearm
    across its foot and the hand over its far edge."""
    colour = sleeve_colour(person.outfit)
    x, near = body.x, body.half_width
    y = 280
    lx, ly = body.front(y) + 4, y - 2
    lid = geometry.polygon_area(body.frame, [(lx - 56, ly - 32), (lx + 46, ly - 38), (lx + 50, ly + 38), (lx - 52, ly + 44)])
    lid = lid.buffer(-5).buffer(5)
    base, dark = LAPTOP
    (x0, y0, x1, y1) = lid.bounds
    sheen = canvas.linear((x0, y0), (x1, y1), [(0, mix(base, "#FFFFFF", 0.18)), (0.5, base), (1, dark)], framed=False)
    canvas.fill(lid, sheen, outline=mix(dark, INK, 0.5))
    # Its thickness shows along the edge turned from the light, and the
    # maker's mark sits in the middle of the lid.
    canvas.fill(geometry.shadow_side(lid, 0, 4), mix(dark, INK, 0.25), opacity=0.85)
    mx, my = lid.centroid.x, lid.centroid.y
    canvas.fill(geometry.ellipse(geometry.Frame(False), mx, my, 6, 6), mix(base, "#FFFFFF", 0.35), opacity=0.7)
    # The forearm across its foot, from the near elbow.
    _sleeve(canvas, body, [(x + near - 10, y + 46), (x + 10, y + 36), (lx - 34, y + 30)], [58, 50, 42], colour)
    # The hand curls over the far edge of the lid.
    hx, hy = lx - 40, y + 24
    return _hand(canvas, body,
          _scaled(hx, hy, [(8, -10), (-2, -12), (-8, -6), (-8, 6), (2, 10), (9, 7)]),
          _fingers(hx, hy, [((-5, -8), (-13, -13), 6.2), ((-7, -2), (-16, -6), 6.4),
                            ((-7, 4), (-15, 1), 6.1), ((-5, 9), (-12, 7), 5.4)]),
          skin)
