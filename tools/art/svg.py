"""Writes the SVG subset the game's rasteriser draws well: paths, rects,
circles, ellipses, lines, polygons, groups with transforms and gradients in
user-space units. No text, filters or masks, and opacity on each shape, never
on a group.

Two ways to build a picture share the formatting here: `Canvas` paints a scene
shape by shape (the backgrounds), `Drawing` collects elements written with
`element` (the sprites of the front end). The portraits add their outlined
shapes through `portrait.canvas`.
"""

from contextlib import contextmanager
from pathlib import Path


def number(value):
    """Formats a coordinate with at most two decimals and no trailing zeros."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def opening(width, height):
    """The root element of a picture of width x height pixels."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" '
        f'height="{height}" viewBox="0 0 {width} {height}">'
    )


def _attribute_value(value):
    return number(value) if isinstance(value, float) else str(value)



def _attribute_name(name):
    return name.rstrip("_").replace("_", "-")


def element(tag, children=None, **attributes):
    """One element as text; attribute names use underscores for dashes."""
    parts = " ".join(
        f'{_attribute_name(name)}="{_attribute_value(value)}"'
        for name, value in attributes.items()
        if value is not None
    )
    opening = f"<{tag} {parts}" if parts else f"<{tag}"
    if not children:
        return opening + "/>"
    inner = "\n".join(children) if isinstance(children, list) else children
    return f"{opening}>\n{inner}\n</{tag}>"


