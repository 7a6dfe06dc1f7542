#!/usr/bin/env python3
"""Fails the build when a file of a layer includes one from a layer above it.

A layer sees its own folders and those of the layers that it uses, which the build passes in. A folder of the source
tree that is not among them lies above or beside the layer. Two headers of the platform are kept to the layer that
wraps them: jni.h to host/, and the GL headers to stage/gl/.

Usage: check-includes.py --root SRC --layer NAME --sees FOLDER... --stamp FILE FILE...
Each fault is printed as a compiler would print it, and the stamp is written only when there is none.
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')

# (what an include names, the folder whose files alone may include it)
PLATFORM_HEADERS = [
    (re.compile(r"^jni\.h$"), "host"),
    (re.compile(r"^(GLES\d*|EGL|KHR|GL)/"), "stage/gl"),
]


def faults_of(path, root, layer, sees):
    relative = path.relative_to(root).as_posix()
    for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), start=1):
        match = INCLUDE.match(line)
        if not match:
            continue
        included = match.group(1)
        for pattern, owner in PLATFORM_HEADERS:
            if pattern.search(included) and not relative.startswith(owner + "/"):
                yield number, f"{included} may be included only in {owner}/"
        folder = included.rpartition("/")[0]
        if folder and folder not in sees and (root / folder).is_dir():
            yield number, (f"{layer} includes {included}, from a layer that is not below it; "
                           f"it may include only from {', '.join(sees)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, required=True)
    parser.add_argument("--layer", required=True)
    parser.add_argument("--sees", nargs="+", required=True)
    parser.add_argument("--stamp", type=pathlib.Path, required=True)
    parser.add_argument("files", nargs="*", type=pathlib.Path)
    arguments = parser.parse_args()

    root = arguments.root.resolve()
    faults = [f"{path}:{number}: error: {fault}" for path in arguments.files
              for number, fault in faults_of(path.resolve(), root, arguments.layer, arguments.sees)]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        arguments.stamp.unlink(missing_ok=True)
        return 1
    arguments.stamp.write_text("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
