"""Eyes, brows, nose, mouth and the marks of age and tiredness.

Every feature is drawn on a Head, in the frame of a person who faces the
viewer's left: the far eye lies near the left edge of the face and is
narrower, the near eye is wider, the nose points left. The one face the story
shows serves every line, a joke and a threat alike, so it rests: lids level,
the mouth closed and straight, the eyes on the person spoken to.
"""

from dataclasses import dataclass
from typing import Optional

from . import geometry
from ..palette import CATCH_LIGHT, EYE_WHITE, INK, LIPS, mix


# The shapes a face is built from; each person picks one of each, so no two
# faces share a drawing. Numbers scale the almond eye, the plain brow, the
# straight nose and the plain mouth that every table starts from.


@dataclass(frozen=True)
class EyeShape:
    up: float = 1.0  # height of the upper lid's arc
    low: float = 1.0  # depth of the lower lid
    length: float = 1.0  # corner to corner
    tilt: float = 0.0  # pixels the outer corner rises
    peak: float = 0.42  # where along the lid the arc is highest (0 inner, 1 outer)
    hood: float = 0.0  # how far the fold of skin above comes down over the lid
    iris: float = 1.0  # the iris's size: smaller in a narrow or deep-set eye


EYES = {
    "almond": EyeShape(),
    "round": EyeShape(up=1.1, low=1.25, length=0.94, peak=0.45, iris=1.02),
    "narrow": EyeShape(up=0.78, low=0.8, length=1.04, tilt=0.8, peak=0.5, iris=0.9),
    "hooded": EyeShape(up=0.86, low=0.95, length=1.0, tilt=-0.5, peak=0.55, hood=1.0, iris=0.94),
    "upturned": EyeShape(up=0.92, low=0.85, length=1.02, tilt=2.0, peak=0.38, iris=0.96),
    "downturned": EyeShape(up=0.95, low=1.0, length=0.98, tilt=-1.6, peak=0.36, iris=0.96),
    "deep": EyeShape(up=0.84, low=0.9, length=0.95, peak=0.45, hood=0.6, iris=0.92),
}


@dataclass(frozen=True)
class BrowShape:
    arch: float = 1.0
    weight: float = 1.0
    lift: float = 0.0
    peak: float = 0.62  # where the arch is highest
    tail: float = 0.0  # how far the outer end falls


BROWS = {
    "soft": BrowShape(),
    "arched": BrowShape(arch=1.6, weight=0.85, lift=0.6, peak=0.66, tail=1.2),
    "straight": BrowShape(arch=0.3, weight=1.1, lift=-0.4, peak=0.55),
    "heavy": BrowShape(arch=0.5, weight=1.5, lift=-1.4, peak=0.5, tail=0.6),
    "angled": BrowShape(arch=1.3, weight=1.0, peak=0.7, tail=2.2),
    "thin": BrowShape(arch=1.1, weight=0.7, lift=0.8, peak=0.6, tail=0.6),
    "bushy": BrowShape(arch=0.7, weight=1.8, lift=-0.8, peak=0.45, tail=1.6),
}


@dataclass(frozen=True)
class NoseShape:
    length: float = 1.0
    width: float = 1.0
    bump: float = 0.0  # a bump on the bridge
    tip: float = 0.0  # a rounder, fuller tip
    wing: float = 0.0  # the wing of the nostril on the near side


NOSES = {
    "straight": NoseShape(),
    "button": NoseShape(length=0.84, width=0.9, tip=0.8),
    "long": NoseShape(length=1.14, width=0.92),
    "broad": NoseShape(length=0.96, width=1.3, tip=0.8, wing=1.0),
    "aquiline": NoseShape(length=1.1, width=1.0, bump=1.0),
    "snub": NoseShape(length=0.86, width=1.02, tip=0.5, wing=0.4),
}


