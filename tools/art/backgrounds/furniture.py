"""Pieces of furniture and small props used in more than one room.

Every function takes `tone`, the light of the room (see light.py), and passes
each colour through it.
"""

from . import lighting
from .. import palette


def potted_plant(canvas, tone, x, floor_y, height, pot=("#E4CBAE", "#C9A98A"), rng=None, spread=1.0):
    """A leafy plant in a tapered pot, standing on floor_y."""
    pot_width = height * 0.32
    pot_height = height * 0.3
    light, dark, deep = (tone(colour) for colour in palette.PLANT)
    leaves = [(-0.55, -0.55, -35), (0.5, -0.6, 30), (-0.2, -0.95, -10), (0.22, -0.85, 15),
              (-0.75, -0.25, -60), (0.75, -0.3, 60), (0.0, -0.7, 0)]
    base_y = floor_y - pot_height
    for index, (dx, dy, angle) in enumerate(leaves):
        colour = deep if index < 2 else (dark if index % 2 else light)
        _leaf(canvas, x + dx * height * 0.35 * spread, base_y + dy * height * 0.6, height * 0.2, angle, colour)
    canvas.polygon([(x - pot_width / 2, base_y), (x + pot_width / 2, base_y),
                    (x + pot_width * 0.38, floor_y), (x - pot_width * 0.38, floor_y)], tone(pot[0]))
    canvas.polygon([(x + pot_width * 0.1, base_y), (x + pot_width / 2, base_y),
                    (x + pot_width * 0.38, floor_y), (x + pot_width * 0.05, floor_y)], tone(pot[1]))
    canvas.rect(x - pot_width * 0.55, base_y - 4, pot_width * 1.1, 6, tone(pot[0]), rx=2)


def _leaf(canvas, x, y, size, angle, colour):
    with canvas.group(f"translate({x:.1f} {y:.1f}) rotate({angle})"):
        canvas.path(f"M0,{size * 1.5:.1f} C{-size * 0.7:.1f},{size * 0.6:.1f} {-size * 0.6:.1f},{-size * 0.8:.1f} 0,{-size * 1.5:.1f} "
                    f"C{size * 0.6:.1f},{-size * 0.8:.1f} {size * 0.7:.1f},{size * 0.6:.1f} 0,{size * 1.5:.1f} Z", colour)


def bookshelf(canvas, tone, rng, left, top, right, bottom, shelves=4, wood=palette.WOOD_DARK):
    """An open shelf unit filled with books, a few leaning, and the odd ornament."""
    light, base, dark = (tone(colour) for colour in wood)
    canvas.rect(left, top, right - left, bottom - top, base)
    canvas.rect(left + 6, top + 6, right - left - 12, bottom - top - 12, dark)
    book_colours = [palette.CLOTH["wine"][0], palette.CLOTH["navy"][0], palette.CLOTH["teal"][0], palette.CLOTH["mustard"][0],
                    palette.CLOTH["cream"][0], palette.CLOTH["blush"][0], palette.CLOTH["slate"][0], palette.CLOTH["denim"][0]]
    shelf_height = (bottom - top - 12) / shelves
    for shelf in range(shelves):
        floor = top + 6 + shelf_height * (shelf + 1)
        x = left + 8
        while x < right - 16:
            if rng.random() < 0.12:
                # an ornament or a gap
                if rng.random() < 0.5:
                    canvas.ellipse(x + 7, floor - 7, 7, 7, tone(palette.MAGENTA if rng.random() < 0.5 else palette.TEAL))
                x += 18
                continue
            width = rng.uniform(5, 10)
            height = shelf_height * rng.uniform(0.55, 0.85)
            colour = rng.choice(book_colours)
            canvas.rect(x, floor - height, width, height, tone(colour))
            canvas.rect(x, floor - height + 4, width, 2, tone(palette.mix(colour, "#FFFFFF", 0.35)))
            canvas.rect(x + width - 1.5, floor - height, 1.5, height, tone(palette.mix(colour, "#000000", 0.25)))
            x += width + 0.8
        canvas.rect(left + 6, floor - 1, right - left - 12, 5, light)
    canvas.rect(left, top, 6, bottom - top, light)


