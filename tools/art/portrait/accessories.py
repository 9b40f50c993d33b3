"""Beards, glasses, earrings, necklaces, headphones, caps and badges."""

from . import geometry
from ..palette import CLOTH, GLASS, GOLD, INK, LIPS, PEARL, SILVER, mix

# Around the neck ----------------------------------------------------------


def paint_behind_neck(canvas, body, extras):
    frame = body.frame
    if "headphones_neck" in extras:
        band = geometry.ribbon(
            frame,
            [
                (body.neck_left + 2, body.neck_y + 6),
                (body.neck_left + 6, body.neck_y - 18),
                (body.head.cx + 10, body.neck_y - 28),
                (body.neck_right - 4, body.neck_y - 20),
                (body.neck_right + 2, body.neck_y + 4),
            ],
            [6, 6, 6, 6, 6],
        )
        canvas.fill(band, "#363C52", outline=True)


def paint_on_skin(canvas, body, extras):
    frame = body.frame
    y = body.neck_y
    if "pendant" in extras:
        chain = [(body.neck_left + 2, y - 4), (body.front(y + 26) - 2, y + 26), (body.neck_right - 4, y - 6)]
        canvas.line(chain, colour=GOLD[1], width=1.2, opacity=1.0)
        pendant = geometry.ellipse(frame, body.front(y + 30) - 2, y + 31, 3.0, 4.0)
        canvas.fill(pendant, GOLD[0], outline=True, outline_width=1.0)
    if "pearls" in extras:
        for k in range(15):
            t = k / 14
            x = body.neck_left + 4 + (body.neck_right - body.neck_left - 8) * t
            sag = 4 * t * (1 - t) * 22
            pearl = geometry.ellipse(frame, x, y - 4 + sag, 2.6, 2.6)
            canvas.fill(pearl, PEARL[0], outline=True, outline_width=0.8)


def paint_on_clothes(canvas, body, extras):
    frame = body.frame
    y = body.neck_y
    if "headphones_neck" in extras:
        for x, angle in ((body.neck_left + 2, -20), (body.neck_right - 2, 16)):
            cup = geometry.ellipse(frame, x, y + 8, 9, 12, angle)
            canvas.fill(cup, "#4E5670", outline=True)
            inner = geometry.ellipse(frame, x + 1, y + 8, 5, 8, angle)
            canvas.fill(inner, "#363C52")
            canvas.fill(geometry.lit_side(cup, 2, 2), "#8A91A2", opacity=0.8)
    if "lanyard" in extras:
        colour = CLOTH["teal"][0]
        for side in (-1, 1):
            start = (body.neck_left + 6, y + 2) if side < 0 else (body.neck_right - 6, y)
            strap = geometry.ribbon(frame, [start, (body.front(260) + side * 6, 262)], [3.5, 3.5])
            canvas.fill(strap, colour, outline=True, outline_width=0.8)
        card = geometry.polygon_area(
            frame,
            [
                (body.front(262) - 14, 262),
                (body.front(262) + 14, 262),
                (body.front(300) + 14, 302),
                (body.front(300) - 14, 302),
            ],
        )
        canvas.fill(card, CLOTH["stone"][0], outline=True, outline_width=1.0)
        canvas.fill(
            geometry.polygon_area(
                frame,
                [
                    (body.front(262) - 14, 262),
                    (body.front(262) + 14, 262),
                    (body.front(270) + 14, 271),
                    (body.front(270) - 14, 271),
                ],
            ),
            CLOTH["teal"][0],
        )
        canvas.fill(geometry.ellipse(frame, body.front(284) - 6, 284, 4, 5), CLOTH["slate"][0])
        canvas.line([(body.front(282) + 1, 281), (body.front(282) + 10, 281)], opacity=0.5)
        canvas.line([(body.front(288) + 1, 288), (body.front(288) + 8, 288)], opacity=0.5)
    if "glasses_chain" in extras:
        h = body.head
        for points in (
            [h.at(-44, 6), h.at(-48, 40), (body.neck_left - 4, y + 6), (body.front(y + 40), y + 40)],
            [h.at(36, 4), h.at(40, 40), (body.neck_right + 2, y + 4), (body.front(y + 40), y + 40)],
        ):
            canvas.line(points, colour=GOLD[1], width=1.1, opacity=1.0)
    if "hanging_glasses" in extras:
        # Reading glasses off duty: folded, hanging on their chain at the chest.
        low = y + 52
        x = body.front(low)
        for points in ([(body.neck_left + 2, y - 6), (body.neck_left - 2, y + 24), (x - 10, low - 4)],
                       [(body.neck_right - 2, y - 8), (body.neck_right + 2, y + 22), (x + 12, low - 5)]):
            canvas.line(points, colour=GOLD[1], width=1.1, opacity=1.0)
        for dx, tilt in ((-8, 12), (9, -8)):
            lens = geometry.ellipse(frame, x + dx, low + 2, 8.5, 6, tilt)
            canvas.fill(lens, GLASS, opacity=0.3)
            canvas.fill(lens.difference(lens.buffer(-1.6)), "#5C3926")
            canvas.fill(geometry.lit_side(lens, 2, 2).intersection(lens.buffer(-1.6)), "#FFFFFF", opacity=0.4)
        canvas.line([(x - 1, low - 1), (x + 1, low - 2)], colour="#5C3926", width=1.6, opacity=1.0)


