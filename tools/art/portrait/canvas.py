"""Collects the shapes of one portrait and writes them as an SVG file."""

from . import geometry
from ..palette import INK
from ..svg import opening

OUTLINE_WIDTH = 1.5
INNER_LINE_WIDTH = 1.0
INNER_LINE_OPACITY = 0.6


class Canvas:
    def __init__(self, frame, width=geometry.SPRITE_WIDTH, height=geometry.SPRITE_HEIGHT):
        self.frame = frame
        self.width = width
        self.height = height
        self.elements = []
        self.definitions = []

    def vertical_fade(self, top, bottom, colour, opacity_top, opacity_bottom):
        """A gradient from top to bottom of the sprite in one colour, for light
        that falls off across a figure; returns its fill."""
        name = "fade%d" % (len(self.definitions) + 1)
        self.definitions.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="0" y1="%.1f" x2="0" y2="%.1f">'
            '<stop offset="0" stop-color="%s" stop-opacity="%.2f"/><stop offset="1" stop-color="%s" stop-opacity="%.2f"/>'
            "</linearGradient>" % (name, top, bottom, colour, opacity_top, colour, opacity_bottom)
        )
        return "url(#%s)" % name

    def fill(self, shape, colour, opacity=None, outline=False, outline_width=OUTLINE_WIDTH):
        """Paints an area; with `outline` it gets the portrait's thin plum edge."""
        data = geometry.path_data(shape)
        if not data:
            return
        attributes = ['d="%s"' % data, 'fill="%s"' % colour, 'fill-rule="evenodd"']
        if opacity is not None and opacity < 1:
            attributes.append('fill-opacity="%.2f"' % opacity)
        if outline:
            attributes.append('stroke="%s"' % INK)
            attributes.append('stroke-width="%.2f"' % outline_width)
            attributes.append('stroke-linejoin="round"')
            attributes.append('stroke-linecap="round"')
        self.elements.append("<path %s/>" % " ".join(attributes))

    def line(self, points, colour=INK, width=INNER_LINE_WIDTH, opacity=INNER_LINE_OPACITY, tension=1.0):
        """An inner line (a fold, a strand, the crease of a lid) through points
        written for a left-facing person."""
        placed = []
        for p in points:
            placed.append(self.frame.point(p[0], p[1]) + tuple(p[2:]))
        sampled = geometry.sample_curve(placed, closed=False, tension=tension, steps=8)
        data = "M%.1f %.1f" % sampled[0] + "".join("L%.1f %.1f" % p for p in sampled[1:])
        attributes = [
            'd="%s"' % data,
            'fill="none"',
            'stroke="%s"' % colour,
            'stroke-width="%.2f"' % width,
            'stroke-linejoin="round"',
            'stroke-linecap="round"',
        ]
        if opacity is not None and opacity < 1:
            attributes.append('stroke-opacity="%.2f"' % opacity)
        self.elements.append("<path %s/>" % " ".join(attributes))

    def svg(self, title):
        comment = "<!-- %s: made by tools/make-art -->\n" % title
        definitions = "<defs>%s</defs>\n" % "".join(self.definitions) if self.definitions else ""
        return opening(self.width, self.height) + "\n" + comment + definitions + "\n".join(self.elements) + "\n</svg>\n"
