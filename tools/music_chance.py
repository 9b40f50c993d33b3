"""The draws of chance of the music's performance (tools/music_performance.py
and tools/music_articulation.py): a number drawn from what it is for, so
that the same note always gets the same draw, in whichever render it
appears, and on every machine."""

import zlib


def chance(*key):
    """A number in [0, 1) drawn from its key."""
    return zlib.crc32(repr(key).encode()) / 2**32
