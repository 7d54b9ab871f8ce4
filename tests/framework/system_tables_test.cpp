/*
 * Checks the system tables as shipped, then feeds the version list damaged rows to see that the
 * bad row alone is dropped. Resolve turns a row's cfg_name into a table and a sheet, and the
 * damaged cases cover its refusals as well as faults in the row's other columns. Get and Write
 * come from the table fixture.
 */
#include <gmock/gmock.h>

#include "framework/tables/system_tables.h"
#include "support/expected_log.h"
#include "support/table_fixture.h"

namespace corvanth {
namespace {

using SystemTablesTest = TableTest;

TEST_F(SystemTablesTest, TheVersionListNamesKnownSheetsAndTheOtherTablesKeepTheirShape) {
  const auto versions = Get<VersionDeleteTable>();
  ASSERT_EQ(versions->delete_cfg_list.size(), 5U);
  const VersionDeleteRow& compose = versions->delete_cfg_list[2];
  EXPECT_EQ(compose.param_name, "level");
  EXPECT_EQ(compose.param_min_value, 89);
  EXPECT_EQ(compose.param_max_value, 101);
  const Result<SheetPath> path = VersionDeleteRow::Resolve(compose.cfg_name);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->table, "compose_auto");
  EXPECT_EQ(path->sheet, "compose_list");

  EXPECT_EQ(Get<JoinLimitTable>()->fun_open.size(), 6U);
  EXPECT_EQ(Get<JoinLimitTable>()->join_limit.size(), 24U);
  EXPECT_TRUE(Get<FlyCorrectionTable>()->flycorrection.empty());
  // The tables without a name read as empty records from both folders, and are not broken.
  Write(UnnamedTable::kTable, R"({"extra": []})");
  // Has to exist before the reads below, since reading the table is what logs the message.
  const ExpectedLog unknown("extra: unknown key");
  Get<UnnamedTable>();
  Get<OlderUnnamedTable>();
}

TEST_F(SystemTablesTest, AVersionRowNamingAnUnknownSheetOrABrokenRangeIsLeftOut) {
  // Fetches the table anew at each call, so the count reflects the text under test.
  const auto rows = [] { return Get<VersionDeleteTable>()->delete_cfg_list.size(); };
  // Puts one good row in front of the bad one. The expected count of 1 then shows that the bad row
  // was dropped and its neighbour kept.
  const auto sheet = [](std::string_view bad) {
    return Format(R"({"delete_cfg_list": [
      {"cfg_name": "Config.compose_auto.compose_list", "param_name": "level",
       "param_min_value": 1, "param_max_value": 2}, %s]})",
                  bad);
  };
  const std::string cases[][2] = {
      {R"({"cfg_name": "Config.role_auto.secrets", "param_name": "level"})",
       "names no sheet that a version may trim"},
      {R"({"cfg_name": "Config.compose_auto.compose_list.x", "param_name": "level"})",
       "is no Config.table.sheet"},
      {R"({"cfg_name": "../../compose_auto.compose_list", "param_name": "level"})",
       "is no Config.table.sheet"},
      {R"({"cfg_name": "Config.compose_auto.compose_list", "param_name": "a b"})",
       "param_name: not a column name"},
      {R"({"cfg_name": "Config.newequipfb_auto.starcfg", "param_name": "level",
           "param_min_value": 9, "param_max_value": 1})",
       "above param_max_value"},
  };
  // Filled completely before damaged is built from it, so no push_back can move a string that has
  // already been handed over.
  std::vector<std::string> texts;
  for (const auto& [bad, fault] : cases) texts.push_back(sheet(bad));
  std::vector<DamagedSheet> damaged;
  for (size_t i = 0; i < texts.size(); ++i) {
    damaged.push_back({VersionDeleteTable::kTable, texts[i], cases[i][1], rows, 1});
  }
  ExpectLeftOut(damaged);
}

}  // namespace
}  // namespace corvanth
