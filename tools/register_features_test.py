#!/usr/bin/env python3
"""The tables that the build writes from the marks, over a small tree of files."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
import register_features  # noqa: E402

CONTROLLER_ORDER = "TimeCtrl\n# to come\nPataCtrl\nLanternCtrl\n"
FEATURE_ORDER = "Login\nLantern\n"
LANTERN_CTRL = """class LanternCtrl : public BaseController,
                    public Singleton<LanternCtrl> {};
REGISTER_CONTROLLER(LanternCtrl);
"""
TIME_CTRL = "class TimeCtrl : public BaseController {};\nREGISTER_CONTROLLER(TimeCtrl);\n"
LOGIN = "class Login : public Feature {};\nREGISTER_FEATURE(Login);\n"
LANTERN = "class Lantern : public Feature {};\nREGISTER_FEATURE(Lantern);\n"
HEALTHY = {
    "app/controller_order.txt": CONTROLLER_ORDER,
    "practice/feature_order.txt": FEATURE_ORDER,
    "framework/time_ctrl.h": TIME_CTRL,
    "features/events/lantern/lantern_ctrl.h": LANTERN_CTRL,
    "practice/features/login/login.cpp": LOGIN,
    "practice/features/lantern.cpp": LANTERN,
}


def register(changes):
    """Runs the step over the healthy tree with `changes` (None deletes a file)."""
    with tempfile.TemporaryDirectory() as folder:
        root, out = Path(folder, "src"), Path(folder, "out")
        for name, text in {**HEALTHY, **changes}.items():
            if text is not None:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
        faults = register_features.register(root, out)
        tables = {path.relative_to(out).as_posix(): path.read_text()
                  for path in out.rglob("*.cpp")}
        return faults, tables


class RegisterFeaturesTest(unittest.TestCase):
    def test_the_tables_follow_the_order_lists_and_keep_a_place_for_what_is_to_come(self):
        faults, tables = register({})
        self.assertEqual(faults, [])
        controllers = tables["app/controller_table.cpp"]
        self.assertIn('#include "features/events/lantern/lantern_ctrl.h"', controllers)
        entries = ['{"TimeCtrl", Make<TimeCtrl>}', '{"PataCtrl"}', '{"LanternCtrl", Make<Lant']
        places = [controllers.index(entry) for entry in entries]
        self.assertEqual(places, sorted(places))
        features = tables["practice/feature_table.cpp"]
        self.assertLess(features.index("  AddLogin(server);"), features.index("  AddLantern("))

    def test_faults_fail_the_step_and_write_nothing(self):
        unlisted = LANTERN_CTRL.replace("LanternCtrl);", "LantrenCtrl);")
        cases = [
            ("a mark that the order lacks",
             {"features/events/lantern/lantern_ctrl.h": unlisted}, "LantrenCtrl is marked but"),
            ("a listed controller that forgot its mark",
             {"framework/time_ctrl.h": "class TimeCtrl : public BaseController {};\n"},
             "TimeCtrl is listed in src/app/controller_order.txt but its class has no mark"),
            ("a listed feature that forgot its mark",
             {"practice/features/login/login.cpp": "class Login : public Feature {};\n"},
             "Login is listed in src/practice/feature_order.txt but its class has no mark"),
            ("a feature that the order lacks",
             {"practice/feature_order.txt": "Login\n"}, "Lantern is marked but not listed"),
            ("a name listed twice", {"practice/feature_order.txt": FEATURE_ORDER + "Login\n"},
             "Login is listed twice"),
            ("a mark made twice", {"features/x/again.h": "REGISTER_CONTROLLER(TimeCtrl);\n"},
             "TimeCtrl is marked twice"),
            ("a controller marked outside its header",
             {"features/x/x.cpp": "REGISTER_CONTROLLER(PataCtrl);\n"},
             "PataCtrl's mark belongs in its header file"),
        ]
        for case, changes, fault in cases:
            with self.subTest(case):
                faults, tables = register(changes)
                self.assertTrue(any(fault in line for line in faults), faults)
                self.assertEqual(tables, {})

    def test_a_mark_in_a_comment_is_no_mark(self):
        faults, tables = register({"framework/doc.h": "// REGISTER_CONTROLLER(PataCtrl);\n"})
        self.assertEqual(faults, [])
        self.assertIn('{"PataCtrl"}', tables["app/controller_table.cpp"])


if __name__ == "__main__":
    unittest.main()
