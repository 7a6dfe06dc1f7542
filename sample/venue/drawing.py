"""The floor plans. They hold no text: the map draws names itself, upright and in the user's language."""

import math

from geometry import (ATRIUM, CENTRE, EAST, HALF_MALL, LAP, SHOP_FRONT, SOUTH, VOID, WALL, WEST, arc, band, box, inset,
                      island_core, offset, polar, steps, track)
from layout import (ARCADE, EMBLEM, ESCALATORS, GROUND, INFORMATION_DESK, LIFT, STAIRS, STATION, STATION_GATE,
                    STATION_HALL)
from svg import circle, group, line, path, placed, polygon, rect, tint

BACKGROUND = "#edf0f2"
CORRIDOR = "#ffffff"
FACADE = "#aab4c0"
INK = "#6f7f93"
PAVING = "#f8f6f1"
INLAY = "#efe9dd"
LAWN, LEAF, LEAF_LIGHT = "#dcead3", "#b4d3a4", "#c6dfb8"
WATER, GLASS = "#cfe8f5", "#9cc8e2"
SERVICE = "#76869a"

ROOM_GAP, ROOM_RADIUS, ROOM_EDGE = 4, 10, 3


def floor_plan(floor):
    """Transparent outside the building and its grounds."""
    if floor is STATION:
        return group(_station())
    parts = _grounds() if floor is GROUND else []
    parts += _shell([arc(0, LAP, WALL)] + [place.site.outline for place in floor.places if place.site.outline])
    parts += _ground_hall() if floor is GROUND else _void()
    parts += [_room(island_core(corner), SERVICE, 0.6) for corner in ("NE", "SW", "SE")]
    parts += _rooms(floor)
    parts += [_lift(), _stairs()]
    parts += [_escalator(e) for e in ESCALATORS if floor is e.lower or floor is e.upper]
    return group(parts)


def _shell(outlines):
    """One wall and its shadow around the union of the outlines."""
    def layer(colour, grown, **attributes):
        return group([polygon(outline, colour, grown) for outline in outlines], **attributes)

    shadow = [layer("#33465e", grown, opacity=0.035, transform="translate(0 6)") for grown in (30, 24, 18)]
    return shadow + [layer(FACADE, 14), layer(CORRIDOR, 8)]


def _room(outline, colour, strength=1):
    body = inset(outline, ROOM_GAP + ROOM_RADIUS)
    edge = polygon(body, tint(colour, 0.45 * strength), ROOM_RADIUS)
    return edge + polygon(body, tint(colour, 0.21 * strength), ROOM_RADIUS - ROOM_EDGE)


def _rooms(floor):
    parts = []
    for place in floor.places:
        site = place.site
        if not site.outline:
            continue
        parts.append(_room(site.outline, place.category.colour))
        parts += [_doorway(door, site.outline, place.category.colour) for door in site.doors]
        if site.outdoors:
            parts += _roof_garden()
    return parts


def _doorway(door, outline, colour):
    def detour(side):
        return math.dist(side[0], door) + math.dist(door, side[1]) - math.dist(*side)

    wall = inset(outline, 6)
    side = min(zip(wall, wall[1:] + wall[:1]), key=detour)
    return placed([rect(48, 9, 4.5, tint(colour, 0.7))], door, _direction(*side))


def _direction(a, b):
    return math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))


def _tree(at, radius):
    return group([circle(offset(2, 4, at), radius, "#33465e14"), circle(at, radius, LEAF),
                  circle(offset(-radius / 6, -radius / 6, at), radius * 2 / 3, LEAF_LIGHT)])


def _trees(first, last, radius, spacing):
    spots = [track(first, radius)]
    for station in steps(first, last, 0.25):
        if math.dist(spots[-1], track(station, radius)) >= spacing:
            spots.append(track(station, radius))
    return [_tree(spot, 28 - i % 3 * 4) for i, spot in enumerate(spots)]


def _grounds():
    parts = []
    for first, last in (160, 220), (260, 367), (413, 520), (560, 620):
        parts.append(line(arc(first, last, 850), LAWN, 96))
        parts += _trees(first, last, 850, 90)
    parts.append(polygon(band(SOUTH - 16, SOUTH + 16, WALL, 1010), PAVING, 20))
    parts += [line(arc(SOUTH - 16, SOUTH + 16, radius), INLAY, 4) for radius in (830, 920, 1010)]
    parts.append(circle(EMBLEM, 72, PAVING, INLAY, 4))
    parts += [line([track(station, WALL), track(station, 940)], PAVING, 112) for station in (EAST, WEST)]
    return parts


