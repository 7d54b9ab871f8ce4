/*
 * Exercises the hot spring outside its game: the stored counters and pairs, the messages for both
 * forms of the activity, the marks on bathers, and the two panels. Tests push server messages into
 * a scene, step the client so they take effect, and read the result from the data, the role
 * records, the panel nodes or the log of sent messages. A pair may be known before its roles come
 * into view, so the order of the pushes matters.
 */
#include <optional>
#include <string>
#include <vector>

#include "features/common/items/base_cell.h"
#include "features/events/activity_hall/activity_hall_ctrl.h"
#include "features/events/hot_spring/game/hot_spring_san_xiao_view.h"
#include "features/events/hot_spring/hot_spring_ctrl.h"
#include "features/events/hot_spring/hot_spring_skill_view.h"
#include "framework/constants/scene_obj_state.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/game_enum.h"
#include "protocol/hot_spring.h"
#include "protocol/role.h"
#include "support/scene_fixture.h"
#include "ui/controls/number_bar.h"
#include "world/actors/actor_services.h"
#include "world/actors/role.h"
#include "world/scene/hud_link.h"

namespace corvanth {
namespace {

constexpr int kSpring = 6111;
constexpr TilePos kPool{60, 52};  // In the water.
// Marks are bits and combine with |: a dazed bather in the water has 1 | 2 = 3.
constexpr int kInWater = 1;
constexpr int kSnowDazed = 2;
// Object ids of the other two bathers; 99 stands for one that is not brought into view.
constexpr int kOther = 7;
constexpr int kThird = 8;

// The helpers that push a message also step the scene, so a test can check the outcome on its next
// line. Tests that push for themselves call Step() before they check.
class HotSpringTest : public SceneTest {
 protected:
  static HotSpringData& Data() { return HotSpringCtrl::Instance().Data(); }

  void EnterSpring(TilePos tile = kPool) {
    EnterScene(kSpring, tile);
    Step();
  }

