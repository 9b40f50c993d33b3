"""Measures a finished sound file the way a player's speakers will meet it.

Every figure is taken from the decoded file, not from the render before
encoding, because the encoder moves peaks and can add a click of its own:

  length        seconds of audio;
  loop          LOOPSTART and LOOPLENGTH from the Vorbis comments, the part
                that repeats (SDL_mixer plays the file once up to the end of
                the loop and then returns to its start for ever);
  loudness      integrated loudness in LUFS (K-weighting, 400 ms blocks every
                100 ms, absolute and relative gating, as broadcast meters do);
  true peak     the highest level between the samples as well as on them,
                from a 4x oversampled copy, in dBTP;
  DC            the larger channel mean, in dB of full scale;
  phone LUFS    the loudness through a phone's small speaker, which plays
                little under 300 Hz: the same meter after a steep roll-off
                there (two high-pass filters at 300 Hz);
  pitch         for a voice: the median pitch of its voiced parts in Hz,
                by autocorrelation over 40 ms windows;
  mono loss     how much quieter the track is on a single speaker, which
                plays (L + R) / 2: loudness of the stereo minus loudness of
                that downmix, in LU;
  correlation   of the left with the right channel, from -1 to 1;
  seam          for a loop: the step from its last sample back to its first,
                against the largest step between neighbouring samples in the
                50 ms on either side; a seam that steps further than the music
                itself ever does near it is heard as a click.

Needs sox (with its Ogg Vorbis format), vorbiscomment and numpy.
"""

import dataclasses
import math
import subprocess
from pathlib import Path

import numpy

RATE = 44100

# The limits every committed file keeps.
TRUE_PEAK_LIMIT = -1.0  # dBTP
DC_LIMIT = -50.0  # dB
MONO_LOSS_LIMIT = 1.5  # LU
# The music: its loudness, the shortest loop that carries a long read, and
# how far apart the tracks may sound on a phone.
MUSIC_LOUDNESS = -16.0  # LUFS
MUSIC_LOUDNESS_TOLERANCE = 1.0  # LU either way
SHORTEST_LOOP = 120.0  # seconds
PHONE_SPREAD_LIMIT = 1.0  # LU between the loudest and the quietest track on a phone
PHONE_CURVE = ["highpass", "300", "highpass", "300"]
# The voices and the range their median pitch keeps, in Hz: a young woman's
# laugh, and the title said by a woman's voice.
VOICE_PITCH = {"sfx_girl_laugh": (250.0, 500.0), "sfx_title_velune": (165.0, 320.0)}
# The voices whose weight falls on a later syllable: the median pitch of the
# second half of their voiced sound stands at least a semitone above the
# first half's (veh-LOON, not VEH-loon).
STRESSED_LATE = {"sfx_title_velune"}


