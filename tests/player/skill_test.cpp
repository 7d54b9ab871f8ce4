/*
 * Runs the client's skill data, skill wheel and skill view against pushed server messages, then
 * checks cell states, reminders and the requests that go out. The first tests call static helpers
 * of SkillData and need no client. The others share a fixture that enters a scene, and most then
 * send a skill list before they tap a cell or fire an event. An entry at index n of that list
 * shows in cell n + 1 of the wheel, so index 1 is `skill_cell_2`. SkillData is a singleton, so the
 * data and the wheel read the same state.
 */
#include "base/format.h"
#include "engine/nodes/progress_sprite.h"
#include "features/character/skills/skill_ui_ctrl.h"
#include "framework/language.h"
#include "framework/tables/role_skill_table.h"
#include "framework/time_ctrl.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/settings/setting_data.h"
#include "player/skills/skill_ctrl.h"
#include "player/unlock/fun_open.h"
#include "protocol/fight.h"
#include "protocol/knapsack.h"
#include "support/scene_fixture.h"
#include "world/actors/actor_events.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

constexpr int kSpring = 6111;
constexpr TilePos kPool{60, 52};

class SkillTest : public SceneTest {
 protected:
  void SetUp() override {
    StartClient();
    EnterScene();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 1);
  }

  // Each call stands for the complete list, so a skill left out of a later call is forgotten.
  // Entries are keyed by index; of two with the same index the last one wins.
  void Learn(const std::vector<LearnedSkill>& skills) {
    SCSkillListInfoAck list{.is_init = 1};
    for (const LearnedSkill& skill : skills) list.skill_list[skill.index] = skill;
    Push(list);
  }

  // The count is the total held, not a gain: HoldManuals(0) after HoldManuals(2) leaves none.
  void HoldManuals(int count) {
    SCKnapsackItemChange change;
    change.item_id = SkillData::UP_SKILL_ITEM_ID;
    change.num = count;
    Push(change);
  }

  static SkillData& Data() { return SkillData::Instance(); }
};

// The second number is the expected cell, 0 for an id without one. 111 ends in 1 and gives 2, 146
// ends in 6 and gives 7, but 171 gives 8 whatever its last digit suggests. 110 and 117 lie just
// outside the last digits 1 to 6, and -89 is 111 less 200, so a negative id must not wrap into a
// cell.
TEST(SkillIdTest, TheDigitsOfAnIdChooseItsCell) {
  const std::pair<int, int> cells[] = {{1, 1},   {4, 1},   {111, 2}, {146, 7}, {171, 8}, {5, 0},
                                       {110, 0}, {117, 0}, {151, 0}, {200, 0}, {-89, 0}};
  for (const auto& [skill_id, cell] : cells) {
    EXPECT_EQ(static_cast<int>(SkillData::GetSkillType(skill_id)), cell) << skill_id;
  }
}

TEST(SkillIdTest, ADescriptionIsFilledFromItsRow) {
  const SkillLevelRow row{.cd_s = 0.5, .hurt_percent = 1234, .fix_hurt = 300};
  // The percentage is stored in hundredths, so 1234 prints as 12.34. An unknown name and a bracket
  // that is never closed stay in the text as they are.
  EXPECT_EQ(SkillData::RepleCfgContent("[hurt_percent]% + [fix_hurt], [cd_s] s [what] [", &row),
            "12.34% + 300, 0.5 s [what] [");
  EXPECT_EQ(SkillData::RepleCfgContent("[fix_hurt]", nullptr), "");
  // A value far longer than its name leaves no later placeholder behind.
  const SkillLevelRow named{.skill_name = "Crescent Moon Wave of the Northern Sky",
                            .fix_hurt = 300};
  EXPECT_EQ(SkillData::RepleCfgContent("[skill_name]: [fix_hurt]", &named),
            "Crescent Moon Wave of the Northern Sky: 300");
}

TEST(SkillIdTest, ASkillWithoutACoolDownOfItsOwnWaitsTheGlobalOne) {
  // The cool-down is optional in a row, which keeps "not given" apart from a given 0.
  const SkillLevelRow unset{};
  const SkillLevelRow none{.cd_s = 0};
  const SkillLevelRow four{.cd_s = 4};
  EXPECT_EQ(SkillData::CoolDownOf(nullptr), COMMON_CONSTS::SKILL_GLOBAL_CD);
  EXPECT_EQ(SkillData::CoolDownOf(&unset), COMMON_CONSTS::SKILL_GLOBAL_CD);
  EXPECT_EQ(SkillData::CoolDownOf(&none), 0) << "a cool-down of 0 is one of its own";
  EXPECT_EQ(SkillData::CoolDownOf(&four), 4);
}

