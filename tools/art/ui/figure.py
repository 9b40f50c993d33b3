"""The player's three looks: one standing figure, 180 x 240, the same pose in
each, with a different outfit and hairstyle.

The body is drawn in sprite pixels around the middle line x = 90; the head
is the heroine's own from her portrait, painted small onto the neck, so that
she is the same person here as in the story."""

import dataclasses

from .. import palette
from ..portrait import geometry as portrait_geometry
from ..portrait.canvas import Canvas as PortraitCanvas
from ..portrait.cast import CAST
from ..portrait.figure import paint
from ..portrait.head import Head
from .mirror import mirror_path
from ..svg import Drawing, element

LINE = 1.5
MIDDLE = 90
HEROINE_SKIN = next(person for person in CAST if person.key == "marelle").skin

COAT_GREEN = ("#3F8052", "#2C5E3D")
SNEAKER = ("#F4F1EC", "#D9D3CC")
TIGHTS = ("#2E3A66", "#1F2748")
BOOTS = ("#5C3926", "#3E2619")


def outlined(d, fill, width=LINE):
    return element(
        "path", d=d, fill=fill, stroke=palette.INK, stroke_width=width,
        stroke_linejoin="round", stroke_linecap="round",
    )


def flat(d, fill, opacity=None):
    return element("path", d=d, fill=fill, fill_opacity=opacity)


def inner_line(d, opacity=0.6):
    return element(
        "path", d=d, fill="none", stroke=palette.INK, stroke_width=1,
        stroke_opacity=opacity, stroke_linecap="round", stroke_linejoin="round",
    )


def pair(d, left_fill, right_fill=None, width=LINE):
    """A shape on the figure's left and its mirror image on the right; the
    right one, on the shadow side, may take a darker fill."""
    return [outlined(d, left_fill, width), outlined(mirror_path(d, MIDDLE), right_fill or left_fill, width)]


# Shapes of the left half of the body; the right half is their mirror image.
NECK = "M85,46 L95,46 L95.5,64 Q90,67 84.5,64 Z"
NECK_SHADOW = "M85,50 Q90,56 95,50 L95.3,58 Q90,60 84.8,58 Z"
LEG = "M73.5,126 L90,126 L89.2,146 L87.8,214 L78.5,214 L75.5,172 Q72.5,148 73.5,126 Z"
FOOT_SNEAKER = "M77.5,212 L89,212 L89.8,224 Q90,230.5 85,230.5 L72.5,230.5 Q67.5,230.5 68.5,226.5 Q69.5,221.5 77.5,219.5 Z"
SNEAKER_SOLE = "M68.6,226.6 Q68,230.5 72.5,230.5 L85,230.5 Q89.6,230.5 89.9,226.6 Z"
ARM = "M70.5,65.5 Q62.5,67.5 62,80 L59.5,108 L61.5,136 L70,136 L71,108 L73,86 Z"
# A bare forearm runs on into the hand in one outline, so no seam shows at the wrist.
FOREARM_BARE = (
    "M63,92 L59.5,108 L61.2,133 Q59,141 62,146.5 Q65.5,149.5 69,146 Q71.5,141 70.6,133 "
    "L71,108 L72,92 Z"
)
HAND = "M61,133 Q59,141 62,146.5 Q65.5,149.5 69,146 Q71.5,141 70.5,133 Z"
SHIRT_TORSO = (
    "M79,62 Q90,69 101,62 L111,66.5 Q114.5,70 113.5,80 L107,112 L108.5,130 "
    "L71.5,130 L73,112 L66.5,80 Q65.5,70 69,66.5 Z"
)


def neck_and_hands(skin):
    base, shadow, _ = skin
    parts = pair(HAND, base, shadow)
    parts += [outlined(NECK, base), flat(NECK_SHADOW, shadow)]
    return parts


def sneakers():
    parts = []
    for d in (FOOT_SNEAKER, mirror_path(FOOT_SNEAKER, MIDDLE)):
        parts.append(outlined(d, SNEAKER[0]))
    for d in (SNEAKER_SOLE, mirror_path(SNEAKER_SOLE, MIDDLE)):
        parts.append(flat(d, SNEAKER[1]))
    stripe = "M74,222.5 Q80,219 86.5,221.5"
    parts += [
        element("path", d=d, fill="none", stroke=palette.MAGENTA, stroke_width=2, stroke_linecap="round")
        for d in (stripe, mirror_path(stripe, MIDDLE))
    ]
    return parts


