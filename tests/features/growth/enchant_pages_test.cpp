#include <functional>
#include <optional>
#include <utility>

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/growth/equip_fumo/equip_fumo_ctrl.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_view.h"
#include "framework/constants/colors.h"
#include "player/role/role_data.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

constexpr int kHelmPart = 0;   // "Fabled Dragon Helm": red, order 11.
constexpr int kMailPart = 1;   // "Ember Helm": white, short of its part's purple.
constexpr int kSwordPart = 5;  // "Heroic Dragon Sword": first in enchant order.
constexpr int kFloor = 21;
constexpr int kLastLevel = 50;

// A part's state as the server sends it: orders are ten levels each.
FuMoRecord Enchanted(int part, int total_level, std::optional<int> order = {}) {
  const int reached = total_level == 0 ? 0 : (total_level - 1) / 10 + 1;
  return {.part = part,
          .order = order.value_or(reached),
          .level = reached == 0 ? 0 : total_level - (reached - 1) * 10,
          .total_level = total_level};
}

class EnchantPagesTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    Wear(kHelmPart, {.item_id = 564, .num = 1});
    Wear(kMailPart, {.item_id = 530, .num = 1});
    Wear(kSwordPart, {.item_id = 5163, .num = 1});
  }

  void Enchant(std::vector<FuMoRecord> parts, int64_t lingli = 100'000) {
    std::vector<FuMoRecord> info_list(10);
    for (int part = 0; part < 10; ++part) info_list[part] = {.part = part};
    for (const FuMoRecord& record : parts) info_list[record.part] = record;
    Push(SCEquipFuMoRetInfo{.cur_lingli = lingli, .cur_floor = kFloor, .info_list = info_list});
  }

  void BreakThrough(const TuPoRecord& sword) {
    std::vector<TuPoRecord> list(10);
    list[kSwordPart] = sword;
    Push(SCFuMoTuPoInFoRst{.cur_lingli = 500'000, .m_tupo_attr_list = list});
  }

  void OpenTab(int tab) {
    EquipmentCtrl::Instance().Open(tab);
    Wait(1);
  }

  // How much of the orb shows, 0 to its height of 91.
  static float OrbHeight(int position) {
    const Node* place = FindNode(Format("ph_orb_%d", position));
    if (!place || place->Children().empty()) return -1;
    return place->Children().front()->ContentSize().height;
  }

  // On the screen: the window that uncovers the orb, and the whole orb.
  static std::pair<Rect, Rect> OrbBounds(int position) {
    const Node* place = FindNode(Format("ph_orb_%d", position));
    if (!place || place->Children().empty()) return {};
    const Node& window = *place->Children().front();
    if (window.Children().empty()) return {};
    return {window.BoundsOnScreen(), window.Children().front()->BoundsOnScreen()};
  }

  static void Click(std::string_view path) {
    Node* node = FindNode(path);
    ASSERT_NE(node, nullptr) << path;
    node->Click();
  }

  // The picture behind a button's caption: the first one drawn.
  static std::string Picture(std::string_view button) {
    const std::function<const Sprite*(const Node&)> find = [&](const Node& node) -> const Sprite* {
      if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite;
      for (const auto& child : node.Children()) {
        if (const Sprite* found = find(*child)) return found;
      }
      return nullptr;
    };
    const Node* node = FindNode(button);
    const Sprite* picture = node ? find(*node) : nullptr;
    return picture ? picture->PicturePath() : "";
  }

  static bool Enabled(std::string_view button) {
    const auto* node = dynamic_cast<PushButton*>(FindNode(button));
    return node && node->IsEnabled();
  }
};

// The sword leads the list; redraws keep it chosen and draw its panel from the new state.
TEST_F(EnchantPagesTest, TheChosenPartsPanelFollowsItsTotalLevel) {
  Enchant({Enchanted(kSwordPart, 25)});
  OpenTab(EquipFuMoCtrl::EquipFM);
  EXPECT_EQ(EquipFuMoCtrl::Instance().GetData().GetFuMoDataList().front().index, kSwordPart);
  const struct {
    int total_level;
    std::string cost, raise, level;
    bool goes_on;
    std::string next_raise;
  } cases[] = {
      {25, "12000", "62.5%", "Level 5", true, "65%"},
      {0, "0", "0%", "Level 0", false, ""},
      {kLastLevel, "0", "125%", "Level 10", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.total_level);
    Enchant({Enchanted(kSwordPart, c.total_level)});
    EXPECT_EQ(TextOf("lbl_total_level"), std::to_string(c.total_level));
    EXPECT_EQ(TextOf("lbl_fm_cost"), c.cost);
    EXPECT_EQ(TextOf("lbl_base_up"), c.raise);
    EXPECT_EQ(TextOf("lbl_ji"), c.level);
    EXPECT_EQ(IsShown("layout_next"), c.goes_on);
    EXPECT_EQ(IsShown("rich_jinjie_tip"), c.goes_on);
    if (c.goes_on) {
      EXPECT_EQ(TextOf("lbl_next_total_level"), std::to_string(c.total_level + 1));
      EXPECT_EQ(TextOf("lbl_next_base_up"), c.next_raise);
      EXPECT_EQ(TextOf("rich_jinjie_tip"), "Levels to the next order: 6");
    }
  }
  EXPECT_EQ(TextOf("lbl_fm_lingli"), "100000");
}

// Every worn part comes in the order of the tower floors that open its bonuses.
TEST_F(EnchantPagesTest, WornPartsComeInEnchantOrder) {
  for (int part = 0; part < 10; ++part) Wear(part, {.item_id = 564, .num = 1});
  std::vector<int> parts;
  for (const ItemDataWrapper& item : EquipFuMoCtrl::Instance().GetData().GetFuMoDataList()) {
    parts.push_back(item.index);
  }
  EXPECT_EQ(parts, (std::vector<int>{5, 0, 1, 7, 2, 3, 4, 6, 9, 8}));
  // Each order has ten levels: the steps left count the one that enters the next order.
  const EquipFuMoData& data = EquipFuMoCtrl::Instance().GetData();
  EXPECT_EQ(data.GetNeedLevel(2, 1), 10);
  EXPECT_EQ(data.GetNeedLevel(2, 10), 1);
  EXPECT_EQ(data.GetNeedLevel(9, 1), std::nullopt);
}

TEST_F(EnchantPagesTest, OnlyAnOpenPartCanBeEnchanted) {
  Enchant({Enchanted(kHelmPart, 3), Enchanted(kMailPart, 4)});
  OpenTab(EquipFuMoCtrl::EquipFM);
  Tap("ph_fm_list/\"Ember Helm\"");
  EXPECT_FALSE(Enabled("btn_fumo"));
  EXPECT_EQ(TextOf("ph_fm_list_3/lbl_status"), "Needs order 3, purple, 0 stars");
  const auto color_of = [](std::string_view path) {
    const auto* label = dynamic_cast<Label*>(FindNode(path));
    return label != nullptr ? std::optional(label->Style().color) : std::nullopt;
  };
  EXPECT_EQ(color_of("ph_fm_list_3/lbl_status"), COLOR3B::RED);
  for (const char* line : {"lbl_attr_name", "lbl_state", "lbl_attr_value"}) {
    EXPECT_EQ(color_of(Format("ph_attr_list_1/%s", line)), COLOR3B::GREY_BROWN) << line;
  }

  Tap("ph_fm_list/\"Fabled Dragon Helm\"");
  EXPECT_TRUE(Enabled("btn_fumo"));
  EXPECT_EQ(color_of("ph_attr_list_1/lbl_attr_name"), COLOR3B::BLACK);
  EXPECT_EQ(color_of("ph_attr_list_1/lbl_attr_value"), COLOR3B::LIGHT_BROWN);
  EXPECT_EQ(TextOf("ph_attr_list_1/lbl_state"), "Inactive");
  EXPECT_EQ(color_of("ph_attr_list_1/lbl_state"), COLOR3B::LIGHT_BROWN);
  Sent().Clear();
  Tap("btn_fumo");
  ASSERT_EQ(Sent().Count<CSEquipFuMoReq>(), 1);
  EXPECT_EQ(Sent().Last<CSEquipFuMoReq>()->opera_type, EQUIP_FUMO_PROTO::EQUIP_FUMO_PROTO_LEVELUP);
  EXPECT_EQ(Sent().Last<CSEquipFuMoReq>()->param_1, kHelmPart);
}

// The sword's bonuses of orders 2 to 5 need floors 11, 21, 31 and 41, and its own order.
TEST_F(EnchantPagesTest, AnOrderBonusNeedsItsFloorAndItsOrder) {
  const struct {
    int order;
    std::vector<std::string> states, floors;
  } cases[] = {
      {3,
       {"Active", "Active", "Inactive", "Inactive"},
       {"", "", "Tower floor 31", "Tower floor 41"}},
      {2,
       {"Active", "Inactive", "Inactive", "Inactive"},
       {"", "", "Tower floor 31", "Tower floor 41"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    Enchant({Enchanted(kSwordPart, 25, c.order)});
    OpenTab(EquipFuMoCtrl::EquipFM);
    for (int row = 1; row <= 4; ++row) {
      const std::string state = Format("ph_attr_list_%d/lbl_state", row);
      EXPECT_EQ(TextOf(state), c.states[row - 1]) << row;
      const auto* label = dynamic_cast<Label*>(FindNode(state));
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->Style().color,
                c.states[row - 1] == "Active" ? COLOR3B::DARK_GREEN : COLOR3B::LIGHT_BROWN)
          << row;
      const std::string floor = Format("ph_attr_list_%d/lbl_floor", row);
      EXPECT_EQ(IsShown(floor) ? TextOf(floor) : "", c.floors[row - 1]) << row;
    }
  }
  EXPECT_EQ(TextOf("ph_attr_list_1/lbl_attr_value"), "All base attributes +10%");
  EXPECT_EQ(TextOf("ph_attr_list_4/lbl_attr_value"), "Skill damage +2%");
}

// The tab is greyed with its lock until a level-up brings some part to the last level.
// What is in force needs the floor, the order and an open part; the base raise, a first level.
TEST_F(EnchantPagesTest, OnlyReachedBonusesOfOpenPartsAreInForce) {
  Enchant({Enchanted(kSwordPart, 25), Enchanted(kHelmPart, 12), Enchanted(kMailPart, 30)});
  const EquipFuMoData& data = EquipFuMoCtrl::Instance().GetData();
  const auto orders = [&](int part) {
    std::vector<int> in_force;
    for (const FuMoSpecialAttrRow* row : data.GetRealAttrList(part)) in_force.push_back(row->order);
    return in_force;
  };
  EXPECT_EQ(orders(kSwordPart), (std::vector{2, 3}));
  EXPECT_EQ(orders(kHelmPart), (std::vector{2}));
  EXPECT_EQ(orders(kMailPart), std::vector<int>{});  // Closed.
  EXPECT_EQ(data.GetRealBaseAttr(kHelmPart), 3000);
  EXPECT_EQ(data.GetRealBaseAttr(kMailPart), std::nullopt);
  Enchant({Enchanted(kSwordPart, 0)});
  EXPECT_EQ(data.GetRealBaseAttr(kSwordPart), std::nullopt);
}

TEST_F(EnchantPagesTest, TheBreakthroughTabOpensWithAPartAtTheLastLevel) {
  Enchant({Enchanted(kSwordPart, kLastLevel - 1)});
  OpenTab(EquipFuMoCtrl::EquipFM);
  // As the unlock rule of the tab has it, for a role of this level.
  EquipmentCtrl::Instance().GetView().SetToggleVisible(EquipFuMoCtrl::EquipTP, true);
  const auto locked = [] {
    const Tabbar* tabbar = EquipmentCtrl::Instance().GetView().GetTabbar();
    const Node* tab = tabbar ? tabbar->GetToggleByIndex(EquipFuMoCtrl::EquipTP) : nullptr;
    return tab && tab->IsGray();
  };
  EXPECT_TRUE(locked());
  Push(SCEquipFuMoRetLevelUp{kSwordPart, 5, 10, kLastLevel, 0});
  EXPECT_FALSE(locked());
  Enchant({Enchanted(kSwordPart, kLastLevel - 1)});
  EXPECT_TRUE(locked());
}

// A part counts only when it can take its next step now: enchanted once already, short of the cap
// of the floor reached, open, and with the spirit power for the step.
TEST_F(EnchantPagesTest, TheEnchantRedDotCountsOnlyPartsThatCanTakeAStepNow) {
  struct Case {
    std::vector<FuMoRecord> parts;
    int64_t lingli;
    int count;
  };
  const Case cases[] = {
      {{Enchanted(kSwordPart, 5), Enchanted(kHelmPart, 0)}, 100'000, 1},  // Never enchanted.
      {{Enchanted(kSwordPart, 5), Enchanted(kHelmPart, 3)}, 100'000, 2},
      {{Enchanted(kSwordPart, 5)}, 3'999, 0},                               // The step costs 4000.
      {{Enchanted(kSwordPart, 30), Enchanted(kHelmPart, 20)}, 100'000, 0},  // At the floor's cap.
      {{Enchanted(kMailPart, 5)}, 100'000, 0},                              // Its part is closed.
  };
  for (const Case& c : cases) {
    Enchant(c.parts, c.lingli);
    EXPECT_EQ(EquipFuMoCtrl::Instance().GetData().CheckFuMoRemind(), c.count) << c.lingli;
  }
}

// Three locks cost 50 gold, which the bound or the unbound gold must cover alone.
TEST_F(EnchantPagesTest, TheBreakthroughRedDotNeedsOneKindOfGoldToPayAlone) {
  Enchant({Enchanted(kSwordPart, kLastLevel)});
  BreakThrough({.m_tupo_lock = 0b111,
                .m_tupo_attr_existed = {0, 0, 0, 0, 0},
                .m_tupo_attr_unsave = {0, 0, 0, 0, 0}});
  struct Case {
    int64_t gold;
    int64_t bind_gold;
    int count;
  };
  for (const Case& c : {Case{30, 30, 0}, Case{0, 50, 1}, Case{50, 0, 1}}) {
    RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, c.gold);
    RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::bind_gold, c.bind_gold);
    EXPECT_EQ(EquipFuMoCtrl::Instance().GetData().CheckTuPoRemind(), c.count)
        << c.gold << " " << c.bind_gold;
  }
  // Every value at its maximum leaves nothing to roll for.
  BreakThrough({.m_tupo_attr_existed = {20000, 20000, 200000, 10000, 10000},
                .m_tupo_attr_unsave = {0, 0, 0, 0, 0}});
  EXPECT_EQ(EquipFuMoCtrl::Instance().GetData().CheckTuPoRemind(), 0);
}

TEST_F(EnchantPagesTest, TheBreakthroughPanelShowsValuesChangesAndCosts) {
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, 100);
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::bind_gold, 10);
  Enchant({Enchanted(kSwordPart, kLastLevel)});
  BreakThrough({.m_tupo_lock = 0b101,
                .m_tupo_attr_existed = {20000, 0, 100000, 0, 0},
                .m_tupo_attr_unsave = {0, 120, -35, 0, 0}});
  OpenTab(EquipFuMoCtrl::EquipTP);

  EXPECT_EQ(TextOf("lbl_attr_1"), "Magic Def 20000");
  EXPECT_FLOAT_EQ(OrbHeight(1), 91);  // At its maximum.
  EXPECT_FLOAT_EQ(OrbHeight(2), 0);
  EXPECT_FLOAT_EQ(OrbHeight(3), 91 * 0.5f);
  const auto [window, orb] = OrbBounds(3);
  EXPECT_FLOAT_EQ(window.height, orb.height / 2);
  EXPECT_FLOAT_EQ(window.Top(), orb.Top()) << "the band shown is the orb's top";
  EXPECT_FLOAT_EQ(window.y, orb.y + orb.height / 2);
  EXPECT_FALSE(IsShown("lbl_change_1"));
  EXPECT_EQ(TextOf("lbl_change_2"), "120");
  EXPECT_EQ(TextOf("lbl_change_3"), "-35");
  const auto* rise = dynamic_cast<Sprite*>(FindNode("img_change_arrow_2"));
  const auto* fall = dynamic_cast<Sprite*>(FindNode("img_change_arrow_3"));
  ASSERT_TRUE(rise && fall);
  EXPECT_EQ(rise->PicturePath(), "res/xui/equipfumo/bg_up.png");
  EXPECT_EQ(fall->PicturePath(), "res/xui/equipfumo/bg_down.png");
  EXPECT_TRUE(IsShown("img_lock_1"));
  EXPECT_FALSE(IsShown("img_lock_2"));
  // Two locks: 20 gold, more than the bound gold, so the gold line names gold.
  EXPECT_EQ(TextOf("lbl_tp_consume"), "Spirit power: 200000");
  EXPECT_EQ(TextOf("lbl_tp_gold"), "Gold: 20");
  EXPECT_TRUE(Enabled("btn_tupo"));
  for (std::string_view button : {"btn_tupo_ten", "btn_save"}) {
    EXPECT_TRUE(Enabled(button) && FindNode(button)->IsTouchEnabled()) << button;
    EXPECT_EQ(Picture(button), "res/xui/common/btn_103.png");
  }

  Tap("ph_tp_list/\"Fabled Dragon Helm\"");
  EXPECT_EQ(TextOf("ph_tp_list_2/lbl_status"), "Enchant to the last level first");
  EXPECT_FALSE(Enabled("btn_tupo"));
  // The save and ten-roll buttons wear the grey picture and let taps through.
  for (std::string_view button : {"btn_tupo_ten", "btn_save"}) {
    EXPECT_FALSE(FindNode(button)->IsTouchEnabled()) << button;
    EXPECT_EQ(Picture(button), "res/xui/common/toggle_115_grey.png");
  }
}

TEST_F(EnchantPagesTest, APositionAsksToLockOrUnlockAndSendsTheSameRequest) {
  Enchant({Enchanted(kSwordPart, kLastLevel)});
  BreakThrough({.m_tupo_lock = 0b1,
                .m_tupo_attr_existed = std::vector(5, 0),
                .m_tupo_attr_unsave = std::vector(5, 0)});
  OpenTab(EquipFuMoCtrl::EquipTP);
  const struct {
    int position;
    std::string question;
  } cases[] = {{1, "Unlock this attribute?"}, {2, "Lock this attribute?"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    Sent().Clear();
    Tap(Format("layout_attr_bg_%d", c.position));
    EXPECT_TRUE(TextOf("Alert").find(c.question) != std::string::npos) << TextOf("Alert");
    Tap("Alert/btn_ok");
    ASSERT_EQ(Sent().Count<CSFuMoTuPoReq>(), 1);
    EXPECT_EQ(Sent().Last<CSFuMoTuPoReq>()->opera_type, FUMO_TUPO_PROTO::FUMO_TUPO_PROTO_LOCK);
    EXPECT_EQ(Sent().Last<CSFuMoTuPoReq>()->param_1, kSwordPart);
    EXPECT_EQ(Sent().Last<CSFuMoTuPoReq>()->param_2, c.position - 1);
  }
}

// With nothing worn nothing is chosen, and no tap sends anything for a part.
TEST_F(EnchantPagesTest, WithNothingWornTheTabsSendNothing) {
  Push(SCEquipList{});
  Enchant({Enchanted(kSwordPart, kLastLevel)}, 4321);
  OpenTab(EquipFuMoCtrl::EquipTP);
  Sent().Clear();
  Click("layout_attr_bg_1");
  for (std::string_view button : {"btn_tupo", "btn_tupo_ten", "btn_save"}) Click(button);
  OpenTab(EquipFuMoCtrl::EquipFM);
  Click("btn_fumo");
  EXPECT_FALSE(IsShown("Alert"));
  for (const CSFuMoTuPoReq& request : Sent().All<CSFuMoTuPoReq>()) {
    EXPECT_EQ(request.opera_type, FUMO_TUPO_PROTO::FUMO_TUPO_PROTO_GET_INFO);
  }
  for (const CSEquipFuMoReq& request : Sent().All<CSEquipFuMoReq>()) {
    EXPECT_EQ(request.opera_type, EQUIP_FUMO_PROTO::EQUIP_FUMO_PROTO_GETINFO);
  }
  EXPECT_EQ(TextOf("lbl_fm_lingli"), "4321");
}

}  // namespace
}  // namespace corvanth
