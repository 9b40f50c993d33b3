"""Eyes, brows, nose, mouth, cheeks and the lines of age.

Every feature is drawn on a Head, in the frame of a person who faces the
viewer's left: the far eye lies near the left edge of the face and is
narrower, the near eye is wider, the nose points left.
"""

from dataclasses import dataclass
from typing import Optional

from . import geometry
from ..palette import BLUSH, BLUSH_OPACITY, CATCH_LIGHT, EYE_WHITE, INK, LIPS, mix


# The shapes a face is built from; each person picks one of each, so no two
# faces share a drawing. Numbers scale the almond eye, the plain brow, the
# straight nose and the plain mouth that every table starts from.


@dataclass(frozen=True)
class EyeShape:
    up: float = 1.0  # height of the upper lid's arc
    low: float = 1.0  # depth of the lower lid
    length: float = 1.0  # corner to corner
    tilt: float = 0.0  # pixels the outer corner rises
    peak: float = 0.5  # where along the lid the arc is highest (0 inner, 1 outer)
    hood: float = 0.0  # how far the fold of skin above comes down over the lid
    iris: float = 1.0  # the iris's size: smaller in a narrow or deep-set eye


EYES = {
    "almond": EyeShape(),
    "round": EyeShape(up=1.12, low=1.4, length=0.88, peak=0.5),
    "narrow": EyeShape(up=0.7, low=0.75, length=1.06, tilt=0.6, peak=0.55, iris=0.84),
    "hooded": EyeShape(up=0.8, low=0.95, length=1.0, tilt=-0.4, peak=0.62, hood=1.0, iris=0.88),
    "upturned": EyeShape(up=0.9, low=0.85, length=1.04, tilt=2.6, peak=0.42, iris=0.94),
    "downturned": EyeShape(up=0.95, low=1.0, length=0.98, tilt=-2.2, peak=0.38, iris=0.94),
    "deep": EyeShape(up=0.78, low=0.9, length=0.92, peak=0.5, hood=0.6, iris=0.86),
}


@dataclass(frozen=True)
class BrowShape:
    arch: float = 1.0
    weight: float = 1.0
    lift: float = 0.0
    peak: float = 0.5  # where the arch is highest
    tail: float = 0.0  # how far the outer end falls


BROWS = {
    "soft": BrowShape(),
    "arched": BrowShape(arch=1.7, weight=0.85, lift=1.0, peak=0.6, tail=1.0),
    "straight": BrowShape(arch=0.2, weight=1.15, lift=-0.5, peak=0.5),
    "heavy": BrowShape(arch=0.45, weight=1.7, lift=-1.8, peak=0.45, tail=0.5),
    "angled": BrowShape(arch=1.4, weight=1.1, peak=0.72, tail=2.5),
    "thin": BrowShape(arch=1.1, weight=0.65, lift=1.5, peak=0.55, tail=0.5),
    "bushy": BrowShape(arch=0.7, weight=2.0, lift=-1.0, peak=0.4, tail=2.0),
}


@dataclass(frozen=True)
class NoseShape:
    length: float = 1.0
    width: float = 1.0
    bump: float = 0.0  # a bump on the bridge
    tip: float = 0.0  # a rounder, fuller tip
    wing: float = 0.0  # the shadow of the nostril's wing on the near side


NOSES = {
    "straight": NoseShape(),
    "button": NoseShape(length=0.78, width=0.85, tip=1.0),
    "long": NoseShape(length=1.18, width=0.9),
    "broad": NoseShape(length=0.95, width=1.35, tip=0.8, wing=1.0),
    "aquiline": NoseShape(length=1.12, width=1.0, bump=1.0),
    "snub": NoseShape(length=0.82, width=1.05, tip=0.6, wing=0.5),
}


@dataclass(frozen=True)
class MouthShape:
    width: float = 1.0
    weight: float = 1.0  # thickness of the line between the lips
    lower: float = 1.0  # the shadow under a full lower lip
    bow: float = 0.0  # the shadow of the upper lip's bow


