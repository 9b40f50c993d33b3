"""The hair styles of the cast, each a HairDesign of masses and locks.

Points are head-relative (see Head.at) for a person who faces the viewer's
left: x runs from the face's far edge near -47 to the back of the skull near
55, y from the crown near -70 through the eye line at 0 to the chin near 60;
the near ear sits at x 37 to 51. Locks are painted in the order given, so the
ones on top come last.
"""

import math

from .hair import HairDesign, Lock

# Where the first grey shows.
GREY_AREAS = {
    "temples": [
        [(22, -48), (44, -44), (60, -16), (54, 10), (36, 8), (30, -24)],
        [(-58, -36), (-44, -46), (-34, -34), (-44, -14), (-54, -12)],
    ],
}

# The window's edge behind the ear, for hair drawn back from it.
BEHIND_EAR = [(31, -14), (38, -12), (50, -10), (56, 2), (53, 20), (48, 140, 1)]
# Short hair over the ear with a sideburn in front of it.
SIDEBURN = [(31, -22), (33, -8), (34, 6), (38, 7), (40, -6), (50, -8), (55, 2), (50, 140, 1)]
# Short hair is not a smooth cap: a few short tufts break its outline round
# the crown and the back of the head, and over the ear.
TUFTS_ROUND_THE_BACK = [
    Lock([(20, -70), (30, -76), (38, -78)], [7, 5, 0.4], strands=0),
    Lock([(36, -62), (48, -64), (56, -60)], [7, 5, 0.4], strands=0),
    Lock([(46, -44), (58, -42), (64, -34)], [7, 5, 0.4], strands=0),
    Lock([(50, -24), (60, -18), (63, -8)], [6, 4, 0.4], strands=0),
    Lock([(46, -6), (52, 2), (54, 8)], [5, 3, 0.3], strands=0),
]

# Hair that hangs beside the far cheek, down to the jaw.
ALONG_FAR_CHEEK = [(-100, 140, 1), (-100, 56, 1), (-36, 54), (-42, 34), (-45, 12), (-47, -8)]


# A full fringe that falls to the brows in pointed locks from the crown.
FRINGE_HAIRLINE = [(-47, -8), (-40, -13), (-24, -15), (-6, -14), (12, -13), (26, -10), (32, -4)]


def full_fringe():
    return [
        Lock([(4, -74), (-30, -50), (-44, -12)], [16, 16, 0.5], strands=2),
        Lock([(4, -74), (-18, -46), (-30, -12)], [14, 13, 0.5], strands=2),
        Lock([(4, -74), (-6, -44), (-14, -11)], [14, 13, 0.5], strands=2),
        Lock([(6, -74), (6, -44), (2, -10)], [14, 13, 0.5], strands=1),
        Lock([(8, -72), (18, -42), (18, -9)], [14, 12, 0.5], strands=1),
        Lock([(10, -70), (28, -44), (30, -6)], [12, 11, 0.5], strands=1),
    ]


def _wave(points, amount):
    """Bends a hanging lock's spine into a gentle S."""
    out = []
    for k, (x, y) in enumerate(points):
        out.append((x + (amount if k % 2 else -amount) * (0 if k == 0 else 1), y))
    return out


# Up and back ----------------------------------------------------------------


