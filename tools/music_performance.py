"""Plays a score's MIDI the way people play it, for tools/make-music.

The score says which notes; this says how. It reads the top line of the
music (the highest note that starts at each moment, the tune in almost every
bar) and lets it lead: the tempo takes time where the line does (into a held
note, at the top of a phrase, over a leap, at the end of a phrase) and moves
on after a breath; each note's loudness follows the line's rise and fall and
the phrase's arch towards its highest note; bowed and blown instruments
carry that loudness on the breath, slurred or bowed anew from note to note;
the piano's sustain pedal changes
with the harmony, the tune sounds a moment before the chord under it, and
every damper that falls on its strings is heard.

Only plain arithmetic (no exp, sine or power of the C library, whose last
bit may differ between processors), so that the render is the same, byte
for byte, on every machine.
"""

import mido

import music_articulation
from music_chance import chance

RATE = 44100
# The MIDI the synthesiser plays counts time in samples: 4410 ticks a beat
# at 600 beats a minute.
SAMPLE_TICKS_PER_BEAT = 4410
SAMPLE_TEMPO = 100000  # microseconds a beat
DRUMS = 9
# The channel the dampers' sounds play on, in the piano sound font's bank
# of them (tools/piano_soundfont.py).
DAMPER_CHANNEL = 15
DAMPER_BANK = 1
MS = RATE / 1000


def channels(settings, key):
    """The MIDI channels (1 to 16, as the scores number them) of a setting."""
    return {int(value) - 1 for value in settings.get(key, "").split(",") if value}


def absolute_events(track):
    events, now = [], 0
    for message in track:
        now += message.time
        events.append((now, message))
    return events


def bar_ticks(midi):
    metre = next((m for t in midi.tracks for m in t if m.type == "time_signature"), None)
    if metre is None:
        raise SystemExit("the score has no time signature")
    return round(midi.ticks_per_beat * metre.numerator * 4 / metre.denominator)


def beat_ticks(midi):
    metre = next(m for t in midi.tracks for m in t if m.type == "time_signature")
    # A compound metre (6/8) is felt in dotted beats; others in their own.
    if metre.denominator == 8 and metre.numerator % 3 == 0:
        return midi.ticks_per_beat * 3 // 2
    return midi.ticks_per_beat * 4 // metre.denominator


def notes_of(midi):
    """Every note of the score: (start tick, end tick, channel, pitch,
    velocity), in order of start."""
    found = []
    for track in midi.tracks:
        sounding = {}
        for at, message in absolute_events(track):
            if message.type == "note_on" and message.velocity > 0:
                sounding[(message.channel, message.note)] = (at, message.velocity)
            elif message.type in ("note_on", "note_off") and (message.channel, message.note) in sounding:
                start, velocity = sounding.pop((message.channel, message.note))
                found.append((start, at, message.channel, message.note, velocity))
    return sorted(found)


def top_line(notes):
    """The highest note starting at each moment, off the drums: (tick, pitch,
    ticks until the line moves on or the note ends, whichever is later)."""
    highest = {}
    for start, end, channel, pitch, _ in notes:
        if channel != DRUMS and (start not in highest or pitch > highest[start][0]):
            highest[start] = (pitch, end)
    ticks = sorted(highest)
    line = []
    for index, tick in enumerate(ticks):
        pitch, end = highest[tick]
        following = ticks[index + 1] if index + 1 < len(ticks) else end
        line.append((tick, pitch, end - tick, following - tick))
    return line