  void Open(int type) {
    Push(
        SCActivityStatus{.activity_type = type, .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
    Step();
  }

  // The marks the server keeps on a bather's record: in the water, dazed.
  void Mark(int obj_id, int marks) {
    // The value replaces the whole set of marks, so sending kInWater alone also ends a daze.
    Push(SCSpecialParamChange{.obj_id = obj_id, .special_param1 = marks});
    Step();
  }

  void Bather(int obj_id, TilePos tile, int marks = kInWater) {
    SCVisibleObjEnterRole role = PlayerAt(obj_id, tile);
    role.special_param = marks;
    Push(role);
    Step();
  }

  // Zero adds the pairs to the list, one takes them off.
  void PushPairs(int is_cancel, std::vector<HotspringPair> pairs) {
    Push(SCHotspringShuangxiuInfo{.is_cancel_shuangxiu = is_cancel, .shuangxiu_list = pairs});
    Step();
  }

  // The role has to be in view, as the lookup's result is dereferenced at once.
  static Role& RoleOf(int obj_id) { return *GetScene().GetRoleByObjId(obj_id); }

  void PushCounters(int snow, int splashes) {
    Push(SCHotspringPlayerInfo{.snow_times = snow, .intimidation_times = splashes, .total_exp = 0});
    Step();
  }

  static HotSpringSkillView& Skills() { return HotSpringCtrl::Instance().SkillView(); }
};

// ---- The model ----------------------------------------------------------------------------------

TEST_F(HotSpringTest, ACounterLeftOutOfTheInfoIsZeroNotWhatItWas) {
  Push(SCHotspringPlayerInfo{.snow_times = 3,
                             .intimidation_times = 2,
                             .snow_cd_time = 10,
                             .intimidation_cd_time = 20,
                             .total_exp = 90000});
  Step();
  EXPECT_EQ(Data().GetHotspringTotalExp(), 90000);
  // The inner braces fill the fields that the cross form's message shares with the home form's.
  // Only snow_times is given, so the others arrive as zero, and the 90000 experience stored before
  // must go.
  Push(KFSCHotspringPlayerInfo{{.snow_times = 4}});
  Step();
  const HotSpringPlayerInfo& info = Data().GetHotspringPlayerInfo();
  EXPECT_EQ(info.snow_times, 4);
  EXPECT_EQ(info.intimidation_times, 0);
  EXPECT_EQ(info.snow_cd_time, 0);
  EXPECT_EQ(Data().GetHotspringTotalExp(), 0);
}

// Adding {7, 8} twice leaves two entries. Removing {8, 7} changes nothing, since the order of the
// ids counts, while a single removal of {7, 8} takes both copies.
TEST_F(HotSpringTest, PairsAreKeptTwiceRemovedTogetherAndOnlyInTheirOwnOrder) {
  EnterSpring();
  const HotspringPair pair{kOther, kThird};
  PushPairs(0, {pair});
  PushPairs(0, {pair});
  EXPECT_EQ(Data().GetShuangXiuAllList().size(), 2U);
  PushPairs(1, {{kThird, kOther}});
  EXPECT_EQ(Data().GetShuangXiuAllList().size(), 2U);
  // Neither bather is in view; the list forgets them all the same.
  PushPairs(1, {pair});
  EXPECT_TRUE(Data().GetShuangXiuAllList().empty());
}

TEST_F(HotSpringTest, TheFullRewardListStartsAtItsLevel) {
  EnterSpring();
  // The list follows the role's level at the time of the call: 319 gives one reward and 320 gives
  // two, with no new scene or message in between.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 319);
  ASSERT_EQ(Data().GetHotSpringRewardCfg().size(), 1U);
  EXPECT_EQ(Data().GetHotSpringRewardCfg()[0].item_id, 26347);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 320);
  ASSERT_EQ(Data().GetHotSpringRewardCfg().size(), 2U);
  EXPECT_EQ(Data().GetHotSpringRewardCfg()[1].item_id, 28044);
  // The activity hall's card shows the same list for the cross form, and only for it.
  const auto& overrides = ActIvityHallCtrl::Instance().MinPanel().reward_overrides;
  ASSERT_TRUE(overrides.First(ACTIVITY_TYPE::KF_HOTSPRING));
  EXPECT_EQ(overrides.First(ACTIVITY_TYPE::KF_HOTSPRING)->size(), 2U);
  EXPECT_FALSE(overrides.First(ACTIVITY_TYPE::HOTSPRING));
}

// ---- The controller -----------------------------------------------------------------------------

TEST_F(HotSpringTest, ABroadcastMarksWhoeverIsInViewAndSkipsTheRest) {
  EnterSpring();
  Bather(kOther, {64, 52});
  // The thrower is in view and its target is not, so the thrower gets attack state 1 and keeps the
  // id 99 although no such role can be found.
  Push(KFSCHotspringActionBroadcast{
      {.actor_id = kOther, .target_id = 99, .action_type = HOTSPRING_ACTION_TYPE_SNOW}});
  Step();
  const RoleVo& actor = RoleOf(kOther).GetVo();
  EXPECT_EQ(actor.shuangxiu_attack_state, 1);
  EXPECT_EQ(actor.shuangxiu_action_type, HOTSPRING_ACTION_TYPE_SNOW);
  EXPECT_EQ(actor.shuangxiu_attack_target_id, 99);
  // Now kOther is the target, which gives it attack state 0. This is the home form's message, and
  // it marks the same record as the cross form's above.
  Push(SCHotspringActionBroadcast{
      .actor_id = 99, .target_id = kOther, .action_type = HOTSPRING_ACTION_TYPE_INTIMIDATION});
  Step();
  EXPECT_EQ(actor.shuangxiu_attack_state, 0);
  EXPECT_EQ(actor.shuangxiu_action_type, HOTSPRING_ACTION_TYPE_INTIMIDATION);
}

// The pair is known before either role is. One bather alone stays unposed with partner -1; the
// second one's arrival poses both, so the role already in view is updated too.
TEST_F(HotSpringTest, APairTakesItsPoseWhenItsSecondBatherComesIntoView) {
  EnterSpring();
  PushPairs(0, {{kOther, kThird}});
  Bather(kOther, {64, 52});
  EXPECT_EQ(RoleOf(kOther).GetVo().shuangxiu_state, 0);
  EXPECT_EQ(RoleOf(kOther).GetVo().shuangxiu_partner_obj, -1);
  Bather(kThird, {66, 52});
  // The first id of the pair gets identity 1 and the second gets 0, which is why an unpaired role
  // has -1 and not 0.
  for (const auto& [obj_id, partner, identity] :
       {std::tuple{kOther, kThird, 1}, std::tuple{kThird, kOther, 0}}) {
    const RoleVo& vo = RoleOf(obj_id).GetVo();
    EXPECT_EQ(vo.shuangxiu_state, 1) << obj_id;
    EXPECT_EQ(vo.shuangxiu_identity, identity) << obj_id;
    EXPECT_EQ(vo.shuangxiu_partner_obj, partner) << obj_id;
  }
  PushPairs(1, {{kOther, kThird}});
  for (const int obj_id : {kOther, kThird}) {
    const RoleVo& vo = RoleOf(obj_id).GetVo();
    EXPECT_EQ(vo.shuangxiu_state, 0) << obj_id;
    EXPECT_EQ(vo.shuangxiu_identity, -1) << obj_id;
    EXPECT_EQ(vo.shuangxiu_partner_obj, -1) << obj_id;
  }
}

TEST_F(HotSpringTest, ABatherInTheWaterWadesAndKeepsItsPosesDazesAndFall) {
  EnterSpring();
  Bather(kOther, {64, 52});
  Bather(kThird, {44, 30}, 0);  // On the snow.
  // False means either that no look was offered or that the one offered is not a wading look. The
  // role is found by id on each call, so the check still works after the scene change below.
  const auto wading = [](int obj_id, std::string_view action) {
    const std::optional<BodyLook> look =
        ActorServices::Instance().body_look.First(RoleOf(obj_id), action, 1);
    return look && look->path.name.find("wade") != std::string::npos;
  };
  EXPECT_TRUE(wading(kOther, SceneObjState::Stand));
  EXPECT_TRUE(wading(kOther, SceneObjState::Move));
  EXPECT_FALSE(wading(kOther, SceneObjState::Dead));
  EXPECT_FALSE(wading(kThird, SceneObjState::Stand));
  Mark(kOther, kInWater | kSnowDazed);
  EXPECT_FALSE(wading(kOther, SceneObjState::Stand)) << "a daze keeps its pose";
  Mark(kOther, kInWater);
  PushPairs(0, {{kOther, kThird}});
  EXPECT_FALSE(wading(kOther, SceneObjState::Stand)) << "a pair keeps its pose";
  PushPairs(1, {{kOther, kThird}});
  EXPECT_TRUE(wading(kOther, SceneObjState::Stand));
  // The bather is pushed again with the same water mark, so the scene is what makes the difference
  // from the first check.
  EnterScene();
  Bather(kOther, kMeadow, kInWater);
  EXPECT_FALSE(wading(kOther, SceneObjState::Stand)) << "only in the spring";
}

TEST_F(HotSpringTest, OutsideTheSpringAKnownPairIsNotPosed) {
  EnterSpring();
  PushPairs(0, {{kOther, kThird}});
  EnterScene();  // The spring's list goes with the scene; keep one that outlives it.
  // Written straight into the data, so the pair is known before both roles arrive, just as in the
  // test where the spring poses them.
  Data().SetShuangXiuAllList(0, {{kOther, kThird}});
  Bather(kOther, kMeadow, 0);
  Bather(kThird, {kMeadow.x + 2, kMeadow.y}, 0);
  EXPECT_EQ(RoleOf(kThird).GetVo().shuangxiu_state, 0);
  EXPECT_EQ(RoleOf(kThird).GetVo().shuangxiu_partner_obj, -1);
}

TEST_F(HotSpringTest, ActionsGoToTheOpenFormAndNowhereWhenBothAreClosed) {
  HotSpringCtrl::SendHotspringAction(kOther, HOTSPRING_ACTION_TYPE_SNOW);
  EXPECT_EQ(Sent().Count<CSHotspringAction>() + Sent().Count<KFCSHotspringAction>(), 0);
  Open(ACTIVITY_TYPE::KF_HOTSPRING);
  HotSpringCtrl::SendHotspringAction(kOther, HOTSPRING_ACTION_TYPE_SNOW);
  Step();
  EXPECT_EQ(Sent().Last<KFCSHotspringAction>()->target_id, kOther);
  // The game's requests always go as the home form's.
  HotSpringCtrl::SendGameReq(1, 0);
  Step();
  EXPECT_EQ(Sent().Last<CSHotspringRefreshMonster>()->is_start_game_req, 1);
  // Both forms are open from here on and the home form wins: the action goes as CSHotspringAction,
  // and the cross form's count stays at one.
  Open(ACTIVITY_TYPE::HOTSPRING);
  HotSpringCtrl::SendHotspringAction(kThird, HOTSPRING_ACTION_TYPE_INTIMIDATION);
  Step();
  EXPECT_EQ(Sent().Last<CSHotspringAction>()->target_id, kThird);
  EXPECT_EQ(Sent().Count<KFCSHotspringAction>(), 1);
}

// ---- The panels ---------------------------------------------------------------------------------

TEST_F(HotSpringTest, TheSpringOpensBothPanelsAndLeavingWashesThePoseOff) {
  EnterSpring();
  EXPECT_TRUE(IsShown("HotSpringInfo"));
  EXPECT_TRUE(IsShown("HotSpringSkillView"));
  Mark(kMainObjId, kInWater | kSnowDazed);
  EXPECT_TRUE(RoleData::Vo().is_in_hot_spring);
  EXPECT_TRUE(RoleData::Vo().is_in_snow);
  Bather(kOther, {64, 52});
  // Whatever the attack mode, bathers are never enemies.
  GetScene().GetMainRole().SetAttackMode(GameEnum::ATTACK_MODE_ALL);
  EXPECT_FALSE(GetScene().GetSceneLogic().IsRoleEnemy(RoleOf(kOther), Hero()));
  PushPairs(0, {{kMainObjId, kOther}});
  EXPECT_EQ(RoleData::Vo().shuangxiu_state, 1);
  // The main role's record lives on into the next scene, so leaving has to undo what the spring
  // wrote there. The attack state returns to -1 because 0 already means being the target of an
  // action.
  EnterScene();
  EXPECT_FALSE(IsShown("HotSpringInfo"));
  EXPECT_FALSE(IsShown("HotSpringSkillView"));
  EXPECT_TRUE(Data().GetShuangXiuAllList().empty());
  const RoleVo& vo = RoleData::Vo();
  EXPECT_FALSE(vo.is_in_hot_spring);
  EXPECT_FALSE(vo.is_in_snow);
  EXPECT_EQ(vo.shuangxiu_state, 0);
  EXPECT_EQ(vo.shuangxiu_attack_state, -1);
  EXPECT_EQ(vo.is_hotspring_actor, -1);
}

TEST_F(HotSpringTest, TheRewardCellsGreyOnceTheDaysInteractionsAreUsed) {
  // Set before the spring is entered, because the panel picks its reward list as it loads.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 319);
  EnterSpring();
  // Gives null when the holder is missing, has no child, or holds something other than a BaseCell
  // first, so cells that stay empty can be asked for.
  const auto cell = [](int key) -> const BaseCell* {
    const Node* holder = FindNode("HotSpringInfo/ph_item_" + std::to_string(key));
    if (!holder || holder->Children().empty()) return nullptr;
    return dynamic_cast<const BaseCell*>(holder->Children().front().get());
  };
  // Snowballs and splashes count together: 5 + 4 = 9 of 10, one short of the limit. One more
  // splash makes 10, which shows the image and greys the cell.
  PushCounters(5, 4);
  EXPECT_TRUE(Shows(Lang("HotSpring", "HudongReward", 9, 10)));
  EXPECT_FALSE(IsShown("HotSpringInfo/img_yilingwan"));
  PushCounters(5, 5);
  EXPECT_TRUE(IsShown("HotSpringInfo/img_yilingwan"));
  ASSERT_NE(cell(0), nullptr);
  EXPECT_TRUE(cell(0)->IsGray());
  // The level at load chose the low list: one reward and two empty cells.
  int filled = 0;
  for (int key = 0; key < 3; ++key) {
    const BaseCell* found = cell(key);
    if (found && found->HasData()) ++filled;
  }
  EXPECT_EQ(filled, 1);
}

TEST_F(HotSpringTest, BonusesFollowTheVipLevelAndThePair) {
  EnterSpring();
  PushCounters(0, 0);
  EXPECT_EQ(TextOf("HotSpringInfo/lbl_vip_score"), "+0%");
  EXPECT_EQ(TextOf("HotSpringInfo/lbl_shuangxiu_score"), "+0%");
  // Both bonuses change while the panel stays open: VIP level 3 gives 20%, and a pair that
  // includes the main role gives 50%.
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, 3);
  Bather(kOther, {64, 52});
  PushPairs(0, {{kMainObjId, kOther}});
  EXPECT_EQ(TextOf("HotSpringInfo/lbl_vip_score"), "+20%");
  EXPECT_EQ(TextOf("HotSpringInfo/lbl_shuangxiu_score"), "+50%");
  EXPECT_EQ(TextOf("HotSpringInfo/lbl_shuangxiu_txt"), Lang("HotSpring", "ShuangXiuJiaCheng"));
}

TEST_F(HotSpringTest, AUsedUpActionShowsZeroGreysAndTakesNoTouch) {
  EnterSpring();
  // Of five uses, 4 leave 1 and 5 leave 0; 7 would give -2, which is raised to 0. Touch and colour
  // both turn on that number.
  for (const int snow : {4, 5, 7}) {
    PushCounters(snow, 0);
    const int left = std::max(5 - snow, 0);
    const auto* digits =
        dynamic_cast<const NumberBar*>(FindNode("HotSpringSkillView/lbl_skill_num_1"));
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->GetNumber(), left) << snow;
    EXPECT_EQ(FindNode("HotSpringSkillView/layout_skill_item_1")->IsTouchEnabled(), left > 0);
    EXPECT_EQ(FindNode("HotSpringSkillView/img_skill_1")->IsGray(), left == 0);
  }
  EXPECT_EQ(
      dynamic_cast<const NumberBar*>(FindNode("HotSpringSkillView/lbl_skill_num_2"))->GetNumber(),
      5);
}

// Button 0 reaches 4 tiles, buttons 1 and 2 reach 14. One tile more and the click starts a walk,
// with the action held until it ends.
TEST_F(HotSpringTest, WithinReachAnActionGoesAtOnceAndBeyondItTheRoleWalksFirst) {
  const struct {
    int button;
    int apart;
    int marks;  // Of both bathers.
    bool at_once;
  } cases[] = {{0, 4, kInWater, true}, {0, 5, kInWater, false}, {1, 14, 0, true},
               {1, 15, 0, false},      {2, 14, kInWater, true}, {2, 15, kInWater, false}};
  Open(ACTIVITY_TYPE::HOTSPRING);
  for (const auto& c : cases) {
    const TilePos self = c.marks ? kPool : TilePos{20, 80};
    EnterSpring(self);
    Mark(kMainObjId, c.marks);
    // No target is picked beforehand; the click has to find the one other role brought into view.
    Bather(kOther, {self.x + c.apart, self.y}, c.marks);
    // Actions sent in earlier cases would spoil the count, so the log is emptied before the click.
    Sent().Clear();
    Skills().OnClickSkill(c.button);
    Step();
    EXPECT_EQ(Sent().Count<CSHotspringAction>(), c.at_once ? 1 : 0) << c.button << " " << c.apart;
    EXPECT_EQ(Skills().IsWaitingForMoveEnd(), !c.at_once) << c.button << " " << c.apart;
  }
}

// The target stands two tiles away, inside the reach of all three buttons, so no case turns into a
// walk and the marks and the pair alone decide. A case expects either one action sent or its words
// shown with nothing sent.
TEST_F(HotSpringTest, EachWrongSideOfTheWaterHasItsOwnWords) {
  const struct {
    int button;
    int self_marks;
    int target_marks;
    bool paired;
    std::optional<std::string> words;  // None: the action goes.
  } cases[] = {
      {0, kInWater, kInWater, false, std::nullopt},
      {0, 0, kInWater, false, "MainRoleNotInHotSpring"},
      {0, kInWater, 0, false, "TargetRoleNotInHotSpring"},
      {1, 0, 0, false, std::nullopt},
      {1, kInWater, 0, false, "CanNotThrowBall"},
      {1, 0, kInWater, false, "CanNotThrowBallTargetInSpring"},
      {1, 0, 0, true, "CanNotAttack"},
      {2, kInWater, kInWater, false, std::nullopt},
      {2, 0, kInWater, false, "MainRoleNotInHotSpring"},
      {2, kInWater, 0, false, "CanNotSplashHotWater"},
      {2, kInWater, kInWater, true, "CanNotAttack"},
      {1, kSnowDazed, 0, false, "StateYunXuan"},
      {1, 0, kSnowDazed, false, "StateYunXuanTarget"},
  };
  Open(ACTIVITY_TYPE::HOTSPRING);
  for (const auto& c : cases) {
    EnterSpring();
    Mark(kMainObjId, c.self_marks);
    Bather(kOther, {kPool.x + 2, kPool.y}, c.target_marks);
    // The partner is a third bather, not the target, so the refusal comes from being in a pair at
    // all.
    if (c.paired) {
      Bather(kThird, {kPool.x - 1, kPool.y});
      PushPairs(0, {{kMainObjId, kThird}});
    }
    Sent().Clear();
    HudLink::SetTargetObj(&RoleOf(kOther));
    Skills().OnClickSkill(c.button);
    Step();
    const std::string label = std::to_string(c.button) + " " + c.words.value_or("sent");
    EXPECT_EQ(Sent().Count<CSHotspringAction>(), c.words ? 0 : 1) << label;
    if (c.words) EXPECT_TRUE(Shows(Lang("HotSpring", *c.words))) << label;
  }
}

// Ten tiles is past button 0's reach of 4, so both clicks start a walk. In the first half the
// panel closes on the way, which drops the waiting action; in the second the target leaves while
// the panel is open.
TEST_F(HotSpringTest, AWalkThatEndsAfterThePanelClosedOrTheTargetLeftDoesNothing) {
  Open(ACTIVITY_TYPE::HOTSPRING);
  EnterSpring();
  Mark(kMainObjId, kInWater);
  Bather(kOther, {kPool.x + 10, kPool.y});
  Skills().OnClickSkill(0);
  ASSERT_TRUE(Skills().IsWaitingForMoveEnd());
  HotSpringCtrl::Instance().SkillViewClose();
  Step();
  EXPECT_FALSE(Skills().IsWaitingForMoveEnd());
  Wait(5);
  EXPECT_EQ(Sent().Count<CSHotspringAction>(), 0);

  HotSpringCtrl::Instance().SkillViewOpen();
  Step();
  Push(SCVisibleObjLeave{.obj_id = kOther});
  // The first walk may have moved the role, so the next bather is placed ten tiles from where it
  // stands now.
  const TilePos here = Hero().GetLogicPos();
  Bather(kThird, {here.x - 10, here.y});
  Skills().OnClickSkill(0);
  ASSERT_TRUE(Skills().IsWaitingForMoveEnd());
  Push(SCVisibleObjLeave{.obj_id = kThird});
  Step();
  Wait(5);
  EXPECT_EQ(Sent().Count<CSHotspringAction>(), 0);
}

TEST_F(HotSpringTest, APairedRoleIsAskedBeforeMovingAndEndsThePairOnYes) {
  Open(ACTIVITY_TYPE::HOTSPRING);
  EnterSpring();
  Mark(kMainObjId, kInWater);
  Bather(kOther, {kPool.x + 1, kPool.y});
  PushPairs(0, {{kMainObjId, kOther}});
  Bather(kThird, {kPool.x + 20, kPool.y}, 0);
  HudLink::SetTargetObj(&RoleOf(kThird));
  // The target is 20 tiles off, beyond button 1's reach of 14, so the click needs a walk, and a
  // role in a pair is asked before it takes one. The action waits meanwhile.
  Skills().OnClickSkill(1);
  Step();
  const std::string question = Lang("HotSpring", "CancelShuangXiuAlert");
  EXPECT_TRUE(Shows(question));
  EXPECT_TRUE(Skills().IsWaitingForMoveEnd());

  // Staying in the pair keeps the role in place, and each step it tries asks again.
  Tap("Alert/btn_cancel");
  Step();
  EXPECT_FALSE(Shows(question));
  // False means the move was refused; the attempt itself brings the question back.
  EXPECT_FALSE(Hero().DoMoveOperate({kPool.x + 3, kPool.y}));
  Step();
  EXPECT_TRUE(Shows(question));
  EXPECT_EQ(Sent().Count<CSHotspringAction>(), 0);
  // Yes sends the dismissal to the partner, kOther, and not to kThird, the target of the waiting
  // snowball.
  Tap("Alert/btn_ok");
  Step();
  const std::optional<CSHotspringAction> sent = Sent().Last<CSHotspringAction>();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->action_type, HOTSPRING_ACTION_TYPE_DISMISS_SHUANGXIU);
  EXPECT_EQ(sent->target_id, kOther);
}

}  // namespace
}  // namespace corvanth
