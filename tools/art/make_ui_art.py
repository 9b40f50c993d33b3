#!/usr/bin/python3
"""Writes every UI sprite of the game (menus, story controls, splash, title,
avatar, heads and the app icon) as SVG into assets/art/ui.

Run from anywhere: /usr/bin/python3 tools/art/make_ui_art.py
"""

import logging
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from ui import app_icon, buttons, figure, heads, icons, splash, titles  # noqa: E402

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "art" / "ui"


def main():
    # One of the fonts carries an odd creation date, which fontTools mentions.
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for module in (app_icon, buttons, figure, heads, icons, splash, titles):
        module.write_all(OUTPUT)


if __name__ == "__main__":
    main()
