"""The 24 cast portraits, spr_npc_<name>.svg, painted from one parametric
figure and the table of people in `cast`."""

from .cast import CAST
from .figure import paint


def write_all(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for person in CAST:
        (folder / ("spr_npc_%s.svg" % person.key)).write_text(paint(person), encoding="ascii")
