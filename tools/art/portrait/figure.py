"""One person, painted from the back to the front."""

from dataclasses import dataclass, field
from typing import List, Optional

from . import accessories, beard, clothes, geometry, hair, hair_styles, pose
from .body import Body, Build
from .canvas import Canvas
from .face import Face, FaceLook
from .head import Head, HeadShape
from ..palette import HAIR, INK, NIGHT_GLOW, NIGHT_SKY, SKIN, STAR_COOL, mix


@dataclass
class Person:
    key: str  # the file is spr_npc_<key>.svg
    description: str
    skin: str = "light"
    head: HeadShape = field(default_factory=HeadShape)
    face: FaceLook = field(default_factory=FaceLook)
    hair_style: str = "short_side"
    hair_colour: str = "dark_brown"
    hair_options: dict = field(default_factory=dict)
    grey: float = 0.0  # grey strands through the hair: 0 none, 1 as many as the hair's own
    grey_at: Optional[str] = None  # "temples" for the first grey, or everywhere
    beard: Optional[str] = None  # "stubble", "short", "full"
    beard_colour: Optional[str] = None
    beard_grey: float = 0.0
    glasses: Optional[str] = None  # "round", "square", "reading", "sunglasses"
    outfit: clothes.Outfit = field(default_factory=clothes.Outfit)
    build: Build = field(default_factory=Build)
    extras: List[str] = field(default_factory=list)
    faces_right: bool = False
    pose: Optional[str] = None  # the arms: "folded", "mug", "phone" or "laptop" (see pose.py)
    sleeves: str = "down"  # or "rolled" to below the elbow, the forearms bare
    rings: bool = False  # a silver ring on every finger that shows
    prop_colours: tuple = ("#F4F1EC", "#D9D3CC")  # what the hands hold


# The light that sits between a day and a night scene: a cool rim from the
# sky behind, and the figure sinking into the scene towards the bottom edge.
RIM_LIGHT = mix(STAR_COOL, NIGHT_GLOW[0], 0.3)
FADE = mix(NIGHT_SKY[1], NIGHT_SKY[2], 0.4)


BUST = ("back", "bust", "head")


def paint(person, canvas=None, parts=BUST):
    """The portrait as an SVG file; or, given a canvas, painted onto it, and
    then only the `parts` asked for: "back" (the hair behind the head),
    "bust" (neck, chest and clothes) and "head", so that another figure can
    wear this head."""
    frame = geometry.Frame(person.faces_right)
    whole = canvas is None
    if whole:
        canvas = Canvas(frame)
    skin = SKIN[person.skin]
    head = Head(frame, person.head)
    body = Body(frame, head, person.build)
    builder = hair.Builder(head, person.hair_options)
    design = hair_styles.design(person.hair_style, builder)
    painted_hair = hair.build(builder, design)
    head_area = head.head_area()
    skin_line = mix(skin[1], INK, 0.6)

    # Hair that falls behind the head and the shoulders.
    if "back" in parts:
        hair.paint_back(canvas, builder, painted_hair, person.hair_colour)
    neck = head.neck_area()
    hands = geometry.union()
    if "bust" in parts:
        hands = paint_bust(canvas, frame, person, head, body, head_area, neck, skin, skin_line)
    if "head" in parts:
        paint_whole_head(canvas, frame, person, head, body, builder, painted_hair, head_area, neck, skin, skin_line)
    if whole:
        figure = geometry.union(body.silhouette(), painted_hair.front, painted_hair.back)
        paint_turning_edges(canvas, geometry.union(figure, head_area, neck))
        paint_rim_light(canvas, frame, figure, head_area.union(neck))
        paint_falloff(canvas, figure.union(hands), hands)
        return canvas.svg("%s, %s" % (person.key, person.description))
    if "head" in parts:
        figure = geometry.union(painted_hair.front, painted_hair.back)
        if "bust" in parts:
            figure = geometry.union(body.silhouette(), figure)
        paint_rim_light(canvas, frame, figure, head_area.union(neck))
    return canvas


