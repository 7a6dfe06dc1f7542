#!/usr/bin/env python3
"""Renders the images listed in images.txt. README.md describes the format."""

import argparse
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from string import Template

HERE = Path(__file__).parent
PIXELS_PER_POINT = 2
SERIES = re.compile(r"\{(\d+)\.\.(\d+)\}")

PALETTE = {
    "blue": "#4a90e2",  # the route's outer line
    "sky": "#23a3e9",  # the route in the camera view
    "mist": "#9ac6dc",  # the route's inner line
    "green": "#6fb381",
    "orange": "#e56f00",
    "ink": "#464646",
    "grey": "#a6a6a6",
    "silver": "#d8d8d8",
}


def frames(name, values):
    """Yields (file name, values) for a single image, or for each frame of a series."""
    series = SERIES.search(name)
    numbers = range(int(series[1]), int(series[2]) + 1) if series else [0]
    for index, number in enumerate(numbers):
        frame = {}
        for key, value in values.items():
            cycle = value.split("|")
            frame[key] = cycle[index % len(cycle)]
        yield SERIES.sub(str(number), name), frame


def compose(source, values):
    """Returns a drawing with the shared definitions put in and its placeholders filled."""
    drawing = (HERE / "svg" / source).read_text(encoding="utf-8")
    shared = (HERE / "shared.svg").read_text(encoding="utf-8")
    definitions = re.search(r"<defs>.*</defs>", shared, re.DOTALL)[0]
    filled = {key: Template(value).substitute(PALETTE) for key, value in values.items()}
    return Template(drawing.replace("</svg>", definitions + "</svg>")).substitute(PALETTE, **filled)


def read_manifest():
    """Returns the SVG text of each image by file name."""
    images = {}
    source, defaults = "", {}
    for number, line in enumerate((HERE / "images.txt").read_text(encoding="utf-8").splitlines(), 1):
        try:
            words = shlex.split(line, comments=True)
            if not words:
                continue
            values = dict(word.split("=", 1) for word in words[1:])
            if words[0].endswith(".svg"):
                source, defaults = words[0], values
                continue
            for name, frame in frames(words[0], defaults | values):
                if name in images:
                    raise ValueError(f"{name} is listed twice")
                images[name] = compose(source, frame)
        except KeyError as placeholder:
            sys.exit(f"images.txt:{number}: no value for {placeholder}")
        except (OSError, ValueError) as error:
            sys.exit(f"images.txt:{number}: {error}")
    return images


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("rsvg_convert", help="the rsvg-convert program")
    parser.add_argument("folder", type=Path, help="where the images go")
    arguments = parser.parse_args()
    arguments.folder.mkdir(parents=True, exist_ok=True)

    def render(name, svg):
        command = [arguments.rsvg_convert, f"--zoom={PIXELS_PER_POINT}", f"--output={arguments.folder / name}"]
        if subprocess.run(command, input=svg.encode(), check=False).returncode != 0:
            sys.exit(f"cannot render {name}")

    images = read_manifest()
    with ThreadPoolExecutor() as pool:
        list(pool.map(render, images.keys(), images.values()))


if __name__ == "__main__":
    main()
