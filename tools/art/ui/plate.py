"""The button plates shared by the menus, the story controls and the links:
a deep violet rounded plate with a gloss band, a silver-pink trim and a thin
inner line in an accent colour."""

from .. import palette
from ..svg import element


def rounded_top_path(x, y, width, height, radius):
    """A rectangle with only its top corners rounded (the gloss band)."""
    r = min(radius, height, width / 2)
    return (
        f"M{x:.2f},{y + height:.2f} L{x:.2f},{y + r:.2f} "
        f"A{r:.2f},{r:.2f} 0 0 1 {x + r:.2f},{y:.2f} "
        f"L{x + width - r:.2f},{y:.2f} "
        f"A{r:.2f},{r:.2f} 0 0 1 {x + width:.2f},{y + r:.2f} "
        f"L{x + width:.2f},{y + height:.2f} Z"
    )


def draw_plate(drawing, x, y, width, height, accent=palette.MAGENTA, radius=None, gloss=0.12):
    """A plate filling the box (x, y, width, height), its outline on the box's edge."""
    if radius is None:
        radius = height / 4
    fill = drawing.linear_gradient(
        [(0, palette.PLATE_TOP), (1, palette.PLATE_BOTTOM)], 0, y, 0, y + height
    )
    # The gloss fades out down the plate's upper part, so that no hard edge
    # runs through the words written on it.
    sheen = drawing.linear_gradient(
        [(0, palette.WHITE, gloss * 1.4), (0.6, palette.WHITE, gloss * 0.5), (1, palette.WHITE, 0)],
        0, y + 2.25, 0, y + min(height * 0.55, 30),
    )
    outline_inset = 0.75
    trim_inset = 2.25
    inner_inset = 4.5
    drawing.add(
        element(
            "rect",
            x=x + outline_inset, y=y + outline_inset,
            width=width - 2 * outline_inset, height=height - 2 * outline_inset,
            rx=radius, ry=radius,
            fill=fill, fill_opacity=0.92,
            stroke=palette.INK, stroke_width=1.5,
        ),
        element(
            "path",
            d=rounded_top_path(
                x + trim_inset, y + trim_inset, width - 2 * trim_inset,
                min(height * 0.55, 30) - trim_inset, radius - trim_inset,
            ),
            fill=sheen,
        ),
        element(
            "rect",
            x=x + trim_inset, y=y + trim_inset,
            width=width - 2 * trim_inset, height=height - 2 * trim_inset,
            rx=radius - trim_inset + 0.75, ry=radius - trim_inset + 0.75,
            fill="none", stroke=palette.TRIM, stroke_width=2,
        ),
        element(
            "rect",
            x=x + inner_inset, y=y + inner_inset,
            width=width - 2 * inner_inset, height=height - 2 * inner_inset,
            rx=max(radius - inner_inset, 1.0), ry=max(radius - inner_inset, 1.0),
            fill="none", stroke=accent, stroke_width=1, stroke_opacity=0.9,
        ),
    )


def draw_disc(drawing, centre_x, centre_y, radius, accent=palette.MAGENTA, gloss=0.12):
    """A round plate: the same gradient, trim and accent line on a disc."""
    fill = drawing.linear_gradient(
        [(0, palette.PLATE_TOP), (1, palette.PLATE_BOTTOM)],
        0, centre_y - radius, 0, centre_y + radius,
    )
    gloss_radius = radius - 2.25
    drawing.add(
        element(
            "circle", cx=centre_x, cy=centre_y, r=radius - 0.75,
            fill=fill, fill_opacity=0.92, stroke=palette.INK, stroke_width=1.5,
        ),
        element(
            "path",
            d=(
                f"M{centre_x - gloss_radius:.2f},{centre_y:.2f} "
                f"A{gloss_radius:.2f},{gloss_radius:.2f} 0 0 1 "
                f"{centre_x + gloss_radius:.2f},{centre_y:.2f} Z"
            ),
            fill=palette.WHITE, fill_opacity=gloss,
        ),
        element(
            "circle", cx=centre_x, cy=centre_y, r=radius - 2.25,
            fill="none", stroke=palette.TRIM, stroke_width=2,
        ),
        element(
            "circle", cx=centre_x, cy=centre_y, r=radius - 4.5,
            fill="none", stroke=accent, stroke_width=1, stroke_opacity=0.9,
        ),
    )


def draw_label(drawing, lettering, fill=palette.WHITE, shadow=palette.INK):
    """Button letters: a dark plum copy 1 px down-right, then the letters."""
    drawing.add(
        element("path", d=lettering.path, fill=shadow, transform="translate(1,1)"),
        element("path", d=lettering.path, fill=fill),
    )
