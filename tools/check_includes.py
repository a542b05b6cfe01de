#!/usr/bin/env python3
"""Reads every include of src/ and fails on one that breaks the layers.

Includes run one way, app -> game -> framework -> engine: a layer includes itself and those below it, never one
above. Only the engine includes the platform's headers: SDL, GL, Lua, Recast and Detour, SQLite. The compiler
cannot hold either rule, since every layer sees the whole of src and the system's include folders.

  tools/check_includes.py [ROOT]      ROOT holds src/, and is the project by default

Each broken include is printed as FILE:LINE with the rule that it breaks, and the exit status is 1.
"""

import argparse
import pathlib
import re
import sys

LAYERS = ["engine", "framework", "game", "app"]

# The first folder or the file name of an include, for each library that only the engine may include.
PLATFORM = {
    "SDL": re.compile(r"SDL2?(_\w+)?(\.h)?$"),
    "GL": re.compile(r"(GLES\d*|GL|EGL|KHR)$"),
    "Lua": re.compile(r"(lua[\d.]*|(lua\w*|lauxlib)\.h(pp)?)$"),
    "Recast": re.compile(r"(recastnavigation|(Recast|Detour)\w*\.h)$"),
    "SQLite": re.compile(r"sqlite3\w*\.h$"),
}

# An include at the start of a line, as the preprocessor sees it; a mention in a comment is not one.
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def layer_of(path, src):
    """The layer of a file under src, or None for a file outside it."""
    try:
        parts = path.resolve().relative_to(src.resolve()).parts
    except ValueError:
        return None
    return parts[0] if parts and parts[0] in LAYERS else None


def included_layer(quote, name, including, src):
    """The layer that an include reaches: a quoted name is first looked for beside the including file."""
    if quote == '"':
        beside = including.parent / name
        if beside.exists():
            return layer_of(beside, src)
    first = pathlib.PurePosixPath(name).parts[0]
    return first if first in LAYERS else None


def platform_library(name):
    first = pathlib.PurePosixPath(name).parts[0]
    return next((library for library, pattern in PLATFORM.items() if pattern.match(first)), None)


def broken_includes(root):
    """Yields (file, line number, what is wrong) for each include of src/ that breaks a rule."""
    src = root / "src"
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        layer = layer_of(path, src)
        if layer is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            reached = included_layer(quote, name, path, src)
            if reached is not None and LAYERS.index(reached) > LAYERS.index(layer):
                yield path, number, f"{layer} includes {name}, from {reached} above it"
            library = platform_library(name)
            if library is not None and layer != "engine":
                yield path, number, f"{layer} includes {name}: only the engine includes {library}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", nargs="?", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    root = parser.parse_args().root
    broken = list(broken_includes(root))
    for path, number, what in broken:
        print(f"{path.relative_to(root)}:{number}: {what}", file=sys.stderr)
    if broken:
        print("Includes run app -> game -> framework -> engine, and only the engine includes the platform's headers.",
              file=sys.stderr)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main())
