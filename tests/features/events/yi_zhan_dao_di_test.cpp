/*
 * Covers the last-man-standing battle from its data to its windows and its scene. Most cases push
 * a server message or enter the arena, step the client so that views and scene logic catch up, and
 * then read the controller's data, the nodes on screen or the last request sent. Cool-downs, rank
 * lists and the activity state live in singletons that the views read, so the order of pushing,
 * stepping and reading matters. Sent() is cleared right before an action wherever a request must
 * be shown to come from that action.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/nodes/progress_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/task_follow_pages.h"
#include "features/events/bizuo/activity_hall_rows.h"
#include "features/events/last_man_standing/chaos_war_follow.h"
#include "features/events/last_man_standing/chaoswar_fb_scene_logic.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_ctrl.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_rank_view.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_skill_view.h"
#include "features/events/last_man_standing/yi_zhan_dao_di_view.h"
#include "features/guidance/story/story.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/fight.h"
#include "protocol/game_enum.h"
#include "protocol/last_man_standing.h"
#include "protocol/mainui.h"
#include "support/scene_fixture.h"
#include "ui/text/markup.h"
#include "world/scene/hud_link.h"
#include "world/scene/move_to_pos_cache.h"

namespace corvanth {
namespace {

constexpr int kArena = 7501;
constexpr TilePos kArenaMiddle{40, 26};

class YiZhanDaoDiTest : public SceneTest {
 protected:
  static YiZhanDaoDiCtrl& Ctrl() { return YiZhanDaoDiCtrl::Instance(); }

  // The first end belongs to skill 1 and the second to skill 2. The steps give an open skill panel
  // time to take up the new list.
  void PushCoolDowns(std::vector<int64_t> ends) {
    Push(SCYizhandaodiSkillInfo{.skill_cd_time_list = std::move(ends)});
    Step(2);
  }

  static int64_t Now() { return static_cast<int64_t>(TimeCtrl::GetServerTime()); }

  // Null when the panel has no such mask; MaskShown counts that as not shown.
  static const ProgressSprite* Mask(int skill) { return Ctrl().SkillView().MaskOf(skill); }
  static bool MaskShown(int skill) { return Mask(skill) != nullptr && Mask(skill)->IsVisible(); }

  // Gives 0 for a missing node, a node of another type and an empty cell alike, so a test that
  // expects 0 gains from checking separately that the cells are there.
  static int CellItem(std::string_view path) {
    const auto* cell = dynamic_cast<const BaseCell*>(FindNode(path));
    return cell != nullptr && cell->HasData() ? cell->GetData().item_id : 0;
  }

  // Ends ten minutes ahead, so the battle stays open for the whole of a test.
  void OpenChaosWar() {
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::CHAOSWAR,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = Now() + 600});
    Step();
  }

  // Null in a scene that runs other logic, so tests assert on it before use.
  static ChaoswarFbSceneLogic* Logic() {
    return dynamic_cast<ChaoswarFbSceneLogic*>(&Scene::Instance().GetSceneLogic());
  }
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(YiZhanDaoDiTest, CoolDownsReadZeroUntilTheServerListsThemAndOutsideTheList) {
  const YiZhanDaoDiData& data = Ctrl().Data();
  EXPECT_EQ(data.GetSkillCdTimeByIndex(1), 0);
  EXPECT_EQ(data.GetSkillCdTimeByIndex(2), 0);
  // One listed end covers skill 1 only; skill 2 and the numbers 0, 3 and -1 fall outside the list
  // and read 0.
  PushCoolDowns({5000});
  const struct {
    int skill;
    int64_t end;
  } cases[] = {{1, 5000}, {2, 0}, {0, 0}, {3, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_EQ(data.GetSkillCdTimeByIndex(c.skill), c.end) << c.skill;
  // A new message replaces the whole list, and skill 2 now has an end.
  PushCoolDowns({7000, 8000});
  EXPECT_EQ(data.GetSkillCdTimeByIndex(2), 8000);
}

// The content's marks are 100, 300 and 600.
TEST_F(YiZhanDaoDiTest, TheScoreStepIsTheFirstMarkAboveTheScoreElseTheLast) {
  // A mark must lie strictly above the score: 99 leads to 100, but 100 already leads to 300. From
  // 600 on there is none above, and the last mark stays.
  const struct {
    int score;
    int next;
  } cases[] = {{0, 100}, {99, 100}, {100, 300}, {599, 600}, {600, 600}, {5000, 600}};
  for (const auto& c : cases) {
    const std::optional<YiZhanDaoDiScoreStep> step = Ctrl().Data().GetChaoswarScoreReward(c.score);
    ASSERT_TRUE(step) << c.score;
    EXPECT_EQ(step->row->score, c.next) << c.score;
    EXPECT_EQ(step->max_score, 600);
  }
  // The end panel pays out that mark's items.
  const TxtPassVo end = ChaosWarFinishRecord({.rank = 3, .score = 150}, Ctrl().Data());
  ASSERT_EQ(end.item_list.size(), 2U);
  EXPECT_EQ(end.item_list[1].item_id, 26100);
}

// The content's shares start at places 1, 2, 4, 11 and 21; its base rewards at levels 1, 100, 200.
TEST_F(YiZhanDaoDiTest, ShareAndBaseRewardFollowTheirBands) {
  // The pair holds the share of the rank's own band and that of the next band down the table. Rank
  // 3 falls in the band from 2, so it reads 80 with 60 next; rank 99 is in the last band, with 0
  // after it. Rank 0, unranked, has no share and sees the first band's 100 as next.
  const struct {
    int rank;
    std::pair<int, int> shares;
  } shares[] = {{0, {0, 100}}, {1, {100, 80}}, {3, {80, 60}}, {11, {40, 20}}, {99, {20, 0}}};
  for (const auto& c : shares) EXPECT_EQ(Ctrl().Data().GetChaoswarRewardOer(c.rank), c.shares);
  // The highest band that starts at or below the level counts, so 150 takes 100. Level 0 lies
  // below every band and still gets the first.
  const struct {
    int level;
    int band;
  } levels[] = {{0, 1}, {1, 1}, {150, 100}, {200, 200}, {999, 200}};
  for (const auto& c : levels) {
    const YiZhanDaoDiBaseRewardRow* row = Ctrl().Data().GetChaoswarReward(c.level);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role_level, c.band) << c.level;
  }
}

// ---- The follow page and the end panel ---------------------------------------------------------

TEST_F(YiZhanDaoDiTest, TheFollowPageRanksFivePlacesOrMoreAndShowsNamesAsTheyAre) {
  // Pushes a fresh rank list of the given length, all under one name, and returns the page built
  // from it.
  const auto ranks = [this](size_t entries, std::string name = "Ayla") {
    SCYizhandaodiInfo info{.self_score = 10};
    for (size_t i = 0; i < entries; ++i) {
      info.rank_list.push_back(
          {.role_id = 3000 + static_cast<int64_t>(i), .name = name, .score = 9});
    }
    Push(info);
    return dungeon::GetFormatTaskData();
  };
  EnterScene(kArena);
  // The header, the places, the next mark and three empty lines.
  EXPECT_EQ(ranks(2).at(0).text_t.size(), 1U + 5 + 1 + 3);
  // Index 0 is the header and 1 and 2 are the ranked players, so 3 is the first empty place: three
  // dashed columns joined by the column mark.
  EXPECT_EQ(ranks(2)[0].text_t[3].str, "--@@--@@--");
  EXPECT_EQ(ranks(7)[0].text_t.size(), 1U + 7 + 1 + 3);
  EXPECT_EQ(ranks(7)[0].tab_img, "word_rank");
  // A name that holds markup or the column mark stays one column and shows as it was written.
  const std::string hostile = "<b>Boss</b>@@{face;01}";
  // The name itself contains the column mark. Left as it is, it would split the line into four
  // columns and push the score out of its position.
  const TaskFollowText line = ranks(1, hostile).at(0).text_t[1];
  const std::vector<std::string> columns = Split(line.str, kTaskFollowColumns);
  ASSERT_EQ(columns.size(), 3U);
  EXPECT_EQ(PlainTextOf(columns[1]), hostile);
  EXPECT_EQ(line.posx_t, (std::vector<int>{-90, 0, 90}));
}

TEST_F(YiZhanDaoDiTest, TheFollowPageShowsTheNextMarkWithItsItemsGoldAndHonour) {
  Push(SCYizhandaodiInfo{.self_score = 40});
  // Builds the page straight from the data, so no scene has to be entered first.
  const TaskFollowPage ranks = ChaosWarFollowPage(Ctrl().Data()).at(0);
  // The header is at index 0 and the five places fill 1 to 5, which puts the line of the next mark
  // at 6.
  EXPECT_EQ(PlainTextOf(ranks.text_t.at(6).str), "Score 40, next reward at 100");
  std::vector<int> cells;
  for (const TaskFollowItem& cell : ranks.item_t) cells.push_back(cell.x);
  // Three cells in one line, 90 apart: 3, 93, 183.
  EXPECT_EQ(cells, (std::vector<int>{3, 93, 183}));
  EXPECT_EQ(ranks.item_t.at(1).item_data.num, 20);
}

TEST_F(YiZhanDaoDiTest, TheBattleEndsInTheTextPanelWithTheRankOrNone) {
  // The own rank is the place of the main role's id in the pushed list, so the id must be set
  // first. 77 stands second and gives 2; a list without it gives 0.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::role_id, int64_t{77});
  Push(SCYizhandaodiInfo{.rank_list = {{.role_id = 5}, {.role_id = 77}, {.role_id = 9}}});
  EXPECT_EQ(Ctrl().Data().GetYizhandaodiRank(), 2);
  Push(SCYizhandaodiInfo{.rank_list = {{.role_id = 5}}});
  EXPECT_EQ(Ctrl().Data().GetYizhandaodiRank(), 0);

  // Rank 0 is no place at all, and the panel has to put it in words.
  Push(SCYizhandaodiFinish{.rank = 0, .score = 10});
  Step(2);
  ASSERT_TRUE(IsShown("FuBenTxtEndView"));
  EXPECT_NE(TextOf("FuBenTxtEndView/rich_tips_1").find("Unranked"), std::string::npos);
}

// ---- The skill panel ----------------------------------------------------------------------------

TEST_F(YiZhanDaoDiTest, MasksShowOnlyForCoolDownsStillToComeAndEmptyAsTheyRun) {
  Ctrl().OpenSkillView();
  Step(2);
  ASSERT_NE(Mask(1), nullptr);
  EXPECT_FALSE(MaskShown(1));
  EXPECT_FALSE(MaskShown(2));
  // One end lies ahead and one has passed; only the first may raise a mask.
  PushCoolDowns({Now() + 10, Now() - 1});
  EXPECT_TRUE(MaskShown(1));
  EXPECT_FALSE(MaskShown(2));
  Wait(5);
  // Half of the ten seconds are gone. The tolerance of 2 allows for frames and for the clock being
  // cut to whole seconds.
  EXPECT_NEAR(Mask(1)->Percent(), 50, 2);
  // Eleven seconds in all, one past the end: the mask hides, empties and gives up its count-down.
  Wait(6);
  EXPECT_FALSE(MaskShown(1));
  EXPECT_EQ(Mask(1)->Percent(), 0);
  EXPECT_FALSE(CountDownManager::HasCountDown(YiZhanDaoDiSkillView::kCountDownKeys[0]));
}

// A later end does not restart a sweep that runs: it finishes over its first length.
TEST_F(YiZhanDaoDiTest, ARunningSweepKeepsItsFirstLength) {
  Ctrl().OpenSkillView();
  Step(2);
  PushCoolDowns({Now() + 10});
  Wait(2);
  PushCoolDowns({Now() + 30});
  Wait(3);
  // Five of the first ten seconds have run, hence 50. A sweep begun anew over 30 seconds would
  // stand near 90 after three of them.
  EXPECT_NEAR(Mask(1)->Percent(), 50, 2);
  // The sweep is over after eleven seconds, although the later end is still about 21 seconds away.
  Wait(6);
  EXPECT_FALSE(MaskShown(1));
  // Closing ends both sweeps.
  PushCoolDowns({Now() + 10, Now() + 10});
  // The keys count from 0, so index 1 is skill 2's sweep.
  EXPECT_TRUE(CountDownManager::HasCountDown(YiZhanDaoDiSkillView::kCountDownKeys[1]));
  Ctrl().CloseSkillView();
  Ctrl().SkillView().Release();
  EXPECT_FALSE(CountDownManager::HasCountDown(YiZhanDaoDiSkillView::kCountDownKeys[1]));
}

TEST_F(YiZhanDaoDiTest, SkillsAreCastAtTheTargetOrWalkedToTheNearestEnemy) {
  EnterScene(kArena, kArenaMiddle);
  // The only enemy stands four tiles from the middle, so the nearest one is known and its position
  // can be checked.
  Push(PlayerAt(7, {kArenaMiddle.x + 4, kArenaMiddle.y}));
  Step(2);
  Ctrl().OpenSkillView();
  Step(2);

  // No target: skill 2 goes at once at no one.
  HudLink::SetTargetObj(nullptr);
  Sent().Clear();
  Tap("YiZhanDaoDiSkillView/layout_skill2");
  ASSERT_TRUE(Sent().Last<CSPerformSkillReq>());
  const CSPerformSkillReq aimless = *Sent().Last<CSPerformSkillReq>();
  EXPECT_EQ(aimless.skill_index, 2);
  EXPECT_EQ(aimless.is_specialskill, 1);
  EXPECT_EQ(aimless.target_id, 0);
  EXPECT_EQ(aimless.pos_x, 0);
  EXPECT_EQ(aimless.pos_y, 0);

  // No target: skill 1 walks to the nearest enemy and leaves the cast to the arrival.
  Sent().Clear();
  Tap("YiZhanDaoDiSkillView/layout_skill1");
  // Nothing is sent yet. The cache carries the target, the skill index and the special mark, which
  // is what the cast needs once the walk is over.
  EXPECT_FALSE(Sent().Last<CSPerformSkillReq>());
  const MoveToPosCache& cache = GetScene().GetMoveToPosCache();
  EXPECT_EQ(cache.target_obj_id, 7);
  EXPECT_EQ(cache.target_obj_type, SceneObjType::Role);
  EXPECT_EQ(cache.skill_index, 1);
  EXPECT_EQ(cache.is_specialskill, 1);

  // With a target: skill 1 goes at once at it, without walking.
  HudLink::SetTargetObj(GetScene().GetObjectByObjId(7));
  // Drops the walk left by the tap before, so that the id of -1 below shows that this tap began
  // none.
  GetScene().ClearMovePosCache();
  Sent().Clear();
  Tap("YiZhanDaoDiSkillView/layout_skill1");
  ASSERT_TRUE(Sent().Last<CSPerformSkillReq>());
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->target_id, 7);
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->pos_x, kArenaMiddle.x + 4);
  EXPECT_EQ(GetScene().GetMoveToPosCache().target_obj_id, -1);
}

// ---- The entry window ---------------------------------------------------------------------------

TEST_F(YiZhanDaoDiTest, TheEntryShowsTheScheduleAndTheHallsRewardsInFiveCells) {
  FunOpen::Instance().OpenViewByName(GuideModuleName::YiZhanDaoDi);
  Step(2);
  ASSERT_TRUE(IsShown("YiZhanDaoDiView"));
  const auto room_req = Sent().Last<CSActivityRoomStatusReq>();
  // Opening the window asks for the room status by itself, with no button pressed.
  ASSERT_TRUE(room_req);
  EXPECT_TRUE(Shows("21:00-21:20"));
  // The battle is kind 9, both to the activity registry and in the hall's table, whose row of the
  // battle holds three rewards.
  constexpr int kBattleKind = 9;
  EXPECT_EQ(room_req->activity_type, kBattleKind);
  const ActivityHallRow* hall_row = YiZhanDaoDiData::GetYiZhanDaoDiReward(kBattleKind);
  ASSERT_NE(hall_row, nullptr);
  EXPECT_EQ(hall_row->reward_item.size(), 3u);
  // The hall row's three rewards fill cells 1 to 3. The remaining cells stay in sight but empty,
  // so the row of five keeps its width.
  EXPECT_EQ(CellItem("YiZhanDaoDiView/cell_reward_1"), 22000);
  EXPECT_EQ(CellItem("YiZhanDaoDiView/cell_reward_3"), 22013);
  ASSERT_TRUE(IsShown("YiZhanDaoDiView/cell_reward_5"));
  EXPECT_EQ(CellItem("YiZhanDaoDiView/cell_reward_4"), 0);
  EXPECT_EQ(FindNode("YiZhanDaoDiView/cell_reward_2")->Position().x -
                FindNode("YiZhanDaoDiView/cell_reward_1")->Position().x,
            YiZhanDaoDiView::kCellStep);
}

TEST_F(YiZhanDaoDiTest, EnteringAsksForTheRoomOnlyWhileTheBattleIsOpen) {
  Ctrl().Open();
  Step(2);
  Sent().Clear();
  // While the battle is closed the tap only brings up the notice; the window stays and no request
  // to enter is sent.
  Tap("YiZhanDaoDiView/btn_action");
  EXPECT_TRUE(Shows(Lang("Activity", "HuoDongWeiKaiQi")));
  EXPECT_TRUE(IsShown("YiZhanDaoDiView"));
  EXPECT_FALSE(Sent().Last<CSActivityEnterReq>());

  // Open, with no rooms heard yet: the window closes and the rooms are asked for again.
  OpenChaosWar();
  // Opening the window has already asked for the rooms once. Without this clear, that older
  // request would satisfy the last check.
  Sent().Clear();
  Tap("YiZhanDaoDiView/btn_action");
  Step(2);
  EXPECT_FALSE(IsShown("YiZhanDaoDiView"));
  EXPECT_TRUE(Sent().Last<CSActivityRoomStatusReq>());
}

TEST_F(YiZhanDaoDiTest, NothingOpensDuringACutScene) {
  StoryShowRow line;
  line.show_id = 1;
  line.actor = "1##MainRole";
  line.action = "Dialog##Steady now.";
  line.next_time = "-1";
  StoryRow story;
  story.id = 51;
  story.show_list[1] = line;
  Story::Instance().StartStory(story, false);
  Step(2);
  // Makes sure that the cut scene really runs; otherwise a window that failed to open for another
  // reason would pass the test.
  ASSERT_TRUE(Story::Instance().GetIsStoring());
  Ctrl().Open();
  Step(2);
  EXPECT_FALSE(IsShown("YiZhanDaoDiView"));
}

// ---- The rank rewards ---------------------------------------------------------------------------

// The content has seven bands; the fourth of them pays two items.
TEST_F(YiZhanDaoDiTest, RankRowsCapTheirBadgeAtFiveAndHideUnusedCells) {
  Ctrl().Open();
  Step(2);
  Tap("YiZhanDaoDiView/btn_rankreward");
  Step(3);
  ASSERT_TRUE(IsShown("YiZhanDaoDiRankView"));
  ListView<WarfareReWardItemRender>* list = Ctrl().RankView().List();
  ASSERT_NE(list, nullptr);
  // Only the rows in sight are built: the badges are read from the top and then the bottom.
  std::vector<std::string> badges;
  // A failed assertion in here leaves only the lambda, not the test, and the badge is then not
  // added.
  const auto read_badge = [&](int n) {
    const WarfareReWardItemRender* row = list->GetItemAt(n);
    ASSERT_NE(row, nullptr) << n;
    badges.push_back(row->Image("img_rankbg").PicturePath());
  };
  for (int n = 1; n <= 4; ++n) read_badge(n);
  // Looked at before the list jumps, since a row that leaves the sight need not stay built.
  const WarfareReWardItemRender& fourth = *list->GetItemAt(4);
  EXPECT_EQ(fourth.Text("lbl_lscs").Text(), Lang("HuangChengHuiZhan", "Frequency", 4));
  const struct {
    int cell;
    bool shown;
    int item_id;
  } cells[] = {{0, true, 22000}, {1, true, 26100}, {2, false, 0}, {3, false, 0}};
  for (const auto& c : cells) {
    const BaseCell* cell = fourth.Cell(c.cell);
    ASSERT_NE(cell, nullptr) << c.cell;
    EXPECT_EQ(cell->IsVisible(), c.shown) << c.cell;
    EXPECT_EQ(cell->HasData() ? cell->GetData().item_id : 0, c.item_id) << c.cell;
  }
  list->JumpToIndex(7);
  Step(2);
  for (int n = 5; n <= 7; ++n) read_badge(n);
  // Stops the test if a row was missing, before the loop below reads seven entries by index.
  ASSERT_EQ(badges.size(), 7U);
  for (int n = 1; n <= 7; ++n) {
    // Places 1 to 4 have pictures of their own; 5, 6 and 7 all show number 5.
    EXPECT_EQ(badges[static_cast<size_t>(n - 1)],
              Format("res/xui/answer/icon_rank_%d.png", std::min(n, 5)))
        << n;
  }
}

// ---- The battle's scene -------------------------------------------------------------------------

TEST_F(YiZhanDaoDiTest, TheArenaMasksOthersBringsTheSkillsAndGivesTheAttackModeBack) {
  // Set before the arena is entered, because the scene keeps the mode it finds on entry and needs
  // one that differs from its own.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::attack_mode, GameEnum::ATTACK_MODE_PEACE);
  Sent().Clear();
  EnterScene(kArena, kArenaMiddle);
  ASSERT_NE(Logic(), nullptr);
  Step(2);
  EXPECT_TRUE(IsShown("YiZhanDaoDiSkillView"));
  EXPECT_EQ(Logic()->KeptMode(), GameEnum::ATTACK_MODE_PEACE);
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_ALL);

  RoleVo other;
  other.role_id = 77;
  other.name = "Visible Name";
  // The streak gets its own entry from 3 kills on; at 2 the board holds only the masked name.
  const struct {
    int streak;
    size_t entries;
  } cases[] = {{0, 1}, {2, 1}, {3, 2}, {9, 2}};
  for (const auto& c : cases) {
    other.special_param2 = c.streak;
    const NameBoardText board = Logic()->GetRoleNameBoardText(other);
    ASSERT_EQ(board.size(), c.entries) << c.streak;
    EXPECT_EQ(board[0].text, Lang("Common", "MysteryMen"));
    EXPECT_EQ(board[0].color, COLOR3B::RED);
    if (c.entries == 2) EXPECT_EQ(board[1].text, Lang("Dungeon", "Kills", c.streak));
  }
  // The player's own board is not masked in red as the others are: it has one entry, in white.
  const NameBoardText own = Logic()->GetRoleNameBoardText(RoleData::Vo());
  ASSERT_EQ(own.size(), 1U);
  EXPECT_EQ(own[0].color, COLOR3B::WHITE);
  EXPECT_TRUE(Logic()->GetGuildNameBoardText(other).empty());

  // Entering sent a mode as well, so the list is emptied to catch the one sent on leaving.
  Sent().Clear();
  EnterScene();
  Step(2);
  EXPECT_FALSE(IsShown("YiZhanDaoDiSkillView"));
  ASSERT_TRUE(Sent().Last<CSSetAttackMode>());
  EXPECT_EQ(Sent().Last<CSSetAttackMode>()->mode, GameEnum::ATTACK_MODE_PEACE);
}

// Automatic battle reaches further here than elsewhere, and takes a fighter before a monster.
TEST_F(YiZhanDaoDiTest, AutomaticBattleSeeksTheNearestFighterFarAcrossTheArena) {
  EnterScene(kArena, kArenaMiddle);
  Push(MonsterAt(8, {kArenaMiddle.x + 2, kArenaMiddle.y}));
  // The fighter is 36 tiles off and the monster only 2, so choosing the fighter proves both the
  // long reach and the preference.
  Push(PlayerAt(9, {kArenaMiddle.x - 36, kArenaMiddle.y}));
  Step(2);
  ASSERT_NE(Logic(), nullptr);
  EXPECT_EQ(Logic()->GetGuiJiMonsterEnemy(0), GetScene().GetObjectByObjId(9));
  // The ROLE type does not last: within 0.2 seconds of running, the arena's logic reports MONSTER.
  GetScene().GetSceneLogic().SetGuaiJi(GUAI_JI_TYPE::ROLE);
  Wait(0.2);
  EXPECT_EQ(Logic()->GetGuaiJiType(), GUAI_JI_TYPE::MONSTER);
}

}  // namespace
}  // namespace corvanth
