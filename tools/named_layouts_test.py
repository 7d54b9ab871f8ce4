#!/usr/bin/env python3
"""The check that the layout records and nodes the code names exist, over a small tree of files."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
import named_layouts  # noqa: E402

LAYOUTS = "content/scripts/gameui/config/"
HEALTHY = {
    LAYOUTS + "lamp_ui_cfg.json": """// The lamp's panels.
[
{"name": "layout_star", "children": [
  {"name": "img_star_#", "repeat": 3},
  {"name": "rich_star_tips"}]},
{"name": "layout_lamp", "children": [
  {"name": "lbl_level"},
  {"name": "layout_star", "use": "layout_star"},
  {"name": "layout_wick", "use": "wick_ui_cfg/layout_wick"}]}
]""",
    LAYOUTS + "wick_ui_cfg.json": '[{"name": "layout_wick", "children": [{"name": "btn_trim"}]}]',
    "src/features/lamp/lamp_panel.h": "// Shows lbl_gone, which this comment may name.\n",
    "src/features/lamp/lamp_panel.cpp": """
LampPanel::LampPanel() : LayoutPanel("lamp_ui_cfg", "layout_lamp") {
  Text("lbl_level").Set("1");
  Rich("rich_star_tips").Set("");
  Image("img_star_3").SetVisible(false);
  OnClick("btn_trim", [] {});
  if (FindNode("lbl_optional")) Text("lbl_optional").Set("");
  row_->Text("lbl_of_another_tree").Set("");
}
""",
    "src/features/lamp/lamp_view.cpp": """
LampView::LampView() : XuiBaseView({.config_tab = {{"lamp_ui_cfg", 2}}}) {
  Place<ListView<int>>("layout_star");
}
""",
    "src/features/plain/plain.cpp": 'void F() { Text("lbl_free").Set(""); }\n',
}


def faults(changes):
    """The check over the healthy tree with `changes`."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in {**HEALTHY, **changes}.items():
            Path(folder, name).parent.mkdir(parents=True, exist_ok=True)
            Path(folder, name).write_text(text)
        return named_layouts.check(Path(folder))


def without(name, old, new=""):
    return {name: HEALTHY[name].replace(old, new)}


class NamedLayouts(unittest.TestCase):
    def test_a_healthy_tree_passes(self):
        self.assertEqual(faults({}), [])

    def test_each_lost_record_or_node_is_named_with_its_file(self):
        cases = [
            # A node gone from the record that a panel includes with "use".
            (without(LAYOUTS + "lamp_ui_cfg.json", '{"name": "rich_star_tips"}', "{}"),
             'src/features/lamp/lamp_panel: no node "rich_star_tips" in lamp_ui_cfg'),
            # A node that another table's record brought in.
            (without(LAYOUTS + "wick_ui_cfg.json", "btn_trim", "btn_cut"),
             'src/features/lamp/lamp_panel: no node "btn_trim" in lamp_ui_cfg'),
            # One past the repeat's count.
            (without("src/features/lamp/lamp_panel.cpp", "img_star_3", "img_star_4"),
             'src/features/lamp/lamp_panel: no node "img_star_4" in lamp_ui_cfg'),
            (without("src/features/lamp/lamp_view.cpp", '"layout_star"', '"ph_list"'),
             'src/features/lamp/lamp_view: no node "ph_list" in lamp_ui_cfg'),
            # A record asked for by name, and one by number.
            (without("src/features/lamp/lamp_panel.cpp", '"layout_lamp"', '"layout_lantern"'),
             'src/features/lamp/lamp_panel: lamp_ui_cfg has no record "layout_lantern"'),
            (without("src/features/lamp/lamp_view.cpp", '"lamp_ui_cfg", 2', '"lamp_ui_cfg", 3'),
             "src/features/lamp/lamp_view: lamp_ui_cfg has no record 3"),
        ]
        for change, fault in cases:
            with self.subTest(fault):
                self.assertEqual(faults(change), [fault])


if __name__ == "__main__":
    unittest.main()