TEST_F(SkillTest, EverySkillThatMayBeCastAtAFoeHasAReach) {
  // Without one the hero walks onto his foe to cast it, though a buff lands on himself.
  const Table<RoleSkillTable> table;
  for (const auto& [skill_id, levels] : table->levels) {
    if (SkillData::GetSkillType(skill_id) == SKILL_TYPE::BEI_DONG) continue;
    for (const SkillLevelRow& row : levels) EXPECT_GT(row.distance, 0) << skill_id;
  }
}

TEST_F(SkillTest, AListCarriesCoolDownsOverAndDropsWhatItLacks) {
  const auto now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  // The fourth value is the time of the last cast. One second ago still cools down; 60 seconds
  // ahead passes as clock drift, while 61 and 62 are dropped and leave the skill ready.
  Learn({{1, 111, 1, now - 1},
         {2, 112, 1, now + 62},
         {3, 113, 1},
         {4, 114, 1, now + 60},
         {5, 115, 1, now + 61}});
  EXPECT_TRUE(IsShown("skill_cell_2/cd_bar"));
  EXPECT_FALSE(Data().IsInSkillCD(2));
  EXPECT_TRUE(Data().IsInSkillCDEx(4)) << "a last cast up to a minute ahead is believed";
  EXPECT_FALSE(Data().IsInSkillCDEx(5));
  EXPECT_TRUE(IsShown("skill_cell_4"));

  // 113 was at index 3, so its loss must also empty cell 4.
  Learn({{1, 111, 2}});
  EXPECT_FALSE(Data().GetSkillInfoById(113));
  EXPECT_FALSE(IsShown("skill_cell_4"));
}

TEST_F(SkillTest, AutomaticBattleCastsOnlyWhatIsAllowedAndReady) {
  const auto allow = [](bool on) {
    GlobalEventSystem::Fire(SettingEventType::GUAJI_SETTING_CHANGE,
                            GUAJI_SETTING_TYPE::GUAJI_SKILL_1, on);
  };
  // Index 0 is the fallback, index 1 obeys the setting switched below, and 151 at index 2 has no
  // cell and is not picked in either case.
  Learn({{0, 1, 1}, {1, 111, 1}, {2, 151, 1}});
  allow(false);
  EXPECT_EQ(Data().RandSkill(), 0);
  allow(true);
  EXPECT_EQ(Data().RandSkill(), 1);

  // Two waits overlap here. At 0.3 s nothing may be cast yet, hence -1. At 0.5 s that short wait
  // is over, but index 1 still has most of its 4 s to go, so the choice falls back to 0.
  Data().SetCanNexTSkillTime(1);
  Data().SetSkillCD(1, 4);
  Play("wait 0.3");
  EXPECT_EQ(Data().RandSkill(), -1);
  Play("wait 0.2");
  EXPECT_EQ(Data().RandSkill(), 0);
}

TEST_F(SkillTest, TheWheelSweepsForTheLengthOfTheCoolDown) {
  Learn({{0, 1, 1}, {1, 111, 1}});
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_USE_SKILL, 111);
  Play("wait 1.5");
  // The bar is gone 2.7 s later, so less than 3 s are left here and the label is not cut down to
  // whole seconds.
  EXPECT_EQ(TextOf("skill_cell_2/lbl_cd"), "3");
  Play("wait 2.7");
  EXPECT_FALSE(IsShown("skill_cell_2/cd_bar"));
  EXPECT_FALSE(Data().IsInSkillCD(1));
}