class Phrases:
    """The phrases of the score, phrase-bars bars each, and where the top
    line peaks in each: the first of its highest notes."""

    def __init__(self, line, phrase_ticks):
        self.length = phrase_ticks
        self.peaks = {}
        for tick, pitch, _, _ in line:
            phrase = tick // phrase_ticks
            if phrase not in self.peaks or pitch > self.peaks[phrase][1]:
                self.peaks[phrase] = (tick, pitch)

    def arch(self, tick):
        """How much of the phrase's swell a moment has, from 0.82 at its
        start to 1.04 at the peak and down to 0.86 at its end."""
        phrase = tick // self.length
        start, end = phrase * self.length, (phrase + 1) * self.length
        peak = self.peaks.get(phrase, (start + self.length * 2 // 3, 0))[0]
        peak = min(max(peak, start + self.length // 8), end - self.length // 8)
        if tick <= peak:
            return 0.82 + 0.22 * (tick - start) / (peak - start)
        return 1.04 - 0.18 * (tick - peak) / (end - peak)


class TimeMap:
    """When each tick of the score sounds, in samples. The tempo follows the
    top line: it broadens into a note the line holds (the more the longer
    it is held, and most when a rest follows it, the player's breath), leans
    on the highest note of each phrase after pressing towards it, takes a
    moment over a leap, moves on again after a breath, and slows over the
    last beats of each phrase; every phrase also takes a tempo of its own, a
    percent or two either side of the marked one. rubato is the largest
    stretch of a beat, as a fraction of it; 0 keeps strict time (a drum
    machine)."""

    def __init__(self, midi, settings, seed, line, phrases):
        tempo = next(m.tempo for t in midi.tracks for m in t if m.type == "set_tempo")
        self.beat = beat_ticks(midi)
        bar = bar_ticks(midi)
        beats_per_bar = max(1, bar // self.beat)
        phrase_beats = beats_per_bar * int(settings.get("phrase-bars", "4"))
        rubato = float(settings.get("rubato", "0.06"))
        length = max(at for track in midi.tracks for at, _ in absolute_events(track))
        beats = length // self.beat + 2
        stretch = [0.0] * (beats + 1)

        def lean(tick, amount):
            index = tick // self.beat
            if 0 <= index < beats:
                stretch[index] += rubato * amount

        previous = None
        for tick, pitch, held, until_next in line:
            held_beats = held / self.beat
            if held_beats >= 1.5:
                breath = until_next > held + self.beat // 4  # a rest follows
                amount = min(0.45, 0.12 * held_beats) + (0.2 if breath else 0)
                lean(tick - self.beat, amount * 0.45)
                lean(tick, amount)
                if breath:
                    lean(tick + until_next, -0.18)
            if previous is not None and abs(pitch - previous) >= 7:
                lean(tick, 0.15)
            previous = pitch
        for peak, _ in phrases.peaks.values():
            lean(peak - 2 * self.beat, -0.08)
            lean(peak - self.beat, -0.08)
            lean(peak, 0.3)
        for index in range(beats):
            in_phrase = index % phrase_beats
            stretch[index] += rubato * 0.3 * (chance(seed, "phrase", index // phrase_beats) - 0.5)
            if in_phrase == phrase_beats - 1:
                stretch[index] += rubato * 0.6
            elif in_phrase == phrase_beats - 2:
                stretch[index] += rubato * 0.25
        seconds_per_tick = tempo / 1e6 / midi.ticks_per_beat
        self.starts = [0.0]  # the sample at the start of each beat
        for index in range(beats):
            factor = max(0.8, 1 + stretch[index]) if rubato else 1.0
            self.starts.append(self.starts[-1] + factor * self.beat * seconds_per_tick * RATE)

    def sample(self, tick):
        index, within = divmod(tick, self.beat)
        low, high = self.starts[index], self.starts[index + 1]
        return low + (high - low) * within / self.beat


def line_loudness(notes, bar):
    """For each note (start, channel, pitch), how its loudness follows its
    own line: louder as the line climbs above where it has been lately (the
    last and next bar of the same channel), softer as it sinks, by up to 8
    percent either way; a note held two beats or more leans a little on;
    the same note struck again at once comes a touch softer."""
    by_channel = {}
    for start, end, channel, pitch, _ in notes:
        by_channel.setdefault(channel, []).append((start, end, pitch))
    shape = {}
    for channel, played in by_channel.items():
        if channel == DRUMS:
            continue
        for index, (start, end, pitch) in enumerate(played):
            near = [p for s, _, p in played[max(0, index - 24) : index + 24] if abs(s - start) <= bar]
            middle = sum(near) / len(near)
            factor = 1 + max(-0.08, min(0.08, 0.012 * (pitch - middle)))
            if end - start >= bar // 2:
                factor += 0.03
            if index and played[index - 1][2] == pitch and played[index - 1][1] >= start - bar // 16:
                factor -= 0.05
            shape[(start, channel, pitch)] = factor
    return shape


def humanise(midi, settings, seed, until=None):
    """Returns the score played by hand rather than by a sequencer, as MIDI
    whose tick is one sample (SAMPLE_TICKS_PER_BEAT a beat at SAMPLE_TEMPO),
    and the time map; with until (in ticks of the score), only the notes the
    score starts before it.

    - the tempo follows the top line (TimeMap);
    - each note's loudness follows its phrase's arch to the line's peak and
      its own line's rise and fall (line_loudness); the first beat of a bar
      is leant on, the top of a chord sings out and no two notes are quite
      alike;
    - onsets fall a few milliseconds either side of the beat (bass and drums
      hold it tighter, tight=); chords on the plucked and struck channels
      (roll=) are spread from the bottom up; on the piano (pedal=) the top
      of a chord comes a moment before the rest; a note at the start of the
      loop never comes early, so that none is lost from it;
    - the strings and winds on the sound font's expressive presets carry
      their dynamics on the breath controller, and each note is begun,
      joined to the next and shaped as a player would
      (tools/music_articulation.py): slurred notes held into the next;
    - the piano channels (pedal=) change the sustain pedal with the harmony,
      every pedal-beats beats: up just before the new chord, down just
      after it; wherever a damper falls back on a piano's strings (the key
      let go with the pedal up, or the pedal lifted from a key let go) its
      sound is played, softer after a long note;
    - every pan is spread wider round the centre by width=.
    The draws of chance belong to the notes, and what is played for a note
    depends only on the score, so the notes kept with until are played
    exactly alike."""
    notes = notes_of(midi)
    bar = bar_ticks(midi)
    phrase_ticks = bar * int(settings.get("phrase-bars", "4"))
    line = top_line(notes)
    phrases = Phrases(line, phrase_ticks)
    timing = TimeMap(midi, settings, seed, line, phrases)
    shape = line_loudness(notes, bar)
    rolled = channels(settings, "roll")
    pedalled = channels(settings, "pedal")
    tight = channels(settings, "tight") | {DRUMS}
    width = float(settings.get("width", "1.5"))
    loop_tick = int(settings.get("intro-bars", "0")) * bar
    beat = timing.beat
    programs, banks = {}, {}
    for track in midi.tracks:
        for message in track:
            if message.type == "program_change":
                programs.setdefault(message.channel, message.program)
            elif message.type == "control_change" and message.control == 0:
                banks.setdefault(message.channel, message.value)
    pianos = {channel for channel, program in programs.items() if program == 0 and banks.get(channel, 0) == 0 and channel != DRUMS}
    expressive = {channel for channel, bank in banks.items() if bank in music_articulation.EXPRESSIVE_BANKS}
    starts = {channel: music_articulation.kinds(notes, channel, beat) for channel in expressive}

    chords = {}
    for start, _, channel, pitch, _ in notes:
        chords.setdefault((channel, start), []).append(pitch)
    onset = {}
    for (channel, at), pitches in chords.items():
        spread = 2.5 if channel in tight else 6.0
        shift = (chance(seed, channel, at, "early") + chance(seed, channel, at, "late") - 1) * spread * MS
        start = timing.sample(at) + shift
        step = (14 + 10 * chance(seed, channel, at, "roll")) * MS if channel in rolled and len(pitches) > 1 else 0
        for order, pitch in enumerate(sorted(pitches)):
            lag = 0
            if channel in pedalled and len(pitches) > 1 and pitch != max(pitches):
                lag = (8 + 6 * chance(seed, channel, at, "lead")) * MS  # the tune leads the chord
            placed = start + order * step + lag
            if loop_tick <= at < loop_tick + beat // 2 or at < beat // 2:
                placed = max(placed, timing.sample(at))
            onset[(channel, at, pitch)] = round(placed)
    # Each note's end: where its time ends, a touch early for air between
    # repeated notes, never before it has begun; a bowed or blown note that
    # runs on into the next one is held over it, a moment at a change of bow
    # and longer in a slur.
    ending = {}
    following = {}
    for start, end, channel, pitch, _ in notes:
        following.setdefault(channel, []).append(start)
    for start, end, channel, pitch, _ in notes:
        begun = onset[(channel, start, pitch)]
        finish = timing.sample(end) - 6 * MS
        if channel in expressive:
            later = [s for s in following[channel] if s >= end]
            if later and starts[channel][later[0]] != music_articulation.FRESH and (channel, later[0], pitch) not in onset:
                overlap = 50 if starts[channel][later[0]] == music_articulation.SLURRED else 12
                finish = min(onset[(channel, later[0], p)] for p in chords[(channel, later[0])]) + overlap * MS
        ending[(channel, start, pitch)] = max(begun + round(30 * MS), round(finish))
    # Each note's loudness, as a velocity: the phrase's arch, the line's
    # rise and fall, the weight of the bar, the top of a chord, a touch of
    # chance.
    levels = {}
    for start, end, channel, pitch, velocity in notes:
        if channel != DRUMS:
            velocity *= phrases.arch(start) * shape[(start, channel, pitch)]
            if pitch == max(chords[(channel, start)]):
                velocity += 5
        if start % bar == 0:
            velocity *= 1.05
        elif start % beat != 0:
            velocity *= 0.96
        velocity *= 0.94 + 0.1 * chance(seed, channel, start, pitch, "velocity")
        levels[(channel, start, pitch)] = max(1, min(127, round(velocity)))

    played = mido.MidiFile(type=1, ticks_per_beat=SAMPLE_TICKS_PER_BEAT)
    for number, track in enumerate(midi.tracks):
        events = absolute_events(track)
        track_notes = [(at, m) for at, m in events if m.type == "note_on" and m.velocity > 0]
        shaped, sounding, velocities = [], {}, {}
        if number == 0 and pianos:
            shaped += [
                (0, mido.Message("control_change", channel=DAMPER_CHANNEL, control=0, value=DAMPER_BANK)),
                (0, mido.Message("program_change", channel=DAMPER_CHANNEL, program=0)),
                (0, mido.Message("control_change", channel=DAMPER_CHANNEL, control=7, value=100)),
            ]
        for at, message in events:
            if message.type == "note_on" and message.velocity > 0:
                key = (message.channel, message.note)
                if until is not None and at >= until:
                    sounding[key] = None
                    continue
                sounding[key] = at
                velocity = levels[(message.channel, at, message.note)]
                if message.channel in expressive:
                    # The breath carries the loudness; the velocity only
                    # says how the note begins.
                    velocity = max(1, round(velocity * music_articulation.ATTACK[starts[message.channel][at]]))
                where = onset[(message.channel, at, message.note)]
                velocities[(message.channel, at, message.note)] = velocity
                shaped.append((where, message.copy(velocity=velocity)))
            elif message.type in ("note_off", "note_on"):
                started = sounding.pop((message.channel, message.note), None)
                if started is not None:
                    shaped.append((ending[(message.channel, started, message.note)], message))
            elif message.type == "control_change" and message.control == 10:
                pan = 64 + (message.value - 64) * width
                shaped.append((round(timing.sample(at)), message.copy(value=max(2, min(125, round(pan))))))
            elif message.type == "set_tempo":
                shaped.append((0, message.copy(tempo=SAMPLE_TEMPO)))
            else:
                shaped.append((round(timing.sample(at)), message))
        note_channels = {m.channel for _, m in track_notes}
        for channel in note_channels & expressive:
            shaped += breathing(notes, channel, starts[channel], onset, ending, levels, seed)
        for channel in note_channels & pedalled:
            shaped += pedalling(track_notes, channel, timing, int(settings.get("pedal-beats", "4")) * beat)
        for channel in note_channels & pianos:
            # The pedal as it is played: changed with the harmony, or as the
            # score marks it.
            pedal = [(at, m) for at, m in shaped if m.type == "control_change" and m.control == 64 and m.channel == channel]
            shaped += dampers(notes, channel, onset, ending, velocities, pedal)
        shaped.sort(key=lambda item: (item[0], item[1].type == "note_on"))
        rebuilt, previous = mido.MidiTrack(), 0
        for at, message in shaped:
            rebuilt.append(message.copy(time=at - previous))
            previous = at
        played.tracks.append(rebuilt)
    return played, timing


def pedalling(notes, channel, timing, every):
    """The sustain pedal of a piano channel, changed with the harmony: at
    every `every` ticks that a note starts on, the pedal comes up 25 ms
    before it and goes down again 45 ms after it, catching the new chord
    and not the old."""
    changes = sorted({at - at % every for at, m in notes if m.channel == channel})
    events = []
    for at in changes:
        where = timing.sample(at)
        events.append((max(0, round(where - 25 * MS)), mido.Message("control_change", channel=channel, control=64, value=0)))
        events.append((round(where + 45 * MS), mido.Message("control_change", channel=channel, control=64, value=127)))
    if changes:
        last = max(timing.sample(at) for at, m in notes if m.channel == channel)
        events.append((round(last + 2.5 * RATE), mido.Message("control_change", channel=channel, control=64, value=0)))
    return events


UNDAMPED_FROM = 91  # the piano's strings from G6 up have no dampers


def dampers(notes, channel, onset, ending, velocities, pedal):
    """The sounds of the piano's dampers on a channel: each note's damper
    falls when its key is let go with the pedal up, or when the pedal comes
    up after it was let go, unless the key is struck again before then. The
    sound is softer after a long note (the string has less left to stop) and
    after a soft one. Only the notes this track played (velocities) are
    heard."""
    lifts = [at for at, message in pedal if message.value < 64]
    downs = [at for at, message in pedal if message.value >= 64]

    def pedal_down(at):
        last_down = max((d for d in downs if d <= at), default=None)
        last_up = max((u for u in lifts if u <= at), default=None)
        return last_down is not None and (last_up is None or last_up < last_down)

    strikes = {}
    for start, _, note_channel, pitch, _ in notes:
        if note_channel == channel:
            strikes.setdefault(pitch, []).append(onset[(channel, start, pitch)])
    events = []
    for start, _, note_channel, pitch, _ in notes:
        key = (channel, start, pitch)
        if note_channel != channel or pitch >= UNDAMPED_FROM or key not in velocities:
            continue
        falls = ending[key]
        if pedal_down(falls):
            falls = min((u for u in lifts if u > falls), default=None)
            if falls is None:
                continue
        if any(onset[key] < strike <= falls for strike in strikes[pitch]):
            continue  # struck again: the damper stays up for the new note
        held = (falls - onset[key]) / RATE
        strength = velocities[key] * (0.35 + 0.65 / (1 + held / 2.5))
        strength = max(1, min(127, round(strength)))
        events.append((falls, mido.Message("note_on", channel=DAMPER_CHANNEL, note=pitch, velocity=strength)))
        events.append((falls + round(0.6 * RATE), mido.Message("note_off", channel=DAMPER_CHANNEL, note=pitch, velocity=0)))
    return events


def breathing(notes, channel, kinds, onset, ending, levels, seed):
    """The breath controller of an expressive channel over the whole score
    (also when only some of its notes are played, so that those sound
    exactly as in the whole): each stroke, a note or a chord, from its first
    onset to its last end, at the loudness of its loudest note."""
    played = {}
    for start, _, note_channel, pitch, _ in notes:
        if note_channel == channel:
            key = (channel, start, pitch)
            first, last, level = played.get(start, (onset[key], ending[key], levels[key]))
            played[start] = (min(first, onset[key]), max(last, ending[key]), max(level, levels[key]))
    strokes = [(first, last, level, kinds[start]) for start, (first, last, level) in sorted(played.items())]
    return music_articulation.breath_curve(channel, strokes, seed)