def framed_print(canvas, tone, left, top, width, height, scheme="sunset"):
    """A framed abstract print: a sun over soft hills."""
    canvas.rect(left + 4, top + 5, width, height, tone("#000000"), 0.15)
    canvas.rect(left, top, width, height, tone(palette.WOOD_DARK[1]))
    inner = (left + 5, top + 5, width - 10, height - 10)
    canvas.rect(*inner, tone("#F7F1E8"))
    x, y, w, h = inner[0] + 6, inner[1] + 6, inner[2] - 12, inner[3] - 12
    if scheme == "sunset":
        sky_colour, sun_colour, hills = "#F6C9A0", palette.MAGENTA, ["#E79BB0", "#8E2C4B"]
    else:
        sky_colour, sun_colour, hills = "#BFE3E6", palette.TEAL, ["#7FC7C0", "#2E3A66"]
    canvas.rect(x, y, w, h, tone(sky_colour))
    canvas.circle(x + w * 0.62, y + h * 0.42, h * 0.2, tone(sun_colour))
    canvas.path(f"M{x},{y + h * 0.7} Q{x + w * 0.3},{y + h * 0.45} {x + w * 0.6},{y + h * 0.72} "
                f"T{x + w},{y + h * 0.62} V{y + h} H{x} Z", tone(hills[0]))
    canvas.path(f"M{x},{y + h * 0.85} Q{x + w * 0.5},{y + h * 0.65} {x + w},{y + h * 0.88} V{y + h} H{x} Z",
                tone(hills[1]))


def desk_lamp(canvas, tone, x, base_y, lit):
    """An angled desk lamp whose shade points down to the right."""
    metal = tone(palette.CLOTH["navy"][0])
    canvas.ellipse(x, base_y - 2, 16, 4, metal)
    canvas.line(x, base_y - 3, x - 10, base_y - 48, metal, 4)
    canvas.line(x - 10, base_y - 48, x + 18, base_y - 74, metal, 4)
    with canvas.group(f"translate({x + 22} {base_y - 66}) rotate(-12)"):
        canvas.path("M-15,10 Q-15,-9 0,-11 Q15,-9 15,10 Z", tone(palette.MAGENTA))
        canvas.path("M4,-10 Q15,-7 15,10 L7,10 Q7,-4 4,-10 Z", tone(palette.CLOTH["wine"][0]))
        canvas.circle(0, -12, 3, metal)
        canvas.ellipse(0, 10, 15, 3.5, palette.LAMP_CORE if lit else tone(palette.CLOTH["wine"][1]))
    if lit:
        lighting.beam(canvas, [(x + 8, base_y - 56), (x + 38, base_y - 60), (x + 76, base_y), (x - 14, base_y)],
                      (x + 22, base_y - 58), (x + 30, base_y + 6), palette.LAMP, 0.45)
        lighting.glow(canvas, x + 26, base_y - 4, 80, palette.LAMP, 0.45, 0.35)


def coffee_mug(canvas, tone, x, base_y, colour=palette.TEAL, steam=False):
    canvas.rect(x, base_y - 14, 12, 14, tone(colour), rx=2)
    canvas.rect(x + 8, base_y - 14, 4, 14, tone(palette.mix(colour, "#000000", 0.25)), rx=1)
    canvas.path(f"M{x + 12},{base_y - 11} q6,1 5,5 q-1,3 -5,3", "none", stroke=tone(colour), stroke_width=2)
    if steam:
        for offset in (3, 8):
            canvas.path(f"M{x + offset},{base_y - 17} q-3,-5 0,-9 q3,-4 0,-9", "none",
                        stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.4)


def paper_stack(canvas, tone, x, base_y, width=40, sheets=4):
    for index in range(sheets):
        shift = (index % 2) * 2 - 1
        canvas.rect(x + shift, base_y - 3 * (index + 1), width, 3, tone("#F7F4EE" if index % 2 else "#E4DED4"))