def bun_up(b):
    """Hair pulled up into a loose bun at the crown, a side parting, the
    front swept across the forehead and loose strands at both temples."""
    return HairDesign(
        mass=[(-50, -8), (-54, -34), (-42, -62), (-8, -77), (30, -72), (54, -53), (61, -22), (58, 6), (50, 20), (40, 24), (20, 0)],
        hairline=[(-47, -22), (-42, -34), (-30, -42), (-12, -47), (8, -49), (24, -41), (31, -22)],
        near_side=BEHIND_EAR,
        locks=[
            Lock([(44, -4), (56, -22), (56, -44)], [9, 11, 7, 2], strands=1),
            Lock([(33, -26), (48, -36), (54, -54)], [11, 13, 9, 3], strands=1),
            Lock([(18, -46), (34, -56), (42, -68)], [12, 13, 9, 3], strands=2),
            Lock([(-38, -40), (-22, -60), (2, -72), (24, -76)], [12, 16, 15, 10, 4], strands=2),
            Lock([(8, -58), (-10, -52), (-28, -42), (-40, -30)], [8, 10, 7, 0.5], tone=0.2),
            Lock([(12, -66), (-12, -60), (-36, -46), (-49, -24)], [11, 13, 11, 6, 0.5], strands=3),
            Lock([(-44, -34), (-50, -12), (-47, 10), (-51, 32)], [7, 7, 6, 3.5, 0.4], strands=1),
            Lock([(29, -34), (33, -8), (30, 14), (34, 32)], [7, 7, 6, 3.5, 0.4], strands=1),
        ],
        pieces=[[(20, -70), (24, -86), (38, -95), (55, -91), (66, -76), (61, -60), (40, -57)]],
        piece_flow=[[[(24, -74), (34, -88), (52, -90), (62, -78)], [(28, -66), (40, -78), (58, -74)], [(42, -60), (56, -64), (62, -70)]]],
        parting=[(12, -50), (13, -60), (12, -70)],
        shine=[(-42, -52), (-22, -64), (0, -70), (20, -69), (38, -62)],
        shine_width=9,
    )


def man_bun(b):
    """Hair combed straight back into a small knot at the back of the head."""
    return HairDesign(
        mass=[(-50, -16), (-54, -40), (-42, -66), (-8, -78), (30, -74), (54, -56), (62, -26), (58, 2), (50, 10), (40, 6), (28, -10)],
        hairline=[(-47, -26), (-44, -40), (-34, -50), (-16, -54), (4, -54), (22, -46), (32, -28)],
        near_side=SIDEBURN,
        locks=[
            Lock([(32, -26), (48, -34), (60, -40)], [10, 11, 4], strands=1),
            Lock([(16, -48), (36, -56), (56, -54)], [12, 13, 4], strands=2),
            Lock([(-20, -54), (6, -68), (36, -66), (58, -56)], [14, 16, 14, 4], strands=2),
            Lock([(-44, -42), (-26, -66), (6, -78), (40, -70), (58, -58)], [12, 16, 16, 12, 3], strands=2),
            Lock([(-30, -54), (-40, -46), (-44, -36)], [6, 5, 0.4], strands=0, parted=False),
        ],
        pieces=[[(52, -64), (60, -76), (74, -78), (82, -66), (78, -52), (62, -50)]],
        piece_flow=[[[(56, -66), (66, -74), (78, -68)], [(60, -56), (72, -58), (80, -60)]]],
        shine=[(-44, -54), (-24, -68), (0, -76), (24, -74), (44, -66)],
        shine_width=8,
    )


def low_bun(b):
    """Hair drawn back from a centre parting into a low bun at the nape."""
    return HairDesign(
        mass=[(-50, -10), (-54, -36), (-42, -64), (-8, -76), (30, -72), (54, -54), (62, -22), (60, 10), (50, 22), (40, 20), (20, 0)],
        hairline=[(-47, -22), (-42, -36), (-30, -46), (-12, -52), (6, -52), (22, -44), (31, -24)],
        near_side=BEHIND_EAR,
        locks=[
            Lock([(4, -74), (-22, -66), (-42, -48), (-50, -26)], [12, 16, 14, 10, 4], strands=3),
            Lock([(6, -74), (30, -66), (50, -46), (60, -14)], [14, 17, 16, 12, 6], strands=3),
            Lock([(30, -30), (48, -24), (60, 2)], [10, 11, 4], strands=1),
        ],
        pieces=[[(48, 4), (56, -8), (72, -10), (82, 4), (78, 22), (60, 26), (50, 18)]],
        piece_flow=[[[(52, 2), (64, -4), (78, 4)], [(54, 14), (66, 18), (78, 14)]]],
        parting=[(4, -52), (4, -64), (4, -74)],
        shine=[(-42, -50), (-22, -64), (2, -70), (26, -68), (44, -58)],
        shine_width=8,
    )


# Short --------------------------------------------------------------------


