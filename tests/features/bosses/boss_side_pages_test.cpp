/*
 * Checks the pages beside the main boss lists: the cross-server drop record, the seal attribute
 * window, the cave view, the field-boss map and two tabs of the lobby. A test usually pushes
 * server messages or fills BossData directly, opens a page by a played route or through BossCtrl,
 * steps some frames and reads the page's nodes by path. Requests that a tap sends are read back
 * from Sent(). The model is shared through the BossCtrl singleton, so the cave helper fills it
 * before it opens the view, and the level cases restart the client to begin with fresh state.
 */
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/pages/cave_boss_view.h"
#include "features/bosses/pages/field_boss_map_view.h"
#include "features/bosses/pages/kf_drop_record_page.h"
#include "features/common/items/base_cell.h"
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

// Of the content: the rift's lower ring holds the cross-server bosses 3411 and 3412, the sanctum
// is a sacred ground, and 3501 its boss.
constexpr int kLowerRing = 1450;
constexpr int kSanctum = 1460;
constexpr int kRiftWarden = 3411;
constexpr int kSacredBoss = 3501;
constexpr int kWorldBoss = 3001;  // Not a cross-server boss.

BossData& Model() { return BossCtrl::Instance().Data(); }

// Without attributes the item is linked as {i;id}, while a non-empty list gives the longer
// {eq;...} form. The expected lines below repeat the fixed values set here, such as item 11006,
// two pieces and the name Ysolde.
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
  // The expected text is computed rather than written out, so the test holds in whatever zone the
  // machine runs.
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
  // The part shared by the long links of this item. The attributes follow it in three places
  // filled from the left: {4, 6} becomes 4:6:0 and {5} becomes 5:0:0.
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

// A role name is free text and may look like markup. The raw name must not occur in the built
// line, where it would be read as tags, yet it must come back unchanged once the line is turned
// into plain text.
TEST_F(BossDropRecordTest, APickersNameShowsAsWrittenAndDrawsNoMarkup) {
  CrossBossDropRecord record = Pickup(kSanctum, kSacredBoss);
  record.role_name = "{wordcolor;ff0000;GM}<b>Ash</b>";
  const std::string line = KfDropRecordLine(record);
  EXPECT_EQ(line.find(record.role_name), std::string::npos);
  EXPECT_NE(PlainTextOf(line).find(record.role_name), std::string::npos) << PlainTextOf(line);
}

TEST_F(BossDropRecordTest, CrossAndSacredPickupsListTogetherNewestFirst) {
  // The monster id is used as a tag, so the final order can be read off as four small numbers.
  const auto at = [](int64_t time, int monster_id) {
    CrossBossDropRecord record = Pickup(kLowerRing, monster_id);
    record.pickup_timestamp = time;
    return record;
  };
  Push(SCCrossBossDropRecord{.dorp_record_list = {at(100, 1), at(300, 2)}});
  // The times interleave across the two messages: 400, 300, 200 and 100 belong to the tags 4, 2, 3
  // and 1. Placing one list after the other without a sort would not give that order.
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
  // Slots count from 1 and the grid from 0, so the seal in slot 7 goes into element 6.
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
  // The seals are taken away between two showings. Text kept from the first showing would still
  // read +20 here.
  Push(SCSealSlotInfo{});
  BossCtrl::Instance().OpenSYAttInfo();
  Step(3);
  EXPECT_EQ(TextOf("SYAttView/lbl_yaoli_chuantou"), "+0");
}

// ---- The cave layers ----

class CaveViewTest : public ClientTest {
 protected:
  static constexpr int kLimit = 80;

  // The return time lies 125 seconds ahead even for a boss with is_exist 1, so a standing boss is
  // told apart by is_exist and not by the time. The default drops fill three cells, split at the
  // bars.
  static CaveBossEntry Boss(int boss_id, int is_exist, std::string drops = "27801|27802|26958") {
    return {.config = {.scene_id = 311,
                       .boss_id = boss_id,
                       .boss_name = Format("Boss %d", boss_id),
                       .boss_level = 90,
                       .boss_layer = 7,
                       .level_limit = kLimit,
                       .recommended_power = 250000,
                       .cost_coin = 30000,
                       .cost_item = 26944,
                       .drop_item_list = std::move(drops)},
            .info = {.is_exist = is_exist,
                     .next_refresh_time = static_cast<int64_t>(TimeCtrl::GetServerTime()) + 125}};
  }

  // The model is filled before the route is played, so the view finds its layers when it opens.
  void OpenWith(std::vector<CaveBossLayer> layers) {
    Model().SetCaveBossAllInfo(std::move(layers));
    Play("route boss_cave");
    Step(3);
  }

