"""The backgrounds and front-end backdrops of Velune, each drawn by its scene."""

from ..palette import DEEPEST
from .chapter_plates import PlateCanvas
from . import chapter_plates
from .scenes import apartment, backdrops, bedroom, break_room, cafe, chapter_card, city_day, city_park_night, city_street_night, dark_room, end_picture, lobby, moonlit_night, night_club, office

PICTURES = {
    "bg_51_end.svg": end_picture.draw,
    "bg_52_card.svg": chapter_card.draw,
    "bg_54_night_club.svg": night_club.draw,
    "bg_55_moonlit_dark.svg": moonlit_night.draw,
    "bg_56_city_street_night.svg": city_street_night.draw,
    "bg_57_city_park_night.svg": city_park_night.draw,
    "bg_58_cafe.svg": cafe.draw,
    "bg_59_break_room.svg": break_room.draw,
    "bg_60_city_day.svg": city_day.draw,
    "bg_61_office_day.svg": office.draw_day,
    "bg_62_office_evening.svg": office.draw_evening,
    "bg_63_bedroom_night.svg": bedroom.draw_night,
    "bg_64_bedroom_morning.svg": bedroom.draw_morning,
    "bg_65_apartment_morning.svg": apartment.draw_morning,
    "bg_66_apartment_evening.svg": apartment.draw_evening,
    "bg_67_lobby.svg": lobby.draw,
    "bg_68_dark_room.svg": dark_room.draw,
    "backdrop_title.svg": backdrops.draw_title,
    "backdrop_menu.svg": backdrops.draw_menu,
    "backdrop_credits.svg": backdrops.draw_credits,
    "backdrop_staytuned.svg": backdrops.draw_stay_tuned,
}


def write_all(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        # a canvas that could grade its colours; the backgrounds paint theirs as they are
        canvas = PlateCanvas()
        # an opaque ground, so no seam between shapes ever shows through
        canvas.cover(DEEPEST)
        draw(canvas)
        (folder / name).write_text(canvas.text())
    chapter_plates.write_all(folder)