def swept_back(b):
    """Short, full on top and combed back and a little to the side."""
    return HairDesign(
        mass=[(-50, -16), (-54, -40), (-44, -66), (-10, -82), (28, -78), (52, -60), (60, -30), (58, -4), (50, 8), (40, 6), (30, -10)],
        hairline=[(-47, -28), (-44, -42), (-35, -52), (-18, -55), (2, -54), (20, -46), (32, -30)],
        near_side=SIDEBURN,
        locks=[
            Lock([(30, -30), (44, -36), (56, -22), (58, -6)], [9, 10, 7, 3], strands=1),
            Lock([(14, -48), (34, -56), (50, -46), (58, -28)], [11, 13, 10, 4], strands=2),
            Lock([(-8, -56), (16, -68), (38, -66), (52, -54)], [12, 14, 12, 4], strands=2),
            Lock([(-30, -54), (-10, -72), (18, -78), (40, -72)], [12, 15, 14, 5], strands=2),
            Lock([(-44, -44), (-32, -68), (-6, -82), (24, -82)], [12, 16, 15, 5], strands=2),
            Lock([(-22, -58), (-36, -54), (-45, -44)], [6, 6, 0.4], strands=0, parted=False),
        ] + TUFTS_ROUND_THE_BACK,
        shine=[(-46, -56), (-28, -72), (-4, -80), (18, -80), (36, -74)],
        shine_width=8,
    )


def short_side(b):
    """Short hair with a side parting on the near side, combed across to the
    far side; the sides neat over the ears."""
    return HairDesign(
        mass=[(-50, -18), (-54, -40), (-44, -64), (-10, -78), (28, -74), (52, -56), (60, -28), (58, -6), (50, 6), (40, 4), (30, -10)],
        hairline=[(-47, -27), (-44, -40), (-33, -50), (-15, -54), (4, -54), (22, -46), (32, -30)],
        near_side=SIDEBURN,
        locks=[
            Lock([(22, -52), (38, -44), (52, -24)], [9, 10, 3], strands=1),
            Lock([(18, -66), (34, -62), (50, -48), (58, -28)], [12, 14, 11, 4], strands=2),
            Lock([(14, -54), (-8, -54), (-30, -46)], [8, 9, 3], strands=1),
            Lock([(14, -60), (-6, -62), (-28, -52), (-44, -36)], [10, 12, 10, 3], strands=1),
            Lock([(16, -68), (-8, -74), (-34, -62), (-50, -40)], [12, 16, 14, 4], strands=2),
        ] + TUFTS_ROUND_THE_BACK,
        parting=[(14, -50), (16, -60), (17, -70)],
        shine=[(-46, -50), (-28, -64), (-4, -72), (16, -72)],
        shine_width=8,
    )


def quiff(b):
    """Short sides and a lifted, textured top swept up and back."""
    return HairDesign(
        mass=[(-48, -20), (-52, -44), (-46, -72), (-18, -86), (20, -82), (48, -62), (58, -32), (56, -6), (50, 6), (40, 4), (30, -10)],
        hairline=[(-46, -30), (-43, -44), (-34, -54), (-16, -58), (4, -56), (22, -46), (32, -30)],
        near_side=SIDEBURN,
        shaved=[(18, -44), (40, -52), (60, -30), (58, 0), (40, 4), (30, -14)],
        locks=[
            Lock([(8, -56), (28, -68), (48, -60)], [12, 12, 2], strands=1),
            Lock([(-10, -58), (6, -76), (28, -80), (46, -70)], [12, 14, 12, 2], strands=2),
            Lock([(-26, -58), (-16, -80), (6, -88), (26, -86)], [12, 15, 12, 2], strands=2, tone=0.2),
            Lock([(-42, -50), (-38, -74), (-20, -88), (-2, -90)], [10, 14, 11, 1], strands=2),
            Lock([(-34, -56), (-46, -58), (-50, -48)], [7, 6, 0.5], strands=0, parted=False),
        ],
        shine=[(-46, -62), (-32, -78), (-10, -86), (12, -84)],
        shine_width=7,
    )


