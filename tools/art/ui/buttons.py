"""The menu buttons, the back button and the two story-control plates."""

from .. import palette
from ..lettering import set_text_centred
from ..ornaments import sparkle_path
from .plate import draw_label, draw_plate
from ..svg import Drawing, element

LABEL_FACE = "rounded"


def menu_button(label, width=220, height=56, size=23, accent=palette.MAGENTA):
    drawing = Drawing(width, height)
    draw_plate(drawing, 0, 0, width, height, accent=accent)
    lettering = set_text_centred(label, LABEL_FACE, size, width / 2, height / 2, by_capitals=True)
    # A small sparkle on either side of the word, clear of the plate's ends.
    gap = 14
    for side in (-1, 1):
        x = (lettering.left - gap) if side < 0 else (lettering.right + gap)
        drawing.add(
            element("path", d=sparkle_path(x, height / 2, 5.5), fill=palette.TRIM, fill_opacity=0.85)
        )
    draw_label(drawing, lettering)
    return drawing


# The answer plate. The game writes an answer from a fixed point, 75 px left
# of the button's position and 12 px above it, in lines 24 px apart; the
# plate is built round that point (the numbers match the game's AnswerPlate).
CHOICE_WIDTH = 258  # centred on the middle of the screen, like the menu
CHOICE_ORIGIN = (99, 24)  # the button's position on the plate
CHOICE_TEXT_X = CHOICE_ORIGIN[0] - 75  # 24 px of padding before the text
CHOICE_LINE = 24
CHOICE_ONE_LINE = 48


def choice_plate(lines):
    """The plate of an answer of one or two lines, in the menu's style: the
    same gloss, trim and magenta inner line, and a sparkle before the text as
    the menu has beside its words. The middle stays plain for the text."""
    height = CHOICE_ONE_LINE + (lines - 1) * CHOICE_LINE
    drawing = Drawing(CHOICE_WIDTH, CHOICE_ONE_LINE + CHOICE_LINE)
    draw_plate(drawing, 0, 0, CHOICE_WIDTH, height, accent=palette.MAGENTA, radius=12)
    drawing.add(
        element(
            "path", d=sparkle_path(CHOICE_TEXT_X / 2 + 1, CHOICE_ORIGIN[1], 5.5), fill=palette.TRIM,
            fill_opacity=0.85,
        )
    )
    return drawing


def confirm_plate():
    """The confirm plate of the look picker: "Confirm" is written by the game
    from 10 px in, so it carries only a teal tick at its right end."""
    width, height = 140, 44
    drawing = Drawing(width, height)
    draw_plate(drawing, 0, 0, width, height, accent=palette.TEAL, radius=11, gloss=0.07)
    drawing.add(
        element(
            "polyline",
            points="112,22.5 117.5,28 127,16.5",
            fill="none",
            stroke=palette.TEAL_NEON,
            stroke_width=3,
            stroke_linecap="round",
            stroke_linejoin="round",
        )
    )
    return drawing


def write_all(folder):
    menu = {
        "spr_button_newgame.svg": "New game",
        "spr_button_continue.svg": "Continue",
        "spr_button_credits.svg": "Credits",
        "spr_button_quit.svg": "Quit",
    }
    for name, label in menu.items():
        menu_button(label).save(folder / name)
    menu_button("Back", 160, 48, 21, accent=palette.TEAL).save(folder / "spr_button_back.svg")
    choice_plate(1).save(folder / "spr_button_choice.svg")
    choice_plate(2).save(folder / "spr_button_choice_two_lines.svg")
    confirm_plate().save(folder / "spr_button_confirm_look.svg")
