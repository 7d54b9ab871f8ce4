#!/usr/bin/env python3
"""The check that every table the code reads ships rows, over a small tree of files."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))
import shipped_tables  # noqa: E402

LAMP_TABLES = """
struct LampSheets {
  std::vector<LampRow> level;
  FIELDS(level)
};
// struct LampTable { static constexpr TableName kTable{"commented_auto"}; };
struct LampTable : LampSheets {
  struct Other {
    std::vector<int> gifts;
    FIELDS(gifts)
  };
  static constexpr TableName kTable{.name = "lamp_auto", .partial = true};
  Other other;
  std::map<int, LampRow> slot;
  std::vector<int> unread;
  FIELDS(other, slot)
};
struct WickTable {
  static constexpr TableName kTable{"wick_auto", TableFolder::kItem};
  std::map<int, WickRow> rows;
  FIELDS(rows)
};
"""
HEALTHY = {
    "src/features/lamp/lamp_tables.h": LAMP_TABLES,
    "content/scripts/config/auto_new/lamp_auto.json":
        '// Lamps.\n{"other": [{}], "level": [{"cost": 1}], "slot": {"4": {}}}',
    "content/scripts/config/auto_new/item/wick_auto.json": '{"default_table": {}, "7": {}}',
    "tests/framework/empty_sheets.txt": "# Reasons.\n",
}


def faults(changes):
    """The check over the healthy tree with `changes`."""
    with tempfile.TemporaryDirectory() as folder:
        for name, text in {**HEALTHY, **changes}.items():
            Path(folder, name).parent.mkdir(parents=True, exist_ok=True)
            Path(folder, name).write_text(text)
        return shipped_tables.check(Path(folder))


class ShippedTables(unittest.TestCase):
    def test_a_healthy_tree_passes(self):
        self.assertEqual(faults({}), [])

    def test_each_empty_sheet_of_rows_is_named_with_its_inherited_ones(self):
        lamps = {"content/scripts/config/auto_new/lamp_auto.json": '{"other": [], "slot": {}}',
                 "content/scripts/config/auto_new/item/wick_auto.json": '{"default_table": {}}'}
        self.assertEqual(faults(lamps), ["lamp_auto.level is read but ships no rows",
                                         "lamp_auto.slot is read but ships no rows",
                                         "wick_auto.rows is read but ships no rows"])

    def test_the_list_excuses_a_sheet_and_must_not_go_stale(self):
        lamps = {"content/scripts/config/auto_new/lamp_auto.json": '{"level": [{}], "slot": {}}'}
        excused = {**lamps, "tests/framework/empty_sheets.txt": "lamp_auto.slot no lamp has one\n"}
        self.assertEqual(faults(excused), [])
        stale = {"tests/framework/empty_sheets.txt": "lamp_auto.slot no lamp has one\n"}
        self.assertEqual(faults(stale), [
            "tests/framework/empty_sheets.txt names lamp_auto.slot, which is no empty sheet "
            "that code reads"])

    def test_a_missing_file_is_a_fault(self):
        gone = {"src/features/lamp/wick.h": LAMP_TABLES.replace("wick_auto", "gone_auto")}
        self.assertEqual(faults(gone),
                         ["gone_auto: src/features/lamp/wick.h reads it, and it has no file"])

    def test_a_table_that_no_feature_reads_may_have_only_a_tests_sample(self):
        wax = 'struct WaxTable {\n  static constexpr TableName kTable{"wax_auto"};\n};\n'
        gone = {"src/features/lamp/wax.h": wax, "src/features/lamp/wax.cpp": "WaxTable table;",
                "tests/samples/scripts/config/auto_new/wax_auto.json": '{}'}
        self.assertEqual(faults(gone), [])
        read = {**gone, "src/features/lamp/wax_page.cpp": "WaxTable table;"}
        self.assertEqual(faults(read), [
            "wax_auto: read beyond src/features/lamp/wax.h, and only a test's sample has it"])

    def test_a_table_that_no_feature_reads_yet_needs_only_its_sample(self):
        pending = (LAMP_TABLES.replace("Lamp", "Wax").replace("lamp_auto", "wax_auto")
                   .replace("wick_auto", "tallow_auto"))
        sample = "tests/samples/scripts/config/auto_new/wax_auto.json"
        self.assertEqual(faults({"src/framework/tables/pending/wax.h": pending, sample: "{}"}), [
            "tallow_auto: src/framework/tables/pending/wax.h reads it, and it has no file"])

if __name__ == "__main__":
    unittest.main()
