#!/usr/bin/python3
"""Draws the brush pictures of which a fight's effects are made: make.py OUT.

Each is written twice: Effects/<name> is the body, and Effects/<name>_light the highlights that go over it.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

import impacts
import strikes
from sheet import Sheet


def main(out):
    for draw in impacts.PICTURES + strikes.PICTURES:
        sheet = Sheet(draw.__name__)
        draw(sheet)
        sheet.body.save(out, f"Effects/{draw.__name__}")
        sheet.light.save(out, f"Effects/{draw.__name__}_light")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