def crop(b):
    """Close-cropped tight curls: a neat cap with a crisp line at the brow."""
    return HairDesign(
        mass=[(-48, -22), (-52, -44), (-42, -66), (-10, -76), (28, -72), (52, -56), (58, -30), (56, -8), (48, 2), (40, 0), (30, -12)],
        hairline=[(-46, -30), (-42, -44), (-30, -52), (-12, -55), (8, -54), (24, -46), (32, -32)],
        near_side=SIDEBURN,
        coils=1.8,
        shine=[(-42, -56), (-20, -68), (6, -70), (28, -64)],
        shine_width=6,
    )


def lank(b):
    """Lank, unwashed hair parted anyhow, falling over the brow and the ears
    to the jaw."""
    return HairDesign(
        mass=[(-50, 4), (-54, -30), (-44, -60), (-10, -72), (26, -70), (52, -52), (60, -20), (60, 20), (52, 40), (38, 30), (20, 0)],
        hairline=[(-47, -10), (-40, -18), (-28, -24), (-16, -32), (-6, -36), (4, -30), (16, -22), (28, -14), (32, -6)],
        near_side=[(32, -6), (34, 10), (37, 16), (41, 28), (44, 140, 1)],
        ear_hidden=True,
        locks=[
            Lock([(40, -56), (58, -30), (60, 8), (54, 38)], [16, 16, 12, 1], strands=2),
            Lock([(30, -56), (44, -30), (44, 0), (40, 26)], [14, 14, 12, 0.5], strands=2),
            Lock([(0, -66), (16, -42), (26, -10)], [10, 10, 0.5], strands=1),
            Lock([(-4, -64), (2, -40), (8, -20)], [9, 9, 0.5], strands=1),
            Lock([(-20, -62), (-42, -38), (-50, -4)], [12, 11, 0.5], strands=1),
            Lock([(-6, -66), (-24, -44), (-38, -14)], [10, 10, 0.5], strands=1),
            Lock([(-6, -64), (-16, -40), (-26, -18)], [9, 8, 0.5], strands=1, tone=-0.3),
        ],
        shine=[(-40, -50), (-20, -62), (4, -66), (26, -62)],
        shine_width=4,
    )


def messy_short(b):
    """Short, tousled hair standing up in points."""
    return HairDesign(
        mass=[(-50, -16), (-54, -40), (-44, -66), (-10, -80), (28, -76), (52, -58), (60, -28), (58, -4), (50, 6), (40, 4), (30, -10)],
        hairline=[(-47, -24), (-42, -36), (-30, -44), (-14, -48), (4, -46), (20, -42), (32, -28)],
        near_side=SIDEBURN,
        locks=[
            Lock([(20, -60), (44, -70), (60, -62)], [12, 10, 0.5], strands=1),
            Lock([(10, -66), (20, -84), (36, -92)], [12, 10, 0.5], strands=1),
            Lock([(-4, -68), (-8, -88), (4, -100)], [12, 10, 0.5], strands=1),
            Lock([(-20, -64), (-36, -82), (-34, -96)], [12, 10, 0.5], strands=1),
            Lock([(-30, -56), (-50, -60), (-60, -50)], [11, 9, 0.5], strands=1),
            Lock([(-10, -56), (-30, -46), (-42, -30)], [10, 9, 0.5], strands=1),
            Lock([(4, -56), (-6, -42), (-12, -36)], [9, 8, 0.5], strands=1),
        ],
        shine=[(-44, -58), (-24, -74), (2, -80), (26, -74)],
        shine_width=7,
    )


def balding(b):
    """Bald on top, the hair left as a fringe round the back and the sides."""
    return HairDesign(
        mass=[(24, -40), (44, -50), (60, -28), (62, 4), (54, 16), (40, 10), (30, -8), (26, -24)],
        locks=[
            Lock([(30, -48), (50, -44), (62, -20), (60, 8)], [10, 14, 12, 6], strands=2),
            Lock([(28, -36), (40, -20), (42, 2)], [8, 9, 3], strands=1),
            Lock([(-48, -26), (-52, -12), (-50, 0)], [6, 7, 2], strands=1),
        ],
    )