# On the head --------------------------------------------------------------


EARRINGS = ("hoops", "big_drops", "studs", "ear_cuffs", "pearl_studs")


def _earring_point(head, near=True):
    return head.at(45, 24) if near else head.at(-46, 28)


def paint_on_head(canvas, head, body, extras, style):
    frame = head.frame
    if style.ear_hidden:
        extras = [e for e in extras if e not in EARRINGS]
    if "hoops" in extras:
        x, y = _earring_point(head)
        ring = geometry.ellipse(frame, x - 1, y + 10, 9, 11).difference(geometry.ellipse(frame, x - 1, y + 10, 6.6, 8.6))
        canvas.fill(ring, GOLD[0], outline=True, outline_width=1.0)
        canvas.fill(geometry.lit_side(ring, 1.5, 1.5), GOLD[2])
    if "big_drops" in extras:
        x, y = _earring_point(head)
        canvas.fill(geometry.ellipse(frame, x, y + 2, 2.2, 2.2), GOLD[0], outline=True, outline_width=1.0)
        drop = geometry.area(frame, [(x, y + 4), (x + 7, y + 14), (x + 4, y + 24, 0.5), (x - 4, y + 24, 0.5), (x - 7, y + 14)])
        canvas.fill(drop, "#E0358F", outline=True, outline_width=1.0)
        canvas.fill(geometry.lit_side(drop, 2, 2), "#FF5CC0")
    if "studs" in extras:
        x, y = _earring_point(head)
        canvas.fill(geometry.ellipse(frame, x, y, 2.2, 2.2), SILVER[0], outline=True, outline_width=0.8)
    if "ear_cuffs" in extras:
        for k, (dx, dy) in enumerate(((47, 1), (50, 8), (45, 24))):
            ring = geometry.ellipse(frame, *head.at(dx, dy), 2.2, 2.2)
            canvas.fill(ring, SILVER[0], outline=True, outline_width=0.8)
    if "pearl_studs" in extras:
        x, y = _earring_point(head)
        canvas.fill(geometry.ellipse(frame, x, y + 1, 3, 3), PEARL[0], outline=True, outline_width=0.8)
    if "sunglasses_up" in extras:
        _sunglasses_on_hair(canvas, head)
    if style.design.cap:
        _cap(canvas, head, extras)


