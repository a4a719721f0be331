"""The band. A pitched instrument turns a Note into samples; a drum takes nothing and gives one stroke."""
from dataclasses import dataclass
from functools import lru_cache

import numpy as np

RATE = 22050
TAU = 2 * np.pi


@dataclass(frozen=True)
class Note:
    hertz: float
    seconds: float
    ornament: str = ""  # "~" vibrato, "/" slide up from a tone below, "*" tremolo


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def noise(seconds, centre, octaves=1.0):
    """A band of noise with a standard deviation of one; the same arguments give the same samples."""
    count = int(seconds * RATE)
    spectrum = np.fft.rfft(np.random.default_rng(int(centre)).standard_normal(count))
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre) / octaves
    band = np.fft.irfft(spectrum * np.exp(-2 * distance ** 2), count)
    return band / band.std()


def eased(samples, attack=0.002, release=0.05):
    """Fades both ends, so that no sound starts or stops with a click."""
    t = np.arange(len(samples)) / RATE
    return samples * np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)


def _phase(note, t, vibrato):
    semitones = vibrato * np.sin(TAU * 5.2 * t) * np.clip((t - 0.2) / 0.45, 0, 1)
    if note.ornament == "/":
        semitones = semitones - 1 - np.cos(np.pi * np.clip((t - 0.04) / 0.14, 0, 1))
    return TAU * np.cumsum(note.hertz * 2 ** (semitones / 12)) / RATE


def _string(note, ring, brightness, plucked_at):
    """A stiff string: its upper partials run a little sharp and die first."""
    t = times(ring)
    phase = _phase(note, t, 0.45 if note.ornament == "~" else 0)
    tone = np.zeros_like(t)
    for k in range(1, min(14, int(9000 / note.hertz)) + 1):
        strength = np.sin(np.pi * k * plucked_at) / k ** (2 - brightness)
        tone += strength * np.sin(phase * k * (1 + 6e-5 * k * k)) * np.exp(-t * (3.2 + 1.1 * k ** 1.3) / ring)
    nail = noise(0.03, 2600) * np.exp(-times(0.03) * 220) * 0.08
    tone[:len(nail)] += nail
    return eased(tone, release=ring / 4)


@lru_cache(maxsize=None)
def zither(note):
    return _string(note, min(3.2, 1.5 + note.seconds), 0.85, 0.17)


@lru_cache(maxsize=None)
def lute(note):
    stroke = _string(Note(note.hertz, 0), 0.6, 1.15, 0.12)
    if note.ornament != "*":
        return stroke
    roll = np.zeros(int(note.seconds * RATE) + len(stroke))
    for finger, start in enumerate(range(0, int((note.seconds - 0.04) * RATE), RATE // 14)):
        roll[start:start + len(stroke)] += stroke * (0.85 if finger == 0 else (0.46, 0.36, 0.42, 0.32)[finger % 4])
    return roll


@lru_cache(maxsize=None)
def flute(note):
    length = note.seconds + 0.06
    t = times(length)
    phase = _phase(note, t, 0.3 if note.ornament == "~" else 0.12)
    swell = 0.78 + 0.22 * np.sin(np.pi * t / length)
    tone = sum(strength * np.sin(k * phase) * swell ** k
               for k, strength in enumerate((1, 0.36, 0.24, 0.08, 0.06, 0.02), 1) if k * note.hertz < 9500)
    breath = noise(length, note.hertz * 2.5, 1.3) * (0.022 + 0.08 * np.exp(-t * 22))
    return eased(0.5 * (tone + breath), 0.05, 0.11)


@lru_cache(maxsize=None)
def reeds(note):
    """A mouth organ holding a note and its fifth."""
    t = times(note.seconds + 0.7)
    tone = sum(np.sin(TAU * note.hertz * ratio * k * t) / k ** 1.7 for ratio in (1, 1.498, 2.003) for k in range(1, 5))
    return eased(0.2 * tone, 0.8, 0.9)


def struck(hertz, seconds, partials):
    """Metal or wood set ringing; each partial is (frequency ratio, strength, how much faster it dies)."""
    t = times(seconds)
    return eased(sum(strength * np.sin(TAU * hertz * ratio * t) * np.exp(-t * 5 * decay / seconds)
                     for ratio, strength, decay in partials if hertz * ratio < RATE / 2), 0.001, seconds / 4)


@lru_cache(maxsize=None)
def bell(note):
    return struck(note.hertz, 1 + note.seconds, ((1, 0.6, 1), (1.004, 0.2, 1), (2.76, 0.22, 2), (5.4, 0.08, 4)))


def skin(hertz, seconds, slap=0.2):
    """A drumhead, whose pitch sags as the blow spends itself. The overtones carry it on a phone's speaker."""
    t = times(seconds)
    phase = TAU * np.cumsum(hertz * (1 + 0.8 * np.exp(-t * 45))) / RATE
    body = sum(strength * np.sin(ratio * phase) * np.exp(-t * (4 + 2 * ratio) / seconds)
               for ratio, strength in ((1, 0.8), (1.59, 0.45), (2.3, 0.35), (3.6, 0.2)))
    return eased(body + slap * noise(seconds, 1100, 1.6) * np.exp(-t * 60), 0.001)


@lru_cache(maxsize=None)
def war_drum():
    return skin(82, 0.7)


@lru_cache(maxsize=None)
def hand_drum():
    return 0.55 * skin(190, 0.22, 0.35)


@lru_cache(maxsize=None)
def woodblock(tuning=1.0):
    return struck(880 * tuning, 0.11, ((1, 0.5, 1), (1.58, 0.25, 1.6), (2.9, 0.12, 2.5)))


@lru_cache(maxsize=None)
def cymbal():
    return eased(0.2 * noise(0.7, 5200, 1.1) * np.exp(-times(0.7) * 8))


@lru_cache(maxsize=None)
def gong():
    return struck(147, 3.5, [(ratio, 0.34 / ratio ** 0.7, 0.6 + ratio / 7)
                             for ratio in (1, 1.012, 1.51, 2.03, 2.47, 2.98, 3.71, 4.4, 5.23, 6.8, 8.1)])
