/*
 * Checks the neutral zone from its model up to its windows, by pushing messages into a client that
 * stands in a scene and reading back data, nodes and sent requests. SetUp puts the clock on noon
 * of the third open day, when the zone is open, and then enters the scene. Task messages drive the
 * red dot, the hand-in guide and the progress texts; area messages drive the buildings, the boss
 * timers and the flag. The push helpers also step a frame or two, so a test can read the result
 * right after them.
 */
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/neutral_zone/neutral_zone_buff_view.h"
#include "features/events/neutral_zone/neutral_zone_ctrl.h"
#include "features/events/neutral_zone/neutral_zone_icon_views.h"
#include "features/events/neutral_zone/neutral_zone_log_views.h"
#include "features/events/neutral_zone/neutral_zone_notice_view.h"
#include "features/events/neutral_zone/neutral_zone_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/equip_shen.h"
#include "protocol/neutral_zone.h"
#include "protocol/server_time.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"
#include "world/actors/role.h"
#include "world/logic/logic_consts.h"
#include "world/scene/move_to_pos_cache.h"

namespace corvanth {
namespace {

constexpr int kOwnGuild = 7;
constexpr int kRivalGuild = 9;
constexpr int kOtherRival = 11;

// 2027-01-04 is a Monday; the times are the device's.
double January2027(int day, int hour, int minute) {
  // std::tm counts months from 0 and years from 1900, so 0 and 127 give January 2027. The -1 below
  // lets mktime find out for itself whether daylight saving applies; a plain 0 would claim
  // standard time.
  std::tm moment{.tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = 0, .tm_year = 127};
  moment.tm_isdst = -1;
  return static_cast<double>(std::mktime(&moment));
}

// Always fills in day_count. A test that needs an entry without one builds the item by hand, as
// the red dot's test does for the pigs.
NeutralTaskItem Task(int state, int day_count, int param = 0) {
  return {.task_state = state, .day_count = day_count, .param = param};
}

class NeutralZoneTest : public SceneTest {
 protected:
  static NeutralZoneCtrl& Ctrl() { return NeutralZoneCtrl::Instance(); }
  static NeutralZoneData& Data() { return Ctrl().Data(); }

  void SetUp() override {
    SceneTest::SetUp();
    SetDay(3, January2027(6, 12, 0));
    EnterScene();
  }

  void SetDay(int open_days, double time) {
    Push(SCTimeAck{.server_time = time, .open_days = open_days});
    Step();
  }

  void PushTasks(std::map<int, NeutralTaskItem> tasks) {
    Push(SCNeutralTaskInfo{.task_list = std::move(tasks)});
    Step(2);
  }

  void PushArea(SCNeutralAreaInfo area) {
    Push(area);
    Step(2);
  }

  static void SetGuild(int guild_id) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::guild_id, guild_id);
  }

  void OpenOn(int task_type) {
    // Goes in by the same route text that a configured link uses, with the task type as its op
    // argument, so the reading of that text is tested along with the window.
    FunOpen::Instance().OpenViewNameByCfg(
        Format("%s##op=%d", GuideModuleName::NeutralZone, task_type));
    Step(3);
  }

  // Gives null when the node is of another kind, so callers that read the style or the text assert
  // the pointer first.
  static const Label* LabelAt(std::string_view path) {
    return dynamic_cast<const Label*>(FindNode(path));
  }

  static std::vector<NeutralBuilding> Buildings(std::vector<int> guild_ids) {
    std::vector<NeutralBuilding> buildings;
    // Bricks rise by 10 along the list, so a brick count tells which entry it came from: 30 is the
    // third.
    int bricks = 10;
    for (const int id : guild_ids) {
      buildings.push_back(
          {.guild_id = id, .guild_name = Format("Guild %d", id), .brick_num = bricks});
      bricks += 10;
    }
    return buildings;
  }

