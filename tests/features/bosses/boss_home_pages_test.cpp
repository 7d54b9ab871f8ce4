/*
 * Drives the personal boss and drop record tabs of the boss lobby through a simulated client:
 * server messages are pushed in, nodes are tapped by path, and the shown text and sent requests
 * are read back. The row choice and the record's text are also checked directly, without opening a
 * tab. Whether an entry is refused turns on state set before the tap: the role's level, the
 * entries used and the scene it stands in.
 */
#include "features/bosses/boss_ctrl.h"
#include "features/bosses/lobby/boss_lobby.h"
#include "features/bosses/lobby/boss_view.h"
#include "features/bosses/lobby/boss_view_index.h"
#include "features/bosses/pages/drop_record_page.h"
#include "features/bosses/pages/personal_boss_page.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/vip.h"
#include "support/scene_fixture.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// Of the content: five lairs, opening at levels 150, 250, 350, 400 and 500.
constexpr int kLairScene = 341;
// VIP 6 gives three personal boss entries a day.
constexpr int kVip = 6;
constexpr int kEntriesAllowed = 3;

BossCtrl& Ctrl() { return BossCtrl::Instance(); }

// Fills in nothing but the needed level, one row for each value in the given order.
std::vector<BossListRow> RowsNeeding(std::vector<int> levels) {
  std::vector<BossListRow> rows;
  for (const int level : levels) rows.push_back({.row = {.need_level = level}});
  return rows;
}

TEST(PersonalBossChoice, TheFirstRowOfTheRolesLevelOrTheOneBeforeTheFirstTooHighIsChosen) {
  struct Case {
    std::vector<int> needs;
    int role_level;
    int chosen;
  };
  const Case cases[] = {
      {{150, 250, 350}, 100, 0},       // Below the first: the lobby then takes the first.
      {{150, 250, 350}, 900, 3},       // Above them all: the last.
      {{150, 250, 250, 350}, 250, 2},  // Equal: that row, though a later one needs as much.
      {{150, 250, 350}, 300, 2},      {{}, 300, 0},
  };
  // Positions count from 1, which leaves 0 for no choice: level 300 reaches 150 and 250 but not
  // 350, giving 2.
  for (const Case& c : cases) {
    EXPECT_EQ(PersonalBossPage::DefaultRow(RowsNeeding(c.needs), c.role_level), c.chosen)
        << c.role_level;
  }
}

class PersonalBossTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    // Exactly what the fourth lair needs, hence boss 3404 and lair number 4 in the entry request.
    RoleData::Instance().role_vo.level = 400;
    Push(SCVipInfo{.vip_level = kVip});
  }

  // Takes the entries already spent, not those left: 1 used of 3 is shown as 2 of 3.
  void EntriesUsed(int used) {
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_PERSON_BOSS_ENTER_TIMES,
                              .day_counter_value = used});
  }

  // May return null, so callers assert on the result before they use the page.
  PersonalBossPage* OpenPage() {
    Ctrl().Open(BossViewIndex::PersonalBoss);
    Wait(1);
    return Ctrl().Lobby().View().FindPage<PersonalBossPage>(BossViewIndex::PersonalBoss);
  }
};

TEST_F(PersonalBossTest, TheRoleOfALairsLevelFindsItChosenAndEntersThroughTheTicketDialog) {
  EntriesUsed(1);
  PersonalBossPage* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->CurrentBossId(), 3404);
  EXPECT_TRUE(Shows(Lang("Boss", "LeftPerBossEnterTip", kEntriesAllowed - 1, kEntriesAllowed)));
  // A row is its picture and its name; the name's colour tells whether the role may enter.
  EXPECT_EQ(FindNode("BossView/ph_per_boss_list_1/lbl_need_level"), nullptr);
  Sent().Clear();
  Tap("BossView/btn_per_go_kill");
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);  // The dialog asks first.
  Tap("DabaoEnterConsumView/btn_enter");
  const std::optional<CSEnterFB> enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter.has_value());
  EXPECT_EQ(enter->fb_type, FBCT_PERSON_BOSS);
  EXPECT_EQ(enter->param_1, 4);
}

