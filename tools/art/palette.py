"""Velune's colours, the one table every picture draws from, kept in step with
assets/art/STYLE.md.

Tones of one material are (base, shadow) or (light, base, shadow) as the
style guide lists them; skies run from the top to the horizon. New colours are
only ever steps mixed between two listed ones (see `mix`).
"""


def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i : i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    """A step between two palette colours: t = 0 gives a, t = 1 gives b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


# Skies, top to horizon
NIGHT_SKY = ["#0B0F2A", "#161B45", "#2A2463", "#4A2F74"]
NIGHT_GLOW = ["#7A3B7E", "#C0557E"]  # the city's glow on the horizon
DUSK_SKY = ["#1E1B4B", "#5B2E6E", "#B0456E", "#EE7A64", "#F9B872"]
DAY_SKY = ["#4F9FDB", "#7DBDEA", "#B7DDF3", "#E6F3F8"]
MOON = "#F4EFD8"
STAR = "#FFFFFF"
STAR_COOL = "#CFE3FF"
CLOUD = "#FFFFFF"
CLOUD_SHADOW = "#D6E6F2"
DEEPEST = NIGHT_SKY[0]

# People: skin and hair are (base, shadow, highlight)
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
# Ash grey: grey with its darker strands still in it, the grey of the
# forties rather than of old age.
HAIR["ash_grey"] = ("#A7A2AE", "#7A7484", "#D3CFDA")
# Hair dyed the accent magenta, darker at the roots.
HAIR["magenta"] = (mix("#E0358F", "#8E2C4B", 0.35), mix("#8E2C4B", "#231A26", 0.3), mix("#E0358F", "#FF5CC0", 0.5))
# Dark brown going grey: steps between the two.
HAIR["greying"] = tuple(mix(a, b, 0.5) for a, b in zip(HAIR["dark_brown"], HAIR["grey"]))
# Dark brown with the first grey in it: a beard in its late thirties.
HAIR["salt_pepper"] = tuple(mix(a, b, 0.28) for a, b in zip(HAIR["dark_brown"], HAIR["grey"]))

LIPS = ("#C9626E", "#A84756")
BLUSH = "#F08C9A"  # cheeks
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

# Clothes and soft furnishings, (base, shadow)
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
    # Mid-key cloths for portraits, which stand in day and night scenes
    # alike: nothing near white, so that nobody glows in a dark room.
    "chambray": ("#7288A8", "#56698A"),  # a washed blue shirt
    "pale_blue": ("#A3B2C8", "#8394AE"),  # a dress shirt
    "oat": ("#C9B89A", "#A8977A"),  # an undyed knit or linen
    "cream_wool": ("#D8C9AA", "#B4A486"),  # a cream wool coat, a step down from white
    "stone": ("#B7AEA6", "#978D86"),  # a soft grey-beige
}

# Places, (light, base, shadow) unless said otherwise
WOOD_LIGHT = ("#D6AA78", "#B9854F", "#8E6138")
WOOD_DARK = ("#7A4E34", "#5C3926", "#3E2619")
WALL_WARM = ("#F1E2CC", "#E4CBAE", "#C9A98A")
WALL_OFFICE = ("#DCE3EA", "#C3CEDA", "#9FAEC0")
UPHOLSTERY = CLOTH["violet"]
GLASS = "#A7D3E6"
METAL = ("#B6BCC8", "#8A91A2", "#5E6478")
PLANT = ("#5FA86B", "#3F8052", "#2C5E3D")
NIGHT_TINT = NIGHT_SKY[2]  # night interiors are the day colours pulled towards it

# Accents and light
MAGENTA = "#E0358F"
MAGENTA_NEON = "#FF5CC0"
TEAL = "#1FB5B0"
TEAL_NEON = "#5FF2E6"
LAMP = "#FFC77A"
LAMP_CORE = "#FFE8B8"
INK = "#2B1D2E"  # the dark plum of every outline and inner line
WHITE = "#FFFFFF"

# UI plates
PLATE_TOP = "#2C2A78"
PLATE_BOTTOM = "#1B1F55"
TRIM = "#F6E3F0"  # silver-pink

# Jewellery and small things people wear, (base, shadow, highlight)
GOLD = ("#D9A441", "#B3822C", "#F6DFA6")
SILVER = ("#B6BCC8", "#8A91A2", "#FFFFFF")
PEARL = ("#F4EFD8", "#D6C3A6", "#FFFFFF")
