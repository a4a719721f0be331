"""A writer for the part of SVG that Qt renders: paths, gradients and opacity."""

from contextlib import contextmanager
from pathlib import Path
from xml.sax.saxutils import escape


def _number(value):
    return f"{round(value, 3):g}"


class Svg:
    """One picture, painted back to front. A paint is a "#rrggbb" colour or what `linear` or `radial` returns."""

    def __init__(self, width, height, decimals=1):
        self.width, self.height = width, height
        self._unit = 10**decimals
        self._gradients = {}
        self._body = []

    def raw(self, element):
        self._body.append(element)

    def path(self, data, paint, opacity=1):
        """Fills SVG path data."""
        if data:
            self.raw(f'<path d="{data}" fill="{paint}"{self._opacity("fill", opacity)}/>')

    def fill(self, shapes, paint, opacity=1):
        """Fills a list of outlines as one path, so that they do not darken where they overlap."""
        self.path("".join(self._data(shape) + "z" for shape in shapes if len(shape) > 2), paint, opacity)

    def shape(self, outline, paint, opacity=1):
        self.fill([outline], paint, opacity)

    def lines(self, lines, paint, width, opacity=1):
        """Draws a list of lines of even width, as with a ruling pen."""
        data = "".join(self._data(line) for line in lines if len(line) > 1)
        if data:
            self.raw(f'<path d="{data}" fill="none" stroke="{paint}" stroke-width="{_number(width)}" '
                     f'stroke-linejoin="bevel"{self._opacity("stroke", opacity)}/>')

    def rect(self, x, y, width, height, paint, opacity=1):
        self.raw(f'<rect x="{_number(x)}" y="{_number(y)}" width="{_number(width)}" height="{_number(height)}" '
                 f'fill="{paint}"{self._opacity("fill", opacity)}/>')

    def ellipse(self, x, y, rx, ry, paint, opacity=1):
        self.raw(f'<ellipse cx="{_number(x)}" cy="{_number(y)}" rx="{_number(rx)}" ry="{_number(ry)}" '
                 f'fill="{paint}"{self._opacity("fill", opacity)}/>')

    def text(self, x, y, text, size, paint):
        """Text centred on x, with its baseline at y."""
        self.raw(f'<text x="{_number(x)}" y="{_number(y)}" font-family="LXGW WenKai" font-size="{_number(size)}" '
                 f'text-anchor="middle" fill="{paint}">{escape(text)}</text>')

    def linear(self, x1, y1, x2, y2, stops):
        """A graded wash between two points; each stop is (offset, colour, opacity)."""
        ends = " ".join(f'{name}="{_number(value)}"' for name, value in dict(x1=x1, y1=y1, x2=x2, y2=y2).items())
        return self._gradient("linearGradient", f' gradientUnits="userSpaceOnUse" {ends}', stops)

    def radial(self, stops):
        """A wash graded from the middle of whatever shape it fills to that shape's edge."""
        return self._gradient("radialGradient", ' cx=".5" cy=".5" r=".5"', stops)

    def fade(self, top, bottom, colour, start=1, end=0):
        """A wash of one colour whose opacity runs from `start` at y = top to `end` at y = bottom."""
        return self.linear(0, top, 0, bottom, [(0, colour, start), (1, colour, end)])

    def glow(self, x, y, rx, ry, colour, opacity=1):
        """A wet wash with no edge: mist, lamplight, a blush."""
        stops = [(0, colour, 1), (0.35, colour, 0.78), (0.7, colour, 0.25), (1, colour, 0)]
        self.ellipse(x, y, rx, ry, self.radial(stops), opacity)

    @contextmanager
    def at(self, x, y, scale=1, flip=False, turn=0):
        """Paints the body of the `with` statement with its origin at (x, y)."""
        self.raw(f'<g transform="translate({_number(x)} {_number(y)}) rotate({_number(turn)}) '
                 f'scale({_number(-scale if flip else scale)} {_number(scale)})">')
        yield
        self.raw("</g>")

    def save(self, out, resource):
        """Writes the picture to <out>/<resource>.svg."""
        target = Path(out) / f"{resource}.svg"
        target.parent.mkdir(parents=True, exist_ok=True)
        definitions = "".join(f'<{tag} id="{name}"{rest}</{tag}>' for (tag, rest), name in self._gradients.items())
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{self.width}" '
                f'height="{self.height}" viewBox="0 0 {self.width} {self.height}"><defs>{definitions}</defs>')
        target.write_text("\n".join([head, *self._body, "</svg>\n"]), encoding="utf-8")

    def _gradient(self, tag, attributes, stops):
        rest = attributes + ">" + "".join(
            f'<stop offset="{_number(offset)}" stop-color="{colour}" stop-opacity="{_number(opacity)}"/>'
            for offset, colour, opacity in stops)
        return f"url(#{self._gradients.setdefault((tag, rest), f'g{len(self._gradients)}')})"

    def _data(self, points):
        # Steps between rounded points are short to write and do not accumulate error.
        unit = self._unit
        grid = [(round(x * unit), round(y * unit)) for x, y in points]
        steps = " ".join(f"{(x - px) / unit:g} {(y - py) / unit:g}" for (px, py), (x, y) in zip(grid, grid[1:]))
        return f"M{grid[0][0] / unit:g} {grid[0][1] / unit:g}l{steps}".replace(" -", "-")

    @staticmethod
    def _opacity(kind, opacity):
        return "" if opacity >= 1 else f' {kind}-opacity="{_number(opacity)}"'