def _ground_hall():
    parts = [circle(CENTRE, ATRIUM - 24, PAVING, INLAY, 4), circle(CENTRE, VOID + 24, "none", INLAY, 4)]
    parts += [line([polar(spoke, VOID + 24), polar(spoke, ATRIUM - 24)], INLAY, 4) for spoke in range(15, 360, 30)]
    parts += [circle(CENTRE, 66, WATER, GLASS, 5), circle(CENTRE, 40, "none", CORRIDOR, 3),
              circle(CENTRE, 14, CORRIDOR)]
    parts += [placed([rect(68, 120, 34, tint(SERVICE, 0.16), tint(SERVICE, 0.4), 3)], INFORMATION_DESK.position)]
    parts += [_tree(polar(bearing, 150), 24) for bearing in (0, 180)]
    parts += [line(ARCADE, PAVING, 2 * HALF_MALL - 16, stroke_linecap="butt")]
    parts += [line([offset(-44, 0, gate), offset(44, 0, gate)], FACADE, 4, stroke_dasharray="4 10") for gate in ARCADE]
    return parts + [_facade_door(SOUTH, 220), _facade_door(EAST, 112), _facade_door(WEST, 112)]


def _facade_door(station, width):
    return _entrance(track(station, WALL + 11), _direction(track(station, 0), track(station, WALL)), width)


def _entrance(at, outwards, width):
    """Glass doors in a gap of the wall, and an arrow that points in."""
    parts = [rect(30, width, 0, CORRIDOR), rect(8, width, 4, GLASS),
             path("M52-18L34 0 52 18", stroke=INK, width=7)]
    return placed(parts, at, outwards)


def _void():
    """The well of the atrium, through which the fountain shows."""
    return [circle(CENTRE, VOID, "#dde6ee"), circle(offset(0, 8), VOID - 14, "#e9f0f5"), circle(CENTRE, 56, "#d6e8f3"),
            circle(CENTRE, 32, "none", "#e9f0f5", 3), circle(CENTRE, VOID, "none", GLASS, 6)]


def _roof_garden():
    parts = [line(arc(343, 437, 570), PAVING, 34), line([track(SOUTH, SHOP_FRONT + 30), track(SOUTH, 570)], PAVING, 34)]
    parts += [line(arc(first, first + 12, 630), WATER, 44) for first in (352, 416)]
    return parts + _trees(340, 374, 682, 70) + _trees(440, 406, 682, 70)


def _lift():
    arrows = path("M-14-8L0-26 14-8ZM-14 8L0 26 14 8Z", INK, INK, 3)
    return placed([rect(100, 100, 12, CORRIDOR, INK, 4), rect(76, 76, 6, tint(GLASS, 0.4)), arrows], LIFT)


def _stairs():
    treads = "".join(f"M{x}-48V48" for x in range(-36, 45, 14))
    return placed([rect(132, 100, 12, CORRIDOR, INK, 4), path(treads, stroke=tint(INK, 0.6), width=3),
                   path("M-64 0H34", stroke=INK, width=5)], offset(12, 0, STAIRS))


def _escalator(escalator):
    length = math.dist(escalator.foot, escalator.head)
    treads = "".join(f"M{x:.1f}-14V14" for x in steps(30 - length / 2, length / 2 - 30, 12))
    arrows = {"up": "M-7-9L5 0-7 9", "down": "M7-9L-5 0 7 9", "tidal": "M6-9L17 0 6 9M-6-9L-17 0-6 9"}
    parts = [rect(length, 38, 16, CORRIDOR, INK, 4), path(treads, stroke=tint(INK, 0.45), width=3),
             rect(56, 32, 0, CORRIDOR), path(arrows[escalator.runs], stroke=INK, width=5)]
    middle = [(a + b) / 2 for a, b in zip(escalator.foot, escalator.head)]
    return placed(parts, middle, _direction(escalator.foot, escalator.head))


def _station():
    parts = []
    for x in 810, 900:
        rail = [(x, 80), (x, 1456)]
        parts.append(line(rail, tint(FACADE, 0.6), 56, stroke_dasharray="6 18", stroke_linecap="butt"))
        parts += [line([offset(dx, 0, end) for end in rail], FACADE, 4) for dx in (-16, 16)]
    carriage = [rect(60, 232, 20, CORRIDOR, INK, 4), rect(24, 180, 8, WATER)]
    parts += [placed(carriage, (810, y)) for y in (528, 768, 1008)]
    parts += [line([(170, y), (470, y)], LAWN, 96) for y in (250, 1286)]
    parts += [_tree((x, y), 26) for x in range(170, 471, 100) for y in (250, 1286)]
    porch = box(STATION_GATE[0] - 30, 708, 160, 828)
    parts += _shell([STATION_HALL, porch] + [place.site.outline for place in STATION.places])
    return parts + _rooms(STATION) + [_entrance(offset(-41, 0, STATION_GATE), 180, 100)]