  static std::vector<int> GuildIds(const std::vector<NeutralBuilding>& buildings) {
    std::vector<int> ids;
    for (const NeutralBuilding& building : buildings) ids.push_back(building.guild_id);
    return ids;
  }
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(NeutralZoneTest, TheRedDotCountsTasksWithCompletionsLeftAndAKnownState) {
  // The table allows 3 camps, 3 hunts, 1 flag, 5 pigs and 5 bricks a day.
  PushTasks({{NEUTRAL_TASK_TYPE_JIAOFEI, Task(ACCEPT_PROCESS, 2)},
             {NEUTRAL_TASK_TYPE_LIEMO, Task(ACCEPT_PROCESS, 3)},
             {NEUTRAL_TASK_TYPE_KANQI, Task(0, 0)},
             {NEUTRAL_TASK_TYPE_TOUZHU, {.task_state = ACCEPT_PROCESS}},
             {NEUTRAL_TASK_TYPE_MIAOYU, Task(CAN_ACCEPT, 4)}});
  EXPECT_EQ(Data().GetNeutralZoneRemind(), 2) << "camps and bricks; the hunt is done, the flag "
                                                 "has state 0 and the pigs no count";
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::neutralzone), 2);
  // The checker answers for its own reminder and gives 0 when asked about another.
  EXPECT_EQ(Ctrl().CheckNeutralZoneRemind(RemindId::role_transfer), 0);

  // Camps are full at 3 of 3. The bricks that counted a moment ago are missing from this message,
  // and the dot drops to 0, so a push replaces the whole task list instead of adding to it.
  PushTasks({{NEUTRAL_TASK_TYPE_JIAOFEI, Task(ACCEPT_PROCESS, 3)}});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::neutralzone), 0);
}

TEST_F(NeutralZoneTest, EnemyBuildingsSkipTheRolesGuildAndStopOneShortOfAll) {
  // Enemies come back in list order, and no more than two of them. In the fourth case guild 7 owns
  // none of the four buildings, yet only the first two are returned, and the public building,
  // guild 0, counts as an enemy like the rest. For a role without a guild it is 0 that is skipped,
  // which leaves the two guild buildings.
  const struct {
    std::vector<int> buildings;
    int guild;
    std::vector<int> enemies;
  } cases[] = {
      {{kRivalGuild, kOwnGuild, kOtherRival}, kOwnGuild, {kRivalGuild, kOtherRival}},
      {{kRivalGuild, kOtherRival, 0}, kOwnGuild, {kRivalGuild, kOtherRival}},
      {{kRivalGuild, 0, kOtherRival}, 0, {kRivalGuild, kOtherRival}},
      {{kRivalGuild, 0, kOtherRival, 13}, kOwnGuild, {kRivalGuild, 0}},
      {{}, kOwnGuild, {}},
  };
  for (const auto& c : cases) {
    PushArea({.building_list = Buildings(c.buildings)});
    EXPECT_EQ(GuildIds(Data().GetEenemyBuilding(c.guild)), c.enemies) << c.guild;
  }
}

TEST_F(NeutralZoneTest, OwnBuildingsAndTheirNames) {
  const std::vector<NeutralBuilding> buildings = Buildings({kRivalGuild, 0, kOwnGuild});
  // Guild 0 marks the public building. It belongs to a role without a guild and also to guild 11,
  // which has no building in this list. Guild 7 has one, so for its members the public building is
  // not their own.
  const struct {
    int building;
    int role;
    bool own;
  } cases[] = {
      {kOwnGuild, kOwnGuild, true}, {kRivalGuild, kOwnGuild, false}, {0, 0, true},
      {0, kOwnGuild, false},        {0, kOtherRival, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NeutralZoneData::IsOwnBuilding(c.building, c.role, buildings), c.own)
        << c.building << " for " << c.role;
  }
  PushArea({.building_list = buildings});
  EXPECT_EQ(Data().GetBuildingName(kRivalGuild), "Guild 9");
  // A guild that has no building gets the public building's name.
  EXPECT_EQ(Data().GetBuildingName(kOtherRival), Lang("NeutralZone", "PublicBuilding"));
}

