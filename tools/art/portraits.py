#!/usr/bin/python3
"""Writes the 24 cast portraits, assets/art/portraits/spr_npc_<name>.svg.

    tools/art/portraits.py [--out FOLDER] [NAME ...]

Without names every portrait is written. The pictures are painted from one
parametric figure (tools/art/portrait/) and the table of people in
tools/art/portrait/cast.py. Needs Debian's python3-shapely.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from portrait.cast import CAST  # noqa: E402
from portrait.figure import paint  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(HERE))
DEFAULT_FOLDER = os.path.join(REPOSITORY, "assets", "art", "portraits")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_FOLDER, help="folder for the SVG files")
    parser.add_argument("names", nargs="*", help="only these people (e.g. marelle sid)")
    arguments = parser.parse_args()
    known = {person.key for person in CAST}
    unknown = [name for name in arguments.names if name not in known]
    if unknown:
        parser.error("no such person: %s" % ", ".join(unknown))
    os.makedirs(arguments.out, exist_ok=True)
    for person in CAST:
        if arguments.names and person.key not in arguments.names:
            continue
        path = os.path.join(arguments.out, "spr_npc_%s.svg" % person.key)
        with open(path, "w", encoding="ascii") as out:
            out.write(paint(person))
    return 0


if __name__ == "__main__":
    sys.exit(main())