def look_city_coat():
    """Hair tied up, the green coat open over a white tee, jeans and sneakers."""
    parts = []
    parts += pair(LEG, palette.CLOTH["denim"][0], palette.CLOTH["denim"][1])
    parts += [inner_line("M84,150 L83,200"), inner_line(mirror_path("M84,150 L83,200", MIDDLE))]
    parts += sneakers()
    parts.append(outlined(SHIRT_TORSO, palette.CLOTH["white"][0]))
    parts.append(flat("M101,64 L111,66.5 Q114.5,70 113.5,80 L107,112 L108.5,130 L98,130 L100,104 Z", palette.CLOTH["white"][1]))
    # A little necklace, a magenta drop.
    parts.append(element("path", d="M84,63.5 Q90,72 96,63.5", fill="none", stroke=palette.INK, stroke_width=0.8, stroke_opacity=0.7))
    parts.append(element("circle", cx=90, cy=70.5, r=1.8, fill=palette.MAGENTA_NEON, stroke=palette.INK, stroke_width=0.8))
    coat_panel = (
        "M82.5,61 L70.5,65.5 Q66,68.5 66,78 L70,118 L64,180 Q75,184 87.5,182 "
        "L87,130 L85.5,100 L79,76 Z"
    )
    parts += pair(coat_panel, COAT_GREEN[0], COAT_GREEN[1])
    lapel = "M82.5,61 L79,76 L85.5,100 L80.5,80 L86,72 Z"
    parts += pair(lapel, "#5FA86B", COAT_GREEN[0], 1.0)
    parts += [
        element("circle", cx=x, cy=y, r=1.6, fill=palette.CLOTH["mustard"][0], stroke=palette.INK, stroke_width=0.8)
        for x, y in ((84.5, 118), (84.8, 136), (95.5, 118), (95.2, 136))
    ]
    parts += [inner_line("M71,150 L76.5,150"), inner_line(mirror_path("M71,150 L76.5,150", MIDDLE))]
    parts += pair(ARM, COAT_GREEN[0], COAT_GREEN[1])
    parts += [inner_line("M66,106 Q64,110 64,114"), inner_line(mirror_path("M66,106 Q64,110 64,114", MIDDLE))]
    return parts


def look_knit_and_skirt():
    """Hair down, a cream knit, a teal skirt, dark tights and ankle boots."""
    parts = []
    parts += pair(LEG, TIGHTS[0], TIGHTS[1])
    boot = "M77.5,196 L88.5,196 L89.8,224 Q90,230.5 85,230.5 L72.5,230.5 Q67.5,230.5 68.5,226.5 Q69.5,221.5 77.5,218 Z"
    parts += pair(boot, BOOTS[0], BOOTS[1])
    parts += [flat(d, BOOTS[1]) for d in ("M68.6,227 Q68,230.5 72.5,230.5 L85,230.5 Q89.6,230.5 89.9,227 Z",)]
    parts.append(flat(mirror_path("M68.6,227 Q68,230.5 72.5,230.5 L85,230.5 Q89.6,230.5 89.9,227 Z", MIDDLE), "#2A1A11"))
    skirt = "M75,118 L105,118 L116,170 Q90,177 64,170 Z"
    parts.append(outlined(skirt, palette.CLOTH["teal"][0]))
    parts.append(flat("M96,120 L104.6,119 L115.4,169.6 Q108,172 101,173 Z", palette.CLOTH["teal"][1]))
    parts += [inner_line("M83,124 L78,170"), inner_line("M97,124 L102,171")]
    sweater = (
        "M79,61 Q90,68 101,61 L111,65.5 Q115,69 114,80 L108.5,116 Q109.5,122 108,128 "
        "Q90,131 72,128 Q70.5,122 71.5,116 L66,80 Q65,69 69,65.5 Z"
    )
    parts.append(outlined(sweater, palette.CLOTH["cream"][0]))
    parts.append(flat("M101,63 L111,65.5 Q115,69 114,80 L108.5,116 Q109.5,122 108,128 Q102,129.5 98,130 L100,100 Z", palette.CLOTH["cream"][1]))
    parts.append(element("path", d="M79,61 Q90,70 101,61", fill="none", stroke=palette.CLOTH["cream"][1], stroke_width=3, stroke_linecap="round"))
    parts.append(inner_line("M72.5,121.5 Q90,124.5 107.5,121.5"))
    for x in (82, 90, 98):
        parts.append(inner_line(f"M{x},78 Q{x + 1.5},82 {x},86 Q{x - 1.5},90 {x},94 Q{x + 1.5},98 {x},102", 0.35))
    sleeve = ARM.replace("L61.5,136 L70,136", "L61.5,133 L70,133")
    parts += pair(sleeve, palette.CLOTH["cream"][0], palette.CLOTH["cream"][1])
    cuff = "M61.3,128 L70.3,128 L70,134 L61.5,134 Z"
    parts += pair(cuff, palette.CLOTH["cream"][1], "#C4AE8E", 1.0)
    return parts