TEST_F(NeutralZoneTest, ABuildingIsFoundByItsGuildElseTheLastIndexAmongTheZonesGathers) {
  // The zone's gathers: 54001 at (16, 46), 54002 at (104, 46), 54003 at (60, 30).
  PushArea({.building_list = Buildings({kRivalGuild, 0, kOwnGuild})});
  // A building's place in the list picks the gather at the same place: guild 9 is entry 0, hence
  // 54001, and guild 0 is entry 1, hence 54002.
  EXPECT_EQ(Data().GetBuildingXY(kRivalGuild), (NeutralBuildingPos{16, 46, 54001}));
  EXPECT_EQ(Data().GetBuildingXY(0), (NeutralBuildingPos{104, 46, 54002}));
  EXPECT_EQ(Data().GetBuildingXY(kOtherRival), (NeutralBuildingPos{60, 30, 54003}))
      << "a guild with no building goes to the last index";
  PushArea({.building_list = Buildings({kOwnGuild, kOwnGuild})});
  // Indexes count from 0, and a later match wins over an earlier one.
  EXPECT_EQ(Data().GetBuildingIndex(kOwnGuild), 1) << "the last of two entries";
}

TEST_F(NeutralZoneTest, TheBuffRowIsTheRichestThatTheBricksReach) {
  // Rows from 10, 30, 60 and 100 bricks.
  const struct {
    // 59 bricks stay on the row of 30 because 60 is not reached, and past the last row the best
    // one holds. Below 10 there is no row at all: the model returns null, which the check turns
    // into an empty optional.
    int bricks;
    std::optional<int> row_bricks;
  } cases[] = {{0, std::nullopt}, {9, std::nullopt}, {10, 10}, {59, 30}, {100, 100}, {500, 100}};
  for (const auto& c : cases) {
    const NeutralBuildingBuffRow* row = Data().GetBuildingBuffCfgByBrickNum(c.bricks);
    EXPECT_EQ(row ? std::optional(row->brick_num) : std::nullopt, c.row_bricks) << c.bricks;
  }
}

TEST_F(NeutralZoneTest, TheExperienceRewardShowsTheRoleLevelsAmount) {
  // Only the experience item has its number replaced. The amount comes from the level's row, in
  // the column of the task type, here exp_3, and the item stays bound. When the level has no row
  // or the type is unknown, the item's own 5 is kept.
  const ItemDataWrapper exp{.item_id = NeutralZoneData::kExpItemId, .num = 5, .is_bind = 1};
  const NeutralRewardExpRow* row = Data().GetRewardExpPerCfgByLevel(100);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Data().ShownReward(exp, NEUTRAL_TASK_TYPE_KANQI, 100).num, row->exp_3);
  EXPECT_EQ(Data().ShownReward(exp, NEUTRAL_TASK_TYPE_KANQI, 100).is_bind, 1);
  EXPECT_EQ(Data().ShownReward(exp, NEUTRAL_TASK_TYPE_KANQI, 9999).num, 5) << "no row: as set";
  EXPECT_EQ(Data().ShownReward(exp, 9, 100).num, 5) << "no such task type";
  const ItemDataWrapper sand{.item_id = 26104, .num = 2};
  EXPECT_EQ(Data().ShownReward(sand, NEUTRAL_TASK_TYPE_KANQI, 100).num, 2);
}

// ---- The controller -----------------------------------------------------------------------------

