"""One person, painted from the back to the front."""

from dataclasses import dataclass, field
from typing import List, Optional

from . import accessories, clothes, geometry, hair
from .body import Body
from .canvas import Canvas
from .face import Face, FaceLook
from .head import Head, HeadShape
from ..palette import HAIR, NIGHT_GLOW, NIGHT_SKY, SKIN, STAR_COOL, mix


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
    beard: Optional[str] = None  # "stubble", "short", "full"
    beard_colour: Optional[str] = None
    glasses: Optional[str] = None  # "round", "square", "reading", "sunglasses_up"
    outfit: clothes.Outfit = field(default_factory=clothes.Outfit)
    build: float = 0.3
    extras: List[str] = field(default_factory=list)
    faces_right: bool = False


def paint(person):
    frame = geometry.Frame(person.faces_right)
    canvas = Canvas(frame)
    skin = SKIN[person.skin]
    hair_tones = HAIR[person.hair_colour]
    head = Head(frame, person.head)
    body = Body(frame, head, person.build)
    style = hair.style(person.hair_style, head, person.hair_options)
    head_area = head.head_area()

    # Hair that falls behind the head and the shoulders.
    hair.paint_back(canvas, style, hair_tones)

    # Neck and chest, and what rises behind the neck.
    clothes.paint_behind(canvas, body, person.outfit)
    accessories.paint_behind_neck(canvas, body, person.extras)
    neck = head.neck_area()
    canvas.fill(neck, skin[0], outline=True)
    canvas.fill(body.chest_skin().intersection(body.silhouette()), skin[0])
    canvas.fill(neck.intersection(geometry.shift(head_area, 3, 9)), skin[1])
    accessories.paint_on_skin(canvas, body, person.extras)
    clothes.paint_front(canvas, body, person.outfit)
    accessories.paint_on_clothes(canvas, body, person.extras)

    # Head.
    canvas.fill(head_area, skin[0], outline=True)
    canvas.fill(geometry.shadow_side(head_area, 6, 3), skin[1])
    face = Face(head, person.face, skin)
    face.draw_blush(canvas, head_area)
    face.draw_freckles(canvas)
    face.draw_age(canvas)
    lid_colour = lid_colour_of(person)
    face.draw_nose(canvas)
    face.draw_eyes(canvas, lid_colour)
    face.draw_mouth(canvas)
    if person.beard:
        accessories.paint_beard(canvas, head, face, person.beard, HAIR[person.beard_colour or person.hair_colour], skin)
    face.draw_brows(canvas)

    # Hair over the head, its shadow on the forehead, then the ear.
    hair.paint_cast_shadow(canvas, style, head_area, skin)
    hair.paint_front(canvas, style, hair_tones)
    if not style.ear_hidden:
        ear = head.ear_area()
        canvas.fill(ear, skin[0], outline=True)
        canvas.fill(geometry.shadow_side(ear, 3, 2), skin[1])
        accessories.paint_ear_line(canvas, head)
    accessories.paint_on_head(canvas, head, body, person.extras, style)
    if person.glasses:
        accessories.paint_glasses(canvas, head, face, person.glasses, body)
    paint_rim_light(canvas, frame, [head_area, body.silhouette()] + list(style.front) + list(style.back))
    paint_falloff(canvas, body)
    return canvas.svg("%s, %s" % (person.key, person.description))


def lid_colour_of(person):
    """Upper lids take the darkest tone of the hair, or the plum ink when
    the hair is too light to read as a line."""
    tones = HAIR[person.hair_colour]
    if person.hair_colour in ("blonde", "grey"):
        return "#2B1D2E"
    return tones[1]


RIM_LIGHT = mix(STAR_COOL, NIGHT_GLOW[0], 0.25)


def paint_rim_light(canvas, frame, shapes):
    """A thin cool light along the edge turned away from the key light, as
    from a window or the night sky behind: it lets the figure sit in a dark
    room as well as in the sun."""
    figure = geometry.union(*shapes)
    # The strip just inside the outline on the right of the sprite, whichever
    # way the person faces (the key light always comes from the upper left).
    inside = figure.buffer(-0.9)
    rim = inside.difference(geometry.shift(inside, -2.4, -0.6))
    canvas.fill(rim, RIM_LIGHT, opacity=0.45)


def paint_falloff(canvas, body):
    """The key light falls off down the figure: the chest darkens softly
    towards the bottom edge, so bright clothes do not glow in a dark scene
    and the eye stays on the face."""
    fade = canvas.vertical_fade(230, geometry.SPRITE_HEIGHT, NIGHT_SKY[2], 0.0, 0.45)
    canvas.fill(body.silhouette(), fade)
