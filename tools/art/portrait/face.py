"""Eyes, brows, nose, mouth, cheeks and the lines of age.

Every feature is drawn on a Head, in the frame of a person who faces the
viewer's left: the far eye lies near the left edge of the face and is
narrower, the near eye is wider, the nose points left.
"""

from dataclasses import dataclass
from typing import Optional

from . import geometry
from ..palette import BLUSH, BLUSH_OPACITY, CATCH_LIGHT, EYE_WHITE, INK, LIPS, mix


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


class Face:
    def __init__(self, head, look, skin):
        self.head = head
        self.look = look
        self.skin = skin  # (base, shadow, highlight)
        self.frame = head.frame

    # Eyes --------------------------------------------------------------------

    def eye_corners(self, near):
        h = self.head
        size = self.look.eye_size
        tilt = self.look.eye_tilt * h.size
        if near:
            inner = h.at(-5 + (1 - size) * 4, 3)
            outer = h.at(-5 + 26 * size, 2 - tilt)
        else:
            inner = h.at(-23 - (1 - size) * 3, 3)
            outer = h.at(-23 - 17 * size, 1.5 - tilt * 0.8)
        return inner, outer

    def eye_outline(self, near):
        inner, outer = self.eye_corners(near)
        size = self.look.eye_size * self.head.size
        opening = self.look.eye_open
        up = (13.0 if near else 11.5) * size * opening
        low = (5.0 if near else 4.4) * size

        def along(t, lift):
            return (inner[0] + (outer[0] - inner[0]) * t, inner[1] + (outer[1] - inner[1]) * t - lift)

        upper = [along(0.1, up * 0.62), along(0.36, up * 0.98), along(0.64, up * 0.94), along(0.88, up * 0.55)]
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
        radius = (8.6 if near else 7.6) * size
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
        # The crease of the lid.
        crease = [(p[0], p[1] - 3.8 * size) for p in upper[:3]] + [(upper[3][0] + direction * 1.5, upper[3][1] - 3.0)]
        canvas.line(crease, opacity=0.3)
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
        lift = look.brow_lift
        slant = look.brow_slant
        weight = look.brow_weight
        arch = look.brow_arch
        for near in (False, True):
            inner, outer = self.eye_corners(near)
            base = min(inner[1], outer[1]) - 15 - lift
            direction = 1 if near else -1
            start = (inner[0] - direction * 2, base + 2.5 + slant)
            middle = (inner[0] + (outer[0] - inner[0]) * 0.5, base - 2.2 * arch)
            end = (outer[0] + direction * 3, base + 2.0 - 0.5 * arch)
            scale = 1.0 if near else 0.85
            brow = geometry.ribbon(
                self.frame,
                [start, middle, end],
                [2.2 * weight * scale, 3.0 * weight * scale, 2.4 * weight * scale, 0.6],
            )
            canvas.fill(brow, look.brow_colour)

    # Nose --------------------------------------------------------------------

    def draw_nose(self, canvas):
        h = self.head
        if self.frame.mirrored:
            # Facing right with the light on the left: the nose casts a small
            # shadow under its tip, towards the far cheek.
            points = [h.at(-18, 25), h.at(-24, 29), h.at(-25.5, 31.5), h.at(-20, 33.5), h.at(-14, 32.5)]
        else:
            # Facing left: the side of the nose turned to us lies in shadow.
            points = [h.at(-15, 16), h.at(-19, 25), h.at(-23.5, 30.5), h.at(-19, 33), h.at(-13, 31.5), h.at(-14, 24)]
        canvas.fill(geometry.area(self.frame, points), self.skin[1])

    # Mouth -------------------------------------------------------------------

    def mouth_points(self):
        h = self.head
        smile = self.look.smile
        width = self.look.mouth_width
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
        line = geometry.ribbon(f, [far, mid, near], [1.0, 2.0, 1.7, 1.0])
        canvas.fill(line, mix(INK, self.skin[1], 0.25))
        if smile > 0.45 and not self.look.lipstick:
            # The soft shadow under the lower lip.
            lip = geometry.ribbon(f, [(mid[0] - 4, mid[1] + 4.5), (mid[0] + 1, mid[1] + 5.3), (mid[0] + 5, mid[1] + 4.4)], [0.4, 1.6, 0.4])
            canvas.fill(lip, self.skin[1], opacity=0.9)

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
        fade = min(0.55, 0.25 + 0.25 * age)
        shadow = self.skin[1]
        # Lines from the nose to the corners of the mouth.
        canvas.line([h.at(-27, 31), h.at(-30, 38), h.at(-30, 44)], colour=shadow, width=1.4, opacity=fade + 0.2)
        canvas.line([h.at(-4, 30), h.at(2, 37), h.at(3, 44)], colour=shadow, width=1.5, opacity=fade + 0.2)
        if age >= 0.6:
            # Creases at the outer corners of the eyes.
            canvas.line([h.at(23, 4), h.at(26, 7)], opacity=fade)
            canvas.line([h.at(23, 9), h.at(26, 11)], opacity=fade)
            canvas.line([h.at(-44, 5), h.at(-46, 8)], opacity=fade * 0.8)
            # Under the eyes.
            canvas.line([h.at(-2, 12), h.at(8, 14.5), h.at(17, 12)], colour=shadow, width=1.2, opacity=fade + 0.2)
        if age >= 1.0:
            canvas.line([h.at(-30, -33), h.at(-12, -35), h.at(6, -33)], opacity=fade * 0.7)
            canvas.line([h.at(-26, -28), h.at(-12, -29.5), h.at(2, -28)], opacity=fade * 0.6)
            canvas.line([h.at(-14, 52), h.at(-9, 54.5)], colour=shadow, width=1.3, opacity=fade + 0.1)
