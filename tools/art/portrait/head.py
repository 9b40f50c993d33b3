"""The head of a portrait: where its landmarks lie and the areas built from them.

Points are written for a person who faces the viewer's left, in sprite
pixels; the Frame mirrors them for the heroine. (cx, cy) is the middle of the
skull at the height of the eyes.
"""

import math
from dataclasses import dataclass

from . import geometry


@dataclass
class HeadShape:
    width: float = 46.0  # half the width of the face at the cheekbones
    chin: float = 62.0  # from the eye line down to the chin
    jaw: float = 0.4  # 0 a soft narrow jaw, 1 a broad square one
    cheek: float = 0.3  # fullness of the cheeks
    neck: float = 0.0  # 0 a slim neck, 1 a thick one
    brow: float = 0.0  # 0 a smooth brow, 1 a ridge that juts over deep-set eyes
    bones: float = 0.0  # 0 soft cheeks, 1 high cheekbones with a hollow under them
    chin_width: float = 0.0  # 0 a pointed chin, 1 a broad rounded one
    size: float = 1.06  # the whole head, against the body
    tilt: float = 0.0  # degrees the head leans, towards the facing side when positive
    x: float = 146.0
    y: float = 99.0


class Head:
    def __init__(self, frame, shape):
        self.frame = frame
        self.shape = shape
        self.cx = shape.x
        self.cy = shape.y
        self.size = shape.size
        self.scale = shape.width / 46.0
        turn = math.radians(shape.tilt)
        self._cos, self._sin = math.cos(turn), math.sin(turn)
        # The head turns about the top of the neck.
        self._pivot = (self.cx + 6 * self.scale, self.cy + shape.chin * self.size * 0.9)

    # Landmarks -------------------------------------------------------------

    def at(self, dx, dy, *sharpness):
        """A point relative to the head, widened with the face."""
        k = self.size
        x, y = self.cx + dx * self.scale * k, self.cy + dy * k
        if self.shape.tilt:
            px, py = self._pivot
            x, y = px + (x - px) * self._cos - (y - py) * self._sin, py + (x - px) * self._sin + (y - py) * self._cos
        return (x, y) + tuple(sharpness)

    @property
    def bridge_x(self):
        """The x of the bridge of the nose (the face's middle line)."""
        return self.cx - 15 * self.scale * self.size

    @property
    def chin_y(self):
        return self.cy + self.shape.chin * self.size

    def outline_points(self):
        s = self.shape
        chin = s.chin
        jaw = s.jaw
        cheek = s.cheek
        brow, bones, wide = s.brow, s.bones, s.chin_width
        return [
            self.at(4, -67),
            self.at(38, -58),
            self.at(55, -28),
            self.at(54, 4),
            self.at(45 + 2 * jaw, 27 + 2 * jaw, 0.3 * jaw),
            self.at(22 + 8 * jaw, chin - 13 + 4 * jaw, 0.25 * jaw),
            self.at(-1 + 4 * jaw + 3 * wide, chin - 3 + wide, 0.1),
            self.at(-14 - 2 * wide, chin, 0.35 - 0.25 * jaw - 0.15 * wide),
            self.at(-28 - 3 * jaw - wide, chin - 8 - 3 * jaw + wide),
            self.at(-38 - 2 * cheek - 2 * jaw + 2.5 * bones, 33 + 2 * jaw),
            self.at(-45 - 2 * cheek - 2.5 * bones, 13 - 4 * bones),
            self.at(-44.5 + 1.5 * brow, -2),
            self.at(-47 - 2.5 * brow, -20 + brow),
            self.at(-40, -46),
            self.at(-20, -62),
        ]

    # Areas -----------------------------------------------------------------

    def head_area(self):
        return geometry.area(self.frame, self.outline_points())

    def ear_points(self):
        return [
            self.at(37, 2),
            self.at(42, -4),
            self.at(49, -2),
            self.at(51, 8),
            self.at(47, 20),
            self.at(41, 23),
            self.at(38, 17),
        ]

    def ear_area(self):
        return geometry.area(self.frame, self.ear_points())

    def neck_area(self):
        """The neck, seen in three-quarter: the throat under the chin on the
        facing side, the nape behind the ear on the other."""
        thick = self.shape.neck
        return geometry.area(
            self.frame,
            [
                self.at(-15 - 4 * thick, 40),
                self.at(-16 - 4 * thick, 72),
                self.at(-24 - 6 * thick, 96),
                self.at(-20, 112),
                self.at(34, 112),
                self.at(44 + 6 * thick, 92),
                self.at(33 + 4 * thick, 62),
                self.at(32 + 4 * thick, 22),
            ],
        )
