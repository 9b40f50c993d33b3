"""The shoulders and chest under a head, and the openings cut into clothes.

Written for a person who faces the viewer's left: the front line of the
chest lies a little left of the middle, the near shoulder (right) is the
broader one. A Build gives each person their own frame and the way they
hold it: broad or slight, square or sloping shoulders, one dropped, drawn up
and forward, or the chest turned a little under the head.
"""

from dataclasses import dataclass

from . import geometry


@dataclass
class Build:
    size: float = 0.3  # 0 slight, 0.5 average, 1 big
    shoulders: float = 0.0  # the shoulders wider (positive) or narrower than the size says
    slope: float = 0.5  # 0 square shoulders, 1 sloping ones
    tilt: float = 0.0  # pixels the near shoulder sits lower than the far one
    shift: float = 0.0  # the chest moved to the near side (positive) under the head
    hunch: float = 0.0  # shoulders drawn up and rounded forward
    chest: float = 0.0  # a fuller bust, for the fold under it
    neck_drop: float = 0.0  # pixels the base of the neck sits lower (a longer neck)


class Body:
    def __init__(self, frame, head, build):
        self.frame = frame
        self.head = head
        self.shape = build
        b = build.size
        self.build = b
        self.x = head.cx - 2 + build.shift  # middle of the chest
        self.front_x = self.x - 8  # the front line, turned a little to the left
        self.half_width = 80 + 34 * b + 14 * build.shoulders - 10 * build.hunch
        self.neck_y = 185 + build.neck_drop
        self.shoulder_y = 207 - 4 * b + 8 * build.slope - 4 * build.hunch + build.neck_drop * 0.6
        self.far_shoulder_y = self.shoulder_y - build.tilt / 2
        self.near_shoulder_y = self.shoulder_y + build.tilt / 2
        self.neck_left = head.cx - 24 - 6 * b
        self.neck_right = head.cx + 42 + 6 * b

    def front(self, y):
        """The x of the front line at height y (it leans a touch with the turn)."""
        return self.front_x - (y - self.neck_y) * 0.03

    def silhouette_points(self):
        s = self.shape
        x, b = self.x, self.build
        far = self.half_width * 0.95
        near = self.half_width
        fy, ny = self.far_shoulder_y, self.near_shoulder_y
        # Square shoulders run out flat from the neck; sloping ones fall
        # away at once; hunched ones rise into the neck.
        trap = 10 + 8 * s.slope - 6 * s.hunch
        lift = 6 * s.hunch
        # Arms hang a little out from the shoulder on a big frame, in on a slight one.
        flare = 6 * b - 3
        return [
            (self.neck_left - 2, self.neck_y + 1 - lift),
            (x - 42 - 14 * b, fy - trap - lift),
            (x - far + 24, fy - 8 + 4 * s.slope),
            (x - far + 6, fy + 4 + 2 * s.slope),
            (x - far - 1, fy + 34),
            (x - far - 2 - flare * 0.5, fy + 80),
            (x - far - flare, 334, 1),
            (x + near + flare, 334, 1),
            (x + near + 2 + flare * 0.5, ny + 80),
            (x + near + 1, ny + 32),
            (x + near - 6, ny + 3 + 2 * s.slope),
            (x + near - 24, ny - 9 + 4 * s.slope),
            (x + 46 + 14 * b, ny - trap - 2 - lift),
            (self.neck_right + 2, self.neck_y - 2 - lift),
        ]

    def silhouette(self):
        return geometry.area(self.frame, self.silhouette_points())

    def chest_skin(self):
        """The skin of the neck's base and the upper chest, shown by low necklines."""
        x = self.x
        return geometry.area(
            self.frame,
            [
                (self.neck_left + 2, self.neck_y - 30),
                (self.neck_left - 10, self.neck_y + 6),
                (x - 52, 250),
                (x + 52, 250),
                (self.neck_right + 8, self.neck_y + 4),
                (self.neck_right - 2, self.neck_y - 30),
            ],
        )

    def neckline_cut(self, depth, width=0.0, pointed=False):
        """The area above a neckline: cut it from a garment to open it.

        `depth` is how far below the base of the neck the neckline reaches,
        `width` widens it on both sides.
        """
        left = self.neck_left - width
        right = self.neck_right + width * 0.9
        bottom = self.neck_y + depth
        middle = self.front(bottom)
        sharp = 1 if pointed else 0
        return geometry.area(
            self.frame,
            [
                (left - 40, 120, 1),
                (left - 4, self.neck_y - 6),
                (left + 2, self.neck_y + 2),
                (middle - (4 if pointed else 24), bottom - (1 if pointed else 2)),
                (middle, bottom, sharp),
                (middle + (4 if pointed else 26), bottom - (1 if pointed else 3)),
                (right - 2, self.neck_y),
                (right + 4, self.neck_y - 8),
                (right + 40, 120, 1),
            ],
        )

    def arm_lines(self):
        """The creases where the upper arms meet the chest, far then near."""
        x = self.x
        far = self.half_width * 0.95
        near = self.half_width
        fy, ny = self.far_shoulder_y, self.near_shoulder_y
        return (
            [(x - far + 26, fy + 36), (x - far + 27, fy + 64), (x - far + 30, fy + 98)],
            [(x + near - 26, ny + 34), (x + near - 27, ny + 62), (x + near - 30, ny + 96)],
        )

    def upper_arms(self):
        """The upper arms beside the chest, far then near: from the crease of
        each arm out past the sprite's edge."""
        far_line, near_line = self.arm_lines()
        fy, ny = self.far_shoulder_y, self.near_shoulder_y
        far = geometry.area(self.frame, [(far_line[0][0] - 4, fy - 4)] + far_line + [(far_line[-1][0] + 2, 340, 1), (-20, 340, 1), (-20, fy - 4, 1)])
        near = geometry.area(self.frame, [(near_line[0][0] + 4, ny - 4)] + near_line + [(near_line[-1][0] - 2, 340, 1), (300, 340, 1), (300, ny - 4, 1)])
        return far, near

    def opening(self, top_depth, spread_top, spread_bottom):
        """The front opening of a jacket or coat: a wedge from the neck down."""
        top = self.neck_y + top_depth
        bottom_middle = self.front(330)
        top_middle = self.front(top)
        return geometry.polygon_area(
            self.frame,
            [
                (top_middle - spread_top, top - 40),
                (top_middle + spread_top, top - 40),
                (bottom_middle + spread_bottom, 334),
                (bottom_middle - spread_bottom, 334),
            ],
        )
