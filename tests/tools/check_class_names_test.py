#!/usr/bin/env python3
"""The class-name check finds a class that two headers define, and nothing else."""
import pathlib
import tempfile
import types
import unittest

TOOL = pathlib.Path(__file__).resolve().parents[2] / "tools" / "check_class_names.py"
check_class_names = types.ModuleType("check_class_names")
exec(compile(TOOL.read_text(), str(TOOL), "exec"), check_class_names.__dict__)


class CheckClassNamesTest(unittest.TestCase):
    def test_only_a_name_defined_in_two_headers_is_found(self):
        headers = {
            "level/LevelData.hpp": "struct LevelData {\n  int a;\n};\nclass Weapon;\n",
            "menus/MissionsDef.hpp": "struct LevelData {\n  int b;\n};\n",
            "player/Weapon.hpp": "class Weapon : public Behaviour {\n  struct Nested {};\n};\n",
            "menus/Other.hpp": "  struct Nested {};\ntemplate <>\nstruct Traits<int> {};\nstruct Traits<float> {};\n",
        }
        with tempfile.TemporaryDirectory() as tmp:
            for rel, text in headers.items():
                path = pathlib.Path(tmp) / rel
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            found = check_class_names.definitions(tmp)
        twice = {name: places for name, places in found.items() if len(places) > 1}
        self.assertEqual(list(twice), ["LevelData"])
        self.assertEqual(len(found["Weapon"]), 1, "a forward declaration is not a definition")


if __name__ == "__main__":
    unittest.main()
