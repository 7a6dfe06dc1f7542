"""Cuts a floor plan into tiles and names them as the map asks for them."""

import hashlib
from collections import Counter

from drawing import BACKGROUND, floor_plan
from svg import Picture, element

TILE_SIZE = 512


class Tiles:
    """`images` holds the PNG files to serve, by their path below the venue's tile prefix."""

    def __init__(self, floor, pool):
        across, down = floor.size
        drawing = element("rect", width=across, height=down, fill=BACKGROUND) + floor_plan(floor)
        # The version follows the drawing, so an edit is never hidden by a cache.
        self.version = hashlib.sha256(drawing.encode()).hexdigest()[:8]

        cells = {f"{row}/{column}": Picture(drawing, (TILE_SIZE, TILE_SIZE), (column * TILE_SIZE, row * TILE_SIZE))
                 for row in range(down // TILE_SIZE) for column in range(across // TILE_SIZE)}
        pngs = dict(zip(cells, pool.map(Picture.png, cells.values())))
        commonest, count = Counter(pngs.values()).most_common(1)[0]
        self.duplicated_ids = [cell for cell, png in pngs.items() if count > 1 and png == commonest]

        folder = f"{floor.id}/0/{self.version}/{_zoom_levels(max(floor.size))}"
        self.images = {f"{folder}/{cell}.png": png for cell, png in pngs.items() if cell not in self.duplicated_ids[1:]}


def _zoom_levels(side):
    return 0 if side <= TILE_SIZE else 1 + _zoom_levels(side // 2)
