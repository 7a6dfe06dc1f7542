"""The shape of the building. Points are (x, y) in floor-plan pixels, y downwards.

Its rooms lie along a racetrack. A place on it is a station, counted clockwise, and a radius from the spine.

            90
         .-----.          A station is a degree on the curves,
      0 |   :   | 180     and about as long on the straights.
    540 |   :   | 240
    480 |   :   | 300
         '-----'
           390
"""

import math

UNITS_PER_METRE = 20
FLOOR_SIZE = (2048, 3072)
CENTRE = (1024, 1536)
HALF_SPINE = 432

NORTH, EAST, SOUTH, WEST, LAP = 90, 240, 390, 540, 600

# Radii from the spine.
ISLAND, LOOP, SHOP_FRONT, THRESHOLD, WALL = 360, 420, 480, 700, 730
# Radii from the centre.
VOID, GALLERY, ATRIUM = 200, 260, 320

HALF_MALL = 56  # The mall runs along the spine, between the islands.


def offset(dx, dy, origin=CENTRE):
    return origin[0] + dx, origin[1] + dy


def polar(bearing, radius, origin=CENTRE):
    """A bearing is in degrees, clockwise from north."""
    return offset(radius * math.sin(math.radians(bearing)), -radius * math.cos(math.radians(bearing)), origin)


def track(station, radius):
    station %= LAP
    if station <= 180:
        return polar(station - NORTH, radius, offset(0, -HALF_SPINE))
    if station <= 300:
        return offset(radius, (station - EAST) / 60 * HALF_SPINE)
    if station <= 480:
        return polar(station - SOUTH + 180, radius, offset(0, HALF_SPINE))
    return offset(-radius, (WEST - station) / 60 * HALF_SPINE)


def steps(first, last, longest):
    count = math.ceil(abs(last - first) / longest)
    return [first + (last - first) * i / count for i in range(count + 1)]


def arc(first, last, radius):
    return [track(station, radius) for station in steps(first, last, 3)]


def band(first, last, inner, outer):
    return arc(first, last, outer) + arc(last, first, inner)


def box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def mirrored(corner, points):
    """Moves points from the north-east quarter to a corner such as "SW"."""
    across, down = (1 if "E" in corner else -1), (1 if "N" in corner else -1)
    return [offset((x - CENTRE[0]) * across, (y - CENTRE[1]) * down) for x, y in points]


def island_tip(corner):
    """The quarter circle between the mall and the loop."""
    first = NORTH + math.degrees(math.asin(HALF_MALL / ISLAND))
    return mirrored(corner, arc(first, 180, ISLAND) + [offset(HALF_MALL, -HALF_SPINE)])


def island_core(corner):
    """The block between an island's tip and the atrium."""
    first, last = math.degrees(math.asin(HALF_MALL / ATRIUM)), 58
    rim = [polar(bearing, ATRIUM) for bearing in steps(last, first, 6)]
    back = [offset(HALF_MALL, -HALF_SPINE), offset(ISLAND, -HALF_SPINE), (CENTRE[0] + ISLAND, rim[0][1])]
    return mirrored(corner, back + rim)


def inset(polygon, distance):
    """The polygon with every side moved inwards."""
    sides = list(zip(polygon, polygon[1:] + polygon[:1]))
    turn = math.copysign(1, sum(a[0] * b[1] - b[0] * a[1] for a, b in sides))
    normals = [(turn * (a[1] - b[1]) / math.dist(a, b), turn * (b[0] - a[0]) / math.dist(a, b)) for a, b in sides]
    moved = []
    for point, (ax, ay), (bx, by) in zip(polygon, normals[-1:] + normals, normals):
        mitre = distance / (1 + ax * bx + ay * by)
        moved.append(offset((ax + bx) * mitre, (ay + by) * mitre, point))
    return moved