  // The item of a drop cell of the card; 0 for none.
  static int DropIn(int cell) {
    const Node* spot = FindNode(Format("BossCaveView/ph_cave_drop_%d", cell));
    // A missing place or a place without a cell gives -1, which keeps a broken page apart from 0,
    // a cell that is there but empty.
    if (spot == nullptr) return -1;
    for (const std::unique_ptr<Node>& child : spot->Children()) {
      if (const auto* item = dynamic_cast<const BaseCell*>(child.get())) {
        return item->HasData() ? item->GetData().item_id : 0;
      }
    }
    return -1;
  }

  // To be called only while the cave view is shown and for a node that is a Label, because the
  // result is a reference and has no way to say that nothing was found.
  static const Label& CardLabel(std::string_view name) {
    return *dynamic_cast<const Label*>(FindNode(Format("BossCaveView/%s", name)));
  }
};

TEST_F(CaveViewTest, ALayerTellsWhetherAnyBossStandsAndAsksForItsBossesFromZero) {
  OpenWith({{{Boss(3101, 0), Boss(3102, 1)}}, {{Boss(3103, 0), Boss(3104, 0)}}});
  EXPECT_EQ(TextOf("BossCaveView/ph_cave_strip_1/lbl_cave_state"), Lang("Dungeon", "CanKill"));
  EXPECT_EQ(TextOf("BossCaveView/ph_cave_strip_2/lbl_cave_state"), "");
  EXPECT_EQ(TextOf("BossCaveView/ph_cave_strip_1/lbl_cave_name"), "Glimmerdeep, Upper Caverns");

  // The strips are numbered from 1 on the page but from 0 in the request, so the second strip has
  // to send 1.
  Tap("BossCaveView/ph_cave_strip_2");
  const std::optional<CSDongKuBossEnterReq> asked = Sent().Last<CSDongKuBossEnterReq>();
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->opera_type, DONGKU_BOSS_OPERA_TYPE::DONGKU_BOSS_OPERA_TYPE_LAYER_BOSS_INFO);
  EXPECT_EQ(asked->param1, 1);
  Step(2);
  // The first boss of the layer is chosen: dead, so it counts down; nobody has killed it yet.
  EXPECT_EQ(TextOf("BossCaveView/lbl_cave_killer"), Lang("Common", "No"));
  const int64_t back_at = Model().GetCaveBossAllInfo()[1].boss_list[0].info.next_refresh_time;
  // The text is worked out anew on each call from the fixed return time, so it can be compared
  // with the label both before and after the wait.
  const auto left = [back_at] {
    return TimeUtil::FormatSecond2HMS(static_cast<double>(back_at) - TimeCtrl::GetServerTime());
  };
  EXPECT_EQ(TextOf("BossCaveView/ph_cave_boss_list_1/lbl_boss_state"), left());
  Wait(2);
  EXPECT_EQ(TextOf("BossCaveView/ph_cave_boss_list_1/lbl_boss_state"), left());
  // Rules out that the label and the expected text agree merely because both have run down to
  // zero; about 123 of the 125 seconds remain.
  EXPECT_NE(left(), "00:00:00");
}

TEST_F(CaveViewTest, TheLevelLimitDecidesTheConditionsColourAndTheWayIn) {
  struct Case {
    int level;
    bool enters;
  };
  for (const Case c : {Case{kLimit - 1, false}, Case{kLimit, true}}) {
    // A fresh client for each level, so that no window, message or request of the refused case is
    // left when the allowed one runs.
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, c.level);
    OpenWith({{{Boss(3101, 1, "27801")}}});
    Tap("BossCaveView/ph_cave_strip_1");
    Step(2);
    EXPECT_EQ(CardLabel("lbl_cave_condition").Style().color,
              c.enters ? COLOR3B::DARK_GREEN : COLOR3B::DARK_RED)
        << c.level;
    // Fewer than three drops leave the other cells empty.
    EXPECT_EQ(DropIn(1), 27801) << c.level;
    EXPECT_EQ(DropIn(2), 0) << c.level;
    // Tapping the strip has already sent a request of this same type for the layer's bosses. Left
    // in place, it would make the refused case look as if it had entered.
    Sent().Clear();
    Tap("BossCaveView/btn_cave_go");
    Step(2);
    Tap("Alert/btn_ok");
    Step(2);
    const std::optional<CSDongKuBossEnterReq> entered = Sent().Last<CSDongKuBossEnterReq>();
    EXPECT_EQ(entered.has_value(), c.enters) << c.level;
    if (entered) {
      EXPECT_EQ(entered->opera_type, DONGKU_BOSS_OPERA_TYPE::DONGKU_BOSS_OPERA_TYPE_ENTER);
      // The entry request carries boss_layer from the boss's config, 7 here, and not the strip's
      // position, which would be 0.
      EXPECT_EQ(entered->param1, 7);
    } else {
      EXPECT_TRUE(Shows(Lang("Boss", "CaveBossTips")));
    }
  }
}

// ---- The field-boss map ----

using FieldMapTest = ClientTest;

