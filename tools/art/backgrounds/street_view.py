"""A one-point perspective for views down a street.

World units are metres: x across (negative left), y down from the eye
(the ground lies at +EYE_HEIGHT), z away from the viewer.
"""

CENTRE_X = 400
HORIZON_Y = 262
FOCAL = 300
EYE_HEIGHT = 1.6


def project(x, y, z):
    return CENTRE_X + x * FOCAL / z, HORIZON_Y + y * FOCAL / z


def quad_on_side(x, z_near, z_far, y_top, y_bottom):
    """A rectangle on a wall parallel to the street (a facade), as screen points."""
    return [project(x, y_top, z_near), project(x, y_top, z_far), project(x, y_bottom, z_far),
            project(x, y_bottom, z_near)]


def quad_on_ground(x_left, x_right, z_near, z_far, y=EYE_HEIGHT):
    return [project(x_left, y, z_near), project(x_right, y, z_near), project(x_right, y, z_far),
            project(x_left, y, z_far)]


def quad_facing(x_left, x_right, y_top, y_bottom, z):
    """A rectangle facing the viewer at depth z."""
    left, top = project(x_left, y_top, z)
    right, bottom = project(x_right, y_bottom, z)
    return [(left, top), (right, top), (right, bottom), (left, bottom)]
