/*
 * Checks the god tower tab, and then real climbs in the tower. The first group pushes server
 * messages into a client, opens the tab by its route and reads the nodes, the hall's model or the
 * messages sent; the second plays against the practice server and waits for the state to change.
 * Pages count from 1 while the levels in the record count from 0, and many of the expected numbers
 * rest on that shift. The model is reached through the hall controller's singleton, so tests and
 * tab look at the same record.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "features/dungeons/hall/fu_ben_panel_data.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/scene/dungeon_scene.h"
#include "features/dungeons/scene/god_tower_run.h"
#include "features/social/team/new_team_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/fun_name.h"
#include "framework/language.h"
#include "player/day_counter/day_counter_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "protocol/new_team.h"
#include "protocol/role.h"
#include "support/client_fixture.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr int kSpiritItem = 90595;
constexpr int kHonourItem = 90600;
constexpr std::string_view kTab = "FuBenPanelView/";

FuBenPanelCtrl& Hall() { return FuBenPanelCtrl::Instance(); }
FuBenPanelData& Model() { return Hall().Data(); }

// The colour of the first words that a node shows, wherever they stand below it.
std::optional<Color> WordsColor(const Node& node) {
  // The search goes depth first in child order. A label without shown text does not end it, so an
  // empty label standing before the coloured words cannot hide them.
  if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->ShownText().empty())
    return label->Style().color;
  for (const auto& child : node.Children()) {
    if (const std::optional<Color> color = WordsColor(*child)) return color;
  }
  return std::nullopt;
}

class GodTowerTabTest : public ClientTest {
 protected:
  // The panel is forced open and the level set to 450, above the tower's opening level, so that
  // the tab can be reached. The test of the reminder dot lowers the level again for itself.
  void SetUp() override {
    StartClient();
    FunOpen::Instance().ForceOpenFunByName(FunName::FuBenPanel);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 450);
  }

  // The star list is indexed by level from 0, so its entry k belongs to page k + 1. Left out, the
  // list is empty and the record tells only the highest level passed.
  void PushRecord(int max_pass_level, std::vector<int> stars = {}) {
    Push(SCKillGodTowerInfo{.max_pass_level = max_pass_level,
                            .kill_god_tower_fb_star_num = std::move(stars)});
  }

  // A test that needs a certain page pushes its record before this call, since the tab picks its
  // page from the record as it opens.
  void OpenTab() {
    Play("route fubenpanel#fubenpanel_zhushen_ta");
    Wait(0.5);
  }

  // The page chosen, as its heading names it.
  static bool Chosen(int page) {
    // The space after the number is part of the match: without it page 5 would also be found in
    // the heading of page 50.
    return TextOf(std::string(kTab) + "rich_layout_num").find(Format("Floor %d ", page)) !=
           std::string::npos;
  }

  // Gives null both when the place is missing and when no cell stands in it. CellItem and CellNum
  // turn either case, and a cell without data, into 0, so 0 there means that nothing is shown.
  static const BaseCell* Cell(int key) {
    const Node* place = FindNode(Format("%sph_award_cell_%d", kTab, key));
    if (place == nullptr) return nullptr;
    for (const auto& child : place->Children()) {
      if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) return cell;
    }
    return nullptr;
  }
  static int CellItem(int key) {
    const BaseCell* cell = Cell(key);
    return cell != nullptr && cell->HasData() ? cell->GetData().item_id : 0;
  }
  static int64_t CellNum(int key) {
    const BaseCell* cell = Cell(key);
    return cell != nullptr && cell->HasData() ? cell->GetData().num : 0;
  }
};

// The tab turns to the floor after the highest passed, and never past the last page, whatever
// the record says.
TEST_F(GodTowerTabTest, TheTabTurnsToTheNextFloorWithinTheTower) {
  const int last = Model().GetHelpHonorAndMaxLevel().second;
  ASSERT_EQ(last, 50);
  EXPECT_EQ(Model().GetZhuShenTaJumpPage(), 2) << "no record reads as floor 0 passed";
  struct Case {
    int max_pass_level;
    int page;
  };
  // The level after level n stands on page n + 2: 5 gives 7 and 48 gives 50. 49 would give 51 and
  // is held at 50. At the low end -1 gives 1 by the same sum, while -9 would give -7 and is held
  // at 1.
  for (const Case c : {Case{5, 7}, Case{48, 50}, Case{49, 50}, Case{50, 50}, Case{73, 50},
                       Case{-1, 1}, Case{-9, 1}}) {
    PushRecord(c.max_pass_level);
    EXPECT_EQ(Model().GetZhuShenTaJumpPage(), c.page) << c.max_pass_level;
  }
  // The cases above ask the model; this one makes sure that the opened tab itself lands on the
  // last page when the record lies beyond the tower.
  PushRecord(60);
  OpenTab();
  EXPECT_TRUE(Chosen(last));
}

TEST_F(GodTowerTabTest, AFloorShowsItsStarsAndNumber) {
  PushRecord(5, {3, 3, 2, 1, 0, 2});
  OpenTab();
  ASSERT_TRUE(Chosen(7));
  // Page 6 stands beside the current one: floor 5 won with two stars.
  const std::string floor = std::string(kTab) + "ph_monster_list_view_6/";
  EXPECT_EQ(TextOf(floor + "lbl_layout_count"), "Floor 6");
  std::vector<std::string> stars;
  for (int star = 1; star <= 3; ++star) {
    // The cast to a reference throws when the node is of another kind, so a changed layout stops
    // the test here instead of yielding a wrong picture path.
    const auto& sprite =
        dynamic_cast<const Sprite&>(*FindNode(floor + Format("img_start_%d", star)));
    stars.push_back(sprite.PicturePath());
  }
  EXPECT_EQ(stars, (std::vector<std::string>{"res/xui/common/start_big.png",
                                             "res/xui/common/start_big.png",
                                             "res/xui/common/start_big_lock.png"}));
}

// A floor with fewer rewards changes only the cells it fills; a tap on a neighbour chooses it.
TEST_F(GodTowerTabTest, ANeighbourTappedShowsItsRewardsAndKeepsTheCellsItLacks) {
  PushRecord(7);  // Page 9, whose neighbour 10 shows two rewards.
  OpenTab();
  ASSERT_TRUE(Chosen(9));
  // The third cell has to be filled before the tap. Were it empty, the later check could not tell
  // a kept item from one that was newly put there.
  ASSERT_EQ(CellItem(3), kHonourItem);
  const int64_t spirit = CellNum(1);
  ASSERT_EQ(Model().GetZhuShenTaLayoutReaward(9).size(), 2U);

  Tap(std::string(kTab) + "ph_monster_list_view_10");
  Wait(0.5);
  EXPECT_TRUE(Chosen(10));
  EXPECT_EQ(CellItem(1), kSpiritItem);
  EXPECT_GT(CellNum(1), spirit) << "a higher floor pays more spirit";
  EXPECT_EQ(CellItem(3), kHonourItem) << "the cell past the floor's rewards keeps its item";
  // The order line is checked through the language table's name for the part that the model gives,
  // so the text and the model must agree on the part.
  const auto [part, order] = Model().GetJieSuoPartByLayout(10);
  EXPECT_NE(TextOf(std::string(kTab) + "rich_reaward_order")
                .find(LangAt("FuBenPanel", "EquipName", part)),
            std::string::npos);
  // Page 51 is one past the last, and the answer is a pair of zeros instead of some floor's part.
  EXPECT_EQ(Model().GetJieSuoPartByLayout(51), std::pair(0, 0));
}

// Entries count whichever way they come, and the team reward counter never stands in for them.
TEST_F(GodTowerTabTest, ASingleUpdateOfTheEntriesCountsAndTheRewardCounterDoesNot) {
  const int daily = Model().GetZhuShenTaFBCount().second;
  Push(SCDayCounterItemInfo{DAYCOUNT_ID_KILLGODTOWER_FB_ENTER_TIMES, 1});
  EXPECT_EQ(Model().GetZhuShenTaFBCount().first, daily - 1);
  // The reward counter is pushed at the full daily number so that a mix-up would show: with two
  // entries a day one is left after the first push, and counting the rewards as entries would
  // leave none.
  Push(SCDayCounterItemInfo{DAYCOUNT_ID_TEAM_KILLGODTOWER_GET_REWARD_COUNT, daily});
  EXPECT_EQ(Model().GetZhuShenTaFBCount().first, daily - 1);
}

// The server decides; the tab only asks before it sends.
TEST_F(GodTowerTabTest, WithNoClimbsLeftTheCountIsRedAndAClimbIsStillAskedAndSent) {
  Model().SetZhuShenTaFbDayCount(2);
  PushRecord(3);
  OpenTab();
  const Node* count = FindNode(std::string(kTab) + "rich_tip_1");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(WordsColor(*count), COLOR3B::RED);
  EXPECT_NE(TextOf(std::string(kTab) + "rich_tip_1").find("0/2"), std::string::npos);

  // Opening the tab sends requests of its own, so the list is emptied to leave only what the taps
  // cause.
  Sent().Clear();
  Tap(std::string(kTab) + "btn_single_into");
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0) << "not before the answer";
  Tap("Alert/btn_cancel");
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  // The cancelled question is gone by now, so the button has to ask again; a refusal must not be
  // remembered as an answer.
  Tap(std::string(kTab) + "btn_single_into");
  Tap("Alert/btn_ok");
  const std::optional<CSEnterFB> enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->fb_type, ZHUSHENTA_FB);
  EXPECT_EQ(enter->param_1, static_cast<int>(FUBEN_ENTER_TYPE::ALONE));
  // The dungeon module notes which dungeon was asked for when the request goes out, without
  // waiting for the server's reply.
  EXPECT_EQ(dungeon::Records().GetEnterFb(), ZHUSHENTA_FB);
}

// The party button opens the team finder on the tower's goal, without matching.
TEST_F(GodTowerTabTest, ThePartyButtonOpensTheFinderOnTheTowersGoal) {
  PushRecord(3);
  OpenTab();
  Sent().Clear();
  Tap(std::string(kTab) + "btn_team_into");
  ASSERT_TRUE(WaitFor([] { return IsShown("NewTeamView"); }, 5));
  EXPECT_EQ(NewTeamData::Instance().GetTeamTypeAndMode(),
            std::pair(TeamDataConst::GoalType::ZhuShenTa, 0));
  // Choosing the goal must not start a search for a team, so no matching request may have left by
  // the time the finder is shown.
  EXPECT_EQ(Sent().Count<CSAutoHaveTeam>(), 0);
}

TEST_F(GodTowerTabTest, BuildingTheTabAsksForTheRecordAndTheDotWaitsForTheOpeningLevel) {
  // Emptied before the opening, so that a request found afterwards comes from building the tab and
  // not from the client's start.
  Sent().Clear();
  OpenTab();
  const std::vector<CSReqCommonOpreate> asked = Sent().All<CSReqCommonOpreate>();
  // The same message serves several operations, told apart by operate_type, so the test looks for
  // one match among those sent instead of reading the last.
  EXPECT_TRUE(std::ranges::any_of(asked, [](const CSReqCommonOpreate& request) {
    return request.operate_type == COMMON_OPERATE_TYPE::COT_ZHUSHENTA_FB_INFO_REQ;
  }));

  Remind& remind = Remind::Instance();
  remind.DoRemind(RemindId::fb_zhushenta);
  Step(2);
  EXPECT_EQ(remind.GetRemidNum(RemindId::fb_zhushenta), 1);
  // One below the opening level is the nearest value that must fail, which pins the comparison at
  // its edge. The reminder is then run again, and its number read after two steps.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, Model().GetZhuShenTaOpenLevel() - 1);
  remind.DoRemind(RemindId::fb_zhushenta);
  Step(2);
  EXPECT_EQ(remind.GetRemidNum(RemindId::fb_zhushenta), 0) << "below the opening level";
}

// The gate floor is the tower's own row, and a floor that names few fields takes the rest from
// the floors' defaults.
TEST_F(GodTowerTabTest, TheGateFloorAndTheFloorDefaultsShipAsTheTowerHasThem) {
  const std::vector<KillGodFbTable::Level>& floors = Model().GetZhuShenTaTotalMonsterData();
  ASSERT_EQ(floors.size(), 50U);
  // The first row holds level 0, which the tab shows as page 1. The row at index 1 is therefore
  // the one called floor 2 below.
  const KillGodFbTable::Level& gate = floors.front();
  EXPECT_EQ(gate.level, 0);
  EXPECT_EQ(gate.res_id, 1000);
  EXPECT_EQ(gate.boss_id_1, 11644);
  EXPECT_EQ(gate.com_monster_id, 11594);
  EXPECT_EQ((std::pair{gate.monster_id, gate.monster_count}), std::pair(11694, 6));
  std::vector<std::pair<int, int64_t>> shown;
  // Each item is reduced to its id and number, so the comparison covers order and amounts but no
  // other field of the wrapper.
  for (const ItemDataWrapper& item : gate.show_list) shown.emplace_back(item.item_id, item.num);
  EXPECT_EQ(shown,
            (std::vector<std::pair<int, int64_t>>{{kSpiritItem, 1000}, {22735, 1}, {90601, 1}}));
  // Floor 2 names neither its scale, its boss count, its scene nor its hidden reward.
  const KillGodFbTable::Level& second = floors[1];
  EXPECT_DOUBLE_EQ(second.monster_scale, 0.7);
  EXPECT_EQ(second.boss_count, 1);
  EXPECT_EQ(second.scene_id, 6142);
  ASSERT_EQ(second.reward_item.size(), 1U);
  EXPECT_EQ(second.reward_item.front().item_id, 22735);
}

// ---- Against the practice server

using GodTowerRunsTest = PracticeTest;

// Not to be confused with dungeon::InScene(), which takes no argument and leads to the state of
// the running dungeon. Calls to that one must keep their qualifier.
bool InScene(SceneType type) { return Scene::Instance().GetSceneType() == type; }
int Climbs() {
  return DayCounterData::Instance().GetDayCount(DAYCOUNT_ID_KILLGODTOWER_FB_ENTER_TIMES);
}

// A floor won records its stars and the climb goes on to the floor above in the same entry; one
// left while it is fought is lost; a new entry starts from the floor after the highest won, and
// the day allows two.
TEST_F(GodTowerRunsTest, AClimbGoesOnUpAndTheDayAllowsTwoClimbs) {
  Play("enter veteran\nwait 3");
  ASSERT_EQ(Model().GetZhuShenTaPassMaxLevel(), 24);
  // Dereferences the tower's info without a test, so it may be called only once the info has
  // arrived; the assertion after the first entry sees to that.
  const auto floor = [] { return dungeon::InScene().GodTower().GetZhushenTaFbInfo()->level; };

  dungeon::SendEnterFB(ZHUSHENTA_FB);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::ZHUSHENTA_FB); }, 10));
  EXPECT_EQ(Climbs(), 1);
  ASSERT_TRUE(dungeon::InScene().GodTower().GetZhushenTaFbInfo());
  EXPECT_EQ(floor(), 25);

  Play("/gm zstclear:");
  ASSERT_TRUE(WaitFor([] { return Model().GetZhuShenTaPassMaxLevel() == 25; }, 5));
  // Level 25, just won, stands on page 26, and that is the number this call takes.
  EXPECT_EQ(Model().GetStartCountByLayout(26), 3) << "cleared at once: three stars";
  ASSERT_TRUE(WaitFor([&] { return floor() == 26; }, 15)) << "the floor above follows";
  EXPECT_TRUE(InScene(SceneType::ZHUSHENTA_FB));
  // Going up to level 26 inside the dungeon is no new entry, so the day's count stays at one.
  EXPECT_EQ(Climbs(), 1);

  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  EXPECT_TRUE(WaitFor([] { return IsShown("FuBenLoseView"); }, 5)) << "a floor left is lost";
  dungeon::SendEnterFB(ZHUSHENTA_FB);
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::ZHUSHENTA_FB); }, 10));
  EXPECT_EQ(floor(), 26) << "the floor after the highest won";
  dungeon::SendLeaveFB();
  ASSERT_TRUE(WaitFor([] { return InScene(SceneType::Common); }, 10));
  dungeon::SendEnterFB(ZHUSHENTA_FB);
  // A refusal changes nothing that could be waited for, so a fixed time passes before the scene is
  // checked.
  Wait(2);
  EXPECT_TRUE(InScene(SceneType::Common)) << "a third climb is refused";
  EXPECT_EQ(Climbs(), 2);
}

}  // namespace
}  // namespace corvanth
