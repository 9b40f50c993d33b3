"""The game's colours for people, as assets/art/STYLE.md lists them.

Each tone is (base, shadow, highlight). New colours are only ever steps mixed
between two listed ones (see `mix`).
"""

def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i : i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """A step between two palette colours: t = 0 gives a, t = 1 gives b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


INK = "#2B1D2E"  # the dark plum of every outline and inner line

SKIN = {
    "fair": ("#F7DCCB", "#E6B8A2", "#FFEDE3"),
    "light": ("#EBC2A2", "#D39E7E", "#F6D8C0"),
    "tan": ("#C48B62", "#A46E4A", "#D8A47C"),
    "deep": ("#8A5A3C", "#6C432B", "#A3704F"),
}
# Fair skin drained towards the metal grey: somebody who never sees the sun.
SKIN["pale"] = tuple(mix(tone, "#B6BCC8", 0.14) for tone in SKIN["fair"])

HAIR = {
    "black": ("#231A26", "#140E17", "#4A3A52"),
    "dark_brown": ("#4B2E25", "#331E18", "#6E463A"),
    "chestnut": ("#7E4A2E", "#5E3420", "#A2673F"),
    "auburn": ("#A4442B", "#7C301E", "#C86544"),
    "blonde": ("#E7C57E", "#C9A05A", "#F6DFA6"),
    "grey": ("#B8B4BE", "#8F8A98", "#DAD7DF"),
}
# Hair dyed the accent magenta, darker at the roots.
HAIR["magenta"] = (mix("#E0358F", "#8E2C4B", 0.35), mix("#8E2C4B", "#231A26", 0.3), mix("#E0358F", "#FF5CC0", 0.5))
# Dark brown going grey: steps between the two.
HAIR["greying"] = tuple(mix(a, b, 0.5) for a, b in zip(HAIR["dark_brown"], HAIR["grey"]))

LIPS = ("#C9626E", "#A84756")
BLUSH = "#F08C9A"
BLUSH_OPACITY = 0.35
EYE_WHITE = "#FBF8F6"
CATCH_LIGHT = "#FFFFFF"

IRIS = {
    "brown": "#6B3F2A",
    "green": "#3E8C5A",
    "blue": "#3C78B8",
    "hazel": "#8E6A32",
    "violet": "#7A4FA8",
}

CLOTH = {
    "navy": ("#2E3A66", "#1F2748"),
    "slate": ("#4E5670", "#363C52"),
    "white": ("#F4F1EC", "#D9D3CC"),
    "cream": ("#EFE2CC", "#D6C3A6"),
    "wine": ("#8E2C4B", "#6A1F37"),
    "teal": ("#1F8A8A", "#166565"),
    "mustard": ("#D9A441", "#B3822C"),
    "blush": ("#E79BB0", "#C97891"),
    "denim": ("#4C6E9E", "#375377"),
    # The plant greens of the places, worn as a coat.
    "green": ("#3F8052", "#2C5E3D"),
    # The metal greys, worn as a hoodie or a knit.
    "grey": ("#8A91A2", "#5E6478"),
    # The dark wood, worn as leather or tweed.
    "brown": ("#7A4E34", "#5C3926"),
    # Upholstery violet.
    "violet": ("#6F5A8C", "#55446E"),
}

ACCENT_MAGENTA = "#E0358F"
ACCENT_TEAL = "#1FB5B0"
GOLD = ("#D9A441", "#B3822C", "#F6DFA6")
SILVER = ("#B6BCC8", "#8A91A2", "#FFFFFF")
PEARL = ("#F4EFD8", "#D6C3A6", "#FFFFFF")
GLASS = "#A7D3E6"


