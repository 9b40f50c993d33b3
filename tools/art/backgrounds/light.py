"""The light of a room at a given hour, applied to every colour a room uses.

A place is drawn once from its daytime colours; the hour pulls each colour
towards a tint, so the office by day and the office in the evening share
every shape and differ only in light.
"""

from dataclasses import dataclass

from ..palette import mix


@dataclass(frozen=True)
class Light:
    tint: str = "#FFFFFF"
    amount: float = 0.0
    lamps_on: bool = False
    name: str = "day"

    def __call__(self, colour):
        return mix(colour, self.tint, self.amount) if self.amount else colour


DAY = Light(name="day")
MORNING = Light("#FFD6A0", 0.12, False, "morning")
EVENING = Light("#2E2560", 0.5, True, "evening")
NIGHT = Light("#121640", 0.68, True, "night")
