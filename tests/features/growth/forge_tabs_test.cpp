#include <functional>
#include <string>

#include "engine/nodes/node.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_view.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/equip.h"
#include "protocol/forge.h"
#include "protocol/operate_result.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kSword = 5163;  // Order 11: strengthens to 55, refines.
constexpr int kHelm = 564;
constexpr int kSwordLevel = 5;
constexpr int64_t kSwordShuliandu = 270;

// At once, where a tap takes frames: a refining step waits only a tenth of a second.
void Click(Node* node) {
  ASSERT_NE(node, nullptr);
  node->Click();
}

// The ways automatic mode can end while a step waits for its delay.
struct Ending {
  std::string name;
  std::function<void()> end;
};

class ForgeTabsTest : public ClientTest {
 protected:
  void SetUp() override {
    StartClient();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 300);
    SCEquipList worn;
    worn.equip_list[0] = {.item_id = kSword, .num = 1, .index = 0};
    worn.equip_list[1] = {.item_id = kHelm, .num = 1, .index = 1};
    Push(worn);
    Push(SCEquipGridStrAllInfo{.total_strength_level = kSwordLevel,
                               .strength_level = {{0, kSwordLevel}, {1, kSwordLevel}},
                               .shuliandu_list = {{0, kSwordShuliandu}, {1, kSwordShuliandu}}});
    Push(
        SCStoneInfo{.stone_infos = {{0, std::vector<StoneItem>(6)}, {1, std::vector<StoneItem>(6)}},
                    .refine_level = {{0, 1}, {1, 1}},
                    .refine_val = {{0, 10}, {1, 10}}});
  }

  void Answer(MODULE_OPERATE_TYPE operate, int result) {
    Push(SCOperateResult{.operate = operate, .result = result});
  }

  EquipmentView& View() { return EquipmentCtrl::Instance().GetView(); }
};

TEST_F(ForgeTabsTest, AutomaticStrengtheningSendsOneStepPerResult) {
  Play("route equipment#equipment_strength");
  Sent().Clear();
  Tap("btn_auto_qianghua");
  EXPECT_EQ(Sent().Count<CSEquipGridStrOperaReq>(), 0) << "the first step waits too";
  Wait(0.5);
  ASSERT_EQ(Sent().Count<CSEquipGridStrOperaReq>(), 1);
  EXPECT_EQ(Sent().Last<CSEquipGridStrOperaReq>()->is_auto_uplevel, 1);
  EXPECT_EQ(Sent().Last<CSEquipGridStrOperaReq>()->param_1, 0);
  Answer(MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC, 1);
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSEquipGridStrOperaReq>(), 2);

  Answer(MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC, 0);
  EXPECT_EQ(TextOf("btn_auto_qianghua"), "Auto Strengthen");
  Wait(2);
  EXPECT_EQ(Sent().Count<CSEquipGridStrOperaReq>(), 2);
}

// A step armed by a success must not strengthen anything once automatic mode has ended.
TEST_F(ForgeTabsTest, NoStrengtheningIsSentAfterAutomaticModeEnds) {
  const Ending endings[] = {
      {"the stop button", [] { Click(FindNode("btn_auto_qianghua")); }},
      {"a close", [this] { View().Close(); }},
      {"another part", [this] { Tap("ph_qh_list/\"Fabled Dragon Helm\""); }},
      {"another tab", [this] { Play("route equipment#equipment_baoshi"); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    Play("route equipment#equipment_strength");
    Tap("ph_qh_list/\"Heroic Dragon Sword\"");
    Tap("btn_auto_qianghua");
    Wait(0.5);
    Answer(MODULE_OPERATE_TYPE::OP_EQUIP_STRENGTHEN_SUCC, 1);
    const int sent = Sent().Count<CSEquipGridStrOperaReq>();
    ending.end();
    Wait(2);
    EXPECT_EQ(Sent().Count<CSEquipGridStrOperaReq>(), sent);
    View().Close();
  }
}

TEST_F(ForgeTabsTest, AutomaticRefiningStopsWithTheServerOrThePlayer) {
  Play("route equipment#equipment_baoshi_jl");
  Sent().Clear();
  Tap("btn_jl_auto");
  ASSERT_EQ(Sent().Count<CSStoneOperate>(), 1) << "the first refining goes at once";
  const CSStoneOperate first = *Sent().Last<CSStoneOperate>();
  EXPECT_EQ(first.operate, STONE_OPERA_TYPE::STONE_OPERA_TYPE_REFINE);
  EXPECT_EQ(first.param1, 0);
  EXPECT_EQ(first.param4, 1);
  Answer(MODULE_OPERATE_TYPE::OP_BAOSHI_JL_AUTO_UPGRADE, 1);
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSStoneOperate>(), 2);
  Answer(MODULE_OPERATE_TYPE::OP_BAOSHI_JL_AUTO_UPGRADE, 0);
  EXPECT_EQ(TextOf("btn_jl_auto"), "Auto Refine");
  Wait(2);
  EXPECT_EQ(Sent().Count<CSStoneOperate>(), 2);
}

// A waiting step must not use up a refining stuff once automatic mode has ended.
TEST_F(ForgeTabsTest, NoRefiningIsSentAfterAutomaticModeEnds) {
  const Ending endings[] = {
      {"the stop button", [] { Click(FindNode("btn_jl_auto")); }},
      {"a close", [this] { View().Close(); }},
      {"another tab", [this] { Play("route equipment#equipment_strength"); }},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    Play("route equipment#equipment_baoshi_jl");
    Tap("btn_jl_auto");
    Answer(MODULE_OPERATE_TYPE::OP_BAOSHI_JL_AUTO_UPGRADE, 1);
    const int sent = Sent().Count<CSStoneOperate>();
    ending.end();
    Wait(2);
    EXPECT_EQ(Sent().Count<CSStoneOperate>(), sent);
    View().Close();
  }
}

class ForgeAgainstServerTest : public PracticeTest {};

TEST_F(ForgeAgainstServerTest, AutomaticRefiningSpendsNothingAfterItStops) {
  constexpr int kRefineDust = 26671;
  Play("enter veteran\nroute equipment#equipment_baoshi_jl");
  const auto dust = [] { return ItemData::Instance().GetItemNumInBagById(kRefineDust); };
  const int64_t before = dust();
  ASSERT_GT(before, 0);
  Tap("btn_jl_auto");
  ASSERT_TRUE(WaitFor([&] { return dust() <= before - 3; }, 10));
  Click(FindNode("btn_jl_auto"));
  const int64_t at_stop = dust();
  Wait(1);
  EXPECT_EQ(TextOf("btn_jl_auto"), "Auto Refine");
  EXPECT_EQ(dust(), at_stop);
}

}  // namespace
}  // namespace corvanth
