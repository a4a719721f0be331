"""The five colours of the interface, and the pigments of a painter's box that go with them."""

PAPER = "#efe6d2"
INK = "#2d3b3f"
CINNABAR = "#b5482f"
JADE = "#578454"
GOLD = "#a48a45"

SOOT = "#1b2326"
WHITE = "#faf6ea"
INDIGO = "#46657c"
AZURITE = "#3f7f95"
MALACHITE = "#5f9c82"
OCHRE = "#b98a55"
UMBER = "#6b4d36"
GAMBOGE = "#dfb04c"
ROUGE = "#d9788a"
VIOLET = "#75608f"


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from one "#rrggbb" colour to another."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)
