"""How a string or wind player joins and shapes the notes of a line, for
tools/music_performance.py.

The instruments that play this way are the sound font's expressive presets
(EXPRESSIVE_BANKS): their loudness and brightness follow controller 2, the
breath (or the bow's weight), while the velocity of a note only chooses how
it begins: a soft attack, a firmer one, or the bite of the attack layer. So
the dynamics of the line, which the performance has worked out as each
note's velocity, are drawn here as a curve of controller 2, and each note is
begun as the player would begin it:

  fresh    after a rest or a breath: the note starts under its level and
           blooms into it over a fifth of a second;
  changed  the bow turns (or the tongue restarts the note) with the line
           running on: a short dip at the change, a quick recovery;
  slurred  a step from a short note, in one bow or one breath: the level
           glides on from the note before and the new note starts softly,
           held over the old one for a moment.

Over a held note the level grows a little towards its middle and eases back
(more on longer notes, each note its own), and the last note before a rest
dies away into it, the end of the phrase.

Only plain arithmetic, as in the rest of the performance, so that the
render is the same, byte for byte, on every machine.
"""

import mido

from music_chance import chance

RATE = 44100
MS = RATE / 1000
# The banks of the sound font whose presets take their loudness from
# controller 2: its expressive soloists and ensembles, and its violins,
# second violins, violas, cellos and basses section by section.
EXPRESSIVE_BANKS = {17, 18, 21, 26, 31, 41, 51}
BREATH = 2
FRESH, CHANGED, SLURRED = "fresh", "changed", "slurred"
# How much softer each kind of start strikes the note (its velocity only
# chooses the attack on these presets).
ATTACK = {FRESH: 1.0, CHANGED: 0.9, SLURRED: 0.7}
STEP = round(20 * MS)  # the curve is drawn every 20 ms
LINE_SECONDS = 1.2  # how far either side of a note the line is heard from
OWN_SHARE = 0.25  # how much of a note's own loudness its level keeps
# How much wider the breath draws the phrase's dynamics than the velocities
# give them, about the level of the passage around it (PASSAGE_SECONDS
# either side): a player leans into the top of a phrase and falls away from
# it by several decibels, while a passage marked soft stays as soft as it
# is marked.
DEPTH = 1.6
PASSAGE_SECONDS = 6.0


def strokes(notes, channel, beat):
    """The strokes of a channel, in order: (start tick, end tick, top pitch),
    one for each moment its notes (or chords) start."""
    by_start = {}
    for start, end, note_channel, pitch, _ in notes:
        if note_channel == channel:
            low_end, top = by_start.get(start, (end, pitch))
            by_start[start] = (max(low_end, end), max(top, pitch))
    return [(start, end, top) for start, (end, top) in sorted(by_start.items())]


def kinds(notes, channel, beat):
    """{start tick: FRESH, CHANGED or SLURRED} for every stroke of the
    channel. A stroke after a gap of more than an eighth of a beat is fresh;
    a step of a tone or less from a note shorter than a beat is slurred (so
    are the notes of a run); the rest change bow."""
    found = {}
    previous = None
    for start, end, top in strokes(notes, channel, beat):
        if previous is None or start - previous[1] > beat // 8:
            found[start] = FRESH
        elif abs(top - previous[2]) <= 2 and previous[1] - previous[0] < beat:
            found[start] = SLURRED
        else:
            found[start] = CHANGED
        previous = (start, end, top)
    return found


def carried(played):
    """The level the bow or the breath carries through each stroke: its own
    level drawn towards the line's around it (the strokes starting within
    LINE_SECONDS either side, weighed by how long they sound), since a
    player shapes the line rather than accenting every beat: that is left
    to the attack; then drawn wider about the level of its passage
    (DEPTH)."""
    def heard_around(onset, level, seconds):
        total = weight = 0.0
        for other_onset, other_end, other_level, _ in played:
            if abs(other_onset - onset) <= seconds * RATE:
                heard = min(other_end - other_onset, 1.5 * RATE)
                total += heard * other_level
                weight += heard
        return total / weight if weight else level

    levels = []
    for onset, _, level, _ in played:
        shaped = OWN_SHARE * level + (1 - OWN_SHARE) * heard_around(onset, level, LINE_SECONDS)
        passage = heard_around(onset, level, PASSAGE_SECONDS)
        levels.append(passage + DEPTH * (shaped - passage))
    return levels


def breath_curve(channel, played, seed):
    """The controller 2 events of a channel from its strokes as played:
    a list of (onset sample, end sample, level 1-127, kind), in order. A
    change of the level is sent only when its value moves."""
    points = []  # (sample, value)
    levels = carried(played)
    for index, (onset, end, _, kind) in enumerate(played):
        level = levels[index]
        following = played[index + 1] if index + 1 < len(played) else None
        until = following[0] if following and following[3] != FRESH else end
        length = max(until - onset, STEP)
        before = points[-1][1] if points else level
        if kind == FRESH:
            start_value = level * (0.62 + 0.1 * chance(seed, channel, onset, "bloom"))
            rise = (160 + 90 * chance(seed, channel, onset, "rise")) * MS
            if points:
                # The tail of the last note fades to where this one starts.
                ease = min(onset - points[-1][0], round(120 * MS))
                for at in range(round(ease), 0, -STEP):
                    t = 1 - at / ease
                    points.append((onset - at, before + (start_value - before) * t))
        elif kind == CHANGED:
            start_value = level - 5 - 3 * chance(seed, channel, onset, "bow")
            rise = (70 + 50 * chance(seed, channel, onset, "rise")) * MS
        else:
            start_value = before
            rise = 140 * MS
        rise = min(rise, length * 0.5)
        swell = 0.0
        if length > 0.9 * RATE:
            seconds = length / RATE
            swell = min(10.0, 3 + 2.5 * seconds) * (0.7 + 0.6 * chance(seed, channel, onset, "swell"))
        last = following is None or following[3] == FRESH
        fade = 0.0
        if last and length > 0.4 * RATE:
            fade = 16 + 8 * chance(seed, channel, onset, "fade")
        dip_at = length - 50 * MS if following and following[3] == CHANGED else None
        for at in range(0, round(length) + 1, STEP):
            if at < rise:
                t = at / rise
                value = start_value + (level - start_value) * t * t * (3 - 2 * t)
            else:
                value = float(level)
            phase = at / length
            value += swell * 4 * phase * (1 - phase) * (1 - 0.35 * phase)
            if fade and phase > 0.45:
                t = (phase - 0.45) / 0.55
                value -= fade * t * t
            if dip_at is not None and at > dip_at:
                value -= 5 * (at - dip_at) / (length - dip_at)
            points.append((onset + at, value))
    events, sent = [], None
    for at, value in points:
        value = max(1, min(127, int(round(value))))
        if value != sent:
            events.append((max(0, round(at)), mido.Message("control_change", channel=channel, control=BREATH, value=value)))
            sent = value
    return events