// A second sweep waits for the first unless that one has all but run out.
TEST_F(SkillTest, ASweepUnderWayRunsOnUntilItIsAllButDone) {
  Learn({{0, 1, 1}, {1, 111, 1}});
  Signal<int, double>& started = SkillUiCtrl::Instance().cooldown_started;
  // Emitting the signal directly starts a sweep of 10 s on index 1 without any cast.
  started.Emit(1, 10);
  const auto* bar = dynamic_cast<const ProgressSprite*>(FindNode("skill_cell_2/cd_bar"));
  ASSERT_TRUE(bar);
  // The percentage counts down, so half of 10 s is reached after about 5 s, inside the limit of 6.
  ASSERT_TRUE(WaitFor([bar] { return bar->Percent() <= 50; }, 6));
  started.Emit(1, 20);
  EXPECT_NE(TextOf("skill_cell_2/lbl_cd"), "20");
  ASSERT_TRUE(WaitFor([bar] { return bar->Percent() <= 1; }, 6));
  // At 1 percent about 0.1 s remains. The bar must still be there, or the next call would merely
  // start a fresh sweep and prove nothing about replacing one.
  ASSERT_TRUE(IsShown("skill_cell_2/cd_bar")) << "still under way";
  started.Emit(1, 20);
  EXPECT_EQ(TextOf("skill_cell_2/lbl_cd"), "20");
}

// A tap casts at once what needs no target, turns from a friend to the nearest foe, and does
// nothing while no foe is about.
TEST_F(SkillTest, ATapAimsAtAFoeOrCastsAtOnceWhatNeedsNone) {
  constexpr int kBoar = 5;
  constexpr int kFriend = 7;
  const auto casts = [this] { return Sent().All<CSPerformSkillReq>().size(); };
  Learn({{0, 1, 1}, {1, 111, 1}, {7, 171, 1}});
  Play("tap skill_cell_8\nwait 1");
  EXPECT_EQ(casts(), 0U) << "171 needs a foe";

  // The same cell now holds 170 in place of 171, and no foe has been added, so the cast that
  // follows can only come from the skill's own lack of a target.
  Learn({{0, 1, 1}, {1, 111, 1}, {7, 170, 1}});
  Play("tap skill_cell_8\nwait 1");
  ASSERT_EQ(casts(), 1U);
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->skill_index, 7);

  Push(PlayerAt(kFriend, {41, 32}));
  Push(MonsterAt(kBoar, {42, 32}));
  HudLink::SetTargetObj(GetScene().GetObjectByObjId(kFriend));
  Play("tap skill_cell_2\nwait 1");
  // Further casts may already have followed, so the checks below read the second request and not
  // the last.
  ASSERT_GE(casts(), 2U) << "automatic battle on monsters follows";
  EXPECT_EQ(Sent().All<CSPerformSkillReq>()[1].skill_index, 1);
  EXPECT_EQ(Sent().All<CSPerformSkillReq>()[1].target_id, kBoar);
  EXPECT_EQ(HudLink::GetTargetObj(), GetScene().GetObjectByObjId(kBoar));
}

TEST_F(SkillTest, AHotSpringRefusesEverySkillButABuff) {
  EnterScene(kSpring, kPool);
  Learn({{0, 1, 1}, {1, 111, 1}, {5, 115, 1}});  // The fifth skill is the buff.
  // The refusal's text proves that the tap was handled; the extra second gives a wrongly sent
  // request time to show up.
  Play(Format("tap skill_cell_2\nuntil \"%s\"\nwait 1", Lang("Common", "CantUseSKill")));
  EXPECT_EQ(Sent().All<CSPerformSkillReq>().size(), 0U);
  Play("tap skill_cell_6\nwait 1");
  ASSERT_EQ(Sent().All<CSPerformSkillReq>().size(), 1U);
  EXPECT_EQ(Sent().Last<CSPerformSkillReq>()->skill_index, 5);
}

TEST_F(SkillTest, TheAttackCellAnswersInItsDiscButNotInTheNotchAtItsLowerRight) {
  const Node* cell = FindNode("skill_cell_1");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->ContentSize(), Size(160, 160));
  // The disc has its centre at (80, 80) and a radius of 80, with y growing upwards. (150, 80) is
  // 70 from the centre and (100, 10) about 73, so both fail only because of the notch, whereas
  // (158, 100) is about 80.6 away and misses the disc itself. 160.5 is cut to 160, which lies
  // exactly on the rim and counts as inside.
  const std::pair<Vec2, bool> touches[] = {
      {{80, 80}, true},   {{80, 159}, true},   {{1, 80}, true},
      {{40, 20}, true},   {{0, 0}, false},     {{150, 80}, false},
      {{100, 10}, false}, {{158, 100}, false}, {{80, 160.5F}, true},  // Cut to whole pixels first.
  };
  for (const auto& [point, inside] : touches) {
    EXPECT_EQ(cell->HitTest(point), inside) << point.x << ", " << point.y;
  }
}

