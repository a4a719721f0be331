#!/usr/bin/python3
"""Measures the made sound, since nobody can listen to it here: check.py SOUND_FOLDER. Prints each figure and fails
on one out of bounds."""
import sys
import wave
from pathlib import Path

import numpy as np

from effects import EFFECTS, VARIED

FULL_SCALE = 0.99
SHORTEST_TRACK = 150  # seconds: a track heard for an hour should come round a few times, not fifty
LEVEL_SPREAD = 1.5  # decibels between the tracks' overall levels
HIT_PEAK = 0.015  # seconds from a blow's start to its loudest hundredth of a second
LOW_SHARE = 0.25  # of a blow's energy below 150 Hz, which a phone's speaker hardly plays
TAKE_LIKENESS = 0.8  # the most that two takes of an effect may correlate: above it, one is heard as the other again


def read(path):
    with wave.open(str(path)) as file:
        rate = file.getframerate()
        return np.frombuffer(file.readframes(file.getnframes()), "<i2") / 32767, rate


def decibels(samples):
    return 20 * np.log10(np.sqrt(np.mean(samples ** 2)))


def main(folder):
    faults = []

    def expect(holds, text):
        print(("  " if holds else "✗ ") + text)
        if not holds:
            faults.append(text)

    levels = {}
    for path in sorted((folder / "music").glob("*.wav")):
        music, rate = read(path)
        levels[path.stem] = decibels(music)
        steps = np.abs(np.diff(music))
        seam = abs(music[0] - music[-1])
        expect(len(music) / rate >= SHORTEST_TRACK, f"{path.stem}: {len(music) / rate:.0f} s long")
        expect(np.abs(music).max() < FULL_SCALE, f"{path.stem}: peak {np.abs(music).max():.2f}")
        expect(seam <= np.percentile(steps, 99.9), f"{path.stem}: the loop's seam jumps {seam:.4f}, "
                                                   f"where 99.9 % of its steps are below {np.percentile(steps, 99.9):.4f}")
    expect(len(levels) == 2, f"{len(levels)} tracks")
    expect(len(levels) > 0 and max(levels.values()) - min(levels.values()) <= LEVEL_SPREAD,
           "tracks at " + ", ".join(f"{name} {level:.1f} dB" for name, level in levels.items()))

    for name in EFFECTS:
        variants = [folder / "effects" / (f"{name}.wav" if k == 0 else f"{name}.{k + 1}.wav")
                    for k in range(VARIED.get(name, 1))]
        sounds = [read(path) for path in variants if path.exists()]
        expect(len(sounds) == len(variants), f"{name}: {len(sounds)} of {len(variants)} variants")
        if len(sounds) != len(variants):
            continue
        for (sound, rate), path in zip(sounds, variants):
            expect(np.abs(sound).max() < FULL_SCALE, f"{path.name}: peak {np.abs(sound).max():.2f}")
            if name.startswith("BeiJi_"):
                energy = np.convolve(sound ** 2, np.ones(rate // 100), "valid")
                spectrum = np.abs(np.fft.rfft(sound)) ** 2
                low = spectrum[np.fft.rfftfreq(len(sound), 1 / rate) < 150].sum() / spectrum.sum()
                expect(np.argmax(energy) / rate <= HIT_PEAK, f"{path.name}: loudest at {np.argmax(energy) / rate * 1000:.0f} ms")
                expect(low <= LOW_SHARE, f"{path.name}: {low:.0%} of its energy below 150 Hz")
        if len(sounds) > 1:
            likeness = max(np.corrcoef(a[:min(len(a), len(b))], b[:min(len(a), len(b))])[0, 1]
                           for i, (a, _) in enumerate(sounds) for b, _ in sounds[i + 1:])
            expect(likeness <= TAKE_LIKENESS, f"{name}: its variants differ, two of them alike at most {likeness:.2f}")

    if faults:
        sys.exit(f"{len(faults)} figures out of bounds")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
