"""A small writer for the SVG subset the game's rasteriser draws well:
shapes, groups with transforms and gradients in user-space units."""

from pathlib import Path


def _attribute_name(name):
    return name.rstrip("_").replace("_", "-")


def _format(value):
    if isinstance(value, float):
        text = f"{value:.2f}".rstrip("0").rstrip(".")
        return "0" if text == "-0" else text
    return str(value)


def element(tag, children=None, **attributes):
    """One element as text; attribute names use underscores for dashes."""
    parts = " ".join(
        f'{_attribute_name(name)}="{_format(value)}"'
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
        header = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
            f'height="{self.height}" viewBox="0 0 {self.width} {self.height}">'
        )
        body = []
        if self.definitions:
            body.append(element("defs", self.definitions))
        body.extend(self.shapes)
        return header + "\n" + "\n".join(body) + "\n</svg>\n"

    def save(self, path):
        Path(path).write_text(self.text())
