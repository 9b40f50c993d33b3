"""Turns a line of text into SVG path data, glyph by glyph, from a font file.

The game's SVG loader draws no <text>, so every word on a sprite is a path.
Glyph outlines come from Debian's free fonts; pair kerning is read from the
font's GPOS 'kern' feature so that capitals such as "AV" or "TO" sit well.
"""

import subprocess
from dataclasses import dataclass
from functools import lru_cache

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

# The faces the lettering uses, found through fontconfig among Debian's free
# font packages (fonts-dancingscript, fonts-ebgaramond, fonts-comfortaa).
FONT_FACES = {
    "script": ("Dancing Script", "Bold"),
    "serif_italic": ("EB Garamond 12", "Italic"),
    "rounded": ("Comfortaa", "Bold"),
}


def font_file(face):
    family, style = FONT_FACES[face]
    found = subprocess.run(
        ["fc-match", "-f", "%{family}\n%{file}", f"{family}:style={style}"],
        check=True, capture_output=True, text=True,
    ).stdout.split("\n")
    if family not in found[0].split(","):
        raise LookupError(f"font {family} {style} is not installed (fontconfig offers {found[0]})")
    return found[1]


@lru_cache(maxsize=None)
def load_font(face):
    return TTFont(font_file(face))


@lru_cache(maxsize=None)
def kerning_table(face):
    """Pair adjustments (left glyph, right glyph) -> x advance change, in font units."""
    font = load_font(face)
    pairs = {}
    if "GPOS" not in font:
        return pairs
    table = font["GPOS"].table
    lookup_indices = set()
    for record in table.FeatureList.FeatureRecord:
        if record.FeatureTag == "kern":
            lookup_indices.update(record.Feature.LookupListIndex)
    for index in sorted(lookup_indices):
        lookup = table.LookupList.Lookup[index]
        for subtable in lookup.SubTable:
            if lookup.LookupType == 9:
                subtable = subtable.ExtSubTable
            if getattr(subtable, "LookupType", 2) != 2 and lookup.LookupType != 2:
                continue
            _read_pair_subtable(subtable, pairs)
    return pairs


def _advance_of(value):
    return getattr(value, "XAdvance", 0) or 0 if value is not None else 0


def _read_pair_subtable(subtable, pairs):
    firsts = subtable.Coverage.glyphs
    if subtable.Format == 1:
        for first, pair_set in zip(firsts, subtable.PairSet):
            for record in pair_set.PairValueRecord:
                pairs.setdefault((first, record.SecondGlyph), _advance_of(record.Value1))
    elif subtable.Format == 2:
        first_classes = subtable.ClassDef1.classDefs if subtable.ClassDef1 else {}
        second_classes = subtable.ClassDef2.classDefs if subtable.ClassDef2 else {}
        seconds_by_class = {}
        for glyph, klass in second_classes.items():
            seconds_by_class.setdefault(klass, []).append(glyph)
        for first in firsts:
            row = subtable.Class1Record[first_classes.get(first, 0)]
            for klass, record in enumerate(row.Class2Record):
                amount = _advance_of(record.Value1)
                if amount == 0 or klass == 0:
                    continue
                for second in seconds_by_class.get(klass, []):
                    pairs.setdefault((first, second), amount)


@dataclass
class Lettering:
    """Path data of a line of text, in SVG units, with its ink bounds."""

    path: str
    left: float
    top: float
    right: float
    bottom: float

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top


def _glyph_names(font, text):
    cmap = font.getBestCmap()
    return [cmap[ord(character)] for character in text]


def set_text(text, face, size, x=0.0, baseline=0.0, tracking=0.0):
    """Lays out one line: `size` is the em size in pixels, `tracking` extra
    pixels between letters. Returns the outlines placed with the baseline at y."""
    font = load_font(face)
    glyph_set = font.getGlyphSet()
    scale = size / font["head"].unitsPerEm
    kerning = kerning_table(face)
    names = _glyph_names(font, text)
    pen = SVGPathPen(glyph_set, ntos=lambda value: f"{value:.2f}".rstrip("0").rstrip("."))
    bounds = BoundsPen(glyph_set)
    cursor = 0.0
    for position, name in enumerate(names):
        transform = (scale, 0, 0, -scale, x + cursor * scale, baseline)
        glyph_set[name].draw(TransformPen(pen, transform))
        glyph_set[name].draw(TransformPen(bounds, transform))
        cursor += glyph_set[name].width
        if position + 1 < len(names):
            cursor += kerning.get((name, names[position + 1]), 0)
            cursor += tracking / scale
    if bounds.bounds is None:
        return Lettering("", x, baseline, x, baseline)
    left, top, right, bottom = bounds.bounds
    return Lettering(pen.getCommands(), left, top, right, bottom)


def cap_height(face, size):
    """Height of the capitals above the baseline, in pixels at `size`."""
    font = load_font(face)
    height = getattr(font["OS/2"], "sCapHeight", 0) or font["head"].unitsPerEm * 0.7
    return height * size / font["head"].unitsPerEm


def set_text_centred(text, face, size, centre_x, centre_y, tracking=0.0, by_capitals=False):
    """Places a line so that its ink box is centred on (centre_x, centre_y).
    With by_capitals the capitals are centred instead, so that words with and
    without descenders sit on the same line."""
    probe = set_text(text, face, size, 0.0, 0.0, tracking)
    x = centre_x - (probe.left + probe.right) / 2
    if by_capitals:
        baseline = centre_y + cap_height(face, size) / 2
    else:
        baseline = centre_y - (probe.top + probe.bottom) / 2
    return set_text(text, face, size, x, baseline, tracking)


def set_text_fitted(text, face, centre_x, centre_y, max_width, max_height, tracking=0.0):
    """The largest size at which the line's ink fits in max_width x max_height, centred."""
    probe = set_text(text, face, 100.0, 0.0, 0.0)
    size = 100.0 * min(max_width / probe.width, max_height / probe.height)
    return set_text_centred(text, face, size, centre_x, centre_y, tracking)


def letter_by_letter(text, face, size, x, baseline, tracking=0.0):
    """Each letter's own outlines and bounds, laid out as one line (for letters
    that are coloured or animated one at a time)."""
    font = load_font(face)
    glyph_set = font.getGlyphSet()
    scale = size / font["head"].unitsPerEm
    kerning = kerning_table(face)
    names = _glyph_names(font, text)
    letters = []
    cursor = 0.0
    for position, name in enumerate(names):
        pen = SVGPathPen(glyph_set, ntos=lambda value: f"{value:.2f}".rstrip("0").rstrip("."))
        bounds = BoundsPen(glyph_set)
        transform = (scale, 0, 0, -scale, x + cursor * scale, baseline)
        glyph_set[name].draw(TransformPen(pen, transform))
        glyph_set[name].draw(TransformPen(bounds, transform))
        if bounds.bounds is not None:
            letters.append(Lettering(pen.getCommands(), *bounds.bounds))
        cursor += glyph_set[name].width
        if position + 1 < len(names):
            cursor += kerning.get((name, names[position + 1]), 0)
            cursor += tracking / scale
    return letters