def cap(b):
    """Short hair showing under a cap at the sides and the back."""
    return HairDesign(
        mass=[(-50, -20), (-52, -30), (30, -40), (56, -36), (62, -10), (58, 10), (48, 12), (38, 4), (30, -12)],
        near_side=SIDEBURN,
        hairline=[(-47, -30), (0, -34), (30, -30)],
        locks=[Lock([(40, -34), (58, -20), (58, 6)], [10, 10, 3], strands=2)],
        cap=True,
    )


def undercut_sweep(b):
    """A shaved near side and a long top swept over to the far side."""
    return HairDesign(
        mass=[(-54, 0), (-58, -34), (-44, -66), (-8, -82), (30, -76), (54, -56), (60, -26), (56, 0), (48, 8), (40, 4), (30, -10)],
        hairline=[(-47, -14), (-40, -28), (-26, -40), (-8, -48), (10, -52), (24, -44), (32, -28)],
        near_side=SIDEBURN,
        shaved=[(16, -46), (40, -56), (60, -30), (58, 0), (40, 4), (30, -16)],
        locks=[
            Lock([(20, -70), (-4, -80), (-34, -70), (-54, -40), (-58, -4)], [14, 20, 20, 16, 8, 0.5], strands=3),
            Lock([(14, -62), (-8, -64), (-34, -48), (-48, -18)], [12, 14, 12, 6, 0.5], strands=2, tone=0.25),
            Lock([(10, -56), (-14, -50), (-30, -32)], [8, 8, 4, 0.5], strands=1),
        ],
        shine=[(-48, -54), (-30, -70), (-6, -78), (16, -76)],
        shine_width=8,
    )


# Bobs and lengths -------------------------------------------------------------


def bob(b):
    """A bob that ends at the jaw, its ends turned under; with a fringe or a
    side parting, tucked behind the near ear or loose over it."""
    fringe = b.options.get("fringe", False)
    tucked = b.options.get("tucked", False)
    length = b.options.get("length", 50)
    if fringe:
        hairline, top = FRINGE_HAIRLINE, full_fringe()
        parting = None
        shine = [(-46, -44), (-26, -62), (0, -70), (26, -66), (46, -54)]
    else:
        hairline = [(-47, -22), (-42, -36), (-30, -46), (-12, -52), (6, -54), (22, -46), (31, -26)]
        top = [
            Lock([(12, -72), (40, -62), (58, -36)], [14, 16, 8], strands=2),
            Lock([(10, -64), (-8, -58), (-32, -44), (-44, -26)], [10, 12, 9, 2], strands=2, tone=0.2),
            Lock([(12, -72), (-14, -68), (-40, -52), (-52, -26)], [14, 17, 15, 6], strands=3),
        ]
        parting = [(12, -54), (13, -64), (12, -74)]
        shine = [(-46, -50), (-26, -64), (0, -72), (24, -70), (44, -60)]
    bottom = length
    locks = [
        # The back and the near side in layers, the ends turned under at the jaw.
        Lock([(40, -64), (66, -36), (70, 4), (64, bottom - 8), (52, bottom + 2)], [16, 20, 20, 16, 2], strands=3),
        Lock([(44, -50), (60, -20), (62, 18), (56, bottom - 6), (46, bottom)], [12, 16, 16, 12, 1], strands=2, tone=0.15),
        Lock([(-52, -34), (-58, -4), (-54, bottom - 22), (-44, bottom - 6), (-34, bottom - 2)], [14, 18, 17, 10, 1], strands=2),
        Lock([(-48, -20), (-50, 8), (-46, bottom - 20), (-40, bottom - 10)], [8, 10, 8, 1], strands=1, tone=-0.2),
    ]
    if not tucked:
        locks.append(Lock([(30, -44), (46, -10), (48, 22), (42, bottom - 10), (34, bottom - 4)], [14, 16, 15, 8, 1], strands=2))
        locks.append(Lock([(28, -30), (38, 0), (38, 24), (32, bottom - 16)], [8, 10, 8, 1], strands=1, tone=0.2))
    return HairDesign(
        mass=[(-54, bottom - 16), (-58, -34), (-44, -66), (-8, -80), (30, -76), (56, -56), (66, -22), (66, 20), (60, bottom - 6), (44, bottom), (30, 20), (20, 0)],
        hairline=hairline,
        near_side=BEHIND_EAR if tucked else [(32, -6), (34, 10), (37, 16), (41, 28), (44, 140, 1)],
        far_side=ALONG_FAR_CHEEK,
        ear_hidden=not tucked,
        locks=locks + top,
        parting=parting,
        shine=shine,
        shine_width=9,
    )


