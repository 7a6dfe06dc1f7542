#!/usr/bin/env python3
"""Writes the sample venue into a folder."""

import argparse
import json
import shutil
from concurrent.futures import ThreadPoolExecutor
from datetime import date
from pathlib import Path

import documents
import icons
from drawing import floor_plan
from layout import FLOORS, Category
from network import Network
from svg import Picture
from tiles import Tiles


def write(file, content):
    file.parent.mkdir(parents=True, exist_ok=True)
    # Renamed into place, so that a reader never meets half a file.
    draft = file.with_suffix(".part")
    draft.write_bytes(content)
    draft.replace(file)


def write_json(file, document):
    write(file, (json.dumps(document, ensure_ascii=False, indent=1) + "\n").encode())


def pictures(www, legacy):
    """All but the tiles, by file."""
    files = {www / documents.EMBLEM_FILE: icons.emblem(), www / documents.PROMOTION_FILE: icons.promotion()}
    for category in Category:
        files[www / documents.icon_file(category)] = icons.category_icon(category)
        files[www / documents.marker_file(category)] = icons.selection_marker(category)
        files[www / documents.legacy_marker_file(category)] = icons.selection_marker(category, scale=0.25)
    for floor in FLOORS:
        files[legacy / f"{floor.name}.png"] = Picture(floor_plan(floor), floor.size)
        for place in floor.places:
            files[legacy / documents.label_file(place, "@2x")] = icons.name_label(place.english)
    return files


def write_venue(folder):
    www, legacy = folder / "www", folder / "legacy"
    for stale in www, legacy:
        shutil.rmtree(stale, ignore_errors=True)

    with ThreadPoolExecutor() as pool:
        files = pictures(www, legacy)
        pngs = pool.map(Picture.png, files.values())
        tiles = {floor.id: Tiles(floor, pool) for floor in FLOORS}
        for file, png in zip(files, pngs):
            write(file, png)
    for floor_tiles in tiles.values():
        for name, png in floor_tiles.images.items():
            write(www / documents.TILE_FOLDER / name, png)
    # Last, because the build takes it as the sign that all is there.
    write_json(folder / "venue.json", documents.venue(Network(), tiles))


def write_gift_boxes(folder, today):
    write_json(folder / "coupons.json", documents.coupons(today))
    write_json(folder / "giftbox-state.json", documents.gift_box_state(today))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="its www and legacy folders are replaced")
    parser.add_argument("--only", choices=["venue", "gift-boxes"], help="write just this half")
    parser.add_argument("--today", type=date.fromisoformat, default=date.today(), metavar="YYYY-MM-DD",
                        help="the day on which the gift boxes run")
    arguments = parser.parse_args()
    if arguments.only != "gift-boxes":
        write_venue(arguments.folder)
    if arguments.only != "venue":
        write_gift_boxes(arguments.folder, arguments.today)


if __name__ == "__main__":
    main()