def office_chair_back(canvas, tone, cx, top, seat_y, floor_y, colour=palette.CLOTH["slate"]):
    """A desk chair seen from behind: backrest, seat edge, gas lift and a five-star base."""
    base, dark = (tone(c) for c in colour)
    metal = tone(palette.METAL[2])
    canvas.rect(cx - 5, seat_y, 10, floor_y - seat_y - 12, metal)
    canvas.polygon([(cx - 58, floor_y - 4), (cx + 58, floor_y - 4), (cx + 44, floor_y - 12), (cx - 44, floor_y - 12)], metal)
    for dx in (-56, -20, 20, 56):
        canvas.circle(cx + dx, floor_y - 2, 5, tone(palette.INK))
    canvas.rect(cx - 62, seat_y - 8, 124, 18, dark, rx=8)
    canvas.rect(cx - 52, top, 104, seat_y - top, base, rx=22)
    canvas.rect(cx + 18, top + 8, 30, seat_y - top - 16, dark, 0.6, rx=12)
    canvas.rect(cx - 44, top + 8, 10, seat_y - top - 20, tone("#FFFFFF"), 0.12, rx=5)


def curtain(canvas, tone, left, top, width, bottom, colours, tie_y=None, side="left"):
    """A drawn-back curtain with vertical folds; tied at tie_y, flaring below the tie."""
    base, dark = (tone(colour) for colour in colours)
    flare = width * 0.35 if tie_y else 0
    inner = left + width if side == "left" else left
    outer = left if side == "left" else left + width
    tie = tie_y or bottom
    if side == "left":
        points = [(outer, top), (inner, top), (inner - width * 0.55, tie), (inner - width * 0.2 + flare * 0.4, bottom),
                  (outer, bottom)]
    else:
        points = [(inner, top), (outer, top), (outer, bottom), (inner + width * 0.2 - flare * 0.4, bottom),
                  (inner + width * 0.55, tie)]
    canvas.polygon(points, base)
    for step in (0.25, 0.6):
        x_top = left + width * step
        x_tie = left + width * (step * 0.45 if side == "left" else 0.55 + step * 0.45)
        canvas.polygon([(x_top, top), (x_top + width * 0.1, top), (x_tie + width * 0.06, tie), (x_tie, tie)], dark, 0.7)
    canvas.rect(left - 4, top - 6, width + 8, 8, tone(palette.WOOD_DARK[1]), rx=3)
    if tie_y:
        x = inner - width * 0.55 if side == "left" else inner + width * 0.55
        canvas.rect(x - width * 0.45 if side == "left" else x - width * 0.05, tie_y - 4, width * 0.5, 8,
                    tone(palette.CLOTH["mustard"][0]), rx=4)


def fairy_lights(canvas, tone, points, lit, sag=14, bulbs_per_span=6):
    """A string of small bulbs hung in loops between nails."""
    wire = tone("#5C3926")
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        mid_x, mid_y = (x1 + x2) / 2, (y1 + y2) / 2 + sag
        canvas.path(f"M{x1},{y1} Q{mid_x},{mid_y + sag} {x2},{y2}", "none", stroke=wire, stroke_width=1.2)
        for index in range(1, bulbs_per_span):
            t = index / bulbs_per_span
            x = (1 - t) ** 2 * x1 + 2 * (1 - t) * t * mid_x + t * t * x2
            y = (1 - t) ** 2 * y1 + 2 * (1 - t) * t * (mid_y + sag) + t * t * y2
            if lit:
                lighting.glow(canvas, x, y + 3, 10, palette.LAMP, 0.55)
                canvas.circle(x, y + 3, 2.4, palette.LAMP_CORE)
            else:
                canvas.circle(x, y + 3, 2.2, tone("#F3E6C8"))


def table_lamp(canvas, tone, x, base_y, lit, shade=palette.CLOTH["cream"], body=palette.TEAL):
    """A round-bodied lamp with a drum shade."""
    canvas.ellipse(x, base_y - 14, 12, 14, tone(body[0] if isinstance(body, list) else body))
    canvas.rect(x - 2, base_y - 34, 4, 8, tone(palette.METAL[1]))
    light_colour = palette.LAMP_CORE if lit else tone(shade[0])
    canvas.polygon([(x - 14, base_y - 58), (x + 14, base_y - 58), (x + 20, base_y - 32), (x - 20, base_y - 32)],
                   light_colour)
    canvas.polygon([(x + 4, base_y - 58), (x + 14, base_y - 58), (x + 20, base_y - 32), (x + 8, base_y - 32)],
                   palette.LAMP if lit else tone(shade[1]))
    if lit:
        lighting.glow(canvas, x, base_y - 40, 110, palette.LAMP, 0.45)
        lighting.glow(canvas, x, base_y - 45, 40, palette.LAMP_CORE, 0.5)