TEST_F(NeutralZoneTest, TheHandInGuideFollowsTheCarryingTasksPigFirst) {
  // COMMIT marks a load that waits to be handed in. With both waiting the pig wins; once the pig's
  // task leaves COMMIT the brick takes over, and with neither at COMMIT the guide goes away.
  PushTasks(
      {{NEUTRAL_TASK_TYPE_TOUZHU, Task(COMMIT, 1)}, {NEUTRAL_TASK_TYPE_MIAOYU, Task(COMMIT, 1)}});
  EXPECT_TRUE(IsShown("NeutralZoneGuideView/layout_guide_icon"));
  EXPECT_EQ(Ctrl().GuideView().GetTaskType(), NEUTRAL_TASK_TYPE_TOUZHU);

  PushTasks({{NEUTRAL_TASK_TYPE_TOUZHU, Task(ACCEPT_PROCESS, 1)},
             {NEUTRAL_TASK_TYPE_MIAOYU, Task(COMMIT, 1)}});
  EXPECT_EQ(Ctrl().GuideView().GetTaskType(), NEUTRAL_TASK_TYPE_MIAOYU);

  PushTasks({{NEUTRAL_TASK_TYPE_MIAOYU, Task(ACCEPT_PROCESS, 2)}});
  EXPECT_FALSE(IsShown("NeutralZoneGuideView"));
}

// Searches only among the objects that the server placed, and gives null when the object found is
// not a Role.
Role* RoleOf(int obj_id) {
  return dynamic_cast<Role*>(Scene::Instance().Objects().Find(ObjSide::kServer, obj_id));
}

TEST_F(NeutralZoneTest, AGatheredBrickSendsTheMainRoleToItsGuildsBuildingAndMarksTheCarrier) {
  SetGuild(kOwnGuild);
  // Guild 7 stands second in the list, so its building is gather 54002. Both the role's guild and
  // this list must be in place before the change arrives, because the destination is worked out
  // from them.
  PushArea({.building_list = Buildings({kRivalGuild, kOwnGuild, 0})});
  Push(SCNutralTaskChange{.obj_id = kMainObjId,
                          .reason = NEUTRAL_TASK_CHANGE_BRICK_GATHERED,
                          .param = 3,
                          .task_type = NEUTRAL_TASK_TYPE_MIAOYU});
  Step(2);
  EXPECT_TRUE(Shows(Lang("NeutralZone", "BrickGatherSucc", "blue")));
  // A reference, not a copy: the later check, after the other role's pig, reads the same cache
  // again and would notice a new target.
  const MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  EXPECT_EQ(cache.target_cfg_id, 54002);
  EXPECT_EQ(cache.target_obj_type, SceneObjType::GatherObj);
  EXPECT_EQ(RoleOf(kMainObjId)->GetVo().brick_color, 3);
  EXPECT_TRUE(IsShown("title_board/nz_brick_3")) << "the brick shows over the carrier's head";

  // Another role's pig changes only its look; an object that is not there is ignored.
  constexpr int kOther = 5;
  Push(PlayerAt(kOther, {kMeadow.x + 3, kMeadow.y}));
  Step();
  Push(SCNutralTaskChange{.obj_id = kOther,
                          .reason = NEUTRAL_TASK_CHANGE_PIG_STOLEN,
                          .param = 2,
                          .task_type = NEUTRAL_TASK_TYPE_TOUZHU});
  Push(SCNutralTaskChange{.obj_id = 77, .param = 4, .task_type = NEUTRAL_TASK_TYPE_TOUZHU});
  Step();
  EXPECT_EQ(RoleOf(kOther)->GetVo().steal_pig_color, 2);
  EXPECT_TRUE(IsShown("title_board/nz_pig_2"));
  EXPECT_EQ(cache.target_cfg_id, 54002) << "only the main role is sent anywhere";

  // Handing the brick in takes its sign away.
  Push(SCNutralTaskChange{.obj_id = kMainObjId, .param = 0, .task_type = NEUTRAL_TASK_TYPE_MIAOYU});
  Step();
  // The message's param is the colour being carried, and 0 stands for empty hands, so the sign
  // over the head goes as well.
  EXPECT_EQ(RoleOf(kMainObjId)->GetVo().brick_color, 0);
  EXPECT_FALSE(IsShown("title_board/nz_brick_3"));
}

