"""The walkable network.

A node's id is its floor's id times 1000 plus a number, and a path's id is the ids of its two ends written together.
"""

import math
from enum import IntEnum

from geometry import (EAST, GALLERY, LAP, LOOP, NORTH, SOUTH, THRESHOLD, UNITS_PER_METRE, WALL, WEST, offset, polar,
                      track)
from layout import ARCADE, ESCALATORS, FLOORS, GROUND, LIFT, STAIRS, STATION, STATION_GATE, STOREYS


class PathType(IntEnum):
    WALK = 1
    ESCALATOR_UP = 2
    ESCALATOR_DOWN = 3
    STAIRS_UP = 4
    STAIRS_DOWN = 5
    LIFT_UP = 6
    LIFT_DOWN = 7
    STATIC_MAP_LINK = 10


WALKING_METRES_PER_SECOND = 1.25
HOLIDAY_GROUP = 1

# The numbers of the nodes that are the same from one edit of the layout to the next.
MAIN_ENTRANCE, LIFT_CAR, STAIRWELL, STATION_LINK, ARCADE_SOUTH, ARCADE_NORTH = range(1, 7)
FIRST_ESCALATOR = 11
FIRST_UNNAMED = 100


def node_id(floor, number):
    return floor.id * 1000 + number


def path_id(start, end):
    return start * 10000 + end


def hours(starts_at, ends_at, on_holidays):
    groups = [HOLIDAY_GROUP] if on_holidays else []
    return [{"days_of_week": list(range(1, 8)), "group_of_date": groups, "starts_at": starts_at, "ends_at": ends_at}]


ARCADE_HOURS = hours("08:00:00", "22:00:00", on_holidays=False)
MORNING = hours("00:00:00", "14:00:00", on_holidays=True)
AFTERNOON = hours("14:00:00", "23:59:59", on_holidays=True)


class Network:
    """`nodes` and `paths` are the venue document's records. `doors` gives the node ids of a place by its id."""

    def __init__(self):
        self.nodes = {}
        self.paths = []
        self.doors = {}
        self._corridors = {floor.id: [] for floor in FLOORS}
        for floor in STOREYS:
            self._add_corridors(floor)
        self._add_entrances()
        self._add_station()
        self._add_shaft(LIFT, LIFT_CAR, PathType.LIFT_UP, PathType.LIFT_DOWN, metres=5, seconds=35)
        self._add_shaft(STAIRS, STAIRWELL, PathType.STAIRS_UP, PathType.STAIRS_DOWN, metres=12, seconds=30)
        for number, escalator in enumerate(ESCALATORS, FIRST_ESCALATOR):
            self._add_escalator(escalator, number)
        for floor in FLOORS:
            for place in floor.places:
                self._add_doors(floor, place)

    def position(self, node):
        return self.nodes[node]["x"], self.nodes[node]["y"]

    def _node(self, floor, point, number=None):
        """The node at a point, which is made if there is none."""
        x, y = round(point[0]), round(point[1])
        on_floor = [node for node, record in self.nodes.items() if record["map_id"] == floor.id]
        for node in on_floor:
            if self.position(node) == (x, y):
                return node
        node = node_id(floor, number or FIRST_UNNAMED + len(on_floor))
        self.nodes[node] = {"id": node, "map_id": floor.id, "x": x, "y": y, "z": 0, "poi_ids": [], "status": 1}
        return node

    def _path(self, start, end, kind, metres, seconds, **members):
        self.paths.append({"id": path_id(start, end), "path_type_id": kind, "start_node_id": start, "end_node_id": end,
                           "computed_distance": round(metres, 2), "computed_duration": round(seconds, 2), **members})

    def _metres(self, a, b):
        return math.dist(self.position(a), self.position(b)) / UNITS_PER_METRE

    def _walk(self, a, b, **members):
        metres = self._metres(a, b)
        for start, end in (a, b), (b, a):
            self._path(start, end, PathType.WALK, metres, metres / WALKING_METRES_PER_SECOND, **members)

    def _corridor(self, floor, points, **members):
        nodes = [self._node(floor, point) for point in points]
        self._corridors[floor.id] += nodes
        for a, b in zip(nodes, nodes[1:]):
            self._walk(a, b, **members)

    def _spur(self, floor, point, number=None, **members):
        """A node that is joined to the nearest corridor, unless it lies on one."""
        node = self._node(floor, point, number)
        nearest = min(self._corridors[floor.id], key=lambda other: self._metres(node, other))
        if nearest != node:
            self._walk(nearest, node, **members)
        return node

    def _add_corridors(self, floor):
        self._corridor(floor, [track(station, LOOP) for station in range(0, LAP + 1, 10)])
        self._corridor(floor, [polar(bearing, GALLERY) for bearing in range(0, 361, 30)])
        self._corridor(floor, [polar(90, GALLERY), track(EAST, LOOP)])
        self._corridor(floor, [polar(270, GALLERY), track(WEST, LOOP)])
        self._corridor(floor, [polar(180, GALLERY), offset(0, 360), offset(0, 600), track(SOUTH, LOOP)])

        gates = self._node(floor, ARCADE[0], ARCADE_SOUTH), self._node(floor, ARCADE[1], ARCADE_NORTH)
        self._corridor(floor, [polar(0, GALLERY), ARCADE[0]])
        self._walk(*gates, time_slots=ARCADE_HOURS if floor is GROUND else [])
        self._corridor(floor, [ARCADE[1], track(NORTH, LOOP)])

    def _add_entrances(self):
        self._node(GROUND, track(SOUTH, THRESHOLD), MAIN_ENTRANCE)
        self._node(GROUND, track(EAST, THRESHOLD), STATION_LINK)
        for station in SOUTH, WEST, EAST:
            self._corridor(GROUND, [track(station, radius) for radius in (LOOP, 560, THRESHOLD)])
        self._corridor(GROUND, [track(SOUTH, THRESHOLD), track(SOUTH, WALL + 90)], out_door=True)

    def _add_station(self):
        ends = node_id(GROUND, STATION_LINK), self._node(STATION, STATION_GATE, STATION_LINK)
        for start, end in ends, reversed(ends):
            # Short, because the map jumps only when the link's far end is near.
            self._path(start, end, PathType.STATIC_MAP_LINK, metres=2, seconds=2)
        self._corridor(STATION, [STATION_GATE, (280, 768), (480, 768)])
        self._corridor(STATION, [(480, 528), (480, 768), (480, 1008)])

    def _add_shaft(self, point, number, up, down, metres, seconds):
        landings = [self._spur(floor, point, number) for floor in STOREYS]
        for lower, upper in zip(landings, landings[1:]):
            self._path(lower, upper, up, metres, seconds)
            self._path(upper, lower, down, metres, seconds)

    def _add_escalator(self, escalator, number):
        foot = self._spur(escalator.lower, escalator.foot, number)
        head = self._spur(escalator.upper, escalator.head, number)
        ride = {"metres": self._metres(foot, head), "seconds": 22}
        tidal = escalator.runs == "tidal"
        if escalator.runs != "down":
            self._path(foot, head, PathType.ESCALATOR_UP, **ride, time_slots=MORNING if tidal else [])
        if escalator.runs != "up":
            self._path(head, foot, PathType.ESCALATOR_DOWN, **ride, time_slots=AFTERNOON if tidal else [])

    def _add_doors(self, floor, place):
        self.doors[place.id] = [self._spur(floor, door, out_door=place.site.outdoors) for door in place.site.doors]
        for node in self.doors[place.id]:
            self.nodes[node]["poi_ids"].append(place.id)
