"""Collects the shapes of one portrait and writes them as an SVG file."""

from shapely.geometry import LineString

from . import geometry
from ..palette import INK
from ..svg import opening

OUTLINE_WIDTH = 1.5
INNER_LINE_WIDTH = 1.0
INNER_LINE_OPACITY = 0.6


class Canvas:
    def __init__(self, frame, width=geometry.SPRITE_WIDTH, height=geometry.SPRITE_HEIGHT, clip=None, line_scale=1.0,
                 names="g"):
        """`clip` (an area on the sprite) keeps every shape inside it, and
        `line_scale` widens every line, for a portrait shown small; `names`
        begins the names of its gradients, so that two canvases can share
        one picture."""
        self.frame = frame
        self.width = width
        self.height = height
        self.clip = clip
        self.line_scale = line_scale
        self.names = names
        self.elements = []
        self.definitions = []
        # Consecutive lines of one look are written as one path.
        self._open_line = None

    # Gradients ---------------------------------------------------------------

    def _gradient_id(self):
        return "%s%d" % (self.names, len(self.definitions) + 1)

    @staticmethod
    def _stops(stops):
        """stops: (offset, colour) or (offset, colour, opacity)."""
        out = []
        for stop in stops:
            opacity = stop[2] if len(stop) > 2 else 1.0
            out.append('<stop offset="%.3f" stop-color="%s" stop-opacity="%.2f"/>' % (stop[0], stop[1], opacity))
        return "".join(out)

    def linear(self, start, end, stops, framed=True):
        """A gradient from `start` to `end`, points written for a left-facing
        person unless `framed` is false; returns its fill."""
        if framed:
            start, end = self.frame.point(*start), self.frame.point(*end)
        name = self._gradient_id()
        self.definitions.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f">%s'
            "</linearGradient>" % (name, start[0], start[1], end[0], end[1], self._stops(stops))
        )
        return "url(#%s)" % name

    def radial(self, centre, radius, stops, squash=1.0, framed=True):
        """A round gradient, squashed vertically by `squash`; returns its fill."""
        if framed:
            centre = self.frame.point(*centre)
        name = self._gradient_id()
        transform = ""
        if squash != 1.0:
            transform = ' gradientTransform="translate(0 %.2f) scale(1 %.4f)"' % (centre[1] * (1 - squash), squash)
        self.definitions.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%.1f" cy="%.1f" r="%.1f"%s>%s'
            "</radialGradient>" % (name, centre[0], centre[1], radius, transform, self._stops(stops))
        )
        return "url(#%s)" % name

    def vertical_fade(self, top, bottom, colour, opacity_top, opacity_bottom):
        """One colour fading in from top to bottom of the sprite."""
        return self.linear((0, top), (0, bottom), [(0, colour, opacity_top), (1, colour, opacity_bottom)], framed=False)

    # Shapes ------------------------------------------------------------------

    def fill(self, shape, colour, opacity=None, outline=False, outline_width=OUTLINE_WIDTH):
        """Paints an area; `outline` gives it an edge: True for the plum ink,
        or a colour of its own."""
        if self.clip is not None:
            shape = shape.intersection(self.clip)
        outline_width *= self.line_scale
        data = geometry.path_data(shape)
        if not data:
            return
        attributes = ['d="%s"' % data, 'fill="%s"' % colour, 'fill-rule="evenodd"']
        if opacity is not None and opacity < 1:
            if colour.startswith("url("):
                # The game's SVG loader drops fill-opacity on a gradient fill
                # but keeps an element's own opacity, which must not fade
                # the outline too.
                attributes.append('opacity="%.2f"' % opacity)
                self.elements.append("<path %s/>" % " ".join(attributes))
                if outline:
                    self.edge(shape, INK if outline is True else outline, outline_width / self.line_scale)
                return
            attributes.append('fill-opacity="%.2f"' % opacity)
        if outline:
            attributes.append('stroke="%s"' % (INK if outline is True else outline))
            attributes.append('stroke-width="%.2f"' % outline_width)
            attributes.append('stroke-linejoin="round"')
            attributes.append('stroke-linecap="round"')
        self.elements.append("<path %s/>" % " ".join(attributes))

    def edge(self, shape, colour=INK, width=OUTLINE_WIDTH, opacity=1.0):
        """Only the outline of an area."""
        if self.clip is not None:
            lines = shape.boundary.intersection(self.clip)
            for line in getattr(lines, "geoms", [lines]):
                if line.geom_type == "LineString" and line.length > 0.5:
                    self.polyline(list(line.coords), colour, width, opacity)
            return
        data = geometry.path_data(shape)
        if not data:
            return
        width *= self.line_scale
        attributes = ['d="%s"' % data, 'fill="none"', 'stroke="%s"' % colour, 'stroke-width="%.2f"' % width,
                      'stroke-linejoin="round"']
        if opacity < 1:
            attributes.append('stroke-opacity="%.2f"' % opacity)
        self.elements.append("<path %s/>" % " ".join(attributes))

    def polyline(self, placed, colour=INK, width=INNER_LINE_WIDTH, opacity=INNER_LINE_OPACITY):
        """A line through points already placed on the sprite."""
        if len(placed) < 2:
            return
        if self.clip is not None:
            inside = LineString([tuple(p[:2]) for p in placed]).intersection(self.clip)
            self.clip, clip = None, self.clip
            for piece in getattr(inside, "geoms", [inside]):
                if piece.geom_type == "LineString" and piece.length > 0.3:
                    self.polyline(list(piece.coords), colour, width, opacity)
            self.clip = clip
            return
        width *= self.line_scale
        data = "M%.1f %.1f" % tuple(placed[0][:2]) + "".join("L%.1f %.1f" % tuple(p[:2]) for p in placed[1:])
        look = (colour, round(width, 2), None if opacity is None or opacity >= 1 else round(opacity, 2))
        if self._open_line is not None and self._open_line[0] == look and self._open_line[1] == len(self.elements):
            self._open_line[2].append(data)
            self.elements[-1] = self._line_element(look, self._open_line[2])
            return
        self.elements.append(self._line_element(look, [data]))
        self._open_line = (look, len(self.elements), [data])

    @staticmethod
    def _line_element(look, paths):
        colour, width, opacity = look
        attributes = [
            'd="%s"' % "".join(paths),
            'fill="none"',
            'stroke="%s"' % colour,
            'stroke-width="%.2f"' % width,
            'stroke-linejoin="round"',
            'stroke-linecap="round"',
        ]
        if opacity is not None:
            attributes.append('stroke-opacity="%.2f"' % opacity)
        return "<path %s/>" % " ".join(attributes)

    def line(self, points, colour=INK, width=INNER_LINE_WIDTH, opacity=INNER_LINE_OPACITY, tension=1.0):
        """An inner line (a fold, a strand, the crease of a lid) through points
        written for a left-facing person."""
        placed = [self.frame.point(p[0], p[1]) + tuple(p[2:]) for p in points]
        self.polyline(geometry.sample_curve(placed, closed=False, tension=tension, steps=8), colour, width, opacity)

    def body(self):
        """The definitions and shapes, to place inside another picture."""
        return "<defs>%s</defs>\n" % "".join(self.definitions) + "\n".join(self.elements)

    def svg(self, title):
        comment = "<!-- %s: made by tools/make-art -->\n" % title
        definitions = "<defs>%s</defs>\n" % "".join(self.definitions) if self.definitions else ""
        return opening(self.width, self.height) + "\n" + comment + definitions + "\n".join(self.elements) + "\n</svg>\n"