MOUTHS = {
    "plain": MouthShape(),
    "full": MouthShape(width=1.0, weight=1.1, lower=1.5, bow=0.8),
    "thin": MouthShape(width=1.02, weight=0.8, lower=0.5),
    "wide": MouthShape(width=1.22, weight=1.0, lower=1.0, bow=0.4),
    "small": MouthShape(width=0.8, weight=0.95, lower=1.1, bow=0.6),
}


@dataclass
class FaceLook:
    iris: str = "#6B3F2A"
    eye_size: float = 1.0  # scale of both eyes
    eye_open: float = 1.0  # how far the upper lid is raised
    eye_tilt: float = 0.0  # pixels the outer corner sits above the inner one
    lashes: bool = False  # a lash flick at the outer corner
    brow_colour: str = "#331E18"
    brow_weight: float = 1.0
    brow_arch: float = 1.0
    brow_lift: float = 0.0  # raise (positive) or lower the brows
    brow_slant: float = 0.0  # positive pulls the inner ends down: a sharper look
    smile: float = 0.6  # 0 a level mouth, 1 a broad smile
    mouth_width: float = 1.0
    lipstick: Optional[str] = None
    blush: float = 1.0  # 0 no blush
    age: float = 0.0  # 0 young, 1 the lines of the late fifties, 1.4 older
    freckles: bool = False
    tired: float = 0.0  # shadows under the eyes
    look: float = 0.35  # how far the irises turn towards the facing side
    gaunt: bool = False  # hollows under the cheekbones
    grin: bool = False  # an open smile that shows the teeth
    eyes: str = "almond"
    brows: str = "soft"
    nose: str = "straight"
    mouth: str = "plain"