def rug(canvas, tone, cx, cy, rx, ry, colours):
    base, border = (tone(colour) for colour in colours)
    canvas.ellipse(cx, cy, rx, ry, border)
    canvas.ellipse(cx, cy, rx * 0.9, ry * 0.82, base)
    canvas.ellipse(cx, cy, rx * 0.72, ry * 0.62, border, 0.35)


def moving_boxes(canvas, tone, x, floor_y):
    """Cardboard boxes not yet unpacked, one open on top of another."""
    card, card_dark, tape = tone("#C08A50"), tone("#8E6138"), tone("#E4CBAE")
    for left, bottom, width, height in ((x, floor_y, 78, 52), (x + 70, floor_y + 6, 60, 40), (x + 10, floor_y - 52, 58, 38)):
        top = bottom - height
        canvas.rect(left, top, width, height, card)
        canvas.rect(left + width - 8, top, 8, height, card_dark)
        canvas.rect(left + width / 2 - 4, top, 8, height * 0.35, tape)
    # the open flaps of the top box
    top = floor_y - 90
    canvas.polygon([(x + 10, top), (x - 4, top - 12), (x + 22, top - 10), (x + 30, top)], card_dark)
    canvas.polygon([(x + 68, top), (x + 80, top - 12), (x + 54, top - 10), (x + 46, top)], card)