def _sunglasses_on_hair(canvas, head):
    frame = head.frame
    lens_far = geometry.area(frame, [head.at(-44, -62), head.at(-26, -68), head.at(-22, -56), head.at(-30, -48), head.at(-42, -52)])
    lens_near = geometry.area(frame, [head.at(-12, -70), head.at(16, -72), head.at(20, -58), head.at(10, -50), head.at(-8, -54)])
    bridge = geometry.ribbon(frame, [head.at(-22, -62), head.at(-17, -64), head.at(-12, -64)], [2, 2, 2])
    arm = geometry.ribbon(frame, [head.at(20, -68), head.at(38, -64), head.at(52, -54)], [3, 2.5, 2])
    for lens in (lens_far, lens_near):
        canvas.fill(lens, "#231A26", outline=True, outline_width=1.2)
        canvas.fill(geometry.lit_side(lens, 3, 3), "#4A3A52")
    canvas.fill(bridge, "#231A26")
    canvas.fill(arm, "#231A26", outline=True, outline_width=1.0)
    gleam = geometry.ribbon(frame, [head.at(-4, -66), head.at(6, -60)], [2, 1])
    canvas.fill(gleam, "#FFFFFF", opacity=0.5)


def _cap(canvas, head, extras):
    frame = head.frame
    colour, shadow = CLOTH["wine"]
    crown = geometry.area(
        frame,
        [head.at(-54, -30), head.at(-52, -58), head.at(-30, -80), head.at(6, -88), head.at(40, -80), head.at(60, -56), head.at(64, -26), head.at(20, -36)],
    )
    brim = geometry.area(frame, [head.at(-52, -34), head.at(-80, -26), head.at(-88, -18), head.at(-70, -16), head.at(-34, -26), head.at(-6, -30)])
    canvas.fill(crown, colour, outline=True)
    canvas.fill(geometry.shadow_side(crown, 8, 5), shadow)
    canvas.fill(geometry.lit_side(crown, 3, 3), mix(colour, "#FFFFFF", 0.15))
    canvas.fill(brim, shadow, outline=True)
    canvas.fill(geometry.ellipse(frame, *head.at(6, -86), 3.2, 2.0), shadow, outline=True, outline_width=0.8)
    canvas.line([head.at(6, -86), head.at(-16, -70), head.at(-26, -36)], opacity=0.45)
    canvas.line([head.at(6, -86), head.at(30, -70), head.at(40, -34)], opacity=0.45)
    # The team badge: a plain ball.
    ball = geometry.ellipse(frame, *head.at(-22, -52), 7.5, 7.5)
    canvas.fill(ball, CLOTH["mustard"][0], outline=True, outline_width=1.0)
    canvas.line([head.at(-29, -52), head.at(-22, -50), head.at(-15, -52)], opacity=0.7)
    canvas.line([head.at(-22, -59), head.at(-20, -52), head.at(-22, -45)], opacity=0.7)
    if "headphones_head" in extras:
        band = geometry.ribbon(frame, [head.at(36, 2), head.at(44, -40), head.at(34, -80), head.at(16, -92)], [6, 6, 6, 5])
        canvas.fill(band, "#363C52", outline=True)
        cup = geometry.ellipse(frame, *head.at(45, 8), 10, 14, 8)
        canvas.fill(cup, "#4E5670", outline=True)
        canvas.fill(geometry.lit_side(cup, 2, 2), "#8A91A2")
        canvas.fill(geometry.ellipse(frame, *head.at(45, 8), 5, 8, 8), "#363C52")


# Glasses ------------------------------------------------------------------