class Face:
    def __init__(self, head, look, skin):
        self.head = head
        self.look = look
        self.skin = skin  # (base, shadow, highlight)
        self.frame = head.frame

    # Eyes --------------------------------------------------------------------

    def eye_corners(self, near):
        h = self.head
        shape = EYES[self.look.eyes]
        size = self.look.eye_size
        length = size * shape.length
        tilt = (self.look.eye_tilt + shape.tilt) * h.size
        if near:
            inner = h.at(-5 + (1 - size) * 4, 3)
            outer = h.at(-5 + 26 * length, 2 - tilt)
        else:
            inner = h.at(-23 - (1 - size) * 3, 3)
            outer = h.at(-23 - 17 * length, 1.5 - tilt * 0.8)
        return inner, outer

    def eye_outline(self, near):
        inner, outer = self.eye_corners(near)
        size = self.look.eye_size * self.head.size
        shape = EYES[self.look.eyes]
        opening = self.look.eye_open
        up = (13.0 if near else 11.5) * size * opening * shape.up
        low = (5.0 if near else 4.4) * size * shape.low
        late = shape.peak - 0.5  # moves the highest point of the lid along it

        def along(t, lift):
            return (inner[0] + (outer[0] - inner[0]) * t, inner[1] + (outer[1] - inner[1]) * t - lift)

        upper = [
            along(0.1, up * (0.62 - late * 0.5)),
            along(0.36, up * (0.98 - max(0.0, late) * 0.4)),
            along(0.64, up * (0.94 + late * 0.2)),
            along(0.88, up * (0.55 + late * 0.6)),
        ]
        lower = [along(0.72, -low * 0.92), along(0.36, -low * 0.85)]
        return inner, outer, upper, lower

    def eye_area(self, near):
        inner, outer, upper, lower = self.eye_outline(near)
        points = [inner + (0.6,)] + upper + [outer + (0.85,)] + lower
        return geometry.area(self.frame, points)

    def iris_centre(self, near):
        inner, outer, upper, lower = self.eye_outline(near)
        t = 0.5
        x = inner[0] + (outer[0] - inner[0]) * t
        y = (upper[1][1] + lower[0][1]) / 2 + 0.5
        width = abs(outer[0] - inner[0])
        # The irises turn towards the person the face is turned to.
        x -= self.look.look * width * 0.22
        return x, y, width

    def draw_eye(self, canvas, near, lid_colour):
        f = self.frame
        eye = self.eye_area(near)
        canvas.fill(eye, EYE_WHITE)
        x, y, width = self.iris_centre(near)
        size = self.look.eye_size * self.head.size
        radius = (8.6 if near else 7.6) * size * EYES[self.look.eyes].iris
        squash = 0.82 if near else 0.7  # a turned eye shows its iris narrower
        iris_outer = geometry.ellipse(f, x, y, radius * squash, radius)
        iris_inner = geometry.ellipse(f, x, y + 0.6, radius * squash * 0.74, radius * 0.74)
        pupil = geometry.ellipse(f, x, y + 0.3, radius * squash * 0.42, radius * 0.44)
        ring = mix(self.look.iris, INK, 0.55)
        canvas.fill(iris_outer.intersection(eye), ring)
        canvas.fill(iris_inner.intersection(eye), self.look.iris)
        glow = geometry.ellipse(f, x, y + radius * 0.45, radius * squash * 0.6, radius * 0.3)
        canvas.fill(glow.intersection(iris_inner).intersection(eye), mix(self.look.iris, "#FFFFFF", 0.3))
        canvas.fill(pupil.intersection(eye), mix(INK, "#000000", 0.2))
        # The shadow of the upper lid on the eyeball.
        inner, outer, upper, lower = self.eye_outline(near)
        lid_shadow = eye.difference(geometry.shift(eye, 0, 3.2))
        canvas.fill(lid_shadow, mix(EYE_WHITE, "#8F8A98", 0.35), opacity=0.7)
        # Catch-lights: a big one upper left, a small one lower right, always
        # on the side of the light whichever way the face turns.
        lx, ly = f.point(x, y)
        big = geometry.ellipse(geometry.Frame(False), lx - radius * 0.32, ly - radius * 0.38, 1.9 * size, 1.9 * size)
        small = geometry.ellipse(geometry.Frame(False), lx + radius * 0.32, ly + radius * 0.3, 0.95 * size, 0.95 * size)
        canvas.fill(big.intersection(eye), CATCH_LIGHT)
        canvas.fill(small.intersection(eye), CATCH_LIGHT, opacity=0.85)
        # The upper lid: a thicker dark line, swelling towards the outer corner
        # and running on a little past it.
        direction = 1 if near else -1
        ox, oy = outer
        lashes = self.look.lashes
        reach = (4.2, -1.8) if lashes else (2.2, -0.6)
        tail = (ox + direction * reach[0] * size, oy + reach[1] * size)
        weight = 1.15 if lashes else 1.0
        lid_points = [(inner[0] + direction * 0.8, inner[1] - 1.2)] + upper + [(ox, oy - 0.6), tail]
        widths = [0.3, 1.4, 2.3, 2.6, 2.9, 2.8, 0.4]
        lid = geometry.ribbon(f, lid_points, [w * weight * size for w in widths])
        canvas.fill(lid, lid_colour)
        if lashes:
            second = geometry.ribbon(
                f,
                [upper[3], (upper[3][0] + direction * 3.5 * size, upper[3][1] - 3.4 * size)],
                [1.6, 0.3],
            )
            canvas.fill(second, lid_colour)
        # The crease of the lid; a hooded eye has a fold of skin that comes
        # down close over it, shaded underneath.
        hood = EYES[self.look.eyes].hood
        rise = 3.8 - 1.8 * hood
        crease = [(p[0], p[1] - rise * size) for p in upper[:3]] + [(upper[3][0] + direction * 1.5, upper[3][1] - rise + 0.8)]
        if hood > 0:
            fold = geometry.ribbon(f, crease, [0.6, 2.2 * hood, 2.4 * hood, 0.6])
            canvas.fill(fold, self.skin[1], opacity=0.8)
        canvas.line(crease, opacity=0.3 + 0.15 * hood)
        if self.look.tired > 0:
            bag = [lower[1], lower[0]]
            bag = [(p[0], p[1] + 3.2) for p in bag]
            canvas.line(bag, colour=self.skin[1], width=2.2, opacity=min(1.0, 0.8 * self.look.tired))

    def draw_eyes(self, canvas, lid_colour):
        self.draw_eye(canvas, False, lid_colour)
        self.draw_eye(canvas, True, lid_colour)

    # Brows -------------------------------------------------------------------

    def draw_brows(self, canvas):
        look = self.look
        shape = BROWS[look.brows]
        lift = look.brow_lift + shape.lift
        slant = look.brow_slant
        weight = look.brow_weight * shape.weight
        arch = look.brow_arch * shape.arch
        for near in (False, True):
            inner, outer = self.eye_corners(near)
            base = min(inner[1], outer[1]) - 15 - lift
            direction = 1 if near else -1
            start = (inner[0] - direction * 2, base - 0.3 + slant)
            middle = (inner[0] + (outer[0] - inner[0]) * shape.peak, base - 2.2 * arch)
            end = (outer[0] + direction * 3, base + 2.0 - 0.5 * arch + shape.tail)
            scale = 1.0 if near else 0.85
            brow = geometry.ribbon(
                self.frame,
                [start, middle, end],
                [1.6 * weight * scale, 3.0 * weight * scale, 2.4 * weight * scale, 0.6],
            )
            canvas.fill(brow, look.brow_colour)

    # Nose --------------------------------------------------------------------

    def draw_nose(self, canvas):
        h = self.head
        shape = NOSES[self.look.nose]

        def at(x, y):
            # Lengthen from the bridge and widen from the middle line.
            return h.at(-15 + (x + 15) * shape.width, 16 + (y - 16) * shape.length)

        if self.frame.mirrored:
            # Facing right with the light on the left: the nose casts a small
            # shadow under its tip, towards the far cheek.
            points = [at(-18, 25), at(-24, 29), at(-25.5, 31.5), at(-20, 33.5), at(-14, 32.5)]
            if shape.bump:
                canvas.line([at(-17, 14), at(-20, 19.5), at(-19, 24)], colour=self.skin[1], width=1.6, opacity=0.8)
        else:
            # Facing left: the side of the nose turned to us lies in shadow.
            points = [at(-15, 16), at(-19 - 2.5 * shape.bump, 21), at(-19, 25), at(-23.5, 30.5), at(-19, 33), at(-13, 31.5), at(-14, 24)]
        canvas.fill(geometry.area(self.frame, points), self.skin[1])
        if shape.tip:
            # A rounder tip catches the light on top.
            tip_x, tip_y = at(-19, 29.5)
            canvas.fill(geometry.ellipse(self.frame, tip_x, tip_y, 2.6 * shape.tip, 1.8 * shape.tip), self.skin[2], opacity=0.7)
        if shape.wing:
            # the flare of the nostril, a short soft curve beside the tip
            wing = geometry.ribbon(self.frame, [at(-14.5, 30.5), at(-12.5, 32.2), at(-14.5, 33.8)], [0.4, 1.2 * shape.wing, 0.4])
            canvas.fill(wing, self.skin[1], opacity=0.55)

    # Mouth -------------------------------------------------------------------

    def mouth_points(self):
        h = self.head
        smile = self.look.smile
        width = self.look.mouth_width * MOUTHS[self.look.mouth].width
        far = h.at(-25 - 2 * width, 43 - 1.6 * smile)
        mid = h.at(-15, 45.5 + 0.6 * smile)
        near = h.at(-15 + 12.5 * width, 43 - 2.6 * smile)
        return far, mid, near

    def draw_grin(self, canvas):
        f = self.frame
        far, mid, near = self.mouth_points()
        opening = geometry.area(
            f,
            [
                far + (0.9,),
                (mid[0] - 4, mid[1] - 0.6),
                (mid[0] + 4, mid[1] - 0.9),
                near + (0.9,),
                (near[0] - 3.5, mid[1] + 4.2),
                (mid[0], mid[1] + 6.2),
                (far[0] + 3.5, mid[1] + 3.6),
            ],
        )
        canvas.fill(opening, mix(LIPS[1], INK, 0.45))
        teeth = geometry.ellipse(f, mid[0], mid[1] - 2.4, abs(near[0] - far[0]) * 0.5, 4.2)
        canvas.fill(teeth.intersection(opening), EYE_WHITE)
        tongue = geometry.ellipse(f, mid[0] + 1, mid[1] + 6.5, 5, 3)
        canvas.fill(tongue.intersection(opening), mix(LIPS[0], "#FFFFFF", 0.1))
        canvas.fill(opening, "none", outline=True, outline_width=1.0)
        lip = geometry.ribbon(f, [(mid[0] - 4, mid[1] + 8.2), (mid[0] + 1, mid[1] + 9), (mid[0] + 5, mid[1] + 8.1)], [0.4, 1.6, 0.4])
        canvas.fill(lip, self.skin[1], opacity=0.9)

    def draw_mouth(self, canvas):
        f = self.frame
        if self.look.grin:
            self.draw_grin(canvas)
            return
        far, mid, near = self.mouth_points()
        smile = self.look.smile
        if self.look.lipstick:
            lips = self.look.lipstick
            upper = geometry.area(
                f,
                [
                    far + (0.9,),
                    (far[0] + 4, mid[1] - 2.6),
                    (mid[0] - 1.2, mid[1] - 2.0),
                    (mid[0] + 2, mid[1] - 2.8),
                    (near[0] - 4, near[1] - 1.2),
                    near + (0.9,),
                    (mid[0] + 1, mid[1] + 0.2),
                ],
            )
            lower = geometry.area(
                f,
                [
                    far + (0.9,),
                    (mid[0] - 1, mid[1] + 0.2),
                    near + (0.9,),
                    (near[0] - 4, mid[1] + 2.4),
                    (mid[0], mid[1] + 3.6),
                    (far[0] + 4, mid[1] + 2.2),
                ],
            )
            canvas.fill(lower, lips)
            canvas.fill(upper, mix(lips, LIPS[1], 0.7))
            shine = geometry.ellipse(f, mid[0] - 1, mid[1] + 2.0, 2.2, 0.7)
            canvas.fill(shine, "#FFFFFF", opacity=0.4)
        shape = MOUTHS[self.look.mouth]
        weight = shape.weight
        line = geometry.ribbon(f, [far, mid, near], [1.0 * weight, 2.0 * weight, 1.7 * weight, 1.0])
        canvas.fill(line, mix(INK, self.skin[1], 0.25))
        if not self.look.lipstick:
            # The soft shadow under the lower lip, and for some the bow of the
            # upper lip.
            depth = 4.5 + 1.2 * (shape.lower - 1)
            spread = 4 + 1.5 * (shape.lower - 1)
            lip = geometry.ribbon(
                f,
                [(mid[0] - spread, mid[1] + depth), (mid[0] + 1, mid[1] + depth + 0.8), (mid[0] + spread + 1, mid[1] + depth - 0.1)],
                [0.4, 1.6 * shape.lower, 0.4],
            )
            canvas.fill(lip, self.skin[1], opacity=0.9)
            if shape.bow:
                bow = geometry.ribbon(f, [(mid[0] - 3, mid[1] - 4.2), (mid[0], mid[1] - 3.2), (mid[0] + 3, mid[1] - 4.4)], [0.3, 1.1 * shape.bow, 0.3])
                canvas.fill(bow, self.skin[1], opacity=0.7)

    # Cheeks and age ----------------------------------------------------------

    def draw_blush(self, canvas, head_area):
        if self.look.blush <= 0:
            return
        h = self.head
        for x, y, rx, ry in ((-35, 21, 6.5, 3.6), (9, 21, 9.5, 4.6)):
            cheek = geometry.ellipse(self.frame, *h.at(x, y), rx * h.scale, ry)
            canvas.fill(cheek.intersection(head_area), BLUSH, opacity=BLUSH_OPACITY * self.look.blush)

    def draw_freckles(self, canvas):
        if not self.look.freckles:
            return
        h = self.head
        spots = [(-32, 17), (-28, 20), (-35, 22), (-22, 18), (3, 17), (8, 20), (13, 17), (5, 23), (-18, 15), (-9, 17)]
        for x, y in spots:
            dot = geometry.ellipse(self.frame, *h.at(x, y), 1.0, 0.9)
            canvas.fill(dot, self.skin[1], opacity=0.95)

    def draw_age(self, canvas):
        h = self.head
        if self.look.gaunt:
            canvas.line([h.at(-43, 20), h.at(-38, 32), h.at(-36, 40)], colour=self.skin[1], width=2.0, opacity=0.7)
            canvas.line([h.at(22, 18), h.at(20, 30), h.at(16, 38)], colour=self.skin[1], width=2.4, opacity=0.6)
        age = self.look.age
        if age <= 0:
            return
        # Every line grows stronger with the years: faint in the late thirties,
        # plain by the fifties.
        fade = min(0.6, 0.15 + 0.4 * age)
        shadow = self.skin[1]
        # Lines from the nose to the corners of the mouth, deeper with the years.
        fold = 1.0 + 0.8 * age
        fold_opacity = min(1.0, 0.2 + 0.6 * age)
        canvas.line([h.at(-27, 31), h.at(-30.5, 38), h.at(-31, 45)], colour=shadow, width=fold, opacity=fold_opacity)
        canvas.line([h.at(-3, 29), h.at(3, 37), h.at(4, 45)], colour=shadow, width=fold + 0.2, opacity=fold_opacity)
        if age >= 0.45:
            # A soft line under each eye.
            canvas.line([h.at(-2, 12.5), h.at(8, 15), h.at(17, 12.5)], colour=shadow, width=1.2, opacity=fade + 0.15)
            canvas.line([h.at(-38, 12.5), h.at(-31, 14.5), h.at(-25, 12.5)], colour=shadow, width=1.0, opacity=fade)
        if age >= 0.6:
            # Creases at the outer corners of the eyes.
            canvas.line([h.at(24, 3), h.at(28, 5)], opacity=fade)
            canvas.line([h.at(24, 8), h.at(28, 10)], opacity=fade)
            canvas.line([h.at(24, 12), h.at(27, 15)], opacity=fade * 0.8)
            canvas.line([h.at(-44, 5), h.at(-46, 8)], opacity=fade * 0.8)
        if age >= 0.85:
            # The cheeks settle: a shadow from the mouth's corners to the jaw,
            # a line across the brow, a fuller shade under the eyes.
            canvas.line([h.at(-29, 47), h.at(-28, 54)], colour=shadow, width=1.6, opacity=fade + 0.2)
            canvas.line([h.at(2, 47), h.at(3, 55)], colour=shadow, width=1.8, opacity=fade + 0.2)
            canvas.line([h.at(-28, -30), h.at(-12, -32), h.at(4, -30)], opacity=fade * 0.7)
            bag = geometry.ribbon(self.frame, [h.at(-1, 14), h.at(8, 17.5), h.at(18, 14)], [0.4, 2.4, 0.4])
            canvas.fill(bag, shadow, opacity=0.55)
        if age >= 1.1:
            canvas.line([h.at(-24, -24), h.at(-12, -25.5), h.at(0, -24)], opacity=fade * 0.6)
            canvas.line([h.at(-14, 52), h.at(-9, 54.5)], colour=shadow, width=1.3, opacity=fade + 0.1)
            canvas.line([h.at(-33, 20), h.at(-35, 30)], colour=shadow, width=1.6, opacity=fade)
            canvas.line([h.at(16, 20), h.at(14, 30)], colour=shadow, width=1.8, opacity=fade)
