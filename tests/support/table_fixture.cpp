/*
 * Writes sheets into the test's own folder, the first of the content roots, and reloads the store
 * so that later reads see them.
 */
#include "support/table_fixture.h"

#include "support/expected_log.h"

namespace corvanth {

std::filesystem::path TableTest::SamplesFolder() {
  return ContentRoot::ShippedFolder().parent_path() / "tests" / "samples";
}

void TableTest::Write(const TableName& table, std::string_view text) {
  ASSERT_TRUE(WriteFileAtomically(folder_.Path() / (table.Location() + ".json"), text));
  tables_.ReloadAll();
}

void TableTest::ExpectLeftOut(std::span<const DamagedSheet> cases) {
  for (const DamagedSheet& sheet : cases) {
    SCOPED_TRACE(std::string(sheet.table.name) + ": " + std::string(sheet.fault));
    Write(sheet.table, sheet.text);
    // Listens only after Write has reloaded the store, so the one line counted comes from reading
    // the sheet in rows_left.
    const ExpectedLog log(std::string(sheet.fault));
    EXPECT_EQ(sheet.rows_left(), sheet.expected_rows);
    EXPECT_EQ(log.Count(), 1);
  }
}

}  // namespace corvanth
