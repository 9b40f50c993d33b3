"""Mirrors path data left to right, for the two halves of a symmetric figure."""

import re

_TOKEN = re.compile(r"[MLCQSTZmlcqstz]|-?\d*\.?\d+(?:e-?\d+)?")


def mirror_path(d, axis_x):
    """The path reflected about the vertical line x = axis_x. Only absolute
    M, L, C, Q, S, T and Z commands are understood (coordinates in x, y pairs)."""
    out = []
    index_in_pair = 0
    for token in _TOKEN.findall(d):
        if token.isalpha():
            if token.islower() and token not in "z":
                raise ValueError(f"relative command {token} cannot be mirrored")
            out.append(token)
            index_in_pair = 0
            continue
        value = float(token)
        if index_in_pair == 0:
            value = 2 * axis_x - value
        out.append(f"{value:.2f}".rstrip("0").rstrip("."))
        index_in_pair = 1 - index_in_pair
    return " ".join(out)