TEST_F(NeutralZoneTest, ARewardNoticeOpensTheResultPanelWithItsLines) {
  Push(SCNeutralTaskRewardNotice{
      .task_type = NEUTRAL_TASK_TYPE_KANQI,
      .reward_item_list = std::vector<ItemDataWrapper>{{.item_id = 26104, .num = 2}},
      .reward_exp = 5000,
      .reward_shengwang = 0,
      .reward_honor = 40});
  Step(3);
  EXPECT_TRUE(IsShown("FuBenStarView"));
  // The ending of the text's key is the task type: the flag is number 3.
  EXPECT_TRUE(Shows(Lang("NeutralZone", "TaskRewardName3")));
  EXPECT_TRUE(Shows(Lang("NeutralZone", "GetExp", 5000)));
  EXPECT_TRUE(Shows(Lang("NeutralZone", "GetRewardHonor", 40)));
}

TEST_F(NeutralZoneTest, TheInspireIconStandsOnlyInTheNeutralScene) {
  EnterScene(COMMON_CONSTS::NEUTRAL_SCENE_ID, {60, 58});
  Step(3);
  EXPECT_TRUE(IsShown("NeutralZoneGuWuView/layout_guwu_icon"));
  EnterScene();
  Step(3);
  EXPECT_FALSE(IsShown("NeutralZoneGuWuView"));
}

// ---- The main window ----------------------------------------------------------------------------

TEST_F(NeutralZoneTest, TheRouteOpensTheTaskAndAFullDayShowsDone) {
  PushTasks({{NEUTRAL_TASK_TYPE_JIAOFEI, Task(ACCEPT_PROCESS, 1, 8)},
             {NEUTRAL_TASK_TYPE_LIEMO, Task(ACCEPT_PROCESS, 3, 1)}});
  OpenOn(NEUTRAL_TASK_TYPE_JIAOFEI);
  ASSERT_TRUE(IsShown("NeutralZoneView/layout_icon_1"));
  EXPECT_FALSE(IsShown("NeutralZoneView/layout_icon_2"));
  EXPECT_FALSE(IsShown("NeutralZoneView/img_all_reward"));
  // The entry's param, 8 of 20, is the progress within the task, while the button shows the day's
  // completions, 1 of 3.
  EXPECT_TRUE(Shows(Lang("NeutralZone", "TaskProgress1", 8, 20)));
  EXPECT_TRUE(Shows(Lang("NeutralZone", "BtnName1", 1, 3)));
  EXPECT_FALSE(IsShown("NeutralZoneView/img_yiwancheng_1"));
  EXPECT_TRUE(IsShown("NeutralZoneView/img_yiwancheng_2"));
  EXPECT_GE(Sent().Count<CSNeutralAreaInfoReq>(), 1);

  Tap("NeutralZoneView/layout_select_btn_2");
  Step(2);
  EXPECT_EQ(Ctrl().View().SelectedType(), NEUTRAL_TASK_TYPE_LIEMO);
  EXPECT_TRUE(IsShown("NeutralZoneView/img_all_reward"));
  EXPECT_TRUE(Shows(Lang("NeutralZone", "YiWanCheng")));
  const BaseCell* exp = Ctrl().View().RewardCell(0);
  ASSERT_NE(exp, nullptr);
  // The hunt is type 2, so its experience is read from exp_2 in the row for the role's present
  // level.
  const NeutralRewardExpRow* row = Data().GetRewardExpPerCfgByLevel(RoleData::Level());
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(exp->GetData().num, row->exp_2);
  // Cells count from 0, so index 2 is the third cell, which has nothing to show here.
  EXPECT_FALSE(Ctrl().View().RewardCell(2)->IsVisible()) << "the hunt pays two items";
}

