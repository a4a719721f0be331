#!/usr/bin/python3
"""Synthesises the music and the sound effects as 16-bit mono WAV files: make.py OUT."""
import sys
import wave
from pathlib import Path

import numpy as np

from effects import EFFECTS
from instruments import RATE
from music import TRACKS


def write(folder, sounds):
    folder.mkdir(parents=True, exist_ok=True)
    for name, perform in sounds.items():
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(np.round(perform() * 32767).astype("<i2").tobytes())


if __name__ == "__main__":
    write(Path(sys.argv[1]) / "music", TRACKS)
    write(Path(sys.argv[1]) / "effects", EFFECTS)