def background_person(canvas, tone, x, base_y, height, skin, hair, cloth, turn=0, haze="#C3CEDA", hair_style="short"):
    """Someone in the background of a scene, chest up, softened towards the
    room's own colour as if a little out of focus: a head with a jaw and
    ears, a quiet face (eyes, brows, the shadow of the nose, a mouth) in low
    contrast so it never competes with the speakers, hair in a style of its
    own, a neck, and shoulders with arms and a collar. `turn` (-1 to 1)
    turns the head to one side; `hair_style` is short, long, bob, bun,
    curly or cropped."""
    soft = lambda colour, k=0.35: tone(palette.mix(colour, haze, k))
    s = height / 100.0
    top = base_y - height
    p = lambda dx, dy: f"{x + dx * s:.1f},{top + dy * s:.1f}"
    hx = x + turn * 4 * s
    h = lambda dx, dy: f"{hx + dx * s:.1f},{top + dy * s:.1f}"
    # Shoulders and chest, the side away from the light in shadow, the arms
    # hanging at the sides, parted from the chest by a fold.
    canvas.path(f"M{p(-36, 100)} C{p(-37, 64)} {p(-28, 51)} {p(-10, 48)} L{p(10, 48)} C{p(28, 51)} {p(37, 64)} {p(36, 100)} Z",
                soft(cloth[0]))
    canvas.path(f"M{p(6, 50)} C{p(24, 52)} {p(36, 62)} {p(36, 100)} L{p(14, 100)} Z", soft(cloth[1]))
    for side in (-1, 1):
        canvas.path(f"M{p(side * 25, 60)} C{p(side * 24, 72)} {p(side * 24, 86)} {p(side * 25, 100)}", "none",
                    stroke=soft(cloth[1], 0.2), stroke_width=1.4 * s, stroke_opacity=0.8)
    # The neck, shaded under the jaw, and the collar round it.
    canvas.path(f"M{p(-6.5, 36)} L{p(-7, 50)} C{p(-3, 53)} {p(3, 53)} {p(7, 50)} L{p(6.5, 36)} Z", soft(skin[0]))
    canvas.path(f"M{p(-6.5, 36)} L{p(-6.8, 43)} C{p(-2, 46)} {p(3, 45)} {p(6.8, 42)} L{p(6.5, 36)} Z", soft(skin[1]), 0.8)
    canvas.path(f"M{p(-11, 48)} C{p(-6, 56)} {p(6, 56)} {p(11, 48)}", "none", stroke=soft(cloth[1], 0.15),
                stroke_width=2.2 * s, stroke_opacity=0.9)
    # Hair that falls behind the head.
    if hair_style in ("long", "curly"):
        bulk = 19 if hair_style == "curly" else 16
        canvas.path(f"M{h(-bulk, 50)} C{h(-bulk - 3, 12)} {h(-10, 1)} {h(0, 1)} C{h(10, 1)} {h(bulk + 3, 12)} {h(bulk, 50)} Z",
                    soft(palette.mix(hair, palette.INK, 0.25)))
    if hair_style == "bun":
        canvas.circle(hx - turn * 6 * s, top + 3 * s, 6.5 * s, soft(hair))
    # The ears, then the head: a skull narrowing to the jaw and chin.
    for side in (-1, 1):
        canvas.ellipse(hx + side * 12.6 * s, top + 25 * s, 2.4 * s, 4 * s, soft(skin[1]))
    chin_x = turn * 2.5
    canvas.path(f"M{h(0, 6.5)} C{h(8, 6.5)} {h(13, 12)} {h(13, 22)} C{h(13, 30)} {h(10.5, 34)} {h(chin_x + 5, 38.5)} "
                f"C{h(chin_x + 2, 40.5)} {h(chin_x - 2, 40.5)} {h(chin_x - 5, 38.5)} C{h(-10.5, 34)} {h(-13, 30)} {h(-13, 22)} "
                f"C{h(-13, 12)} {h(-8, 6.5)} {h(0, 6.5)} Z", soft(skin[0]))
    # The side of the face turned from the light.
    shade = 1 if turn >= 0 else -1
    canvas.path(f"M{h(shade * 4 + chin_x, 10)} C{h(shade * 12, 12)} {h(shade * 13, 22)} {h(shade * 12.6, 27)} "
                f"C{h(shade * 11, 33)} {h(shade * 8, 36)} {h(chin_x + shade * 3, 39)} C{h(shade * 7, 30)} {h(shade * 8, 18)} "
                f"{h(shade * 4 + chin_x, 10)} Z", soft(skin[1]), 0.75)
    # A quiet face: it looks where the head turns.
    eye_line = top + 23.5 * s
    look = turn * 3.2
    feature = soft(palette.mix(skin[1], palette.INK, 0.55), 0.2)
    for side in (-1, 1):
        ex = hx + (look + side * 5.2 * (1 - abs(turn) * 0.25)) * s
        canvas.ellipse(ex, eye_line, 1.6 * s, 1.2 * s, feature, 0.85)
        canvas.line(ex - 2.4 * s, eye_line - 3.6 * s - (0.3 * s if side < 0 else 0), ex + 2.4 * s, eye_line - 3.9 * s,
                    soft(palette.mix(hair, palette.INK, 0.3), 0.2), 1.1 * s, 0.75)
    nose_x = hx + (look * 1.25) * s
    canvas.path(f"M{nose_x - shade * 0.4 * s:.1f},{eye_line + 1 * s:.1f} L{nose_x + shade * 1.2 * s:.1f},{eye_line + 6.4 * s:.1f} "
                f"L{nose_x - shade * 1.4 * s:.1f},{eye_line + 7 * s:.1f}", "none", stroke=soft(skin[1], 0.1),
                stroke_width=1.1 * s, stroke_opacity=0.9)
    canvas.line(hx + (look - 2.6) * s, top + 34.2 * s, hx + (look + 2.6) * s, top + 34 * s,
                soft(palette.mix(skin[1], palette.LIPS[1], 0.5), 0.15), 1.1 * s, 0.85)
    # Hair over the head.
    colour = soft(hair)
    light = soft(palette.mix(hair, "#FFFFFF", 0.18))
    if hair_style in ("long", "bob", "curly"):
        reach = {"long": 46, "bob": 33, "curly": 40}[hair_style]
        bulk = {"long": 15.5, "bob": 16, "curly": 18.5}[hair_style]
        part = -3 * shade
        canvas.path(f"M{h(-bulk, reach)} C{h(-bulk - 1, 12)} {h(-9, 3)} {h(part, 3.5)} C{h(9, 3)} {h(bulk + 1, 12)} {h(bulk, reach)} "
                    f"L{h(11.5, reach)} C{h(12.5, 24)} {h(10, 14)} {h(part + 2, 12)} C{h(-2, 15)} {h(-9, 15)} {h(-12, 22)} "
                    f"C{h(-12.5, 28)} {h(-12, reach - 6)} {h(-11.5, reach)} Z", colour)
    elif hair_style in ("cropped", "bun"):
        canvas.path(f"M{h(-12.8, 18)} C{h(-13.5, 8)} {h(-6, 4.5)} {h(0, 4.5)} C{h(6, 4.5)} {h(13.5, 8)} {h(12.8, 18)} "
                    f"C{h(9, 11)} {h(-9, 11)} {h(-12.8, 18)} Z", colour)
    else:
        # Short hair with a side parting and a fringe swept across.
        part = -5 * shade
        canvas.path(f"M{h(-13.4, 24)} C{h(-15, 9)} {h(-7, 3.5)} {h(0, 3.5)} C{h(8, 3.5)} {h(15, 8)} {h(13.4, 24)} "
                    f"C{h(12, 17)} {h(9, 14)} {h(part, 12)} C{h(-6, 13.5)} {h(-11, 16)} {h(-13.4, 24)} Z", colour)
    # The light across the crown.
    canvas.path(f"M{h(-8, 7.5)} C{h(-4, 5)} {h(4, 5)} {h(8, 7.5)} C{h(4, 6.8)} {h(-4, 6.8)} {h(-8, 7.5)} Z", light, 0.8)


