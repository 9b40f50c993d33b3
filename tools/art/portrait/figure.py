"""One person, painted from the back to the front."""

from dataclasses import dataclass, field
from typing import List, Optional

from . import accessories, beard, clothes, geometry, hair, hair_styles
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


# The light that sits between a day and a night scene: a cool rim from the
# sky behind, and the figure sinking into the scene towards the bottom edge.
RIM_LIGHT = mix(STAR_COOL, NIGHT_GLOW[0], 0.3)
FADE = mix(NIGHT_SKY[1], NIGHT_SKY[2], 0.4)


def paint(person, canvas=None):
    """The portrait as an SVG file; or, given a canvas, painted onto it."""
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
    hair.paint_back(canvas, builder, painted_hair, person.hair_colour)

    # Neck and chest, and what rises behind the neck.
    clothes.paint_behind(canvas, body, person.outfit)
    accessories.paint_behind_neck(canvas, body, person.extras)
    neck = head.neck_area()
    canvas.fill(neck, skin[0], outline=skin_line)
    canvas.fill(body.chest_skin().intersection(body.silhouette()), skin[0])
    # The jaw's shadow on the neck, and the neck turning away from the light.
    canvas.fill(neck.intersection(geometry.shift(head_area, 3 * frame_side(frame), 10)), skin[1])
    canvas.fill(geometry.shaded_side(frame, neck, 6, 0), skin[1], opacity=0.7)
    accessories.paint_on_skin(canvas, body, person.extras)
    clothes.paint_front(canvas, body, person.outfit)
    # The head and neck throw a soft shadow down onto the collar and chest.
    neck_x, neck_y = head.at(4, head.shape.chin + 30)
    under_chin = canvas.radial((neck_x, neck_y), 62 * head.scale, [(0, INK, 0.32), (0.6, INK, 0.12), (1, INK, 0)], squash=0.55)
    canvas.fill(body.silhouette().difference(neck.buffer(-0.5)).intersection(geometry.ellipse(frame, neck_x, neck_y, 62 * head.scale, 34)), under_chin)
    accessories.paint_on_clothes(canvas, body, person.extras)

    # Head.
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
        canvas.fill(ear, skin[0], outline=skin_line)
        canvas.fill(geometry.shaded_side(frame, ear, 3, 2), skin[1])
        canvas.line([head.at(41, 3), head.at(46, 1), head.at(48, 9), head.at(45, 17)], colour=skin_line, opacity=0.5)
    grey_at = hair_styles.GREY_AREAS.get(person.grey_at) if person.grey_at else None
    hair.paint_front(canvas, builder, painted_hair, person.hair_colour, person.grey, grey_at)
    accessories.paint_on_head(canvas, head, body, person.extras, painted_hair)
    if person.glasses:
        accessories.paint_glasses(canvas, head, face, person.glasses, body)

    figure = geometry.union(body.silhouette(), painted_hair.front, painted_hair.back)
    paint_rim_light(canvas, frame, figure, head_area.union(neck))
    if whole:
        paint_falloff(canvas, figure)
        return canvas.svg("%s, %s" % (person.key, person.description))
    return canvas


def frame_side(frame):
    return -1 if frame.mirrored else 1


def paint_head(canvas, frame, head, head_area, skin, skin_line):
    """The face's skin: its base, a soft turn into shadow towards the far
    edges, and a hard shadow step down the side away from the light."""
    canvas.fill(head_area, skin[0], outline=skin_line)
    lit_x, lit_y = head.at(-12, -6)
    form = canvas.radial(
        (lit_x, lit_y), 70 * head.scale * head.size,
        [(0, skin[2], 0.35), (0.45, skin[0], 0.0), (0.8, skin[1], 0.25), (1, skin[1], 0.6)], squash=1.15,
    )
    canvas.fill(head_area, form)
    # The side of the head turned from the light, in one soft step and one
    # hard one: from the temple down behind the cheekbone to the jaw.
    size = head.size
    for grow, opacity in ((1.08, 0.35), (1.0, 0.85)):
        lit_x, lit_y = head.at(-15, -6)
        lit = geometry.ellipse(frame, lit_x, lit_y, 52 * head.scale * size * grow, 70 * size * grow, angle=-8)
        canvas.fill(head_area.difference(lit), skin[1], opacity=opacity)
    # Under the chin the jaw turns away.
    canvas.fill(head_area.difference(geometry.shift(head_area, 0, -4)), skin[1], opacity=0.6)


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


def paint_falloff(canvas, figure):
    """The light falls off down the figure: the chest sinks towards the
    bottom edge into the scene's own dark, so clothes never glow in a night
    scene and the eye stays on the face."""
    fade = canvas.vertical_fade(214, geometry.SPRITE_HEIGHT, FADE, 0.0, 0.72)
    lower = figure.intersection(geometry.polygon_area(geometry.Frame(False), [(0, 214), (280, 214), (280, 330), (0, 330)]))
    canvas.fill(lower, fade)
