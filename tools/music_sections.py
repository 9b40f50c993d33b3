"""Divides a string part's chords among the sections of an orchestra, for
tools/make-music.

A score writes the strings' harmony as chords on one channel; an orchestra
plays them section by section, each voice of the chord on its own desks:
the top on the first violins, the next on the seconds, then the violas, the
cellos and the basses. Each section is a channel of its own on the sound
font's section presets (its banks 21, 26, 31, 41 and 51, whose loudness
follows the breath controller, as the bow's weight), seated across the
stage from the first violins on the left to the basses on the right, so
that every section breathes, bows and starts its notes on its own.

A score asks for it with sections=CHANNELS in its render line; the chords
keep the channel's program (44 tremolo, 45 pizzicato, 48 or 49 held),
volume and reverb.
"""

import mido

from music_performance import DAMPER_CHANNEL, DRUMS, absolute_events, channels

# (name, bank, lowest note, pan before widening), from the left of the stage.
SECTIONS = (
    ("first violins", 21, 55, 38),
    ("second violins", 26, 55, 52),
    ("violas", 31, 48, 72),
    ("cellos", 41, 36, 86),
    ("basses", 51, 28, 96),
)
COPIED_CONTROLS = (7, 91)  # volume and reverb send


def section_of(order, pitch):
    """The section that plays the order-th voice from the top of a chord:
    the order-th section, or a lower one if the note lies under its range."""
    index = min(order, len(SECTIONS) - 1)
    while index < len(SECTIONS) - 1 and pitch < SECTIONS[index][2]:
        index += 1
    return index


def divided(midi, settings):
    """The MIDI with the chords of every channel in sections= spread over
    the sections' channels, taken from those the score leaves free."""
    divided_channels = channels(settings, "sections")
    if not divided_channels:
        return midi
    used = {m.channel for t in midi.tracks for m in t if hasattr(m, "channel")} | {DRUMS, DAMPER_CHANNEL}
    free = [channel for channel in range(16) if channel not in used]
    if len(free) < len(SECTIONS) * len(divided_channels):
        raise SystemExit("sections=: not enough free MIDI channels for the string sections")
    result = mido.MidiFile(type=1, ticks_per_beat=midi.ticks_per_beat)
    for track in midi.tracks:
        events = absolute_events(track)
        chords = {}
        for at, message in events:
            if message.type == "note_on" and message.velocity > 0 and message.channel in divided_channels:
                chords.setdefault((message.channel, at), []).append(message.note)
        sounding = {}
        shaped = []
        for at, message in events:
            channel = getattr(message, "channel", None)
            if channel not in divided_channels:
                shaped.append((at, message))
                continue
            base = sorted(divided_channels).index(channel) * len(SECTIONS)
            if message.type == "program_change":
                for index, (_, bank, _, pan) in enumerate(SECTIONS):
                    section = free[base + index]
                    shaped.append((at, mido.Message("control_change", channel=section, control=0, value=bank)))
                    shaped.append((at, message.copy(channel=section)))
                    shaped.append((at, mido.Message("control_change", channel=section, control=10, value=pan)))
            elif message.type == "control_change" and message.control in COPIED_CONTROLS:
                for index in range(len(SECTIONS)):
                    shaped.append((at, message.copy(channel=free[base + index])))
            elif message.type == "note_on" and message.velocity > 0:
                chord = sorted(chords[(channel, at)], reverse=True)
                section = free[base + section_of(chord.index(message.note), message.note)]
                sounding[(channel, message.note)] = section
                shaped.append((at, message.copy(channel=section)))
            elif message.type in ("note_on", "note_off"):
                section = sounding.pop((channel, message.note), None)
                if section is not None:
                    shaped.append((at, message.copy(channel=section)))
            # The channel's own pan, bank and other controls have no notes
            # left to act on.
        rebuilt, previous = mido.MidiTrack(), 0
        for at, message in shaped:
            rebuilt.append(message.copy(time=at - previous))
            previous = at
        result.tracks.append(rebuilt)
    return result
