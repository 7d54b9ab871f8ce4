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
"""
LANTERN_SOURCE = """LanternCtrl::LanternCtrl() { RegisterProtocol(&LanternCtrl::OnLanternInfo); }

void LanternCtrl::OnLanternInfo(const SCLanternInfo& info) {
  data_.SetInfo(info);
  Light(info.lit);
}

REGISTER_CONTROLLER(LanternCtrl);
"""
TIME_CTRL = "class TimeCtrl : public BaseController {};\n"
LOGIN = "class Login : public Feature {};\nREGISTER_FEATURE(Login);\n"
LANTERN = "class Lantern : public Feature {};\nREGISTER_FEATURE(Lantern);\n"
HEALTHY = {
    "app/controller_order.txt": CONTROLLER_ORDER,
    "practice/feature_order.txt": FEATURE_ORDER,
    "framework/time_ctrl.h": TIME_CTRL,
    "framework/time_ctrl.cpp": "REGISTER_CONTROLLER(TimeCtrl);\n",
    "features/events/lantern/lantern_ctrl.h": LANTERN_CTRL,
    "features/events/lantern/lantern_ctrl.cpp": LANTERN_SOURCE,
    "features/events/lantern/lantern_data.h": """class LanternData {
  void SetInfo(const SCLanternInfo& info) { info_ = info; }
  void SetCounted(const SCLanternInfo& info) { lit_ = std::ranges::count(info.lamps, 1); }
};
""",
    "practice/features/login/login.cpp": LOGIN,
    "practice/features/lantern.cpp": LANTERN,
}


def register(changes, handler_exceptions=""):
    """Runs the step over the healthy tree with `changes` (None deletes a file)."""
    with tempfile.TemporaryDirectory() as folder:
        root, out = Path(folder, "src"), Path(folder, "out")
        exceptions = Path(folder, "handler_exceptions.txt")
        exceptions.write_text(handler_exceptions)
        for name, text in {**HEALTHY, **changes}.items():
            if text is not None:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
        faults = register_features.register(root, out, exceptions)
        tables = {path.relative_to(out).as_posix(): path.read_text()
                  for path in out.rglob("*.cpp")}
        return faults, tables


class RegisterFeaturesTest(unittest.TestCase):
    def test_the_tables_follow_the_order_lists_and_keep_a_place_for_what_is_to_come(self):
        faults, tables = register({})
        self.assertEqual(faults, [])
        controllers = tables["app/controller_table.cpp"]
        self.assertEqual([line for line in controllers.splitlines() if "#include" in line],
                         ['#include "app/controller_table.h"'])
        self.assertIn("std::unique_ptr<BaseController> MakeLanternCtrl();", controllers)
        self.assertNotIn("MakePataCtrl", controllers)
        entries = ['{"TimeCtrl", MakeTimeCtrl}', '{"PataCtrl"}', '{"LanternCtrl", MakeLanternCtrl}']
        places = [controllers.index(entry) for entry in entries]
        self.assertEqual(places, sorted(places))
        features = tables["practice/feature_table.cpp"]
        self.assertLess(features.index("  AddLogin(server);"), features.index("  AddLantern("))

    def test_faults_fail_the_step_and_write_nothing(self):
        unlisted = LANTERN_SOURCE.replace("(LanternCtrl);", "(LantrenCtrl);")
        cases = [
            ("a mark that the order lacks",
             {"features/events/lantern/lantern_ctrl.cpp": unlisted}, "LantrenCtrl is marked but"),
            ("a listed controller that forgot its mark", {"framework/time_ctrl.cpp": ""},
             "TimeCtrl is listed in src/app/controller_order.txt but its class has no mark"),
            ("a listed feature that forgot its mark",
             {"practice/features/login/login.cpp": "class Login : public Feature {};\n"},
             "Login is listed in src/practice/feature_order.txt but its class has no mark"),
            ("a feature that the order lacks",
             {"practice/feature_order.txt": "Login\n"}, "Lantern is marked but not listed"),
            ("a name listed twice", {"practice/feature_order.txt": FEATURE_ORDER + "Login\n"},
             "Login is listed twice"),
            ("a mark made twice", {"features/x/again.cpp": "REGISTER_CONTROLLER(TimeCtrl);\n"},
             "TimeCtrl is marked twice"),
            ("a controller marked in its header",
             {"features/x/x.h": "REGISTER_CONTROLLER(PataCtrl);\n"},
             "PataCtrl's mark belongs at the end of its source file"),
        ]
        for case, changes, fault in cases:
            with self.subTest(case):
                faults, tables = register(changes)
                self.assertTrue(any(fault in line for line in faults), faults)
                self.assertEqual(tables, {})

    def test_a_mark_in_a_comment_is_no_mark(self):
        faults, tables = register({"framework/doc.cpp": "// REGISTER_CONTROLLER(PataCtrl);\n"})
        self.assertEqual(faults, [])
        self.assertIn('{"PataCtrl"}', tables["app/controller_table.cpp"])

    def test_a_handler_that_only_keeps_its_message_and_redraws_fails(self):
        source = "features/events/lantern/lantern_ctrl.cpp"
        keeping = [
            ("a setter, then a redraw", "  data_.SetInfo(info);\n  view_->Flush(kAll, \"lamp\");\n"),
            ("a member, a signal and red dots",
             "  info_ = info;\n  changed.Emit();\n  Remind::Instance().DoRemind(RemindId::lamp);\n"),
            ("a redraw of an open window",
             "  data_.part.SetInfo(info);\n  if (view_->IsOpen()) view_->Flush();\n"),
            ("a setter alone", "  data_.SetInfo(info);\n"),
        ]
        for case, body in keeping:
            with self.subTest(case):
                text = LANTERN_SOURCE.replace("  data_.SetInfo(info);\n  Light(info.lit);\n", body)
                faults, tables = register({source: text})
                self.assertEqual(faults, [f"src/{source}:3: error: OnLanternInfo only keeps "
                                          f"SCLanternInfo and redraws: keep it in a Mirror that "
                                          f"the controller registers, and let the windows follow "
                                          f"it"])
                self.assertEqual(tables, {})
        handler = ("RegisterProtocol<SCLanternInfo>([this](const SCLanternInfo& info) {\n"
                   "    data_.SetInfo(info);\n    view_->Flush();\n  });\n")
        faults, _ = register({source: LANTERN_SOURCE + handler})
        self.assertEqual(len(faults), 1)
        self.assertIn("its handler only keeps SCLanternInfo", faults[0])

    def test_a_listed_handler_passes_until_it_is_gone(self):
        source = "features/events/lantern/lantern_ctrl.cpp"
        keeping = LANTERN_SOURCE.replace("  Light(info.lit);\n", "")
        listed = f"# Old ones.\nsrc/{source} SCLanternInfo\n"
        self.assertEqual(register({source: keeping}, listed)[0], [])
        faults, tables = register({}, listed)
        self.assertEqual(len(faults), 1)
        self.assertTrue(faults[0].endswith(
            f"error: src/{source} SCLanternInfo is no such handler any more: drop the line"))
        self.assertEqual(tables, {})

    def test_a_handler_that_does_more_or_keeps_a_part_passes(self):
        source = "features/events/lantern/lantern_ctrl.cpp"
        for case, body in [
            ("a part of the message", "  data_.SetLit(info.lit);\n  view_->Flush();\n"),
            ("a setter that does more", "  data_.SetCounted(info);\n  view_->Flush();\n"),
            ("something besides a redraw", "  data_.SetInfo(info);\n  Light(info.lit);\n"),
            ("a handler that passes it on", "  Relay(info);\n"),
        ]:
            with self.subTest(case):
                text = LANTERN_SOURCE.replace("  data_.SetInfo(info);\n  Light(info.lit);\n", body)
                self.assertEqual(register({source: text})[0], [])


if __name__ == "__main__":
    unittest.main()
