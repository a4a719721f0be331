"""The vocabulary of a landscape: each motif paints itself onto a `Painting`, standing on the point it is given."""
