"""The build's check that includes point down, run on a small tree of its own."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = pathlib.Path(__file__).resolve().parents[2] / "cmake" / "check-includes.py"

# A small tree: base below route below data, host on top, and a stage beside them whose gl/ alone sees GL.
FOLDERS = ["base", "route", "route/search", "data", "host", "stage/draw", "stage/gl"]


class CheckIncludes(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.scratch.name) / "src"
        for folder in FOLDERS:
            (self.root / folder).mkdir(parents=True)
        self.stamp = pathlib.Path(self.scratch.name) / "layer.includes"

    def tearDown(self):
        self.scratch.cleanup()

    def check(self, name, text, sees):
        path = self.root / name
        path.write_text(text)
        return subprocess.run([sys.executable, CHECKER, "--root", self.root, "--layer", "layer", "--sees", *sees,
                               "--stamp", self.stamp, path], capture_output=True, text=True)

    def test_passes_what_points_down_or_lies_outside_the_tree(self):
        text = ('#include "route/search/Yen.h"\n#include "base/Log.h"\n#include <vector>\n'
                '#include <glm/vec2.hpp>\n#include "Sibling.h"\n// #include "host/Bridge.h" is not an include\n')
        result = self.check("route/Graph.cpp", text, ["route", "route/search", "base"])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, "")
        self.assertTrue(self.stamp.exists())

    def test_names_the_file_the_line_and_the_rule_of_each_fault(self):
        self.stamp.write_text("")  # left by an earlier run that passed
        cases = [
            ("base/Log.h", '#pragma once\n#include "route/Graph.h"\n', ["base"],
             "base/Log.h:2: error: layer includes route/Graph.h, from a layer that is not below it; "
             "it may include only from base"),
            ("route/Graph.h", '#include "data/Venue.h"\n', ["route", "base"], "route/Graph.h:1: error:"),
            ("data/Venue.cpp", '#include <jni.h>\n', ["data", "route", "base"],
             "data/Venue.cpp:1: error: jni.h may be included only in host/"),
            ("route/Draw.cpp", '  #  include <GLES2/gl2.h>\n', ["route", "base"],
             "route/Draw.cpp:1: error: GLES2/gl2.h may be included only in stage/gl/"),
            ("stage/draw/Sprite.cpp", '#include <EGL/egl.h>\n', ["stage/draw", "stage/gl", "base"],
             "stage/draw/Sprite.cpp:1: error: EGL/egl.h may be included only in stage/gl/"),
        ]
        for name, text, sees, fault in cases:
            with self.subTest(name):
                result = self.check(name, text, sees)
                self.assertEqual(result.returncode, 1)
                self.assertIn(fault, result.stderr)
                self.assertFalse(self.stamp.exists())

    def test_lets_host_alone_include_jni(self):
        result = self.check("host/Bridge.cpp", '#include <jni.h>\n#include "data/Venue.h"\n', ["host", "data"])
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
