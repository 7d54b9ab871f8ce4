#!/usr/bin/env python3
"""The layer check's faces and its list of exceptions, over a small tree of files."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
import check_layers  # noqa: E402

LANTERN = "features/events/lantern"
OLD_REACH = f'#include "{LANTERN}/lantern_ctrl.h"\n'
HEALTHY = {
    f"{LANTERN}/lantern_ctrl.h": '#include "framework/base_controller.h"\n',
    f"{LANTERN}/lantern_ctrl.cpp": f'#include "{LANTERN}/lantern_ctrl.h"\n',
    "features/bosses/boss_ctrl.cpp": "// The lamp's count.\n" + OLD_REACH,
    "features/bosses/boss_page.cpp": '#include "features/common/reward_panel.h"\n'
                                     f'#include "{LANTERN}/lantern_seams.h"\n'
                                     f'#include "{LANTERN}/lantern_api.h"\n'
                                     f'#include "{LANTERN}/lantern_mirrors.h"\n'
                                     f'#include "{LANTERN}/lantern_registry.h"\n'
                                     '#include "features/hud/hud.h"\n'
                                     '#include "features/hud/map/map_seams.h"\n',
    "app/client.cpp": OLD_REACH,
}
EXCEPTIONS = f"# Old ones.\nsrc/features/bosses/boss_ctrl.cpp {LANTERN}/lantern_ctrl.h\n"


class Tree:
    """The healthy tree with `changes` (None deletes a file), and its list of exceptions."""

    def __init__(self, changes=None, exceptions=EXCEPTIONS):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name, "src")
        self.exceptions = Path(self.folder.name, "layer_exceptions.txt")
        self.exceptions.write_text(exceptions)
        for name, text in {**HEALTHY, **(changes or {})}.items():
            if text is not None:
                (self.root / name).parent.mkdir(parents=True, exist_ok=True)
                (self.root / name).write_text(text)

    def faults(self):
        return check_layers.check(self.root, self.exceptions)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.folder.cleanup()


class CheckLayersTest(unittest.TestCase):
    def test_faces_the_shared_folder_and_the_listed_old_includes_pass(self):
        with Tree() as tree:
            self.assertEqual(tree.faults(), [])

    def test_a_new_reach_into_another_feature_fails_with_its_file_and_line(self):
        cases = [
            ("a controller", f"{LANTERN}/lantern_ctrl.h", "features/events/lantern is reached"),
            ("a model", f"{LANTERN}/lantern_data.h", "features/events/lantern is reached"),
            ("a window", f"{LANTERN}/lantern_view.h", "features/events/lantern is reached"),
            ("a header of the HUD's insides", "features/hud/mainui_ctrl.h", "features/hud is reached"),
            ("a header named after a sub-folder", f"{LANTERN}/model/model.h",
             "features/events/lantern is reached"),
        ]
        for case, header, fault in cases:
            with self.subTest(case), Tree({"features/bosses/boss_tip.cpp":
                                           f'// The tip.\n#include "{header}"\n'}) as tree:
                faults = tree.faults()
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(
                    f"src/features/bosses/boss_tip.cpp:2: error: includes {header}: {fault}"))

    def test_an_exception_holds_only_for_its_own_file(self):
        with Tree({"features/bosses/boss_data.cpp": OLD_REACH}) as tree:
            self.assertEqual(len(tree.faults()), 1)
            self.assertIn("src/features/bosses/boss_data.cpp:1: error", tree.faults()[0])

    def test_a_listed_include_that_is_gone_fails_until_trimmed(self):
        pair = f"src/features/bosses/boss_ctrl.cpp {LANTERN}/lantern_ctrl.h"
        for case, change in [("removed", "// The lamp's count.\n"),
                             ("now a face", f'#include "{LANTERN}/lantern_api.h"\n'),
                             ("file deleted", None)]:
            with self.subTest(case), Tree({"features/bosses/boss_ctrl.cpp": change}) as tree:
                self.assertEqual(len(tree.faults()), 1)
                self.assertIn(f"{pair} no longer happens", tree.faults()[0])
                self.assertEqual(check_layers.trim(tree.root, tree.exceptions), [pair])
                self.assertEqual(tree.faults(), [])
                self.assertEqual(tree.exceptions.read_text(), "# Old ones.\n")

    def test_trimming_keeps_the_exceptions_that_still_happen(self):
        with Tree() as tree:
            self.assertEqual(check_layers.trim(tree.root, tree.exceptions), [])
            self.assertEqual(tree.exceptions.read_text(), EXCEPTIONS)

    def test_a_feature_has_one_request_header(self):
        second = {f"{LANTERN}/lantern_api.h": "", f"{LANTERN}/lamp_api.h": ""}
        with Tree(second) as tree:
            self.assertEqual(tree.faults(), [
                f"src/{LANTERN}/lantern_api.h: error: features/events/lantern has one *_api.h, "
                f"and also src/{LANTERN}/lamp_api.h"])

    def test_the_layers_and_libraries_still_hold(self):
        cases = [
            ("a layer above", {"player/role.h": '#include "features/hud/hud.h"\n'},
             "features/ lies above player/"),
            ("a library outside its home", {"ui/x.cpp": "#include <SDL.h>\n"},
             "this library belongs behind engine/"),
            ("the practice server", {"features/x/y/z.cpp": '#include "practice/server.h"\n'},
             "the client knows no practice server"),
        ]
        for case, changes, fault in cases:
            with self.subTest(case), Tree(changes) as tree:
                self.assertEqual(len(tree.faults()), 1)
                self.assertIn(fault, tree.faults()[0])


if __name__ == "__main__":
    unittest.main()
