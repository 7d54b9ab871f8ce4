#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/pages/cave_boss_view.h"
#include "features/bosses/pages/field_boss_map_view.h"
#include "features/bosses/pages/kf_drop_record_page.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "player/role/role_data.h"
#include "protocol/boss.h"
#include "protocol/boss_sacred.h"
#include "protocol/seal.h"
#include "support/client_fixture.h"
#include "ui/text/markup.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

// Of the content: the rift's lower ring holds the cross-server bosses 3401 and 3402, the sanctum
// is a sacred ground, and 3501 its boss.
constexpr int kLowerRing = 1450;
constexpr int kSanctum = 1460;
constexpr int kRiftWarden = 3401;
constexpr int kSacredBoss = 3501;
constexpr int kWorldBoss = 3001;  // Not a cross-server boss.

BossData& Model() { return BossCtrl::Instance().Data(); }

CrossBossDropRecord Pickup(int scene_id, int monster_id, std::vector<int> xianpin = {}) {
  return {.role_name = "Ysolde",
          .pickup_timestamp = 1'800'000'000,
          .scene_id = scene_id,
          .monster_id = monster_id,
          .item_id = 11006,
          .item_num = 2,
          .star_level = 3,
          .xianpin_type_list = std::move(xianpin)};
}

using BossDropRecordTest = ClientTest;

// "12-29  08:30:05": month and day, two blanks, the time of day, in the device's zone.
std::string PickupTime(int64_t timestamp) {
  const CalendarTime at = TimeUtil::ToCalendar(static_cast<double>(timestamp));
  return Format("%02d-%02d  %02d:%02d:%02d", at.month, at.day, at.hour, at.min, at.sec);
}

TEST_F(BossDropRecordTest, ALineNamesItsBossByTheGroundsKindAndLinksItsItem) {
  struct Case {
    CrossBossDropRecord record;
    std::string scene;
    std::string boss;
    std::string item;
  };
  const std::string numbers = "3:0:0:3:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:-1:0:";
  const std::vector<Case> cases = {
      // A sacred ground names its boss by the monster; its item has no special attributes.
      {Pickup(kSanctum, kSacredBoss), "Sanctum of the Pale Flame", "Pale Flame Seraph",
       "{i;11006}"},
      // Elsewhere the cross-server list names it; missing attributes are written as 0.
      {Pickup(kLowerRing, kRiftWarden, {4, 6}), "Riftspire, Lower Ring", "Rift Warden Kaelor",
       "{eq;11006;" + numbers + "4:6:0:}"},
      // A monster that is no cross-server boss has no name there, even a sacred one.
      {Pickup(kLowerRing, kWorldBoss, {5}), "Riftspire, Lower Ring", "",
       "{eq;11006;" + numbers + "5:0:0:}"},
      {Pickup(kLowerRing, kSacredBoss), "Riftspire, Lower Ring", "", "{i;11006}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KfDropRecordLine(c.record),
              Lang("Boss", "DropRecord", PickupTime(c.record.pickup_timestamp), "Ysolde", c.scene,
                   c.boss, c.item, 2))
        << c.record.monster_id;
  }
}

TEST_F(BossDropRecordTest, APickersNameShowsAsWrittenAndDrawsNoMarkup) {
  CrossBossDropRecord record = Pickup(kSanctum, kSacredBoss);
  record.role_name = "{wordcolor;ff0000;GM}<b>Ash</b>";
  const std::string line = KfDropRecordLine(record);
  EXPECT_EQ(line.find(record.role_name), std::string::npos);
  EXPECT_NE(PlainTextOf(line).find(record.role_name), std::string::npos) << PlainTextOf(line);
}

TEST_F(BossDropRecordTest, CrossAndSacredPickupsListTogetherNewestFirst) {
  const auto at = [](int64_t time, int monster_id) {
    CrossBossDropRecord record = Pickup(kLowerRing, monster_id);
    record.pickup_timestamp = time;
    return record;
  };
  Push(SCCrossBossDropRecord{.dorp_record_list = {at(100, 1), at(300, 2)}});
  Push(SCSacredBossDropRecord{.dorp_record_list = {at(200, 3), at(400, 4)}});
  std::vector<int> order;
  for (const CrossBossDropRecord& record : Model().GetCrossBossDropRecord()) {
    order.push_back(record.monster_id);
  }
  EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
  // A new cross-server list replaces the old one and keeps the sacred pickups.
  Push(SCCrossBossDropRecord{});
  EXPECT_EQ(Model().GetCrossBossDropRecord().size(), 2U);
}

// ---- The seal attributes ----

using SYAttViewTest = ClientTest;

TEST_F(SYAttViewTest, EveryShowingReadsTheWornSealsAndALackingOneIsPlusZero) {
  // Of the content: first-order seals of parts 1 and 7 pierce demon power by 10 each, part 2
  // wards against it by 10.
  SCSealSlotInfo worn;
  for (const Seal& seal : {Seal{25101, 1, 1, 1}, Seal{25107, 1, 7, 1}, Seal{25102, 1, 2, 1}}) {
    worn.grid_list[static_cast<size_t>(seal.slot_index - 1)] = seal;
  }
  Push(worn);
  BossCtrl::Instance().OpenSYAttInfo();
  Step(3);
  EXPECT_EQ(TextOf("SYAttView/lbl_yaoli_chuantou"), "+20");
  EXPECT_EQ(TextOf("SYAttView/lbl_yaoli_dikang"), "+10");
  EXPECT_EQ(TextOf("SYAttView/lbl_shenli_dikang"), "+0");

  Tap("SYAttView/lbl_moli_dikang");  // A tap anywhere closes it.
  Step(2);
  EXPECT_FALSE(IsShown("SYAttView"));
  Push(SCSealSlotInfo{});
  BossCtrl::Instance().OpenSYAttInfo();
  Step(3);
  EXPECT_EQ(TextOf("SYAttView/lbl_yaoli_chuantou"), "+0");
}

}  // namespace
}  // namespace corvanth
