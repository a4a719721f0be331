#!/usr/bin/python3
"""Synthesises the music and the sound effects as 16-bit mono WAV files: make.py OUT."""
import sys
import wave
from pathlib import Path

import numpy as np

from effects import EFFECTS, VARIED
from instruments import RATE
from music import TRACKS


def write(folder, sounds):
    """Writes each sound, and for a varied effect its further variants as NAME.2.wav, NAME.3.wav..."""
    folder.mkdir(parents=True, exist_ok=True)
    for name, perform in sounds.items():
        for k in range(VARIED.get(name, 1)):
            with wave.open(str(folder / (f"{name}.wav" if k == 0 else f"{name}.{k + 1}.wav")), "wb") as file:
                file.setnchannels(1)
                file.setsampwidth(2)
                file.setframerate(RATE)
                file.writeframes(np.round((perform(k) if k else perform()) * 32767).astype("<i2").tobytes())


if __name__ == "__main__":
    write(Path(sys.argv[1]) / "music", TRACKS)
    write(Path(sys.argv[1]) / "effects", EFFECTS)