def look_wine_dress():
    """A side braid, a wine dress with a thin belt, bare arms and pink flats."""
    skin_base, skin_shadow, _ = palette.SKIN[HEROINE_SKIN]
    parts = []
    parts += pair(LEG, skin_base, skin_shadow)
    flat_shoe = "M77.5,218 L89,218 L89.8,225 Q90,230.5 85,230.5 L72.5,230.5 Q67.5,230.5 68.5,226.5 Q70,222.5 77.5,222 Z"
    parts += pair(flat_shoe, palette.CLOTH["blush"][0], palette.CLOTH["blush"][1])
    parts += [
        element("circle", cx=x, cy=224.5, r=1.5, fill=palette.TRIM, stroke=palette.INK, stroke_width=0.7)
        for x in (80, 100)
    ]
    parts += pair(FOREARM_BARE, skin_base, skin_shadow)
    dress = (
        "M80,62 Q90,70 100,62 L110,66 Q113.5,70 112.5,80 L106.5,112 L119,176 "
        "Q90,183 61,176 L73.5,112 L67.5,80 Q66.5,70 70,66 Z"
    )
    parts.append(outlined(dress, palette.CLOTH["wine"][0]))
    parts.append(flat("M100,64 L110,66 Q113.5,70 112.5,80 L106.5,112 L118.7,175.6 Q110,178 103,179 L100,114 L101,96 Z", palette.CLOTH["wine"][1]))
    parts += [inner_line("M82,118 L74,177"), inner_line("M90,118 L90,180"), inner_line("M98,118 L106,179")]
    parts.append(element("path", d="M80,62 Q90,74 100,62", fill="none", stroke=palette.INK, stroke_width=1, stroke_opacity=0.6))
    belt = "M73.2,110 Q90,114 106.8,110 L106.3,115 Q90,119 73.7,115 Z"
    parts.append(outlined(belt, palette.CLOTH["mustard"][0], 1.0))
    parts.append(element("rect", x=87.5, y=111.5, width=5, height=5, rx=1, fill="none", stroke=palette.CLOTH["mustard"][1], stroke_width=1.2))
    sleeve = "M70,66 Q62.5,68 62,80 L61.5,94 L73,94 L73.5,84 Z"
    parts += pair(sleeve, palette.CLOTH["wine"][0], palette.CLOTH["wine"][1])
    return parts


# Each look: the outfit, and how the heroine wears her hair with it.
LOOKS = [
    (look_city_coat, "bun_up", {}),
    (look_knit_and_skirt, "long_straight", {"length": 150, "tucked": False}),
    (look_wine_dress, "ponytail", {}),
]

# The heroine's head is her portrait's, painted small onto the figure: the
# middle of her neck just under the jaw comes to rest on the figure's neck.
HEAD_SCALE = 0.34
NECK_TOP = (MIDDLE, 57)


def heroine(hair_style, hair_options):
    person = next(person for person in CAST if person.key == "marelle")
    return dataclasses.replace(person, hair_style=hair_style, hair_options=dict(hair_options),
                               face=dataclasses.replace(person.face))


def _portrait_part(person, part, names):
    canvas = PortraitCanvas(portrait_geometry.Frame(person.faces_right), line_scale=2.2, names=names)
    paint(person, canvas, parts=(part,))
    head = Head(portrait_geometry.Frame(person.faces_right), person.head)
    neck = head.neck_area()
    anchor_y = head.chin_y + 8
    anchor_x = neck.intersection(portrait_geometry.polygon_area(
        portrait_geometry.Frame(False), [(0, anchor_y - 1), (280, anchor_y - 1), (280, anchor_y + 1), (0, anchor_y + 1)])).centroid.x
    place = "translate(%s %s) scale(%s) translate(%.2f %.2f)" % (NECK_TOP[0], NECK_TOP[1], HEAD_SCALE, -anchor_x, -anchor_y)
    return element("g", canvas.body(), transform=place)


def figure(index):
    outfit, hair_style, hair_options = LOOKS[index]
    person = heroine(hair_style, hair_options)
    skin = palette.SKIN[person.skin]
    drawing = Drawing(180, 240)
    # A soft floor shadow under the feet.
    drawing.add(element("ellipse", cx=90, cy=231, rx=30, ry=4.5, fill="#2A2463", fill_opacity=0.25))
    drawing.add(_portrait_part(person, "back", "b"))
    drawing.add(*neck_and_hands(skin))
    drawing.add(*outfit())
    drawing.add(_portrait_part(person, "head", "h"))
    return drawing


def write_all(folder):
    for index in range(len(LOOKS)):
        figure(index).save(folder / f"spr_player_look_{index}.svg")