def _run(*command):
    result = subprocess.run([str(part) for part in command], capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{' '.join(map(str, command))}: {result.stderr.decode(errors='replace')}")
    return result.stdout


def _decoded(path, *effects, rate=RATE):
    raw = _run("sox", path, "-t", "f32", "-c", "2", "-r", rate, "-", *effects)
    return numpy.frombuffer(raw, dtype=numpy.float32).reshape(-1, 2).astype(numpy.float64)


def _k_weighting():
    """The two biquads of the loudness meter, as sox biquad arguments."""
    gain, quality, centre = 3.99984385397, 0.7071752369554193, 1681.974450955533
    amplitude = 10 ** (gain / 40)
    omega = 2 * math.pi * centre / RATE
    alpha = math.sin(omega) / (2 * quality)
    root, cosine = 2 * math.sqrt(amplitude) * alpha, math.cos(omega)
    shelf = [
        amplitude * ((amplitude + 1) + (amplitude - 1) * cosine + root),
        -2 * amplitude * ((amplitude - 1) + (amplitude + 1) * cosine),
        amplitude * ((amplitude + 1) + (amplitude - 1) * cosine - root),
        (amplitude + 1) - (amplitude - 1) * cosine + root,
        2 * ((amplitude - 1) - (amplitude + 1) * cosine),
        (amplitude + 1) - (amplitude - 1) * cosine - root,
    ]
    quality, centre = 0.5003270373253953, 38.13547087613982
    omega = 2 * math.pi * centre / RATE
    alpha, cosine = math.sin(omega) / (2 * quality), math.cos(omega)
    high_pass = [(1 + cosine) / 2, -(1 + cosine), (1 + cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha]
    return ["biquad", *[f"{value:.12f}" for value in shelf], "biquad", *[f"{value:.12f}" for value in high_pass]]


def integrated_loudness(weighted):
    """LUFS of K-weighted stereo frames (an N x 2 array)."""
    hop = RATE // 10
    count = len(weighted) // hop
    if count < 4:
        return -200.0
    energies = (weighted[: count * hop] ** 2).reshape(count, hop, 2).sum(axis=(1, 2)) / hop
    blocks = numpy.convolve(energies, numpy.ones(4) / 4, mode="valid")
    with numpy.errstate(divide="ignore"):
        levels = -0.691 + 10 * numpy.log10(blocks)
    above = blocks[levels > -70]
    if len(above) == 0:
        return -200.0
    relative_gate = -0.691 + 10 * math.log10(above.mean()) - 10
    gated = blocks[levels > max(relative_gate, -70)]
    return -0.691 + 10 * math.log10(gated.mean())


def loop_points(path):
    """(LOOPSTART, LOOPLENGTH) in samples, or None when the file has none."""
    comments = {}
    for line in _run("vorbiscomment", "-l", path).decode().splitlines():
        key, _, value = line.partition("=")
        comments[key.upper()] = value
    if "LOOPSTART" not in comments:
        return None
    return int(comments["LOOPSTART"]), int(comments["LOOPLENGTH"])


def _db(value):
    return 20 * math.log10(value) if value > 0 else -200.0


@dataclasses.dataclass
class Figures:
    name: str
    seconds: float
    loop_start: float | None  # seconds
    loop_seconds: float | None
    lufs: float
    phone_lufs: float
    pitch: float | None  # Hz, for a voice
    pitch_rise: float | None  # semitones from the first half of a voice to its second
    true_peak: float  # dBTP
    dc: float  # dB
    mono_loss: float  # LU
    correlation: float
    seam_step: float | None
    seam_largest_neighbour: float | None
    entry_step: float | None  # from the intro into the loop, heard once
    entry_largest_neighbour: float | None

    def faults(self):
        faults = []
        stem = Path(self.name).stem
        if stem.startswith("bgm_") and abs(self.lufs - MUSIC_LOUDNESS) > MUSIC_LOUDNESS_TOLERANCE:
            faults.append(f"loudness {self.lufs:.2f} LUFS is outside {MUSIC_LOUDNESS} +- {MUSIC_LOUDNESS_TOLERANCE}")
        if self.loop_seconds is not None and self.loop_seconds < SHORTEST_LOOP:
            faults.append(f"the loop lasts {self.loop_seconds:.1f} s, under {SHORTEST_LOOP} s")
        if stem in VOICE_PITCH:
            low, high = VOICE_PITCH[stem]
            if self.pitch is None or not low <= self.pitch <= high:
                faults.append(f"the voice's median pitch {self.pitch or 0:.0f} Hz is outside {low:.0f} to {high:.0f} Hz")
        if stem in STRESSED_LATE and (self.pitch_rise is None or self.pitch_rise < 1.0):
            faults.append(f"the voice falls from its first half to its second ({self.pitch_rise or 0:+.1f} semitones): "
                          "the weight is not on the later syllable")
        if self.true_peak > TRUE_PEAK_LIMIT:
            faults.append(f"true peak {self.true_peak:.2f} dBTP is above {TRUE_PEAK_LIMIT} dBTP")
        if self.dc > DC_LIMIT:
            faults.append(f"DC offset {self.dc:.1f} dB is above {DC_LIMIT} dB")
        if self.mono_loss > MONO_LOSS_LIMIT:
            faults.append(f"loses {self.mono_loss:.2f} LU summed to mono (limit {MONO_LOSS_LIMIT})")
        for where, step, near in (
            ("loop seam", self.seam_step, self.seam_largest_neighbour),
            ("step from the intro into the loop", self.entry_step, self.entry_largest_neighbour),
        ):
            if step is not None and step > near:
                faults.append(f"the {where} is {step:.4f}, more than the music steps near it ({near:.4f})")
        return faults


def measure(path):
    path = Path(path)
    frames = _decoded(path)
    weighted = _decoded(path, *_k_weighting())
    oversampled = _decoded(path, "rate", "-v", str(RATE * 4), rate=RATE * 4)
    stereo = integrated_loudness(weighted)
    phone = integrated_loudness(_decoded(path, *PHONE_CURVE, *_k_weighting()))
    downmix = weighted.mean(axis=1, keepdims=True).repeat(2, axis=1)
    left, right = frames[:, 0], frames[:, 1]
    power = math.sqrt(float(numpy.dot(left, left)) * float(numpy.dot(right, right)))
    correlation = float(numpy.dot(left, right)) / power if power > 0 else 1.0
    loop = loop_points(path) if path.suffix == ".ogg" else None
    seam_step = seam_neighbour = entry_step = entry_neighbour = None
    if loop is not None:
        start, length = loop
        end = start + length  # the first sample after the loop
        if end > len(frames) or length <= 0:
            raise RuntimeError(f"{path.name}: the loop runs past the end of the file")
        window = RATE // 20
        seam_step = float(numpy.abs(frames[start] - frames[end - 1]).max())
        before = numpy.abs(numpy.diff(frames[max(0, end - window) : end], axis=0)).max()
        after = numpy.abs(numpy.diff(frames[start : start + window], axis=0)).max()
        seam_neighbour = float(max(before, after))
        if start > 0:
            entry_step = float(numpy.abs(frames[start] - frames[start - 1]).max())
            before = numpy.abs(numpy.diff(frames[max(0, start - window) : start], axis=0)).max()
            entry_neighbour = float(max(before, after))
    return Figures(
        name=path.name,
        seconds=len(frames) / RATE,
        loop_start=loop[0] / RATE if loop else None,
        loop_seconds=loop[1] / RATE if loop else None,
        lufs=stereo,
        phone_lufs=phone,
        pitch=median_pitch(frames) if path.stem in VOICE_PITCH else None,
        pitch_rise=pitch_rise(frames) if path.stem in STRESSED_LATE else None,
        true_peak=_db(float(numpy.abs(oversampled).max())),
        dc=_db(float(numpy.abs(frames.mean(axis=0)).max())),
        mono_loss=stereo - integrated_loudness(downmix),
        correlation=correlation,
        seam_step=seam_step,
        seam_largest_neighbour=seam_neighbour,
        entry_step=entry_step,
        entry_largest_neighbour=entry_neighbour,
    )


def phone_spread_faults(phone_loudness):
    """The fault, if any, of tracks (name: phone LUFS) that sound further
    apart on a phone than PHONE_SPREAD_LIMIT."""
    if len(phone_loudness) < 2:
        return []
    loudest = max(phone_loudness, key=phone_loudness.get)
    quietest = min(phone_loudness, key=phone_loudness.get)
    spread = phone_loudness[loudest] - phone_loudness[quietest]
    if spread <= PHONE_SPREAD_LIMIT:
        return []
    return [f"on a phone {loudest} sounds {spread:.2f} LU louder than {quietest} (limit {PHONE_SPREAD_LIMIT})"]


def pitch_track(frames, low=70.0, high=800.0):
    """The pitch in Hz of every voiced 40 ms window (hop 10 ms) of the
    frames, by normalised autocorrelation; None where the window is quiet or
    not periodic enough to be voiced."""
    mono = frames.mean(axis=1)
    window, hop = int(0.04 * RATE), int(0.01 * RATE)
    loudest = numpy.abs(mono).max() if len(mono) else 0
    shortest, longest = int(RATE / high), int(RATE / low)
    pitches = []
    for start in range(0, len(mono) - window - longest, hop):
        piece = mono[start : start + window + longest]
        head = piece[:window] - piece[:window].mean()
        if numpy.abs(head).max() < 0.1 * loudest:
            pitches.append(None)
            continue
        energy = numpy.dot(head, head)
        scores = []
        for lag in range(shortest, longest):
            other = piece[lag : lag + window] - piece[lag : lag + window].mean()
            scores.append(numpy.dot(head, other) / math.sqrt(energy * numpy.dot(other, other) + 1e-12))
        best = max(scores)
        # The shortest period that repeats nearly as well as the best one,
        # so that a period twice as long (an octave down) is not taken.
        lag = shortest + next(index for index, score in enumerate(scores) if score >= 0.8 * best)
        pitches.append(RATE / lag if best > 0.6 else None)
    return pitches


def pitch_rise(frames):
    """Semitones from the median pitch of the first half of the voiced
    windows to that of the second half."""
    voiced = [pitch for pitch in pitch_track(frames) if pitch is not None]
    if len(voiced) < 4:
        return None
    half = len(voiced) // 2
    return 12 * math.log2(float(numpy.median(voiced[half:])) / float(numpy.median(voiced[:half])))


def median_pitch(frames):
    voiced = [pitch for pitch in pitch_track(frames) if pitch is not None]
    return float(numpy.median(voiced)) if voiced else None


TABLE_HEADER = (
    "| file | length s | loop start s | loop s | LUFS | phone LUFS | pitch Hz | true peak dBTP | DC dB | mono loss LU | L/R corr. | seam step (largest near) | intro-to-loop step (largest near) |\n"
    "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
)


def table_row(figures):
    def optional(value, form):
        return "-" if value is None else format(value, form)

    seam = entry = "-"
    if figures.entry_step is not None:
        entry = f"{figures.entry_step:.4f} ({figures.entry_largest_neighbour:.4f})"
    if figures.seam_step is not None:
        seam = f"{figures.seam_step:.4f} ({figures.seam_largest_neighbour:.4f})"
    lufs = "-" if figures.lufs < -100 else f"{figures.lufs:.1f}"  # too short to gate
    phone = "-" if figures.phone_lufs < -100 else f"{figures.phone_lufs:.1f}"
    return (
        f"| {figures.name} | {figures.seconds:.2f} | {optional(figures.loop_start, '.2f')}"
        f" | {optional(figures.loop_seconds, '.2f')} | {lufs} | {phone} | {optional(figures.pitch, '.0f')}"
        f" | {figures.true_peak:.2f}"
        f" | {figures.dc:.1f} | {figures.mono_loss:.2f} | {figures.correlation:.2f} | {seam} | {entry} |"
    )
