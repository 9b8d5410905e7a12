#!/usr/bin/env python3
"""The layer check finds includes that run up the map, and only those."""
import pathlib
import sys
import tempfile
import types
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"
# The check is a script, not a package: run its file into a module of its own.
check_layers = types.ModuleType("check_layers")
exec(compile(TOOL.read_text(), str(TOOL), "exec"), check_layers.__dict__)


class CheckLayersTest(unittest.TestCase):
    CASES = [
        # (file, its text, expected reason or None)
        ("player/Weapon.cpp", '#include "level/GameplayHandler.hpp"\n', "player/ sits below level/"),
        ("level/LevelScenes.cpp", '#include "player/Weapon.hpp"\n', None),
        ("level/LevelScenes.cpp", '#include "level/CoverPoint.hpp"\n', None),
        ("platform/core/Log.cpp", '#include "progress/DataSaver.hpp"\n', "platform/ includes no game folder"),
        ("platform/core/Log.cpp", '#include "platform/math/Math.hpp"\n', None),
        ("enemies/EnemyAI.hpp", '  #  include "menus/SettingsManager.hpp"\n', "enemies/ sits below menus/"),
        ("app/main.cpp", '#include "menus/MenuScenes.hpp"\n#include <level/x.hpp>\n', None),
        ("stray/Thing.cpp", "", "folder stray/ is not on the layer map"),
    ]

    def test_each_include_against_the_map_is_named_with_its_line(self):
        for rel, text, reason in self.CASES:
            with self.subTest(file=rel, text=text), tempfile.TemporaryDirectory() as tmp:
                path = pathlib.Path(tmp) / rel
                path.parent.mkdir(parents=True)
                path.write_text("// first line\n" + text)
                found = check_layers.violations(pathlib.Path(tmp))
                if reason is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1)
                    self.assertEqual(found[0][0], rel)
                    self.assertEqual(found[0][3], reason)
                    if text:
                        self.assertEqual(found[0][1], 2)


if __name__ == "__main__":
    sys.exit(unittest.main())