def paint_bust(canvas, frame, person, head, body, head_area, neck, skin, skin_line):
    """Neck and chest, what rises behind the neck, and the clothes."""
    clothes.paint_behind(canvas, body, person.outfit)
    accessories.paint_behind_neck(canvas, body, person.extras)
    canvas.fill(neck, skin[0], outline=skin_line)
    canvas.fill(body.chest_skin().intersection(body.silhouette()), skin[0])
    # The neck stands in the head's shadow but for the throat, turned to the
    # light; the jaw's shadow lies darkest just under it.
    throat = geometry.lit_edge(frame, neck, 9 * head.scale, 0)
    canvas.fill(neck.difference(throat), shadow_of(skin), opacity=0.78)
    canvas.fill(neck.intersection(geometry.shift(head_area, 3 * frame_side(frame), 10)), shadow_of(skin), opacity=0.9)
    accessories.paint_on_skin(canvas, body, person.extras)
    clothes.paint_front(canvas, body, person.outfit)
    # The head and neck throw a soft shadow down onto the collar and chest.
    neck_x, neck_y = head.at(4, head.shape.chin + 30)
    under_chin = canvas.radial((neck_x, neck_y), 62 * head.scale, [(0, INK, 0.32), (0.6, INK, 0.12), (1, INK, 0)], squash=0.55)
    canvas.fill(body.silhouette().difference(neck.buffer(-0.5)).intersection(geometry.ellipse(frame, neck_x, neck_y, 62 * head.scale, 34)), under_chin)
    accessories.paint_on_clothes(canvas, body, person.extras)
    return pose.paint(canvas, body, person, skin)


def paint_whole_head(canvas, frame, person, head, body, builder, painted_hair, head_area, neck, skin, skin_line):
    """The head: its skin, the face, a beard, the hair over it, the ear,
    what is worn on the head and the glasses."""
    paint_head(canvas, frame, head, head_area, skin, skin_line)
    face = Face(head, person.face, skin)
    if person.face.lash_colour is None:
        person.face.lash_colour = lid_colour_of(person)
    face.draw_sockets(canvas, head_area)
    face.draw_blush(canvas, head_area)
    face.draw_freckles(canvas)
    face.draw_age(canvas)
    face.draw_nose(canvas)
    face.draw_eyes(canvas)
    face.draw_mouth(canvas)
    if person.beard:
        beard.paint(canvas, head, face, person.beard, person.beard_colour or person.hair_colour, skin, person.beard_grey)
    face.draw_brows(canvas)

    # Hair over the head, its shadow on the forehead, then the ear.
    hair.paint_cast_shadow(canvas, builder, painted_hair, head_area, skin)
    if not painted_hair.ear_hidden:
        ear = head.ear_area()
        # The ear is on the side turned from the light: in shadow, its rim lit.
        canvas.fill(ear, mix(skin[0], shadow_of(skin), 0.7), outline=skin_line)
        canvas.fill(geometry.lit_edge(frame, ear, 2, 1.5), skin[0], opacity=0.7)
        canvas.fill(geometry.shaded_side(frame, ear, 3, 2), shadow_of(skin))
        canvas.line([head.at(41, 3), head.at(46, 1), head.at(48, 9), head.at(45, 17)], colour=skin_line, opacity=0.5)
    grey_at = hair_styles.GREY_AREAS.get(person.grey_at) if person.grey_at else None
    hair.paint_front(canvas, builder, painted_hair, person.hair_colour, person.grey, grey_at)
    accessories.paint_on_head(canvas, head, body, person.extras, painted_hair)
    if person.glasses:
        accessories.paint_glasses(canvas, head, face, person.glasses, body)



def frame_side(frame):
    return -1 if frame.mirrored else 1