TEST_F(PersonalBossTest, NoEntryLeftOrFewerThanNoneIsRefusedWithoutTheDialog) {
  // The second value is 5, past the allowance of 3, and must be refused just like an exact 3.
  for (const int used : {kEntriesAllowed, kEntriesAllowed + 2}) {
    EntriesUsed(used);
    ASSERT_NE(OpenPage(), nullptr);
    Sent().Clear();
    Tap("BossView/btn_per_go_kill");
    EXPECT_TRUE(Shows(Lang("Boss", "NoPerBossEnter"))) << used;
    EXPECT_FALSE(IsShown("DabaoEnterConsumView")) << used;
  }
}

// The page names the lair's level as the table gives it.
TEST_F(PersonalBossTest, ARoleBelowEveryLairIsToldTheFirstLairsLevel) {
  // Level 100 is under the first lair's 150, so the row choice yields 0 and the page falls back on
  // the first lair.
  RoleData::Instance().role_vo.level = 100;
  ASSERT_NE(OpenPage(), nullptr);
  Sent().Clear();
  Tap("BossView/btn_per_go_kill");
  EXPECT_TRUE(Shows("That ground opens at 150."));
  EXPECT_FALSE(IsShown("DabaoEnterConsumView"));
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
}

TEST_F(PersonalBossTest, InsideALairTheLairIsRefusedBeforeAnyOtherCheck) {
  EntriesUsed(kEntriesAllowed);  // Would be refused for its entries too.
  EnterScene(kLairScene);
  RoleData::Instance().role_vo.level = 400;
  ASSERT_NE(OpenPage(), nullptr);
  Tap("BossView/btn_per_go_kill");
  EXPECT_TRUE(Shows(Lang("Boss", "OutFubenTip")));
  EXPECT_FALSE(Shows(Lang("Boss", "NoPerBossEnter")));
}

// ---- Drop records ----

BossDropHistoryItem Pickup(std::string name, ItemDataWrapper item) {
  return {.index = 1,
          .pickup_timestamp = 1'800'000'000,
          .role_name = std::move(name),
          .scene_id = 300,
          .monster_id = 3001,
          .item_data = item};
}

using DropRecordLine = ClientTest;

TEST_F(DropRecordLine, NamesGoInEscapedAndEquipmentLinksCarryStarsAndSpecials) {
  // The role's name has the form of an item tag, so it must not turn up unchanged, while the real
  // item's tag and its count must.
  const std::string line = DropRender::LineOf(Pickup("{i;22000}", {.item_id = 27801, .num = 2}));
  EXPECT_EQ(line.find("{i;22000}"), std::string::npos);
  EXPECT_NE(line.find("{i;27801}"), std::string::npos);
  EXPECT_NE(line.find("x2"), std::string::npos);

  ItemDataWrapper helm{.item_id = 553, .num = 1};
  helm.param.star_level = 2;
  // Without special attributes, equipment is a plain item link.
  EXPECT_EQ(DropRender::ItemLinkOf(helm), "{i;553}");
  // One special attribute switches the link to the long form: star level 2 is the fourth of the
  // colon-separated values, and attribute 7 the third from the end.
  helm.param.xianpin_type_list = {7};
  EXPECT_EQ(DropRender::ItemLinkOf(helm),
            "{eq;553;3:0:0:2:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:-1:0:7:0:0:}");
}

TEST_F(PersonalBossTest, TheDropTabListsTheNewestFirstOrSaysThereIsNone) {
  Ctrl().Open(BossViewIndex::DropRecord);
  Push(SCWorldBossDropHistory{});
  Wait(1);
  EXPECT_TRUE(IsShown("BossView/lbl_no_drop"));
  BossDropHistoryItem older = Pickup("Elder", {.item_id = 27801, .num = 1});
  BossDropHistoryItem newer = older;
  // Both records share one pickup time, so the order cannot come from it; the newer has the higher
  // index and stands later in the pushed list.
  newer.index = 2;
  newer.role_name = "Younger";
  Push(SCWorldBossDropHistory{.history_list = {older, newer}});
  Wait(1);
  EXPECT_FALSE(IsShown("BossView/lbl_no_drop"));
  const std::string shown = TextOf("BossView/ph_drop_list");
  ASSERT_NE(shown.find("Younger"), std::string::npos);
  EXPECT_LT(shown.find("Younger"), shown.find("Elder"));
}

}  // namespace
}  // namespace corvanth
