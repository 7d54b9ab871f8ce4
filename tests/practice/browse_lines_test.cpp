#include <algorithm>

#include "features/growth/advance/advanced_data.h"
#include "features/social/browse/browse_ctrl.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/upgrade_table.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// A stranger's id, answered by a practice champion of a high level.
constexpr int64_t kStranger = 912'345'678;

int TopLevel(int type) {
  const Table<AdvancedTable> table;
  int top = 0;
  for (const UpgradeLevelRow& row : table->up_level) {
    if (row.type == type) top = std::max(top, row.level);
  }
  return top;
}

// A profile's lines are the ones its windows would show: a playing role's own, and never a
// level that the line's table lacks, whose attributes could not be counted.
TEST_F(PracticeTest, AProfileShowsAPlayersOwnLinesAndOnlyLevelsItsTablesHold) {
  const auto browse = [this](int64_t role_id) -> const SCGetRoleBaseInfoAck& {
    BrowseCtrl::Instance().OpenWithUid(role_id, BrowseViewIndex::Wing);
    EXPECT_TRUE(
        WaitFor([&] { return BrowseCtrl::Instance().GetBrowseData().GetRoleId() == role_id; }, 5));
    return BrowseCtrl::Instance().GetBrowseData().GetRoleInfo();
  };
  Play("enter veteran");
  const std::map<int, UpgradeRecord>& own = AdvancedData::Instance().info->upgrade_param;
  ASSERT_FALSE(own.empty());
  for (const BrowseUpgradeLine& line : browse(RoleData::Vo().role_id).updateattr) {
    const auto found = own.find(line.type);
    ASSERT_NE(found, own.end()) << line.type;
    EXPECT_EQ(line.level, found->second.level) << line.type;
  }
  const SCGetRoleBaseInfoAck& stranger = browse(kStranger);
  ASSERT_FALSE(stranger.updateattr.empty());
  for (const BrowseUpgradeLine& line : stranger.updateattr) {
    EXPECT_GT(line.level, 0) << line.type;
    EXPECT_LE(line.level, TopLevel(line.type)) << line.type;
  }
}

}  // namespace
}  // namespace corvanth
