"""The colours of Velune's places and skies, kept in step with assets/art/STYLE.md."""


def mix(first, second, amount):
    """Blends two #RRGGBB colours; amount 0 gives the first, 1 the second."""
    a = [int(first[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(second[i : i + 2], 16) for i in (1, 3, 5)]
    blended = [round(x + (y - x) * amount) for x, y in zip(a, b)]
    return "#" + "".join(f"{value:02X}" for value in blended)


# Skies
NIGHT_SKY = ["#0B0F2A", "#161B45", "#2A2463", "#4A2F74"]
NIGHT_GLOW = ["#7A3B7E", "#C0557E"]
DUSK_SKY = ["#1E1B4B", "#5B2E6E", "#B0456E", "#EE7A64", "#F9B872"]
DAY_SKY = ["#4F9FDB", "#7DBDEA", "#B7DDF3", "#E6F3F8"]
MOON = "#F4EFD8"
STAR = "#FFFFFF"
STAR_COOL = "#CFE3FF"
CLOUD = "#FFFFFF"
CLOUD_SHADOW = "#D6E6F2"

# Places
WOOD_LIGHT = ["#D6AA78", "#B9854F", "#8E6138"]
WOOD_DARK = ["#7A4E34", "#5C3926", "#3E2619"]
WALL_WARM = ["#F1E2CC", "#E4CBAE", "#C9A98A"]
WALL_OFFICE = ["#DCE3EA", "#C3CEDA", "#9FAEC0"]
UPHOLSTERY = ["#6F5A8C", "#55446E"]
GLASS = "#A7D3E6"
METAL = ["#B6BCC8", "#8A91A2", "#5E6478"]
PLANT = ["#5FA86B", "#3F8052", "#2C5E3D"]
NIGHT_TINT = "#2A2463"

# Clothes and soft furnishings
NAVY = ["#2E3A66", "#1F2748"]
SLATE = ["#4E5670", "#363C52"]
WHITE_CLOTH = ["#F4F1EC", "#D9D3CC"]
CREAM = ["#EFE2CC", "#D6C3A6"]
WINE = ["#8E2C4B", "#6A1F37"]
TEAL_CLOTH = ["#1F8A8A", "#166565"]
MUSTARD = ["#D9A441", "#B3822C"]
BLUSH = ["#E79BB0", "#C97891"]
DENIM = ["#4C6E9E", "#375377"]

# Accents and light
MAGENTA = "#E0358F"
MAGENTA_NEON = "#FF5CC0"
TEAL = "#1FB5B0"
TEAL_NEON = "#5FF2E6"
LAMP = "#FFC77A"
LAMP_CORE = "#FFE8B8"
DEEPEST = "#0B0F2A"
PLUM = "#2B1D2E"
