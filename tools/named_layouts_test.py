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
  {"name": "lamp_glow", "style": "glow"},
  {"name": "layout_flame", "style": "panel"},
  {"name": "ph_wicks", "children": [{"name": "ph_wick_row", "kind": "layout", "children": [
    {"name": "lbl_wick"}]}]},
  {"name": "layout_menu", "hidden": true},
  {"name": "layout_star", "use": "layout_star"},
  {"name": "layout_wick", "use": "wick_ui_cfg/layout_wick"}]}
]""",
    "content/theme.json": """{"styles": {
  // A style gives its kind to the styles built on it.
  "rich": {"kind": "rich"}, "glow": {"style": "rich"}, "panel": {"picture": "panel"}}}""",
    LAYOUTS + "wick_ui_cfg.json": '[{"name": "layout_wick", "children": [{"name": "btn_trim"}]}]',
    "src/features/lamp/lamp_panel.h": """// Shows lbl_gone, which this comment may name.
constexpr std::string_view kMenu = "layout_menu";
""",
    "src/features/lamp/lamp_panel.cpp": """
LampPanel::LampPanel() : LayoutPanel("lamp_ui_cfg", "layout_lamp") {
  Text("lbl_level").Set("1");
  Rich("rich_star_tips").Set("");
  Image("img_star_3").SetVisible(false);
  OnClick("btn_trim", [] {});
  if (FindNode("lbl_optional")) Text("lbl_optional").Set("");
  row_->Text("lbl_of_another_tree").Set("");
  Rich("lamp_glow").Set("");
  Image("layout_flame").SetVisible(true);
  Rich("layout_star/rich_star_tips").Set("");
  OpenMenu(kMenu);
}
void LampPanel::OpenMenu(std::string_view menu) { Show(menu, true); }
""",
    "src/features/lamp/wick_row.cpp": """
void WickRow::OnFlush() { Text("lbl_wick").Set(""); }
""",
    "src/features/lamp/lamp_view.cpp": """
LampView::LampView() : XuiBaseView({.config_tab = {{"lamp_ui_cfg", 2}}}) {
  Place<ListView<int>>("ph_wicks");
  Place<ListView<WickRow>>("ph_wicks");
  Place<NumberBar>("layout_star");
}
""",
    "src/features/lamp/wick_row.h": "class WickRow : public BaseRender<int> {};\n",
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
            # A name that a constant holds, handed on to a function that shows it.
            (without(LAYOUTS + "lamp_ui_cfg.json", '"layout_menu"', '"layout_list"'),
             'src/features/lamp/lamp_panel: no node "layout_menu" in lamp_ui_cfg'),
            # The last step of a path.
            (without("src/features/lamp/lamp_panel.cpp", "layout_star/rich_star_tips",
                     "layout_star/rich_star_tip"),
             'src/features/lamp/lamp_panel: no node "rich_star_tip" in lamp_ui_cfg'),
            # A row class of another file meets the layout of the window that places it.
            (without("src/features/lamp/wick_row.cpp", "lbl_wick", "lbl_wax"),
             'src/features/lamp/wick_row: no node "lbl_wax" in lamp_ui_cfg'),
            # A record asked for by name, and one by number.
            (without("src/features/lamp/lamp_panel.cpp", '"layout_lamp"', '"layout_lantern"'),
             'src/features/lamp/lamp_panel: lamp_ui_cfg has no record "layout_lantern"'),
            (without("src/features/lamp/lamp_view.cpp", '"lamp_ui_cfg", 2', '"lamp_ui_cfg", 3'),
             "src/features/lamp/lamp_view: lamp_ui_cfg has no record 3"),
        ]
        for change, fault in cases:
            with self.subTest(fault):
                self.assertEqual(faults(change), [fault])


    def test_a_row_meets_the_hosts_table_whose_template_its_window_takes(self):
        hosted = {
            LAYOUTS + "wick_ui_cfg.json": '[{"name": "layout_wick", "children": [{"name": '
                                          '"btn_trim"}]}, {"name": "ph_host_row", "children": '
                                          '[{"name": "lbl_host"}]}]',
            "src/features/lamp/host_row.h": "class HostRow : public BaseRender<int> {};\n",
            "src/features/lamp/host_row.cpp": 'void HostRow::OnFlush() { Text("lbl_host"); }\n',
            "src/features/lamp/lamp_view.cpp": HEALTHY["src/features/lamp/lamp_view.cpp"].replace(
                'Place<NumberBar>', 'Place<ListView<HostRow>>("ph_wicks").SetTemplate(\n'
                '      host_.RowTemplate("ph_host_row"));\n  Place<NumberBar>'),
        }
        self.assertEqual(faults(hosted), [])
        lost = {**hosted, "src/features/lamp/host_row.cpp": 'void HostRow::OnFlush() { '
                'Text("lbl_guest"); }\n'}
        self.assertEqual(faults(lost), [
            'src/features/lamp/host_row: no node "lbl_guest" in lamp_ui_cfg, wick_ui_cfg'])

    def test_a_node_of_another_kind_is_named_with_both_kinds(self):
        panel = "src/features/lamp/lamp_panel.cpp"
        cases = [
            # A rich text asked for as a plain text, and the reverse.
            (without(panel, 'Rich("rich_star_tips")', 'Text("rich_star_tips")'),
             'Text("rich_star_tips") asks for a text, and lamp_ui_cfg has it as a rich'),
            (without(panel, 'Text("lbl_level")', 'Rich("lbl_level")'),
             'Rich("lbl_level") asks for a rich, and lamp_ui_cfg has it as a text'),
            # The kind that a style gives, through the style that it is built on.
            (without(panel, 'Rich("lamp_glow")', 'Text("lamp_glow")'),
             'Text("lamp_glow") asks for a text, and lamp_ui_cfg has it as a rich'),
            # A layout shows as an image only with a picture, its own or its style's.
            (without(LAYOUTS + "lamp_ui_cfg.json", '"style": "panel"', '"style": "layout"'),
             'Image("layout_flame") asks for a image or a layout with a picture, and lamp_ui_cfg '
             'has it as a layout'),
            # A button that another table's record brought in.
            (without(panel, 'OnClick("btn_trim"', 'Button("btn_trim");\n  OnClick("btn_trim"'),
             None),
            # A list shows its rows' template beside them unless its node is a placeholder.
            (without("src/features/lamp/lamp_view.cpp", 'Place<ListView<int>>("ph_wicks")',
                     'Place<ListView<int>>("layout_star")'),
             'Place<ListView<int>>("layout_star") asks for a placeholder'),
        ]
        for change, fault in cases:
            with self.subTest(fault):
                found = faults(change)
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(fault, found[0])


if __name__ == "__main__":
    unittest.main()