def long_hair(b, straight=True):
    """Long hair from a side parting, the far side falling past the cheek and
    over the shoulder, the near side behind the ear or over it."""
    length = b.options.get("length", 170)
    wave = b.options.get("wave", 0 if straight else 5)
    tucked = b.options.get("tucked", False)
    fringe = b.options.get("fringe", False)
    end = length
    far = _wave([(-48, -36), (-57, 8), (-56, 56), (-60, 96), (-58, 136), (-62, end)], wave)
    near = _wave([(52, -24), (64, 18), (62, 60), (68, 100), (64, 140), (70, end)], wave)
    locks = [
        Lock(near, [22, 28, 30, 28, 22, 2], back=True, strands=3),
        Lock(_wave([(30, -30), (74, 20), (80, 70), (84, 120), (78, end - 10)], wave), [24, 30, 30, 26, 4], back=True, strands=2),
    ]
    if fringe:
        hairline, top = FRINGE_HAIRLINE, full_fringe()
        parting = None
    else:
        hairline = [(-47, -22), (-42, -36), (-30, -46), (-12, -52), (6, -54), (22, -46), (31, -26)]
        top = [
            Lock([(10, -72), (32, -64), (50, -46), (58, -20)], [14, 16, 14, 8], strands=2),
            Lock([(8, -64), (-10, -56), (-32, -42), (-44, -24)], [10, 12, 9, 2], strands=2, tone=0.2),
            Lock([(8, -72), (-16, -66), (-42, -48), (-52, -20)], [14, 17, 15, 6], strands=3),
        ]
        parting = [(8, -54), (9, -64), (8, -74)]
    if not tucked:
        locks.append(Lock(_wave([(32, -40), (44, 0), (46, 40), (50, 80), (48, end - 30)], wave), [14, 16, 16, 14, 2], strands=2))
    locks += top
    # The far side falls past the cheek and over the shoulder in three locks
    # of different lengths.
    # Each lock grows out of the mass from a point, so no blunt root shows.
    locks.append(Lock(far, [5, 19, 22, 20, 16, 2], strands=3))
    locks.append(Lock(_wave([(-46, -10), (-52, 30), (-48, 70), (-54, 110), (-50, end - 30)], wave * 0.8), [3, 14, 14, 12, 1], strands=2, tone=0.25))
    locks.append(Lock(_wave([(-54, 20), (-64, 60), (-62, 100), (-68, end - 16)], wave), [10, 14, 12, 1], strands=1, tone=-0.25))
    return HairDesign(
        mass=[(-52, -4), (-56, -34), (-44, -64), (-8, -78), (30, -74), (56, -54), (64, -22), (62, 10), (52, 24), (40, 20), (20, 0)],
        hairline=hairline,
        near_side=BEHIND_EAR if tucked else [(32, -6), (34, 10), (37, 16), (41, 28), (44, 140, 1)],
        far_side=ALONG_FAR_CHEEK,
        ear_hidden=not tucked,
        back=[[(20, -60), (70, -40), (84, 40), (86, 120), (70, end), (-40, end), (-64, 100), (-62, 20)]],
        locks=locks,
        parting=parting,
        shine=[(-46, -46), (-26, -64), (0, -72), (24, -70), (44, -60)],
        shine_width=9,
    )


def long_straight(b):
    return long_hair(b, straight=True)


def long_waves(b):
    return long_hair(b, straight=False)


def shoulder_layers(b):
    """Layers to the shoulders from a side parting, the ends flicked out."""
    b.options.setdefault("length", 90)
    b.options.setdefault("wave", 3)
    return long_hair(b, straight=False)