def _sunglasses(canvas, head, face):
    """Dark lenses worn over the eyes, a fine gold frame and a cool gleam."""
    frame = head.frame
    lenses = []
    for near in (False, True):
        inner, outer = face.eye_corners(near)
        cx = (inner[0] + outer[0]) / 2
        cy = (inner[1] + outer[1]) / 2 - 1.5
        half = abs(outer[0] - inner[0]) / 2 + (7 if near else 4.5)
        top, bottom = 11.5, 12.5
        lens = geometry.area(
            frame,
            [(cx - half, cy - top, 0.5), (cx + half, cy - top - 1, 0.5), (cx + half - 1.5, cy + bottom * 0.6), (cx, cy + bottom), (cx - half + 2, cy + bottom * 0.5)],
            tension=0.8,
        )
        lenses.append(lens)
    for lens in lenses:
        bx0, by0, bx1, by1 = lens.bounds
        fill = canvas.linear((0, by0), (0, by1), [(0, "#1A1424"), (0.6, "#2E2238"), (1, "#4A3A52")], framed=False)
        canvas.fill(lens, fill, outline=GOLD[1], outline_width=1.3)
        gleam = geometry.ribbon(geometry.Frame(False), [(bx0 + 3, by0 + 6), (bx0 + 8, by0 + 2)], [2.2, 1.6])
        canvas.fill(gleam.intersection(lens), "#FFFFFF", opacity=0.35)
        sweep = geometry.ribbon(geometry.Frame(False), [(bx0 + 6, by1 - 2), (bx1 - 3, by0 + 5)], [0.6, 1.2])
        canvas.fill(sweep.intersection(lens), "#CFE3FF", opacity=0.2)
    far_bounds, near_bounds = lenses[0].bounds, lenses[1].bounds
    left, right = min(far_bounds[2], near_bounds[0]), max(far_bounds[2], near_bounds[0])
    y = min(far_bounds[1], near_bounds[1]) + 3
    bridge = geometry.line_stroke(geometry.Frame(False), [(left - 1, y), ((left + right) / 2, y - 2), (right + 1, y)], 1.6)
    canvas.fill(bridge, GOLD[1])
    inner, outer = face.eye_corners(True)
    arm = geometry.line_stroke(frame, [(outer[0] + 5, outer[1] - 6), (head.cx + 30 * head.scale, head.cy - 4), (head.cx + 40 * head.scale, head.cy)], 1.8)
    canvas.fill(arm, GOLD[1])



def paint_glasses(canvas, head, face, kind, body):
    frame = head.frame
    if kind == "sunglasses":
        _sunglasses(canvas, head, face)
        return
    rims = []
    for near in (False, True):
        inner, outer = face.eye_corners(near)
        cx = (inner[0] + outer[0]) / 2
        cy = (inner[1] + outer[1]) / 2 - 2
        half = abs(outer[0] - inner[0]) / 2 + (4 if near else 3)
        if kind == "reading":
            cy += 8
        if kind == "round":
            rim = geometry.ellipse(frame, cx, cy, half * 0.92, half * (0.82 if near else 0.9))
        else:
            height = 9 if kind == "reading" else 11
            rim = geometry.area(
                frame,
                [
                    (cx - half, cy - height, 0.7),
                    (cx + half, cy - height, 0.7),
                    (cx + half - 1, cy + height - 2, 0.4),
                    (cx - half + 1, cy + height - 2, 0.4),
                ],
                tension=0.6,
            )
        rims.append(rim)
    far_rim, near_rim = rims
    colour = "#5C3926" if kind in ("square", "reading") else INK
    for rim in rims:
        canvas.fill(rim, GLASS, opacity=0.22)
        ring = rim.difference(rim.buffer(-1.8))
        canvas.fill(ring, colour)
    # Bridge and the arm running back to the ear.
    far_bounds = far_rim.bounds
    near_bounds = near_rim.bounds
    gap = min(far_bounds[2], near_bounds[0]), max(far_bounds[2], near_bounds[0])
    y = (far_bounds[1] + far_bounds[3]) / 2 - 2
    bridge = geometry.line_stroke(
        geometry.Frame(False), [(gap[0] - 1, y), ((gap[0] + gap[1]) / 2, y - 2.5), (gap[1] + 1, y)], 1.8
    )
    canvas.fill(bridge, colour)
    inner, outer = face.eye_corners(True)
    ax, ay = outer[0] + 4, outer[1] - 2 + (8 if kind == "reading" else 0)
    arm = geometry.line_stroke(frame, [(ax, ay), (head.cx + 30 * head.scale, head.cy - 2), (head.cx + 40 * head.scale, head.cy + 2)], 2.0)
    canvas.fill(arm, colour)
    for rim in rims:
        bx0, by0, bx1, by1 = rim.bounds
        streak = geometry.ribbon(geometry.Frame(False), [(bx0 + 3, by0 + 7), (bx0 + 8, by0 + 2)], [1.8, 1.8])
        canvas.fill(streak.intersection(rim), "#FFFFFF", opacity=0.55)