TEST_F(NeutralZoneTest, BossTimersTurnGreenWhenTheirBossHasRisen) {
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  // The first boss rose five seconds ago and the second rises in three. The third has no time set,
  // and 0 counts as risen too.
  PushArea({.next_boss_refresh_time = {now - 5, now + 3, 0}, .boss_hp_per_list = {{1, 64}}});
  OpenOn(NEUTRAL_TASK_TYPE_LIEMO);
  const Label* risen = LabelAt("NeutralZoneView/layout_icon_2/lbl_timer_1");
  const Label* waiting = LabelAt("NeutralZoneView/layout_icon_2/lbl_timer_2");
  ASSERT_NE(risen, nullptr);
  ASSERT_NE(waiting, nullptr);
  EXPECT_EQ(risen->Text(), Lang("NeutralZone", "HasRefresh"));
  EXPECT_EQ(risen->Style().color, COLOR3B::GREEN);
  EXPECT_EQ(TextOf("NeutralZoneView/layout_icon_2/lbl_timer_3"), Lang("NeutralZone", "HasRefresh"));
  EXPECT_EQ(waiting->Style().color, COLOR3B::RED);
  EXPECT_NE(waiting->Text(), Lang("NeutralZone", "HasRefresh"));
  EXPECT_EQ(TextOf("NeutralZoneView/layout_icon_2/lbl_boss_hp_1"),
            Lang("NeutralZone", "SurplusHp") + "64%");
  // Four seconds outlast the three that were left. No further message is pushed, so the window's
  // own timer has to turn the label.
  Wait(4);
  EXPECT_EQ(waiting->Text(), Lang("NeutralZone", "HasRefresh"));
  EXPECT_EQ(waiting->Style().color, COLOR3B::GREEN);
}

TEST_F(NeutralZoneTest, AFallenFlagNamesItsGuildElseItsPlayerWithTheNameEscaped) {
  // The clock stands at noon of the same day, so 14:05 is still ahead and is shown as a time. The
  // next push carries no refresh time, and the same label then says that the flag is back.
  const double refresh = January2027(6, 14, 5);
  PushArea({.flag_hp_per = 0,
            .next_flag_refresh_time = static_cast<int64_t>(refresh),
            .flag_kill_user_name = "Mad{wordcolor;ff0000;X}"});
  OpenOn(NEUTRAL_TASK_TYPE_KANQI);
  EXPECT_TRUE(Shows(Lang("NeutralZone", "KillUserName", "Mad{wordcolor;ff0000;X}")))
      << "the name shows as written, not as markup";
  EXPECT_EQ(TextOf("NeutralZoneView/layout_icon_3/lbl_flag_refresh"), "14:05");

  PushArea(
      {.flag_hp_per = 0, .flag_kill_guild_name = "Iron Wolves", .flag_kill_user_name = "Rook"});
  EXPECT_TRUE(Shows(Lang("NeutralZone", "KillGuildName", "Iron Wolves")));
  EXPECT_EQ(TextOf("NeutralZoneView/layout_icon_3/lbl_flag_refresh"),
            Lang("NeutralZone", "HasRefresh"));
  PushArea({.flag_hp_per = 35});
  EXPECT_TRUE(Shows(Lang("NeutralZone", "QiZhiSurplusHp", 35)));
}

TEST_F(NeutralZoneTest, AGuildlessRoleSeesOnlyGuildBuildingsAndIsTakenToThem) {
  SetGuild(0);
  PushArea({.building_list = Buildings({kRivalGuild, 0, kOtherRival})});
  OpenOn(NEUTRAL_TASK_TYPE_MIAOYU);
  // The public building is left out, so slot 2 shows the list's third entry with its 30 bricks,
  // not the second entry with 20.
  EXPECT_EQ(TextOf("NeutralZoneView/layout_icon_5/lbl_miaoyu_name_1"), "Guild 9");
  EXPECT_EQ(TextOf("NeutralZoneView/layout_icon_5/lbl_miaoyu_name_2"), "Guild 11");
  EXPECT_EQ(TextOf("NeutralZoneView/layout_icon_5/lbl_timer_2"),
            Lang("NeutralZone", "BrickRemainNum", 30));
  EXPECT_TRUE(IsShown("NeutralZoneView/btn_miaoyu_buff"));

  Tap("NeutralZoneView/layout_icon_5/btn_img_icon_2");
  // 54003 belongs to the building shown, which has index 2 in the full list. Going by the slot's
  // number would lead to 54002, the public building.
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_cfg_id, 54003);
  EXPECT_TRUE(IsShown("NeutralZoneView")) << "a building keeps the window open";
}