def ponytail(b):
    """Hair drawn up into a high ponytail that falls behind the near shoulder."""
    return HairDesign(
        mass=[(-50, -10), (-54, -36), (-42, -64), (-8, -76), (30, -72), (54, -54), (60, -22), (58, 6), (50, 20), (40, 20), (20, 0)],
        hairline=[(-47, -22), (-42, -36), (-30, -46), (-12, -52), (6, -54), (22, -46), (31, -24)],
        near_side=BEHIND_EAR,
        back=[],
        locks=[
            Lock([(50, -70), (74, -60), (80, -20), (74, 30), (80, 80)], [14, 18, 18, 12, 1], back=True, strands=3),
            Lock([(4, -72), (30, -72), (50, -66)], [14, 14, 6], strands=2),
            Lock([(-40, -40), (-20, -64), (10, -74), (48, -68)], [12, 16, 14, 5], strands=2),
            Lock([(20, -44), (38, -58), (50, -66)], [10, 10, 4], strands=1),
            Lock([(-44, -34), (-50, -12), (-47, 10)], [6, 6, 0.4], strands=0, parted=False),
        ],
        pieces=[[(44, -74), (52, -80), (60, -74), (56, -64), (46, -64)]],
        piece_flow=[[]],
        shine=[(-42, -52), (-22, -66), (2, -72), (26, -70), (44, -64)],
        shine_width=8,
    )


# Curls ----------------------------------------------------------------------


def curly_top(b):
    """Short curls, fuller on top."""
    return HairDesign(
        mass=[(-50, -18), (-56, -42), (-44, -72), (-10, -86), (28, -82), (54, -62), (62, -30), (58, -6), (50, 6), (40, 4), (30, -10)],
        hairline=[(-47, -28), (-42, -42), (-30, -50), (-12, -54), (6, -54), (22, -46), (32, -30)],
        near_side=SIDEBURN,
        curls=[
            ([(-50, -40), (-40, -66), (-10, -82), (24, -80), (50, -62), (60, -34)], 5.5),
            ([(-44, -46), (-26, -62), (0, -70), (28, -66), (48, -46), (54, -20)], 5.0),
            ([(-42, -50), (-20, -54), (6, -56), (26, -50)], 4.6),
        ],
        shine=[(-40, -62), (-16, -76), (12, -76), (34, -66)],
        shine_width=5,
    )


def afro(b):
    """Natural curls worn full, a round cloud framing the whole head: its edge
    scalloped by the curls, the far side coming down past the cheek, and a
    close texture of coils all through it."""
    mass = []
    steps = 26
    for k in range(steps + 1):
        # From beside the far cheek, over the crown, down behind the ear.
        angle = math.radians(212 - k * (244 / steps))
        bump = 4.5 if k % 2 else -1.5
        mass.append((6 + (70 + bump) * math.cos(angle), -28 - (58 + bump) * math.sin(angle)))
    mass += [(48, 30), (22, 4), (-30, 0)]
    return HairDesign(
        mass=mass,
        hairline=[(-47, -22), (-42, -36), (-30, -46), (-12, -52), (6, -52), (22, -44), (31, -24)],
        near_side=BEHIND_EAR,
        far_side=[(-100, 140, 1), (-100, 34, 1), (-64, 24), (-54, 6), (-50, -12)],
        coils=3.2,
    )


def curly_long(b):
    """Long dark curls past the shoulders, parted on the side."""
    design = long_hair(b, straight=False)
    end = b.options.get("length", 160)
    design.curls = [
        ([(-56, -10), (-62, 30), (-58, 70), (-64, 110), (-60, end - 20)], 6.0),
        ([(60, -10), (70, 40), (66, 80), (72, 120), (68, end - 20)], 6.5),
    ]
    return design


STYLES = {
    "bun_up": bun_up,
    "man_bun": man_bun,
    "low_bun": low_bun,
    "swept_back": swept_back,
    "short_side": short_side,
    "quiff": quiff,
    "crop": crop,
    "lank": lank,
    "messy_short": messy_short,
    "balding": balding,
    "cap": cap,
    "undercut_sweep": undercut_sweep,
    "bob": bob,
    "long_straight": long_straight,
    "long_waves": long_waves,
    "shoulder_layers": shoulder_layers,
    "ponytail": ponytail,
    "curly_top": curly_top,
    "afro": afro,
    "curly_long": curly_long,
}


def design(name, builder):
    return STYLES[name](builder)