def walker(canvas, tone, x, base_y, height, cloth, legs, skin="#D39E7E", hair="#4B2E25", stride=0.5, facing=1, running=False):
    """A small far-off figure on foot: a dog walker, a jogger, a stroller;
    `stride` from 0 (standing) to 1 opens the legs, `facing` is -1 or 1.
    Drawn as a person, not a sign: a torso wider at the shoulders, sleeves
    and hands, trousers and shoes, a head with its hair and the side of the
    face it turns to."""
    s = height / 40.0
    hip_y = base_y - 18 * s
    shoulder_y = base_y - 31 * s
    reach = (5 if running else 3.5) * s * stride
    shoe = tone(palette.mix(legs, palette.INK, 0.5))
    # legs: the far one a step darker, each ending in a shoe
    for k, lean in ((0, -1), (1, 1)):
        foot_x = x + lean * reach * facing
        foot_y = base_y - (2 * s if running and k else 0)
        colour = tone(palette.mix(legs, palette.INK, 0.25)) if k == 0 else tone(legs)
        canvas.path(f"M{x - 2.6 * s + k * 2.6 * s:.1f},{hip_y:.1f} L{x + k * 2.6 * s:.1f},{hip_y:.1f} "
                    f"L{foot_x + 1.1 * s:.1f},{foot_y - 1 * s:.1f} L{foot_x - 1.1 * s:.1f},{foot_y - 1 * s:.1f} Z", colour)
        canvas.path(f"M{foot_x - 1.3 * s:.1f},{foot_y - 1.4 * s:.1f} L{foot_x + 1.3 * s + 1.4 * s * facing:.1f},{foot_y - 0.9 * s:.1f} "
                    f"L{foot_x + 1.3 * s + 1.4 * s * facing:.1f},{foot_y:.1f} L{foot_x - 1.3 * s:.1f},{foot_y:.1f} Z", shoe)
    # the far arm, behind the body
    swing = reach * 0.8 * facing
    canvas.line(x + 0.5 * s, shoulder_y + 1.5 * s, x + swing, hip_y + 0.5 * s, tone(palette.mix(cloth, palette.INK, 0.25)), 2.2 * s)
    # torso: shoulders wider than the hips, shaded on the side from the light
    canvas.path(f"M{x - 4.6 * s:.1f},{shoulder_y + 1.5 * s:.1f} C{x - 4.6 * s:.1f},{shoulder_y - 0.5 * s:.1f} {x + 4.6 * s:.1f},{shoulder_y - 0.5 * s:.1f} "
                f"{x + 4.6 * s:.1f},{shoulder_y + 1.5 * s:.1f} L{x + 3.6 * s:.1f},{hip_y + 1.5 * s:.1f} L{x - 3.6 * s:.1f},{hip_y + 1.5 * s:.1f} Z", tone(cloth))
    canvas.path(f"M{x + 1.2 * s:.1f},{shoulder_y:.1f} C{x + 3.6 * s:.1f},{shoulder_y:.1f} {x + 4.6 * s:.1f},{shoulder_y + 0.8 * s:.1f} "
                f"{x + 4.6 * s:.1f},{shoulder_y + 1.5 * s:.1f} L{x + 3.6 * s:.1f},{hip_y + 1.5 * s:.1f} L{x + 1.6 * s:.1f},{hip_y + 1.5 * s:.1f} Z",
                tone(palette.mix(cloth, palette.INK, 0.2)), 0.8)
    # the near arm, in front, with its hand
    hand_x, hand_y = x - swing, hip_y + 0.5 * s
    canvas.line(x - 0.5 * s, shoulder_y + 1.5 * s, hand_x, hand_y, tone(cloth), 2.3 * s)
    canvas.circle(hand_x, hand_y + 0.6 * s, 1.05 * s, tone(skin))
    # neck and head, the face to the side it walks
    canvas.rect(x - 0.9 * s, shoulder_y - 2.4 * s, 1.8 * s, 2.6 * s, tone(skin))
    hx, hy = x + 0.5 * s * facing, shoulder_y - 5.2 * s
    canvas.ellipse(hx, hy, 3.3 * s, 3.7 * s, tone(skin))
    canvas.path(f"M{hx - 3.5 * s:.1f},{hy + 0.4 * s:.1f} C{hx - 3.8 * s:.1f},{hy - 4.6 * s:.1f} {hx + 3.8 * s:.1f},{hy - 4.6 * s:.1f} "
                f"{hx + 3.5 * s:.1f},{hy + 0.4 * s:.1f} L{hx - facing * 1.2 * s:.1f},{hy - 1.6 * s:.1f} Z", tone(hair))
    canvas.path(f"M{hx - facing * 3.5 * s:.1f},{hy:.1f} L{hx - facing * 3.3 * s:.1f},{hy + 2.6 * s:.1f} "
                f"L{hx - facing * 1.8 * s:.1f},{hy + 0.6 * s:.1f} Z", tone(hair))
    canvas.circle(hx + facing * 1.6 * s, hy - 0.2 * s, 0.45 * s, tone(palette.INK), 0.7)


