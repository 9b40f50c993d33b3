"""Every sprite of the front end: menus, story controls, splash, title,
avatar, heads and the app icon."""

from . import app_icon, bar_icons, buttons, figure, heads, icons, splash, titles


def write_all(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for module in (app_icon, bar_icons, buttons, figure, heads, icons, splash, titles):
        module.write_all(folder)