@dataclass(frozen=True)
class MouthShape:
    width: float = 1.0
    weight: float = 1.0  # thickness of the line between the lips
    lower: float = 1.0  # the fullness of the lower lip
    bow: float = 0.5  # the dip of the upper lip's bow


MOUTHS = {
    "plain": MouthShape(),
    "full": MouthShape(width=1.0, weight=1.05, lower=1.45, bow=0.8),
    "thin": MouthShape(width=1.02, weight=0.85, lower=0.6, bow=0.3),
    "wide": MouthShape(width=1.16, weight=1.0, lower=1.05, bow=0.5),
    "small": MouthShape(width=0.84, weight=0.95, lower=1.15, bow=0.7),
}


@dataclass
class FaceLook:
    iris: str = "#6B3F2A"
    eye_size: float = 1.0  # scale of both eyes
    eye_open: float = 1.0  # how far the upper lid is raised
    eye_tilt: float = 0.0  # pixels the outer corner sits above the inner one
    lashes: bool = False  # a fuller lash line with a flick at the outer corner
    brow_colour: str = "#331E18"
    brow_weight: float = 1.0
    brow_arch: float = 1.0
    brow_lift: float = 0.0  # raise (positive) or lower the brows
    brow_slant: float = 0.0  # positive pulls the inner ends down: a sharper look
    corners: float = 0.0  # the corners of the mouth: up (positive) or down, in pixels
    mouth_width: float = 1.0
    lipstick: Optional[str] = None
    blush: float = 0.0  # 0 none; only for someone the words call flushed
    age: float = 0.0  # 0 young, 0.3 about forty, 0.6 the fifties, 1 sixty, 1.4 older
    freckles: bool = False
    tired: float = 0.0  # shadows under the eyes
    look: float = 0.35  # how far the irises turn towards the facing side
    gaunt: bool = False  # hollows under the cheekbones
    eyes: str = "almond"
    brows: str = "soft"
    nose: str = "straight"
    mouth: str = "plain"
    lash_colour: Optional[str] = None  # the hair's darkest tone unless given
    closed: bool = False  # the eyes shut, for a blink