def dog(canvas, tone, x, base_y, size, colour):
    """A small dog trotting on its lead."""
    s = size / 10.0
    canvas.rect(x - 6 * s, base_y - 7 * s, 12 * s, 5 * s, tone(colour), rx=2.5 * s)
    canvas.circle(x + 7 * s, base_y - 8 * s, 2.8 * s, tone(colour))
    for dx in (-5, -2, 3, 5):
        canvas.rect(x + dx * s - 0.6 * s, base_y - 3 * s, 1.3 * s, 3 * s, tone(colour))
    canvas.line(x - 6 * s, base_y - 6 * s, x - 9 * s, base_y - 9 * s, tone(colour), 1.2 * s)


def cyclist(canvas, tone, x, base_y, height, cloth, facing=1):
    """A cyclist on a town bike, seen from the side."""
    s = height / 40.0
    wheel = 6 * s
    for dx in (-9, 9):
        canvas.path(f"M{x + dx * s - wheel:.1f},{base_y - wheel:.1f} a{wheel:.1f},{wheel:.1f} 0 1,0 {2 * wheel:.1f},0 a{wheel:.1f},{wheel:.1f} 0 1,0 {-2 * wheel:.1f},0",
                    "none", stroke=tone(palette.INK), stroke_width=1.3 * s)
    canvas.path(f"M{x - 9 * s:.1f},{base_y - wheel:.1f} L{x - 2 * s:.1f},{base_y - 14 * s:.1f} L{x + 6 * s:.1f},{base_y - 14 * s:.1f} L{x + 9 * s:.1f},{base_y - wheel:.1f} "
                f"M{x - 2 * s:.1f},{base_y - 14 * s:.1f} L{x + 1 * s:.1f},{base_y - wheel:.1f}", "none", stroke=tone(palette.TEAL), stroke_width=1.5 * s)
    canvas.line(x - 3 * s, base_y - 16 * s, x + 2 * s, base_y - 9 * s, tone(palette.CLOTH["navy"][0]), 2.4 * s)
    canvas.rect(x - 5 * s, base_y - 29 * s, 7 * s, 13 * s, tone(cloth), rx=3 * s)
    canvas.line(x, base_y - 26 * s, x + 6 * facing * s, base_y - 18 * s, tone(cloth), 2 * s)
    canvas.circle(x - 1 * s, base_y - 33 * s, 3.5 * s, tone("#D39E7E"))
    canvas.path(f"M{x - 4.6 * s:.1f},{base_y - 33 * s:.1f} a{4.6 * s:.1f},{4.2 * s:.1f} 0 0,1 {9.2 * s:.1f},0 Z", tone(palette.MAGENTA))
