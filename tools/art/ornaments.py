"""Small drawn ornaments shared by the UI sprites: sparkles, crescent moons,
hearts and tapered flourishes."""

import math


def sparkle_path(centre_x, centre_y, radius, waist=0.28):
    """A four-pointed star with gently curved sides."""
    w = radius * waist * 0.35
    cx, cy, r = centre_x, centre_y, radius
    return (
        f"M{cx:.2f},{cy - r:.2f} Q{cx + w:.2f},{cy - w:.2f} {cx + r:.2f},{cy:.2f} "
        f"Q{cx + w:.2f},{cy + w:.2f} {cx:.2f},{cy + r:.2f} "
        f"Q{cx - w:.2f},{cy + w:.2f} {cx - r:.2f},{cy:.2f} "
        f"Q{cx - w:.2f},{cy - w:.2f} {cx:.2f},{cy - r:.2f} Z"
    )


def crescent_path(centre_x, centre_y, radius, bite_dx, bite_dy, bite_radius=None):
    """The disc of `radius` less a disc of `bite_radius` moved by (bite_dx, bite_dy):
    a crescent whose horns are the two points where the circles cross."""
    if bite_radius is None:
        bite_radius = radius
    distance = math.hypot(bite_dx, bite_dy)
    # Where the two circles cross, along and across the line between centres.
    along = (distance**2 + radius**2 - bite_radius**2) / (2 * distance)
    across = math.sqrt(max(radius**2 - along**2, 0.0))
    ux, uy = bite_dx / distance, bite_dy / distance
    base_x, base_y = centre_x + ux * along, centre_y + uy * along
    horn_a = (base_x - uy * across, base_y + ux * across)
    horn_b = (base_x + uy * across, base_y - ux * across)
    return (
        f"M{horn_a[0]:.2f},{horn_a[1]:.2f} "
        f"A{radius:.2f},{radius:.2f} 0 1 1 {horn_b[0]:.2f},{horn_b[1]:.2f} "
        f"A{bite_radius:.2f},{bite_radius:.2f} 0 0 0 {horn_a[0]:.2f},{horn_a[1]:.2f} Z"
    )


def heart_path(centre_x, centre_y, size):
    """A heart `size` wide, its middle at (centre_x, centre_y)."""
    s = size / 2
    cx, cy = centre_x, centre_y
    return (
        f"M{cx:.2f},{cy + s * 0.9:.2f} "
        f"C{cx - s * 0.35:.2f},{cy + s * 0.55:.2f} {cx - s:.2f},{cy + s * 0.15:.2f} {cx - s:.2f},{cy - s * 0.3:.2f} "
        f"C{cx - s:.2f},{cy - s * 0.8:.2f} {cx - s * 0.35:.2f},{cy - s * 1.0:.2f} {cx:.2f},{cy - s * 0.5:.2f} "
        f"C{cx + s * 0.35:.2f},{cy - s * 1.0:.2f} {cx + s:.2f},{cy - s * 0.8:.2f} {cx + s:.2f},{cy - s * 0.3:.2f} "
        f"C{cx + s:.2f},{cy + s * 0.15:.2f} {cx + s * 0.35:.2f},{cy + s * 0.55:.2f} {cx:.2f},{cy + s * 0.9:.2f} Z"
    )


def _cubic_point(p0, p1, p2, p3, t):
    u = 1 - t
    return tuple(
        u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d
        for a, b, c, d in zip(p0, p1, p2, p3)
    )


def tapered_flourish(p0, p1, p2, p3, width, samples=48, start_taper=1.0, end_taper=1.0):
    """A filled stroke along the cubic curve p0..p3 that swells to `width` in the
    middle and thins to points at both ends (a pen flourish)."""
    points = [_cubic_point(p0, p1, p2, p3, i / samples) for i in range(samples + 1)]
    left, right = [], []
    for i, (x, y) in enumerate(points):
        before = points[max(i - 1, 0)]
        after = points[min(i + 1, samples)]
        dx, dy = after[0] - before[0], after[1] - before[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        t = i / samples
        swell = math.sin(math.pi * t) ** (0.6)
        if t < 0.5:
            swell = swell ** start_taper
        else:
            swell = swell ** end_taper
        half = width / 2 * swell
        left.append((x + nx * half, y + ny * half))
        right.append((x - nx * half, y - ny * half))
    outline = left + right[::-1]
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in outline) + " Z"