TEST_F(SkillTest, RaisingWaitsForTheListAndNeverInheritsTheOneKeyFlag) {
  Learn({{1, 111, 3}});
  HoldManuals(2);
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::skill_levelup), 1);
  EXPECT_EQ(Data().GetLearnSkillStatus(111), LearnSkillStatus::kUpgradable);

  // This request sets the one-key flag, which the tapped one must not carry over. Two taps follow
  // but only one request is added, because no new list has come in between.
  SkillCtrl::SendRoleSkillLearnReq(112, 1);
  Play("route role_view#role_zhudong_skill\ntap btn_skill_learn\ntap btn_skill_learn");
  ASSERT_EQ(Sent().All<CSRoleSkillLearnReq>().size(), 2U);
  EXPECT_EQ(Sent().Last<CSRoleSkillLearnReq>()->skill_id, 111);
  EXPECT_EQ(Sent().Last<CSRoleSkillLearnReq>()->one_key_learn, 0);

  HoldManuals(0);
  Learn({{1, 111, 4}});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::skill_levelup), 0);
  EXPECT_EQ(Data().GetLearnSkillStatus(111), LearnSkillStatus::kNeedsItems);
  // The view was left open, so it has to follow the new list by itself.
  Play("until rich_skill_name Lv. 4");
}

// New skills fly to the wheel only from a list sent during play, and only those with a cell; a
// level that rose shows its notice from any full list.
TEST_F(SkillTest, AListDuringPlayFliesEachNewWheelSkillToItsCell) {
  const auto has_entry = [](int skill_id) {
    return FunOpen::Instance().GetFunByName(SkillCtrl::FunNameOf(skill_id)) != nullptr;
  };
  // Unlike Learn, this lets the test choose `is_init`: 1 for the list of a login, 0 for one sent
  // during play.
  const auto push = [this](int is_init, const std::vector<LearnedSkill>& skills) {
    SCSkillListInfoAck list{.is_init = is_init};
    for (const LearnedSkill& skill : skills) list.skill_list[skill.index] = skill;
    Push(list);
  };
  Learn({{0, 1, 1}, {1, 111, 1}});
  push(1, {{0, 1, 1}, {1, 111, 2}, {2, 112, 1}});
  EXPECT_FALSE(has_entry(112)) << "the first list announces nothing";
  const SkillLevelRow* raised = Data().GetSkillConfigByIdLevel(111, 2);
  ASSERT_TRUE(raised);
  Play(Format("until \"%s\"", Lang("Role", "SkillUpgradeHint", raised->skill_name, 2)));

  Play("route role_view#role_zhudong_skill\nuntil btn_skill_learn");
  // 112 is already known from the list before, so only 113 and 114 are new here.
  push(0, {{0, 1, 1}, {1, 111, 2}, {2, 112, 1}, {3, 113, 1}, {4, 114, 1}});
  EXPECT_TRUE(has_entry(113));
  EXPECT_TRUE(has_entry(114));
  EXPECT_FALSE(IsShown("RoleView")) << "the wheel must be in view";

  Play("route role_view#role_zhudong_skill\nuntil btn_skill_learn");
  push(0, {{0, 1, 1}, {1, 111, 2}, {2, 112, 1}, {3, 113, 1}, {20, 151, 1}});
  EXPECT_FALSE(has_entry(151));
  EXPECT_TRUE(IsShown("RoleView")) << "a passive skill closes nothing";
  EXPECT_FALSE(has_entry(114)) << "a skill that the list lacks loses its entry";
  EXPECT_FALSE(Data().GetSkillInfoById(114));
}

TEST_F(SkillTest, OpenPassiveSkillsComeFirst) {
  const Token book = Data().passive_unlocks.Register(PassiveUnlock::kHeavenlyBook,
                                                     [](int entry) { return entry == 2; });
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 11);
  std::vector<int> indexes;
  for (const PassiveSkill& skill : Data().GetPassiveSkillList()) indexes.push_back(skill.index);
  // 7 moves ahead of 2 while the rest keep their order, so the list is split into open and locked
  // skills, not sorted anew.
  EXPECT_EQ(indexes, (std::vector{1, 7, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace corvanth