class Drawing:
    """An SVG document of a fixed pixel size with its own gradient ids."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.definitions = []
        self.shapes = []
        self._next_id = 0

    def _new_id(self, kind):
        self._next_id += 1
        return f"{kind}{self._next_id}"

    @staticmethod
    def _stops(stops):
        """stops: (offset 0..1, colour) or (offset, colour, opacity)."""
        result = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else None
            result.append(
                element(
                    "stop",
                    offset=f"{offset * 100:.1f}%",
                    stop_color=colour,
                    stop_opacity=opacity,
                )
            )
        return result

    def linear_gradient(self, stops, x1, y1, x2, y2):
        """A gradient along the line (x1, y1) - (x2, y2) in drawing pixels; returns a fill url."""
        identifier = self._new_id("linear")
        self.definitions.append(
            element(
                "linearGradient",
                self._stops(stops),
                id=identifier,
                gradientUnits="userSpaceOnUse",
                x1=float(x1),
                y1=float(y1),
                x2=float(x2),
                y2=float(y2),
            )
        )
        return f"url(#{identifier})"

    def radial_gradient(self, stops, cx, cy, r, fx=None, fy=None):
        identifier = self._new_id("radial")
        self.definitions.append(
            element(
                "radialGradient",
                self._stops(stops),
                id=identifier,
                gradientUnits="userSpaceOnUse",
                cx=float(cx),
                cy=float(cy),
                r=float(r),
                fx=None if fx is None else float(fx),
                fy=None if fy is None else float(fy),
            )
        )
        return f"url(#{identifier})"

    def add(self, *shapes):
        self.shapes.extend(shapes)

    def shape(self, tag, **attributes):
        self.shapes.append(element(tag, **attributes))

    def group(self, shapes, **attributes):
        self.shapes.append(element("g", shapes, **attributes))

    def text(self):
        header = opening(self.width, self.height)
        body = []
        if self.definitions:
            body.append(element("defs", self.definitions))
        body.extend(self.shapes)
        return header + "\n" + "\n".join(body) + "\n</svg>\n"

    def save(self, path):
        Path(path).write_text(self.text())



def points_text(points):
    return " ".join(f"{number(x)},{number(y)}" for x, y in points)


class Canvas:
    def __init__(self, width=800, height=480):
        self.width = width
        self.height = height
        self._definitions = []
        self._body = []
        self._depth = 0
        self._next_id = 0

    # Gradients -----------------------------------------------------------

    def _new_id(self, prefix):
        self._next_id += 1
        return f"{prefix}{self._next_id}"

    @staticmethod
    def _stops_text(stops):
        parts = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1.0
            extra = "" if opacity >= 1.0 else f' stop-opacity="{number(opacity)}"'
            parts.append(f'<stop offset="{number(offset)}" stop-color="{colour}"{extra}/>')
        return "".join(parts)

    def linear(self, x1, y1, x2, y2, stops):
        """A linear gradient between two points of the picture; returns its fill."""
        name = self._new_id("l")
        self._definitions.append(
            f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" '
            f'x1="{number(x1)}" y1="{number(y1)}" x2="{number(x2)}" y2="{number(y2)}">'
            f"{self._stops_text(stops)}</linearGradient>"
        )
        return f"url(#{name})"

    def radial(self, cx, cy, radius, stops, squash=1.0, turn=0.0):
        """A radial gradient, squashed across by `squash` and turned by `turn` degrees; returns its fill."""
        name = self._new_id("r")
        transform = ""
        if squash != 1.0 or turn:
            transform = (
                f' gradientTransform="translate({number(cx)} {number(cy)}) rotate({number(turn)}) '
                f'scale(1 {number(squash)}) translate({number(-cx)} {number(-cy)})"'
            )
        self._definitions.append(
            f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" '
            f'cx="{number(cx)}" cy="{number(cy)}" r="{number(radius)}"{transform}>'
            f"{self._stops_text(stops)}</radialGradient>"
        )
        return f"url(#{name})"

    # Shapes --------------------------------------------------------------

    def _emit(self, text):
        self._body.append("  " * (self._depth + 1) + text)

    @staticmethod
    def _paint(fill, opacity, stroke=None, stroke_width=None, stroke_opacity=None, cap=None):
        parts = [f'fill="{fill}"']
        if opacity < 1.0:
            # The game's SVG loader drops fill-opacity on a gradient fill, but
            # keeps an element's own opacity (see path() for one with an edge).
            name = "opacity" if fill.startswith("url(") else "fill-opacity"
            parts.append(f'{name}="{number(opacity)}"')
        if stroke is not None:
            parts.append(f'stroke="{stroke}" stroke-width="{number(stroke_width or 1)}"')
            if stroke_opacity is not None and stroke_opacity < 1.0:
                parts.append(f'stroke-opacity="{number(stroke_opacity)}"')
            parts.append(f'stroke-linecap="{cap or "round"}" stroke-linejoin="round"')
        return " ".join(parts)

    def rect(self, x, y, width, height, fill, opacity=1.0, rx=0):
        corner = f' rx="{number(rx)}"' if rx else ""
        self._emit(
            f'<rect x="{number(x)}" y="{number(y)}" width="{number(width)}" '
            f'height="{number(height)}"{corner} {self._paint(fill, opacity)}/>'
        )

    def circle(self, cx, cy, radius, fill, opacity=1.0):
        self._emit(
            f'<circle cx="{number(cx)}" cy="{number(cy)}" r="{number(radius)}" '
            f"{self._paint(fill, opacity)}/>"
        )

    def ellipse(self, cx, cy, rx, ry, fill, opacity=1.0):
        self._emit(
            f'<ellipse cx="{number(cx)}" cy="{number(cy)}" rx="{number(rx)}" ry="{number(ry)}" '
            f"{self._paint(fill, opacity)}/>"
        )

    def polygon(self, points, fill, opacity=1.0):
        self._emit(f'<polygon points="{points_text(points)}" {self._paint(fill, opacity)}/>')

    def path(self, d, fill, opacity=1.0, stroke=None, stroke_width=None, stroke_opacity=None, evenodd=False):
        rule = ' fill-rule="evenodd"' if evenodd else ""
        if stroke is not None and opacity < 1.0 and fill.startswith("url("):
            # A faint gradient under a firm edge: two elements, so that the
            # fill's opacity does not also fade the edge.
            self.path(d, fill, opacity, evenodd=evenodd)
            self.path(d, "none", 1.0, stroke, stroke_width, stroke_opacity, evenodd)
            return
        self._emit(
            f'<path d="{d}"{rule} {self._paint(fill, opacity, stroke, stroke_width, stroke_opacity)}/>'
        )

    def line(self, x1, y1, x2, y2, colour, width=1.0, opacity=1.0, cap="round"):
        self._emit(
            f'<line x1="{number(x1)}" y1="{number(y1)}" x2="{number(x2)}" y2="{number(y2)}" '
            f"{self._paint('none', 1.0, colour, width, opacity, cap)}/>"
        )

    def polyline(self, points, colour, width=1.0, opacity=1.0):
        self._emit(
            f'<polyline points="{points_text(points)}" '
            f"{self._paint('none', 1.0, colour, width, opacity)}/>"
        )

    def cover(self, fill, opacity=1.0):
        """Fills the whole picture."""
        self.rect(0, 0, self.width, self.height, fill, opacity)

    @contextmanager
    def group(self, transform):
        self._emit(f'<g transform="{transform}">')
        self._depth += 1
        try:
            yield
        finally:
            self._depth -= 1
            self._emit("</g>")

    # Output --------------------------------------------------------------

    def text(self):
        lines = [opening(self.width, self.height)]
        if self._definitions:
            lines.append("  <defs>")
            lines.extend("    " + item for item in self._definitions)
            lines.append("  </defs>")
        lines.extend(self._body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"