TEST_F(NeutralZoneTest, APlaceButtonFliesThereAndClosesTheWindow) {
  OpenOn(NEUTRAL_TASK_TYPE_JIAOFEI);
  EXPECT_FALSE(IsShown("NeutralZoneView/btn_miaoyu_buff"));
  Tap("NeutralZoneView/layout_icon_1/btn_img_icon_3");
  Step(2);
  EXPECT_FALSE(IsShown("NeutralZoneView"));
  const MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  // A camp is reached by its tile, whereas a building is reached by the id of its gather.
  EXPECT_EQ(cache.Tile(), (TilePos{100, 68}));
}

// ---- The other windows --------------------------------------------------------------------------

TEST_F(NeutralZoneTest, TheNoticeShowsOnlyTheLargestUnitLeft) {
  // The rest is cut off, not rounded: 86399 seconds are one short of a day and show as 23h. A time
  // gone by shows 0s instead of a negative number.
  const struct {
    double seconds;
    std::string shown;
  } cases[] = {{2 * 86400 + 5, "2d"}, {86399, "23h"}, {3600, "1h"},
               {3599, "59m"},         {59, "59s"},    {-3, "0s"}};
  for (const auto& c : cases) {
    EXPECT_EQ(NeutralZoneNoticeView::LargestUnit(c.seconds), c.shown) << c.seconds;
  }
}

TEST_F(NeutralZoneTest, BeforeTheThirdDayTheNoticeCountsDownThenOpensTheZone) {
  // One remaining day of 86401 seconds from 23:59:59 lands on the day after next.
  EXPECT_EQ(NeutralZoneNoticeView::OpeningTime(January2027(6, 23, 59) + 59, 2),
            static_cast<int64_t>(January2027(8, 0, 0)));
  SetDay(2, January2027(6, 22, 30));
  // On day 2 one day is left until the third. 22:30 on the 6th plus 86401 seconds is 22:30:01 on
  // the 7th, and the result is cut back to the midnight that begins that day.
  EXPECT_EQ(NeutralZoneNoticeView::OpeningTime(TimeCtrl::GetServerTime(), 2),
            static_cast<int64_t>(January2027(7, 0, 0)));
  Ctrl().NoticeOpen();
  Step(3);
  // Ninety minutes remain from 22:30 to midnight, of which the notice shows the hour alone.
  EXPECT_EQ(TextOf("NeutralZoneNoticeView/lbl_notice_time_lbl"),
            "1h" + Lang("NeutralZone", "DayOpenTime"));
  SaveShot("neutral_zone_notice");
  EXPECT_FALSE(IsShown("NeutralZoneView"));

  // The notice has to be gone before the second NoticeOpen, or the checks below could not tell
  // which window that call chose.
  Ctrl().NoticeView().Close();
  Step(3);
  ASSERT_FALSE(IsShown("NeutralZoneNoticeView"));
  SetDay(3, January2027(7, 0, 0));
  Ctrl().NoticeOpen();
  Step(3);
  EXPECT_FALSE(IsShown("NeutralZoneNoticeView"));
  EXPECT_TRUE(IsShown("NeutralZoneView"));
}

