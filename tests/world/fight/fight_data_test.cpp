/*
 * Checks how pushed effect messages are sorted into the main role's list and a single list for one
 * other object, and what is worked out from them: the equipment bonus, the effects shown with
 * their time left, and the descriptions. Messages go in through Push and are read back from the
 * shared FightData. Overrides and callbacks last as long as the tokens that hold them, so each
 * test keeps its tokens in local variables.
 */
#include "world/fight/fight_data.h"

#include "base/format.h"
#include "framework/time_ctrl.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

using namespace EFFECT_CLIENT_TYPE;

class FightDataTest : public SceneTest {
 protected:
  static FightData& Data() { return FightData::Instance(); }

  static FightEffect Effect(int key, int client_type, std::vector<int64_t> params = {}) {
    return {.param_list = std::move(params), .unique_key = key, .client_effect_type = client_type};
  }
};

TEST_F(FightDataTest, OnlyTheMainRolesEffectsSetTheEquipmentBonus) {
  EnterScene();
  Push(PlayerAt(7, {42, 32}));
  int changes = 0;
  const Token listener = Data().RegisterEquipLevelAddCallback([&] { ++changes; });

  Push(SCEffectList{kMainObjId, {Effect(1, ECT_ITEM_YJ1), Effect(2, ECT_ITEM_YJ2)}});
  EXPECT_EQ(Data().GetEquipLevelAdd(), EQUIP_LEVEL_ADD_BUFF[1]);
  Push(SCEffectList{7, {Effect(5, 3001)}});
  // Object 99 is not in the scene, so its list is dropped and object 7 stays the target.
  Push(SCEffectList{99, {}});
  EXPECT_EQ(Data().GetEquipLevelAdd(), EQUIP_LEVEL_ADD_BUFF[1]);
  EXPECT_EQ(Data().GetTargetObjId(), 7);
  EXPECT_FALSE(Data().HasEffectByClientType(3001));

  Push(SCEffectRemove{2});
  EXPECT_EQ(Data().GetEquipLevelAdd(), 0);
  // One change for gaining the bonus and one for losing it. The lists of other objects must not
  // call back.
  EXPECT_EQ(changes, 2);
}

// The other object's list follows the last other object named; a removal never touches it.
TEST_F(FightDataTest, ASecondOtherObjectStartsTheOtherListAfresh) {
  EnterScene();
  Push(PlayerAt(7, {42, 32}));
  Push(PlayerAt(8, {44, 32}));
  Push(SCEffectInfo{7, Effect(5, 3001)});
  Push(SCEffectInfo{7, Effect(6, 3002)});
  EXPECT_EQ(Data().GetTargetEffectList().size(), 2U);
  Push(SCEffectInfo{8, Effect(7, 3003)});
  EXPECT_EQ(Data().GetTargetObjId(), 8);
  ASSERT_EQ(Data().GetTargetEffectList().size(), 1U);
  // This 7 is an effect's key, not an object's id. The other object's list does hold an effect
  // with that key, and it must stay.
  Push(SCEffectRemove{7});
  EXPECT_EQ(Data().GetTargetEffectList().size(), 1U);
  EXPECT_EQ(Data().GetTargetEffectList().front().client_effect_type, 3003);
}

TEST_F(FightDataTest, ListsWhatIsShownInOrderWithTheTimeLeft) {
  EnterScene();
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 130);
  const Token world = Data().world_level.Override([] { return 400; });
  // In place of the boss model's weariness, which would need a boss ground.
  const Token tired = Data().client_effects.Override(ClientEffectPlace::kReliveTire, [] {
    return EffectList{FightData::GetReliveTireBuff(TimeCtrl::GetServerTime() + 30)};
  });
  // The third parameter is the time left in milliseconds: 9000 less the 2 seconds waited shows as
  // 7.
  FightEffect haste = Effect(3, 1005, {1, 2, 9000});
  haste.effect_type = FIGHT_EFFECT_TYPE::MOVESPEED;
  Push(SCEffectList{kMainObjId,
                    {Effect(1, 2001, {1000}), Effect(2, 0, {5000}), haste,
                     Effect(4, ECT_TEAM_INTIMACY_MIN, {60'000})}});
  // The same key replaces the first effect where it stands, so 2003 takes the place of 2001. Its
  // 1.5 seconds are over after the wait and show as 0, not as a negative time.
  Push(SCEffectInfo{kMainObjId, Effect(1, 2003, {1500})});
  Wait(2);

  std::vector<std::pair<int, int>> shown;
  for (const EffectInfo& effect : Data().GetMainRoleShowEffect()) {
    // Rounded, because the wait advances in frames and need not end on a whole second.
    shown.emplace_back(effect.client_effect_type, std::lround(effect.cd_time));
  }
  const std::vector<std::pair<int, int>> expected{{ECT_OTHER_SJJC, 0},
                                                  {2003, 0},
                                                  {1005, 7},
                                                  {ECT_TEAM_INTIMACY_MIN, 0},
                                                  {ECT_WORLDBOSS_RELIVE_TIRE, 30}};
  EXPECT_EQ(shown, expected);
  // A world level of 400 against a role of level 130 is far enough ahead to reach the highest
  // percentage.
  EXPECT_EQ(Data().GetWroldLevelEffect()->Param(2), COMMON_CONSTS::WORLD_LEVEL_EXP_MAX_PERCENT);
}

TEST_F(FightDataTest, FillsADescriptionsPlaceholders) {
  WriteContent("scripts/config/auto_new/buff_desc_auto.json",
               R"({"desc": {"1": {"desc": "[p_2_w], [p_3]%, [p_9_w], [p_] and [p_3"}}})");
  // Parameters count from 1. The _w form divides by 100 and adds the sign, so 1550 becomes 15.5%.
  // Parameter 9 does not exist and counts as 0, a placeholder without a number takes the first
  // parameter, and one without its closing bracket stays as text.
  EXPECT_EQ(Data().GetEffectDesc({Effect(0, 1, {7, 1550, 10})}), "15.5%, 10%, 0%, 7 and [p_3");
  EXPECT_EQ(Data().GetEffectDesc({Effect(0, 2)}), "");
}

// At most twenty placeholders are filled: the text ends right after the twentieth.
TEST_F(FightDataTest, ADescriptionStopsAfterItsTwentiethPlaceholder) {
  const auto repeat = [](std::string_view piece, int times) {
    std::string text;
    for (int count = 0; count < times; ++count) text += piece;
    return text;
  };
  // Nineteen placeholders stay under the limit and keep the text after them. With twenty-one, the
  // twentieth is still filled, but the semicolon behind it and the last placeholder are dropped.
  WriteContent("scripts/config/auto_new/buff_desc_auto.json",
               Format(R"({"desc": {"1": {"desc": "%s end"}, "2": {"desc": "%s"}}})",
                      repeat("[p_1];", 19), repeat("[p_1];", 21)));
  EXPECT_EQ(Data().GetEffectDesc({Effect(0, 1, {7})}), repeat("7;", 19) + " end");
  EXPECT_EQ(Data().GetEffectDesc({Effect(0, 2, {7})}), repeat("7;", 19) + "7");
}

}  // namespace
}  // namespace corvanth