TEST_F(FieldMapTest, AGroundWithLivingBossesIsCountedGreenAndTheOthersRedAndShut) {
  // Bosses 1 and 2 have no return time and count as standing, while boss 3 waits for its time. No
  // other ground gets a list, so the one checked below counts 0.
  Model().SetRecordCurLayerYeWaiBossInfo(
      101, {{.boss_id = 1}, {.boss_id = 2}, {.boss_id = 3, .next_refresh_time = 900}});
  Play("route boss_field_map");
  Step(3);
  EXPECT_EQ(BossFieldMapView::CountText(2),
            Lang("Boss", "BossCaveDesc") + "<font color='#00ff00'>2</font>");
  EXPECT_EQ(BossFieldMapView::CountText(0),
            Lang("Boss", "BossCaveDesc") + "<font color='#ff0000'>0</font>");
  // A button that is not found also reads as false. The count text checked for the same place
  // further down shows that the place itself exists.
  const auto enabled = [](std::string_view place) {
    const auto* button = dynamic_cast<const PushButton*>(
        FindNode(Format("BossFieldMapView/%s/btn_field_place", place)));
    return button != nullptr && button->IsEnabled();
  };
  EXPECT_TRUE(enabled("btn_caomiaocun"));
  EXPECT_FALSE(enabled("btn_lingxiaofeng"));
  EXPECT_EQ(TextOf("BossFieldMapView/btn_lingxiaofeng/rich_field_count"),
            PlainTextOf(BossFieldMapView::CountText(0)));
}

TEST_F(FieldMapTest, TheArrowsGlideToEitherEndWithinASecond) {
  Play("route boss_field_map");
  Step(3);
  EXPECT_FALSE(IsShown("BossFieldMapView/btn_map_left"));
  Tap("BossFieldMapView/btn_map_right");
  Wait(0.5);
  auto* map = dynamic_cast<ScrollView*>(FindNode("BossFieldMapView/scroll_field_map"));
  ASSERT_NE(map, nullptr);
  EXPECT_GT(map->Offset(), 0);
  EXPECT_FALSE(map->IsAtEnd());
  Wait(0.6);
  EXPECT_TRUE(map->IsAtEnd());
  EXPECT_FALSE(IsShown("BossFieldMapView/btn_map_right"));
  Tap("BossFieldMapView/btn_map_left");
  Wait(1.1);
  EXPECT_EQ(map->Offset(), 0);
  EXPECT_FALSE(IsShown("BossFieldMapView/btn_map_left"));
}

// ---- In the lobby ----

class BossLobbySidesTest : public ClientTest {
 protected:
  // The level is set after StartClient, in the same order as the cave cases use.
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 200);
  }
};

TEST_F(BossLobbySidesTest, TheDropTabShowsThePickupsNewestFirstAndSaysWhenThereAreNone) {
  Play("route boss#kuafu_drop_record");
  Step(3);
  EXPECT_TRUE(IsShown("BossView/layout_drop_empty"));
  CrossBossDropRecord older = Pickup(kLowerRing, kRiftWarden);
  older.role_name = "Brannoc";
  CrossBossDropRecord newer = Pickup(kSanctum, kSacredBoss);
  newer.pickup_timestamp = older.pickup_timestamp + 60;
  // The page is already open and empty when the two messages come, so they have to refresh it in
  // place. The older pickup is sent first, which means that arrival order would put the rows the
  // wrong way round.
  Push(SCCrossBossDropRecord{.dorp_record_list = {older}});
  Push(SCSacredBossDropRecord{.dorp_record_list = {newer}});
  Step(2);
  EXPECT_FALSE(IsShown("BossView/layout_drop_empty"));
  EXPECT_EQ(TextOf("BossView/ph_kf_drop_list_1/rich_drop"), PlainTextOf(KfDropRecordLine(newer)));
  EXPECT_EQ(TextOf("BossView/ph_kf_drop_list_2/rich_drop"), PlainTextOf(KfDropRecordLine(older)));
}

TEST_F(BossLobbySidesTest, TheDabaoTabCountsTheEntriesLeftAsTheModelDoesAndExplainsTheRules) {
  struct Case {
    int used;
    std::string shown;
  };
  // Of the content: three entries a day without VIP.
  for (const Case& c : {Case{1, "2"}, Case{3, "0"}, Case{5, "-2"}}) {
    // The count is not held at 0: with three entries allowed and five used, the tab shows 3 - 5 =
    // -2. The message carries no layers, since the entry count alone matters here.
    Push(SCDongKuBossAllInfo{.enter_times = c.used});
    Play("route boss#boss_dabao");
    Step(3);
    EXPECT_EQ(TextOf("BossView/rich_dabao_tips"),
              PlainTextOf(Lang("Boss", "DaBaoBossRichTip", c.shown)))
        << c.used;
  }
  Tap("BossView/btn_dabao_bosstip");
  Step(2);
  EXPECT_TRUE(Shows(Lang("Boss", "DaBaoTipNaMe")));
}

}  // namespace
}  // namespace corvanth