def paint_head(canvas, frame, head, head_area, skin, skin_line):
    """The face's skin in planes, lit from the front and above: the front of
    the face and the far cheek in the light, the broad near cheek turning
    into a cool shadow along a line that follows the bones (the temple, the
    outer edge of the cheekbone, the hollow under it, the jaw), with a half
    tone before it, a warm light reflected into it near the back edge, and
    the chin and brow ridge catching the light."""
    base, shadow, light = skin
    cool = shadow_of(skin)
    canvas.fill(head_area, base, outline=skin_line)
    lit_x, lit_y = head.at(-18, -14)
    form = canvas.radial(
        (lit_x, lit_y), 64 * head.scale * head.size,
        [(0, light, 0.38), (0.5, light, 0.08), (0.85, base, 0.0), (1, shadow, 0.3)], squash=1.2,
    )
    canvas.fill(head_area, form)
    turned = head.shape
    # The half tone, then the shadow itself, each a plane bounded by the bones.
    for forward, colour, opacity in ((7, shadow, 0.42), (0, cool, 0.88)):
        plane = geometry.area(frame, terminator(head, forward) + [head.at(130, turned.chin + 60), head.at(130, -120)])
        canvas.fill(head_area.intersection(plane), colour, opacity=opacity)
    # The core of the shadow, just behind the line, where the turn is sharpest.
    core = geometry.ribbon(frame, terminator(head, -3)[1:-1], [0.5, 3.2, 3.8, 3.4, 2.6, 0.5])
    canvas.fill(core.intersection(head_area), mix(cool, INK, 0.18), opacity=0.35)
    # Light from the collar and the room, warm, into the shadow near the jaw.
    reflected = head_area.difference(geometry.shift(head_area, -5 * frame_side(frame), -3))
    reflected = reflected.intersection(geometry.area(frame, [head.at(30, 14), head.at(56, 10), head.at(50, turned.chin), head.at(8, turned.chin + 4)]))
    canvas.fill(reflected, mix(shadow, light, 0.35), opacity=0.45)
    # Under the chin the jaw turns away.
    canvas.fill(head_area.difference(geometry.shift(head_area, 0, -4)), cool, opacity=0.6)
    # The lights of the planes that face the key light: the brow ridge over
    # the far eye, the top of the far cheek, the chin.
    for x, y, rx, ry, strength in ((-22, -24, 17, 9, 0.42), (-35, 14, 7, 9, 0.35), (-14, turned.chin - 7, 7, 4, 0.4)):
        cx, cy = head.at(x, y)
        glow = canvas.radial((cx, cy), rx * head.scale, [(0, light, strength), (1, light, 0)], squash=ry / rx)
        canvas.fill(geometry.ellipse(frame, cx, cy, rx * head.scale, ry).intersection(head_area), glow)


def terminator(head, forward=0.0):
    """The line where the face turns from the light, from the crown to under
    the chin, `forward` pixels towards the front of the face."""
    chin = head.shape.chin
    jaw = head.shape.jaw
    f = -forward
    return [
        head.at(18 + f, -72),
        head.at(22 + f, -44),
        head.at(19 + f, -24),
        head.at(24 + f, -6),
        head.at(27 + f, 10),
        head.at(22 + f, 26),
        head.at(17 + f + 5 * jaw, 40),
        head.at(10 + f + 6 * jaw, chin - 6),
        head.at(4 + f, chin + 12),
    ]


def shadow_of(skin):
    """The skin's shadow, drawn a step towards the violet of the night, so
    that faces keep their form in dark rooms and sit with the scene."""
    return mix(skin[1], "#4A3A5E", 0.26)


def lid_colour_of(person):
    """Upper lids take the darkest tone of the hair, or the plum ink when
    the hair is too light to read as a line."""
    if person.hair_colour in ("blonde", "grey", "magenta"):
        return mix(INK, HAIR[person.hair_colour][1], 0.25)
    return mix(HAIR[person.hair_colour][1], INK, 0.5)


def paint_rim_light(canvas, frame, figure, skin):
    """A thin cool light along the edge turned away from the key light, as
    from a window or the night sky behind: on the hair and the clothes only,
    never across the face."""
    inside = figure.buffer(-0.8)
    rim = geometry.shaded_side(frame, inside, 2.2, 0.4).difference(skin.buffer(1.5))
    canvas.fill(rim, RIM_LIGHT, opacity=0.4)


def paint_turning_edges(canvas, figure):
    """The clothes turn away from every light but the rim's at the edges of
    the figure: a soft darkening inside the outline below the head, so the
    figure never ends in a bright cut edge against a dark room."""
    below_head = geometry.polygon_area(geometry.Frame(False), [(0, 160), (280, 160), (280, 330), (0, 330)])
    for depth, opacity in ((10, 0.12), (4, 0.16)):
        inner = figure.difference(figure.buffer(-depth))
        fill = canvas.linear((0, 160), (0, 205), [(0, FADE, 0.0), (1, FADE, opacity)], framed=False)
        canvas.fill(inner.intersection(below_head), fill)


def paint_falloff(canvas, figure, hands):
    """The light falls off down the figure: the chest sinks towards the
    bottom edge into the scene's own dark, so clothes never glow in a night
    scene and the eye stays on the face. Hands held up in front keep more
    of their light than the clothes behind them."""
    top = 192
    fade = canvas.linear((0, top), (0, geometry.SPRITE_HEIGHT), [(0, FADE, 0.0), (0.35, FADE, 0.3), (1, FADE, 0.8)], framed=False)
    lower = figure.intersection(geometry.polygon_area(geometry.Frame(False), [(0, top), (280, top), (280, 330), (0, 330)]))
    canvas.fill(lower.difference(hands), fade)
    if not hands.is_empty:
        # Only a breath of the scene's dark, so that they stay skin and never
        # read as grey gloves.
        canvas.fill(hands, fade, opacity=0.3)