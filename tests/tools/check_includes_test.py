#!/usr/bin/env python3
"""tools/check_includes.py on small source trees: each include below either passes or is the one that fails."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_includes.py"

# The files of a tree that keeps the rules, and which every case below starts from.
KEPT = {
    "src/engine/core/ref.h": "#pragma once\n#include <vector>\n",
    "src/engine/audio/audio.cpp": '#include "engine/core/ref.h"\n#include <SDL_mixer.h>\n#include "mixer.h"\n',
    "src/engine/audio/mixer.h": "#pragma once\n",
    "src/framework/forms/form.h": '#pragma once\n#include "engine/core/ref.h"\n',
    "src/game/venue/gate.h": '#pragma once\n// Never #include "app/main_loop.h" here.\n#include "framework/forms/form.h"\n',
    "src/app/main_loop.h": '#pragma once\n#include "game/venue/gate.h"\n',
}

BROKEN = [
    ("src/engine/core/ref.h", '#include "framework/forms/form.h"', "engine includes framework/forms/form.h"),
    ("src/engine/audio/mixer.h", "#  include <game/venue/gate.h>", "engine includes game/venue/gate.h"),
    ("src/framework/forms/form.h", '#include "app/main_loop.h"', "framework includes app/main_loop.h"),
    ("src/game/venue/gate.h", '#include "../../app/main_loop.h"', "game includes ../../app/main_loop.h"),
    ("src/game/venue/gate.h", "#include <SDL.h>", "only the engine includes SDL"),
    ("src/game/venue/gate.h", "#include <SDL2/SDL_timer.h>", "only the engine includes SDL"),
    ("src/game/venue/gate.h", "#include <GLES3/gl3.h>", "only the engine includes GL"),
    ("src/game/venue/gate.h", "#include <lua.hpp>", "only the engine includes Lua"),
    ("src/game/venue/gate.h", "#include <recastnavigation/DetourNavMesh.h>", "only the engine includes Recast"),
    ("src/framework/forms/form.h", "#include <sqlite3.h>", "only the engine includes SQLite"),
    ("src/app/main_loop.h", "#include <SDL.h>", "only the engine includes SDL"),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


class CheckIncludes(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        result = run(KEPT)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_each_broken_rule_fails_at_its_line(self):
        for name, include, what in BROKEN:
            with self.subTest(include=include, file=name):
                files = dict(KEPT)
                files[name] += include + "\n"
                line = files[name].count("\n")
                result = run(files)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertIn(f"{name}:{line}: ", result.stderr)
                self.assertIn(what, result.stderr)
                self.assertEqual(result.stderr.count(f"{name}:"), 1, result.stderr)


if __name__ == "__main__":
    unittest.main()