class Face:
    def __init__(self, head, look, skin):
        self.head = head
        self.look = look
        self.skin = skin  # (base, shadow, highlight)
        self.frame = head.frame
        self.line_colour = mix(skin[1], INK, 0.55)  # creases drawn in the skin's own dark

    # Eyes --------------------------------------------------------------------

    def eye_corners(self, near):
        h = self.head
        shape = EYES[self.look.eyes]
        size = self.look.eye_size
        length = size * shape.length
        tilt = self.look.eye_tilt + shape.tilt
        if near:
            inner = h.at(-6.5 + (1 - size) * 3, 3)
            outer = h.at(-6.5 + 24 * length, 2.2 - tilt)
        else:
            inner = h.at(-23.5 - (1 - size) * 2, 3)
            outer = h.at(-23.5 - 15.5 * length, 2.0 - tilt * 0.8)
        return inner, outer

    def eye_outline(self, near):
        inner, outer = self.eye_corners(near)
        size = self.look.eye_size * self.head.size
        shape = EYES[self.look.eyes]
        up = (8.6 if near else 7.8) * size * self.look.eye_open * shape.up
        low = (3.5 if near else 3.1) * size * shape.low
        peak = shape.peak

        def along(t, lift):
            return (inner[0] + (outer[0] - inner[0]) * t, inner[1] + (outer[1] - inner[1]) * t - lift)

        # The lid rises steeply from the inner corner, crests at `peak` and
        # sweeps down to the outer corner.
        upper = [
            along(0.08, up * 0.45),
            along(peak * 0.75, up * 0.92),
            along(peak + (1 - peak) * 0.3, up * 0.97),
            along(peak + (1 - peak) * 0.72, up * 0.66),
            along(0.95, up * 0.2),
        ]
        lower = [along(0.8, -low * 0.75), along(0.5, -low), along(0.2, -low * 0.7)]
        return inner, outer, upper, lower

    def eye_area(self, near):
        inner, outer, upper, lower = self.eye_outline(near)
        points = [inner + (0.7,)] + upper + [outer + (0.9,)] + lower
        return geometry.area(self.frame, points)

    def iris_centre(self, near):
        inner, outer, upper, lower = self.eye_outline(near)
        width = abs(outer[0] - inner[0])
        x = inner[0] + (outer[0] - inner[0]) * 0.5
        # The irises turn towards the person the face is turned to.
        x -= self.look.look * width * 0.18
        top = min(p[1] for p in upper)
        bottom = max(p[1] for p in lower)
        return x, (top + bottom) / 2 + 0.4, width, bottom - top

    def draw_closed_eye(self, canvas, near):
        """A shut eye: the lid's lashes curve down along where the lower lid was."""
        inner, outer, upper, lower = self.eye_outline(near)
        size = self.look.eye_size * self.head.size
        line = [inner] + [(p[0], p[1] - 0.6) for p in reversed(lower)] + [outer]
        canvas.fill(geometry.ribbon(self.frame, line, [0.3, 1.2 * size, 1.8 * size, 1.8 * size, 1.2 * size, 0.3]), self.look.lash_colour or INK)
        crease = [(p[0], p[1] + 2.0) for p in upper[1:4]]
        canvas.line(crease, colour=self.line_colour, width=0.8 * size, opacity=0.4)

    def draw_eye(self, canvas, near):
        f = self.frame
        look = self.look
        if look.closed:
            self.draw_closed_eye(canvas, near)
            return
        eye = self.eye_area(near)
        inner, outer, upper, lower = self.eye_outline(near)
        x, y, width, height = self.iris_centre(near)
        top = min(p[1] for p in upper)
        # The white, shaded under the lid.
        white = canvas.linear((x, top), (x, top + height), [(0, mix(EYE_WHITE, "#8F8A98", 0.5)), (0.45, EYE_WHITE)])
        canvas.fill(eye, white)
        # The iris: the upper lid covers a little of it, the lower just meets it.
        radius = height * 0.56 * EYES[look.eyes].iris
        squash = 0.86 if near else 0.68
        dark = mix(look.iris, INK, 0.62)
        iris = geometry.ellipse(f, x, y, radius * squash, radius)
        inside = iris.intersection(eye)
        canvas.fill(inside, dark)
        body = geometry.ellipse(f, x, y + 0.2, radius * squash * 0.84, radius * 0.86)
        gradient = canvas.linear(
            (x, y - radius),
            (x, y + radius),
            [(0, mix(look.iris, INK, 0.55)), (0.5, look.iris), (1, mix(look.iris, "#FFFFFF", 0.28))],
        )
        canvas.fill(body.intersection(eye), gradient)
        pupil = geometry.ellipse(f, x, y - 0.2, radius * squash * 0.42, radius * 0.44)
        canvas.fill(pupil.intersection(eye), mix(INK, "#000000", 0.3))
        # The lid's shadow falls across the top of the eye.
        lid_shadow = eye.difference(geometry.shift(eye, 0, 2.4 * self.head.size))
        canvas.fill(lid_shadow, mix(INK, look.iris, 0.2), opacity=0.45)
        # One catch-light on the side of the light, and a faint one opposite.
        lx, ly = f.point(x, y)
        side = 1 if f.mirrored else -1
        plain = geometry.Frame(False)
        big = geometry.ellipse(plain, lx + side * radius * 0.3, ly - radius * 0.36, 1.25 * self.head.size, 1.35 * self.head.size)
        small = geometry.ellipse(plain, lx - side * radius * 0.34, ly + radius * 0.34, 0.7, 0.6)
        canvas.fill(big.intersection(eye), CATCH_LIGHT, opacity=0.95)
        canvas.fill(small.intersection(eye), CATCH_LIGHT, opacity=0.55)
        self.draw_lids(canvas, near, inner, outer, upper, lower)

    def draw_lids(self, canvas, near, inner, outer, upper, lower):
        f = self.frame
        look = self.look
        size = look.eye_size * self.head.size
        direction = 1 if near else -1
        lash = look.lash_colour or INK
        # The upper lid: a dark line, fullest over the iris and towards the
        # outer corner, running a touch past it.
        ox, oy = outer
        reach = (2.6, -1.0) if look.lashes else (1.2, -0.2)
        tail = (ox + direction * reach[0] * size, oy + reach[1] * size)
        lid_points = [(inner[0] + direction * 0.6, inner[1] - 0.6)] + upper + [(ox, oy - 0.3), tail]
        weight = (1.2 if look.lashes else 0.95) * size * (1.0 if near else 0.88)
        widths = [0.3, 0.9, 1.6, 1.9, 2.1, 1.9, 1.3, 0.3]
        canvas.fill(geometry.ribbon(f, lid_points, [w * weight for w in widths]), lash)
        if look.lashes:
            # A few lashes off the outer end.
            for t, lift, length in ((0.72, 0.8, 2.6), (0.86, 0.4, 3.0)):
                bx = upper[3][0] + (upper[4][0] - upper[3][0]) * (t - 0.72) / 0.23
                by = upper[3][1] + (upper[4][1] - upper[3][1]) * (t - 0.72) / 0.23
                flick = [(bx, by - 0.4), (bx + direction * length * 0.5 * size, by - lift - length * 0.6 * size)]
                canvas.fill(geometry.ribbon(f, flick, [1.1 * size, 0.2]), lash)
        # The crease above the lid; a hooded eye has a fold of skin close over it.
        hood = EYES[look.eyes].hood
        rise = (3.4 - 1.4 * hood) * size
        crease = [(p[0] + direction * 0.6, p[1] - rise) for p in upper[1:4]] + [(upper[4][0] + direction * 1.2, upper[4][1] - rise * 0.5)]
        if hood > 0:
            fold = geometry.ribbon(f, crease, [0.4, 1.6 * hood, 1.8 * hood, 0.4])
            canvas.fill(fold, self.skin[1], opacity=0.7)
        canvas.line(crease, colour=self.line_colour, width=0.9 * size, opacity=0.45 + 0.2 * hood)
        # The lower lid: a soft line along its outer half.
        under = [lower[0], lower[1], (lower[2][0], lower[2][1] - 0.3)]
        canvas.fill(geometry.ribbon(f, [outer] + under, [0.2, 0.9 * size, 0.7 * size, 0.2]), self.line_colour, opacity=0.5)
        if look.tired > 0:
            bag = [(p[0], p[1] + 2.6 * size) for p in under]
            canvas.fill(geometry.ribbon(f, bag, [0.4, 2.6, 2.2, 0.4]), mix(self.skin[1], "#6F5A8C", 0.3), opacity=0.55 * look.tired)

    def draw_sockets(self, canvas, head_area):
        """The soft shadow of the eye sockets beside the bridge of the nose,
        so that the eyes sit in the face and not on it."""
        h = self.head
        for near in (False, True):
            inner, outer = self.eye_corners(near)
            cx = inner[0] + (outer[0] - inner[0]) * 0.25
            cy = inner[1] - 5 * h.size
            shade = canvas.radial(
                (cx, cy), 12 * h.size, [(0, self.skin[1], 0.55), (1, self.skin[1], 0.0)], squash=0.7
            )
            canvas.fill(geometry.ellipse(self.frame, cx, cy, 13 * h.size, 9 * h.size).intersection(head_area), shade)

    def draw_eyes(self, canvas):
        self.draw_eye(canvas, False)
        self.draw_eye(canvas, True)

    # Brows -------------------------------------------------------------------

    def draw_brows(self, canvas):
        look = self.look
        shape = BROWS[look.brows]
        lift = look.brow_lift + shape.lift
        weight = look.brow_weight * shape.weight * self.head.size
        arch = look.brow_arch * shape.arch
        for near in (False, True):
            inner, outer = self.eye_corners(near)
            base = min(inner[1], outer[1]) - 11.5 * self.head.size - lift
            direction = 1 if near else -1
            start = (inner[0] - direction * 2.5, base + 0.6 + look.brow_slant)
            rise = (inner[0] + (outer[0] - inner[0]) * 0.3, base - 0.8 * arch)
            crest = (inner[0] + (outer[0] - inner[0]) * shape.peak, base - 1.8 * arch)
            end = (outer[0] + direction * 3.5, base + 1.6 - 0.4 * arch + shape.tail)
            scale = 1.0 if near else 0.86
            brow = geometry.ribbon(
                self.frame, [start, rise, crest, end], [2.2 * weight * scale, 2.5 * weight * scale, 2.0 * weight * scale, 0.5]
            )
            # Brows are sparse at the inner end and denser along the arch.
            sx, sy = start
            ex, ey = crest
            fill = canvas.linear(
                (sx, sy), (ex, ey), [(0, look.brow_colour, 0.55), (0.5, look.brow_colour, 0.95), (1, look.brow_colour, 1.0)]
            )
            canvas.fill(brow, fill)

    # Nose --------------------------------------------------------------------

    def draw_nose(self, canvas):
        h = self.head
        shape = NOSES[self.look.nose]
        shadow, light = self.skin[1], self.skin[2]

        def at(x, y):
            # Lengthen from the bridge and widen from the middle line.
            return h.at(-15 + (x + 15) * shape.width, 14 + (y - 14) * shape.length)

        # The side of the bridge turned from us, in shadow, fading up.
        side = geometry.ribbon(self.frame, [at(-11, 4), at(-12 - 2.4 * shape.bump, 15), at(-13.5, 24), at(-16, 30)], [0.4, 2.2, 2.8, 1.6])
        top_x, top_y = at(-12, 6)
        bottom_x, bottom_y = at(-14, 30)
        fade = canvas.linear((top_x, top_y), (bottom_x, bottom_y), [(0, shadow, 0.0), (0.6, shadow, 0.55), (1, shadow, 0.8)])
        canvas.fill(side, fade)
        # The underside of the tip and the nostril.
        under = geometry.area(self.frame, [at(-23, 30.5), at(-19, 33.2), at(-13, 33.6), at(-9.5, 32), at(-14, 31.4), at(-19, 31.6)])
        canvas.fill(under, shadow, opacity=0.9)
        nostril = geometry.ribbon(self.frame, [at(-18.5, 32), at(-16, 32.6), at(-13.5, 32.2)], [0.3, 1.3, 0.3])
        canvas.fill(nostril, self.line_colour, opacity=0.7)
        if shape.wing:
            wing = geometry.ribbon(self.frame, [at(-10.5, 28.5), at(-8.8, 30.6), at(-10, 32.8)], [0.3, 1.1 * shape.wing, 0.3])
            canvas.fill(wing, shadow, opacity=0.8)
        # The tip catches the light.
        tip_x, tip_y = at(-19.5, 28.6)
        canvas.fill(geometry.ellipse(self.frame, tip_x, tip_y, 2.0 + 0.8 * shape.tip, 1.3 + 0.5 * shape.tip), light, opacity=0.6)

    # Mouth -------------------------------------------------------------------

    def mouth_points(self):
        h = self.head
        width = self.look.mouth_width * MOUTHS[self.look.mouth].width
        corners = self.look.corners
        # The mouth sits about two fifths of the way from the nose to the
        # chin, so a long face is long between the mouth and the nose too.
        drop = (h.shape.chin - 62) * 0.4
        far = h.at(-24.5 - 2 * width, 44.2 + drop - corners * 0.7)
        mid = h.at(-16, 44.6 + drop)
        near = h.at(-16 + 13 * width, 44.0 + drop - corners)
        return far, mid, near

    def draw_mouth(self, canvas):
        f = self.frame
        far, mid, near = self.mouth_points()
        shape = MOUTHS[self.look.mouth]
        size = self.head.size
        lips = self.look.lipstick
        upper_depth = 2.6 + 0.4 * shape.bow
        lower_depth = 3.4 * shape.lower
        if lips:
            upper = geometry.area(
                f,
                [
                    far + (0.9,),
                    (far[0] + (mid[0] - far[0]) * 0.45, mid[1] - upper_depth + 0.4),
                    (mid[0] - 1.0, mid[1] - upper_depth - 0.2),
                    (mid[0] + 0.6, mid[1] - upper_depth + 0.7 * shape.bow),
                    (mid[0] + 2.2, mid[1] - upper_depth - 0.3),
                    (near[0] - (near[0] - mid[0]) * 0.4, mid[1] - upper_depth + 0.6),
                    near + (0.9,),
                    (mid[0], mid[1] + 0.2),
                ],
            )
            lower = geometry.area(
                f,
                [
                    far + (0.9,),
                    (mid[0], mid[1] + 0.2),
                    near + (0.9,),
                    (near[0] - (near[0] - mid[0]) * 0.35, mid[1] + lower_depth * 0.8),
                    (mid[0] + 0.5, mid[1] + lower_depth),
                    (far[0] + (mid[0] - far[0]) * 0.4, mid[1] + lower_depth * 0.75),
                ],
            )
            canvas.fill(lower, lips)
            canvas.fill(upper, mix(lips, LIPS[1], 0.55))
            shine = geometry.ellipse(f, mid[0] + 0.5, mid[1] + lower_depth * 0.5, 2.2, 0.7)
            canvas.fill(shine, "#FFFFFF", opacity=0.3)
            line_colour = mix(LIPS[1], INK, 0.5)
        else:
            # Bare lips: the upper a touch darker than the skin, the lower
            # known by the shadow under it.
            tone = mix(self.skin[1], LIPS[0], 0.25)
            upper = geometry.area(
                f,
                [far + (0.9,), (mid[0] - 1.2, mid[1] - upper_depth + 0.6), (mid[0] + 0.6, mid[1] - upper_depth + 1.0 + 0.5 * shape.bow),
                 (mid[0] + 2.6, mid[1] - upper_depth + 0.5), near + (0.9,), (mid[0], mid[1] + 0.2)],
            )
            canvas.fill(upper, tone, opacity=0.55)
            lower = geometry.ribbon(
                f,
                [(mid[0] - 5.5 * shape.lower, mid[1] + lower_depth + 0.6), (mid[0] + 0.5, mid[1] + lower_depth + 1.4),
                 (mid[0] + 6.5 * shape.lower, mid[1] + lower_depth + 0.4)],
                [0.3, 1.7 * shape.lower, 0.3],
            )
            canvas.fill(lower, self.skin[1], opacity=0.8)
            line_colour = mix(self.skin[1], INK, 0.62)
        # The line between the lips: straight, with the small dip of the bow
        # in the middle and the corners tucked in.
        weight = shape.weight * size
        line = geometry.ribbon(
            f,
            [far, (far[0] + (mid[0] - far[0]) * 0.5, mid[1] - 0.1), (mid[0], mid[1] + 0.35), (mid[0] + (near[0] - mid[0]) * 0.5, mid[1] - 0.05), near],
            [0.5 * weight, 1.2 * weight, 1.5 * weight, 1.2 * weight, 0.5 * weight],
        )
        canvas.fill(line, line_colour)
        # The little shadow above the lip's middle.
        groove = geometry.ribbon(f, [(mid[0] + 0.4, mid[1] - upper_depth - 3.6), (mid[0] + 0.7, mid[1] - upper_depth - 0.8)], [1.6, 2.4])
        canvas.fill(groove, self.skin[1], opacity=0.35)

    # Cheeks and age ----------------------------------------------------------

    def draw_blush(self, canvas, head_area):
        if self.look.blush <= 0:
            return
        h = self.head
        for x, y, rx in ((-36, 20, 7), (6, 20, 10)):
            cx, cy = h.at(x, y)
            glow = canvas.radial((cx, cy), rx * h.scale, [(0, "#E0707E", 0.3 * self.look.blush), (1, "#E0707E", 0)], squash=0.6)
            canvas.fill(geometry.ellipse(self.frame, cx, cy, rx * h.scale, rx * 0.6).intersection(head_area), glow)

    def draw_freckles(self, canvas):
        if not self.look.freckles:
            return
        h = self.head
        spots = [(-32, 17), (-28, 20), (-35, 22), (-22, 18), (3, 17), (8, 20), (13, 17), (5, 23), (-18, 15), (-9, 17)]
        for x, y in spots:
            dot = geometry.ellipse(self.frame, *h.at(x, y), 0.9, 0.8)
            canvas.fill(dot, self.skin[1], opacity=0.8)

    def soft_line(self, canvas, points, width, opacity):
        """A crease drawn as a tapering stroke of the skin's shadow."""
        canvas.fill(geometry.ribbon(self.frame, points, [0.2, width, width * 0.8, 0.2]), self.skin[1], opacity=min(1.0, opacity))

    def draw_age(self, canvas):
        h = self.head
        if self.look.gaunt:
            # Hollows under the cheekbones.
            for x, y, rx in ((-38, 30, 6), (18, 30, 9)):
                cx, cy = h.at(x, y)
                hollow = canvas.radial((cx, cy), rx * h.scale * 1.4, [(0, self.skin[1], 0.6), (1, self.skin[1], 0)], squash=1.6)
                canvas.fill(geometry.ellipse(self.frame, cx, cy, rx * h.scale, rx * 1.8), hollow)
        age = self.look.age
        if age <= 0:
            return
        # Every mark grows from nothing with the years: a whisper at forty,
        # plain by sixty.
        strength = min(1.0, age)
        fold = 0.7 * strength**0.8
        # From the nose to the corners of the mouth.
        self.soft_line(canvas, [h.at(-26, 31), h.at(-29, 37), h.at(-29.5, 43)], 1.2 + 0.8 * age, fold)
        self.soft_line(canvas, [h.at(-5, 30), h.at(0, 37), h.at(1, 44)], 1.4 + 0.9 * age, fold * 1.1)
        # Under the eyes.
        self.soft_line(canvas, [h.at(-1, 11.5), h.at(8, 13.5), h.at(16, 11)], 1.0 + 0.6 * age, fold * 0.85)
        if age >= 0.5:
            # Crow's feet.
            for dy in (3, 7):
                canvas.line([h.at(23, dy), h.at(27.5, dy + 1.6)], colour=self.line_colour, width=0.8, opacity=0.25 + 0.3 * strength)
            self.soft_line(canvas, [h.at(-34, 11.5), h.at(-29, 13), h.at(-25, 11.5)], 0.9, 0.4 * strength)
        if age >= 0.8:
            # A line across the brow and the cheeks settling towards the jaw.
            canvas.line([h.at(-28, -27), h.at(-12, -29), h.at(4, -27)], colour=self.line_colour, width=0.8, opacity=0.3 * strength)
            self.soft_line(canvas, [h.at(-29, 46), h.at(-28.5, 52)], 1.4, 0.5 * strength)
            self.soft_line(canvas, [h.at(2, 46), h.at(3, 53)], 1.6, 0.55 * strength)
        if age >= 1.1:
            canvas.line([h.at(-24, -21), h.at(-12, -22.5), h.at(0, -21)], colour=self.line_colour, width=0.8, opacity=0.25)
            self.soft_line(canvas, [h.at(-33, 20), h.at(-35, 30)], 1.4, 0.5)
            self.soft_line(canvas, [h.at(16, 20), h.at(14, 30)], 1.6, 0.5)
