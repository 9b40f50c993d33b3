"""The shoulders and chest under a head, and the openings cut into clothes.

Written for a person who faces the viewer's left: the front line of the
chest lies a little left of the middle, the near shoulder (right) is the
broader one.
"""

from . import geometry


class Body:
    def __init__(self, frame, head, build):
        self.frame = frame
        self.head = head
        self.build = build  # 0 slight, 0.5 average, 1 big
        b = build
        self.x = head.cx - 2  # middle of the chest
        self.front_x = self.x - 8  # the front line, turned a little to the left
        self.half_width = 82 + 34 * b
        self.shoulder_y = 209 - 4 * b
        self.neck_left = head.cx - 24 - 6 * b
        self.neck_right = head.cx + 42 + 6 * b
        self.neck_y = 185

    def front(self, y):
        """The x of the front line at height y (it leans a touch with the turn)."""
        return self.front_x - (y - self.neck_y) * 0.03

    def silhouette_points(self):
        x, b, y = self.x, self.build, self.shoulder_y
        far = self.half_width * 0.95
        near = self.half_width
        return [
            (self.neck_left - 2, self.neck_y + 1),
            (x - 44 - 14 * b, y - 14),
            (x - far + 22, y - 7),
            (x - far + 4, y + 6),
            (x - far - 2, y + 36),
            (x - far - 3, y + 80),
            (x - far - 1, 334, 1),
            (x + near + 1, 334, 1),
            (x + near + 3, y + 80),
            (x + near + 2, y + 34),
            (x + near - 4, y + 4),
            (x + near - 22, y - 8),
            (x + 48 + 14 * b, y - 16),
            (self.neck_right + 2, self.neck_y - 2),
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
        x, y = self.x, self.shoulder_y
        far = self.half_width * 0.95
        near = self.half_width
        return (
            [(x - far + 26, y + 34), (x - far + 27, y + 62), (x - far + 30, y + 96)],
            [(x + near - 26, y + 32), (x + near - 27, y + 60), (x + near - 30, y + 94)],
        )

    def upper_arms(self):
        """The upper arms beside the chest, far then near: from the crease of
        each arm out past the sprite's edge."""
        far_line, near_line = self.arm_lines()
        y = self.shoulder_y
        far = geometry.area(self.frame, [(far_line[0][0] - 4, y - 4)] + far_line + [(far_line[-1][0] + 2, 340, 1), (-20, 340, 1), (-20, y - 4, 1)])
        near = geometry.area(self.frame, [(near_line[0][0] + 4, y - 4)] + near_line + [(near_line[-1][0] - 2, 340, 1), (300, 340, 1), (300, y - 4, 1)])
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
