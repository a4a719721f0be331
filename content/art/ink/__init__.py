"""The brush, the palette and the SVG writer that every family of pictures shares.

A family's make.py puts content/art on sys.path and imports from here. Shapes are lists of (x, y) points;
brushes turn a centre line into such a shape, and `Svg.fill` paints any number of them as one path.
"""

from .brush import blob, dab, dry_stroke, stroke
from .geometry import Noise, arc, lerp, resample, smoothstep, spline
from .palette import CINNABAR, GOLD, INK, JADE, PAPER, mix
from .svg import Svg

__all__ = [
    "CINNABAR", "GOLD", "INK", "JADE", "PAPER", "Noise", "Svg", "arc", "blob", "dab", "dry_stroke", "lerp", "mix",
    "resample", "smoothstep", "spline", "stroke",
]
