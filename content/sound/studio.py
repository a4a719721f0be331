"""Reads numbered notation, mixes the parts, adds a hall and sets the level.

A note is its degree (1 2 3 5 6, with 0 for a rest), then ' or , for each octave up or down, then an ornament
(see Note), then :beats unless it lasts one beat: "6,~:2". Bars of four beats are divided by "|".
Drum parts have one letter to each half beat (see DRUMS), with "." for silence.
"""
import re

import numpy as np

from instruments import RATE, Note, cymbal, eased, gong, hand_drum, noise, times, war_drum, woodblock

TONIC = 293.66  # D: music and effects share one key, so that a chime never jars with the tune under it
SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
DRUMS = {"D": war_drum, "t": hand_drum, "k": woodblock, "c": cymbal, "G": gong}
BEATS_PER_BAR = 4
NOTE = re.compile(r"([012356])([',]*)([~/*]?)(?::([\d.]+))?")
HALL_SECONDS = 1.8
CEILING = 0.89


def read(score):
    """Yields (beat, hertz, beats, ornament) for each note, and refuses a bar that does not add up."""
    beat = 0
    for number, bar in enumerate(score.split("|"), 1):
        for token in bar.split():
            match = NOTE.fullmatch(token)
            if not match:
                raise ValueError(f"not a note: {token}")
            degree, octaves, ornament, beats = match.groups()
            beats = float(beats or 1)
            if degree != "0":
                octave = octaves.count("'") - octaves.count(",")
                yield beat, TONIC * 2 ** (octave + SEMITONES[degree] / 12), beats, ornament
            beat += beats
        if "|" in score and abs(beat - number * BEATS_PER_BAR) > 1e-6:
            raise ValueError(f"bar does not hold {BEATS_PER_BAR} beats: {bar}")


class Mix:
    def __init__(self, tempo=60):
        self._beat = 60 / tempo
        self._sounds = []
        self._touch = np.random.default_rng(1)

    def add(self, samples, at=0.0, level=1.0):
        """Places a sound `at` seconds from the start."""
        self._sounds.append((round(at * RATE), samples * level))
        return self

    def play(self, instrument, score, bar=0, level=1.0, octave=0, key=0):
        """`key` moves the part by semitones, for a section that leaves home for a while."""
        for beat, hertz, beats, ornament in read(score):
            hertz *= 2 ** (octave + key / 12)
            self._perform(instrument(Note(hertz, beats * self._beat, ornament)), bar, beat, level)
        return self

    def drum(self, pattern, bar=0, level=1.0):
        for step, letter in enumerate(pattern.replace(" ", "")):
            if letter != ".":
                self._perform(DRUMS[letter](), bar, step / 2, level)
        return self

    def loop(self, bars, hall, loudness):
        """What rings on past the last bar is heard over the first, so the track joins itself without a seam."""
        length = round(bars * BEATS_PER_BAR * self._beat * RATE)
        sound = self._render(hall)
        return _levelled(np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0), loudness, length)

    def once(self, hall, loudness):
        sound = self._render(hall)
        end = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * 0.004)[-1]
        return _levelled(eased(sound[:end], 0.0005, 0.03), loudness, RATE // 10)

    def _perform(self, samples, bar, beat, level):
        # A player leans on the beat, and is never quite even in time or strength.
        accent = (1 if beat % 1 == 0 else 0.82) * self._touch.uniform(0.9, 1)
        self.add(samples, (bar * BEATS_PER_BAR + beat) * self._beat + self._touch.uniform(0, 0.008), level * accent)

    def _render(self, hall):
        t = times(HALL_SECONDS)
        echo = noise(HALL_SECONDS, 900, 3) * np.exp(-t * 6.9 / HALL_SECONDS) * (t > 0.02)
        echo *= hall / np.sqrt(np.sum(echo ** 2))
        echo[0] = 1
        length = max(start + len(samples) for start, samples in self._sounds) + len(echo)
        size = 1 << length.bit_length()
        dry = np.zeros(size)
        for start, samples in self._sounds:
            dry[start:start + len(samples)] += samples
        return np.fft.irfft(np.fft.rfft(dry) * np.fft.rfft(echo, size))[:length]


def _levelled(sound, decibels, window):
    """Brings the loudest `window` samples to an RMS level, and rounds off any peak that would clip."""
    energy = np.concatenate(([0], np.cumsum(np.pad(sound, (0, window)) ** 2)))
    loudest = np.sqrt(np.max(energy[window:] - energy[:-window]) / window)
    return CEILING * np.tanh(sound * 10 ** (decibels / 20) / loudest / CEILING)