TEST_F(NeutralZoneTest, TheBuffWindowShowsZerosWithoutBricksAndReceivesOnce) {
  SetGuild(kOwnGuild);
  // The buff goes by old_building_list, not by the building_list that the task page shows. With
  // only a rival's building in it the role has no bricks, and all four numbers are 0.
  PushArea({.old_building_list = Buildings({kRivalGuild})});
  Ctrl().BuffOpen();
  Step(3);
  EXPECT_TRUE(Shows(PlainTextOf(Lang("NeutralZone", "MiaoYuBuff", 0, 0, 0, 0))));

  PushArea({.old_building_list = {{.guild_id = kOwnGuild, .guild_name = "Mine", .brick_num = 35}}});
  Ctrl().BuffView().Flush();
  Step(2);
  // 35 bricks reach the row that begins at 30 but not the one at 60, so the window shows the row
  // of 30 beside the true brick count.
  EXPECT_TRUE(Shows(PlainTextOf(Lang("NeutralZone", "MiaoYuBuff", 35, 4, 5, 1800))));
  Tap("NeutralZoneBuffView/btn_receive");
  Step();
  EXPECT_EQ(Sent().Count<CSNeutralFetchBuildingBuff>(), 1);
  EXPECT_FALSE(IsShown("NeutralZoneBuffView"));

  // With the buff number at 1 the button is disabled when the window opens again, so the buff
  // cannot be asked for a second time from here.
  Data().SetMiaoYuBuffNum(1);
  Ctrl().BuffOpen();
  Step(3);
  EXPECT_FALSE(Ctrl().BuffView().Button("btn_receive").IsEnabled());
}

TEST_F(NeutralZoneTest, TheLogsAskOnShowAndColourTheMainRolesName) {
  Ctrl().LogOpen();
  Step(3);
  // The drop log has no request type of its own. It is one operation of a shared message, so the
  // operate field has to be checked and not just that something was sent.
  const std::optional<CSShenZhuangOperate> asked = Sent().Last<CSShenZhuangOperate>();
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->operate, SHEN_OPERA_TYPE::SHENZHUANG_REQ_DROP_RECORD);
  const RoleVo& me = RoleData::Vo();
  // The getter carries the main role's own id and name and is therefore green. 9001 is another
  // role, so the misser is red.
  Push(SCShenZhuangDropRecord{.record_list = {{.getter_role_id = me.role_id,
                                               .getter_name = me.role_name,
                                               .misser_role_id = 9001,
                                               .misser_name = "Wren",
                                               .item_id = 26104,
                                               .item_num = 2}}});
  Step(3);
  const Label* getter = LabelAt("NeutralZoneLogView/lbl_getter_name");
  const Label* misser = LabelAt("NeutralZoneLogView/lbl_misser_name");
  ASSERT_NE(getter, nullptr);
  ASSERT_NE(misser, nullptr);
  EXPECT_EQ(getter->Style().color, COLOR3B::GREEN);
  EXPECT_EQ(misser->Style().color, COLOR3B::RED);
  EXPECT_EQ(TextOf("NeutralZoneLogView/lbl_tip"), Lang("NeutralZone", "GetItem", 2));

  Ctrl().GoldLogOpen();
  Step(3);
  EXPECT_EQ(Sent().Count<CSNeutralKillBossNewsReq>(), 1);
  Push(SCNeutralKillBossNewsList{
      .news_list = {
          {.uid = 9002, .user_name = "Tobias", .kill_monster_id = 54103, .get_gold = 260}}});
  Step(3);
  // The message gives only the monster's id, and the window looks up the name for it. The gold is
  // put into the same text that the drop log uses for a number of items.
  EXPECT_EQ(TextOf("NeutralZoneGoldLogView/lbl_monster"), "Warlord Sabine of the Ford");
  EXPECT_EQ(TextOf("NeutralZoneGoldLogView/lbl_tip"), Lang("NeutralZone", "GetItem", 260));
}

}  // namespace
}  // namespace corvanth
