#include <functional>
#include <string>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/node.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/item_facts.h"
#include "features/growth/equipment/equipment_baptize.h"
#include "features/growth/equipment/equipment_ctrl.h"
#include "features/growth/equipment/equipment_data.h"
#include "features/growth/equipment/equipment_view.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/scene_events.h"
#include "player/guide/guide_targets.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/equip.h"
#include "protocol/forge.h"
#include "protocol/game_enum.h"
#include "protocol/operate_result.h"
#include "support/client_fixture.h"
#include "support/item_fixture.h"
#include "support/pictures.h"
#include "ui/controls/progress_bar.h"
#include "ui/widgets/button.h"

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

// At its order's cap the part reads its gain past the level as MAX, with a full bar, and both
// buttons refuse; a part below it reads its gain within the level's span.
TEST_F(ForgeTabsTest, AtItsCapAPartReadsMaxFillsItsBarAndSendsNothing) {
  constexpr int kCap = 55;               // Of the sword's order.
  constexpr int64_t kCapStart = 19'470;  // The proficiency at which level 55 begins.
  Push(SCEquipGridStrAllInfo{.total_strength_level = kCap + kSwordLevel,
                             .strength_level = {{0, kCap}, {1, kSwordLevel}},
                             .shuliandu_list = {{0, kCapStart + 30}, {1, kSwordShuliandu + 45}}});
  Play("route equipment#equipment_strength");
  Tap("ph_qh_list/\"Heroic Dragon Sword\"");
  Wait(2.5);
  EXPECT_EQ(TextOf("lbl_qh_progress"), "MAX(+30)");
  const ProgressBar* bar = nullptr;
  if (Node* place = FindNode("ph_qh_progress")) {
    for (const auto& child : place->Children()) {
      if (const auto* found = dynamic_cast<const ProgressBar*>(&*child)) bar = found;
    }
  }
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->GetCurPercent(), 100);
  Sent().Clear();
  Tap("btn_qianghua");
  Tap("btn_auto_qianghua");
  Wait(1);
  EXPECT_EQ(Sent().Count<CSEquipGridStrOperaReq>(), 0);
  EXPECT_EQ(TextOf("btn_auto_qianghua"), "Auto Strengthen");

  // The helm's level 5 spans 270 to 360: 45 gained of 90.
  Tap("ph_qh_list/\"Fabled Dragon Helm\"");
  Wait(2.5);
  EXPECT_EQ(TextOf("lbl_qh_progress"), "45/90");
  EXPECT_DOUBLE_EQ(bar->GetCurPercent(), 50);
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
  EXPECT_EQ(first.operate, STONE_OPERA_TYPE::STONE_REFINE_UPLEVEL);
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

namespace corvanth::rerolls_suits {
namespace {

using testing::HasSubstr;

constexpr int kWeapon = GameEnum::EQUIP_INDEX_WUQI;
constexpr int kAttack = 1;  // White 100-480, blue -640, purple -800, orange -960, red -1120.
constexpr int kFirstPart = 0;
constexpr uint32_t kAllOpen = 0b1111;
constexpr uint32_t kFourthLocked = 0b1000;

SCEquipBaptizeAllInfo WeaponRolls(std::vector<int> values, uint32_t lock) {
  SCEquipBaptizeAllInfo info;
  info.part_info_list[kWeapon] = {std::vector<int>(values.size(), kAttack), std::move(values)};
  info.open_flag[kWeapon] = kAllOpen;
  info.lock_flag[kWeapon] = lock;
  return info;
}

// The grading reads the game's own table.
class BaptizeGradeTest : public ItemTest {};

TEST_F(BaptizeGradeTest, BothBoundsOfARangeBelongToIt) {
  using enum BaptizeGrade;
  const struct {
    int value;
    BaptizeGrade grade;
  } cases[] = {{50, kWhite},   {100, kWhite},  {480, kWhite},  {481, kBlue},
               {640, kBlue},   {641, kPurple}, {800, kPurple}, {801, kOrange},
               {960, kOrange}, {961, kRed},    {1120, kRed},   {1121, kWhite}};
  for (const auto& [value, grade] : cases) {
    EXPECT_EQ(EquipBaptize::GetBaptizeOpenConsumeColorByNum(value, kAttack).grade, grade) << value;
  }
  const BaptizeColor best = EquipBaptize::GetBaptizeOpenConsumeColorByNum(1120, kAttack);
  EXPECT_EQ(best.color, "ff0000");
  EXPECT_EQ(best.rating, 10000);
  const BaptizeColor unknown = EquipBaptize::GetBaptizeOpenConsumeColorByNum(900, 0);
  EXPECT_EQ(unknown.color, "ffffff");
  EXPECT_EQ(unknown.rating, 0);
}

// A percentage attribute is held in hundredths and written as players read it.
TEST(BaptizeValueTest, APercentageShowsItsHundredthsWithoutTrailingZeros) {
  const BaptizeAttrRow plain{.attr_type = "gongji"};
  const BaptizeAttrRow percent{.attr_type = "per_baoji"};
  const BaptizeAttrRow bare_percent{.attr_type = "per"};
  const BaptizeAttrRow perish{.attr_type = "perfect_hit"};
  const struct {
    const BaptizeAttrRow* row;
    int value;
    const char* text;
  } cases[] = {{&plain, 250, "250"},        {&percent, 250, "2.5%"}, {&percent, 30, "0.3%"},
               {&percent, 125, "1.25%"},    {&percent, 300, "3%"},   {&percent, 0, "0%"},
               {&bare_percent, 50, "0.5%"}, {&perish, 50, "50"}};
  for (const auto& [row, value, text] : cases) {
    EXPECT_EQ(EquipBaptize::FormatValue(*row, value), text) << row->attr_type << " " << value;
  }
}

TEST_F(BaptizeGradeTest, APartIsRatedByItsGradesAndOneOpenSlotStaysUnlocked) {
  const BaptizePartState state = EquipBaptize::GetBaptizeItemListData(
      WeaponRolls({640, 800, 960, 1120}, kFourthLocked), kWeapon);
  EXPECT_EQ(state.rating, 4000 + 6000 + 8000 + 10000);
  EXPECT_EQ(state.good_unlocked, 1);  // The orange one; the red one is locked.
  for (const BaptizeSlot& slot : state.slots) EXPECT_TRUE(slot.can_lock);

  SCEquipBaptizeAllInfo two_open = WeaponRolls({500, 500, 0, 0}, 0b01);
  two_open.open_flag[kWeapon] = 0b11;
  const BaptizePartState locked_one = EquipBaptize::GetBaptizeItemListData(two_open, kWeapon);
  EXPECT_TRUE(locked_one.slots[0].can_lock);   // It can be unlocked.
  EXPECT_FALSE(locked_one.slots[1].can_lock);  // The last unlocked open slot.
}

class BaptizePageTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    Wear(kWeapon, {.item_id = 5160, .num = 1});
    Wear(kFirstPart, {.item_id = 5160, .num = 1});
    EquipmentCtrl::Instance().Open(EquipmentView::XL);
    Wait(1);
  }

  int Begun() {
    int begun = 0;
    for (const CSEquipBaptizeOperaReq& request : Sent().All<CSEquipBaptizeOperaReq>()) {
      if (request.opera_type == EQUIP_BAPTIZE_OPERA_TYPE_BEGIN_BAPTIZE) ++begun;
    }
    return begun;
  }
};

TEST_F(BaptizePageTest, TheWarningWeighsTheShownPartsUnlockedRollsWhenPressed) {
  Push(WeaponRolls({640, 800, 700, 1120}, kFourthLocked));
  // Grading another player's red rolls in between leaves the warning alone.
  const SCEquipBaptizeAllInfo other_player = WeaponRolls({1120, 1120, 1120, 1120}, 0);
  for (int i = 0; i < 3; ++i) EquipBaptize::GetEquipJingLianAttrById(other_player, kWeapon);
  Tap("btn_begin_baptize");
  EXPECT_EQ(Begun(), 1);
  EXPECT_EQ(Sent().Last<CSEquipBaptizeOperaReq>()->param_1, kWeapon);

  // The best orange roll is still orange, and worth a warning.
  Push(WeaponRolls({640, 800, 960, 1120}, kFourthLocked));
  Tap("btn_begin_baptize");
  EXPECT_EQ(Begun(), 1);
  Tap("Alert/btn_ok");
  EXPECT_EQ(Begun(), 2);
}

TEST_F(BaptizePageTest, ACancelledWarningClearsItsDontAskBox) {
  Push(WeaponRolls({640, 800, 960, 1120}, kFourthLocked));
  const auto ticked = [] {
    return static_cast<const ToggleButton*>(FindNode("Alert/check_dont_ask"))->IsOn();
  };
  Tap("btn_begin_baptize");
  ASSERT_FALSE(ticked());
  Tap("Alert/check_dont_ask");
  ASSERT_TRUE(ticked());
  Tap("Alert/btn_cancel");
  EXPECT_EQ(Begun(), 0);

  Tap("btn_begin_baptize");
  EXPECT_FALSE(ticked()) << "the cancel cleared the box";
  Tap("Alert/btn_ok");
  EXPECT_EQ(Begun(), 1);
  Tap("btn_begin_baptize");
  EXPECT_EQ(Begun(), 1) << "an OK with the box clear asks again next time";
  EXPECT_TRUE(IsShown("Alert"));
}

// A part below its level is listed with the level it waits for and cannot be chosen; the weapon
// leads the list only once it can be re-rolled.
TEST_F(BaptizeGradeTest, APartBelowItsLevelShowsTheLevelAndCannotBeChosen) {
  Wear(kWeapon, {.item_id = 5160, .num = 1});
  Wear(kFirstPart, {.item_id = 5160, .num = 1});
  const int weapon_level = EquipBaptize::GetBaptizePartOpen(kWeapon);
  EXPECT_EQ(EquipBaptize::GetBaptizePartOpen(42), kBaptizeNeverOpen);
  for (const int level : {weapon_level - 1, weapon_level}) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    const std::vector<BaptizePartEntry> parts = EquipBaptize::GetRoleEquipBaptizeList();
    ASSERT_EQ(parts.size(), 2u);
    const bool open = level >= weapon_level;
    EXPECT_EQ(parts[0].item.index, open ? kWeapon : kFirstPart) << level;
    const BaptizePartEntry& weapon = parts[open ? 0 : 1];
    EXPECT_EQ(weapon.can_baptize, open);
    EXPECT_EQ(weapon.can_role_level, weapon_level);
  }

  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, weapon_level - 1);
  EquipmentCtrl::Instance().Open(EquipmentView::XL);
  Wait(1);
  const std::string waits = Lang("Equip", "BaptizeNotOpen", weapon_level);
  EXPECT_EQ(TextOf("ph_parts_2/lbl_locked"), waits);
  EXPECT_FALSE(IsShown("ph_parts_1/lbl_locked"));
  Tap("ph_parts_2");
  EXPECT_TRUE(Shows(waits)) << "the level notice floats up";
  Tap("btn_begin_baptize");
  EXPECT_EQ(Sent().Last<CSEquipBaptizeOperaReq>()->param_1, kFirstPart)
      << "the first part stays chosen";
}

// The effects drawn over a node and its children.
int AnimationsUnder(const Node& node) {
  int count = dynamic_cast<const AnimateSprite*>(&node) ? 1 : 0;
  for (const auto& child : node.Children()) count += AnimationsUnder(*child);
  return count;
}

// However often the part is re-rolled, its cell holds one effect, played again each time.
TEST_F(BaptizePageTest, EachRerollReplaysTheOneEffectOverThePiece) {
  const Node* piece = FindNode("ph_show");
  ASSERT_NE(piece, nullptr);
  const int before = AnimationsUnder(*piece);
  for (int roll = 0; roll < 3; ++roll) {
    Tap("btn_begin_baptize");
    Push(WeaponRolls({300, 300, 300, 300}, 0));
    Wait(1);
  }
  ASSERT_EQ(Begun(), 3);
  EXPECT_EQ(AnimationsUnder(*piece), before + 1);
}

// The weapon leads the list; the chosen row has its own background and no frame over it.
TEST_F(BaptizePageTest, TheChosenPartIsToldByItsBackground) {
  const auto background = [](int row) {
    const auto* image = static_cast<const Sprite*>(FindNode(Format("ph_parts_%d/img_row_bg", row)));
    return image ? image->PicturePath() : "";
  };
  EXPECT_THAT(background(1), HasSubstr("img9_123"));
  EXPECT_THAT(background(2), HasSubstr("img9_122"));
  Tap("ph_parts_2");
  EXPECT_THAT(background(1), HasSubstr("img9_122"));
  EXPECT_THAT(background(2), HasSubstr("img9_123"));
}

TEST_F(BaptizePageTest, TheWindowIsHeadedByItsTitlePicture) {
  EXPECT_THAT(TitlePictures("EquipmentView"),
              testing::Contains(std::string(ResPath::GetEquipment("t_equipment"))));
}

// A tutorial that points at the strengthening list moves on when that list is not there to show.
TEST_F(BaptizePageTest, ATutorialStepOnTheStrengtheningListMovesOnWithoutTheList) {
  const auto first_row = [] {
    return GuideTargets::Instance().Find(GuideModuleName::Equipment, "img_list",
                                         {std::string(GuideUIName::EquipmentIntensifyList)});
  };
  ASSERT_TRUE(first_row().has_value());
  EXPECT_EQ(first_row()->kind, GuideTarget::Kind::NextGuideStepFlag);

  EquipmentCtrl::Instance().Open(EquipmentView::QH);
  Wait(1);
  ASSERT_TRUE(first_row().has_value());
  EXPECT_EQ(first_row()->kind, GuideTarget::Kind::kNode);
  EXPECT_EQ(first_row()->node.Get(), FindNode("ph_qh_list_1"));
}

using UpgradeTabTest = ItemTest;

// With no special piece at hand, the tab lists one row for each ornament part, and each row's
// hint stands inside its row.
TEST_F(UpgradeTabTest, APlaceholdersHintStaysInItsRow) {
  FunOpen::Instance().ForceOpenFunByName("equipment");
  EquipmentCtrl::Instance().Open(EquipmentView::Upgrade);
  Wait(1);
  for (const int row : {1, 2}) {
    const Node* line = FindNode(Format("ph_upgrade_list_%d", row));
    const Node* hint = FindNode(Format("ph_upgrade_list_%d/rich_hint", row));
    ASSERT_NE(line, nullptr) << row;
    ASSERT_NE(hint, nullptr) << row;
    EXPECT_THAT(TextOf(Format("ph_upgrade_list_%d/rich_hint", row)), HasSubstr("Wear or carry"))
        << row;
    const Rect inside = line->BoundsOnScreen();
    const Rect words = hint->BoundsOnScreen();
    EXPECT_GE(words.y, inside.y) << row;
    EXPECT_LE(words.Top(), inside.Top()) << row;
  }
}

constexpr int kHelmet = GameEnum::EQUIP_INDEX_TOUKUI;
constexpr int kRising = 0;
constexpr int kAscendant = 1;

class SuitTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);
  }

  static EquipmentData& Data() { return EquipmentCtrl::Instance().GetData(); }
  static const SuitEntry& First(int tier) {
    static std::vector<SuitEntry> entries;
    entries = Data().suit.GetSuitDataListData(*Data().suit_info, tier);
    return entries.at(0);
  }
};

TEST_F(SuitTest, AWorldReadyRebuildsTheTablesButKeepsTheForgedTiers) {
  ItemDataWrapper weapon{.item_id = 5164, .num = 1, .has_param = 1};
  weapon.param.star_level = 2;
  Wear(kWeapon, weapon);
  Push(SCSuitAllInfo{.part_is_suit = {{kWeapon, 1}}, .part_order = {{kWeapon, 11}}});
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_OPEN_COMLETE);

  EXPECT_EQ(First(kRising).suit_open_level, 1);
  EXPECT_EQ(First(kRising).is_activation, ACTIVATION_TYPE::BETTER_ACTIVATION);
  EXPECT_EQ(First(kAscendant).is_activation, ACTIVATION_TYPE::OK);
  EXPECT_TRUE(First(kAscendant).suit_item_cfg.has_value());
}

TEST_F(SuitTest, TiersPiecesAndRequirementsDecideWhatAPartOffers) {
  ItemDataWrapper weapon{.item_id = 5164, .num = 1, .has_param = 1};
  weapon.param.star_level = 2;
  Wear(kWeapon, weapon);
  Wear(kHelmet, {.item_id = 1, .num = 1});  // No stars: short of both tiers.
  Push(SCSuitAllInfo{.part_is_suit = {{kWeapon, 0}, {kHelmet, 0}}});
  EXPECT_EQ(First(kRising).item.index, kWeapon);  // The weapon leads.
  EXPECT_EQ(First(kRising).is_activation, ACTIVATION_TYPE::OK);
  EXPECT_EQ(First(kAscendant).is_activation, ACTIVATION_TYPE::NOT_BEFORE);
  const std::vector<SuitEntry> rising = Data().suit.GetSuitDataListData(*Data().suit_info, kRising);
  ASSERT_EQ(rising.size(), 2u);
  EXPECT_EQ(rising[1].is_activation, ACTIVATION_TYPE::RANK_DEFICIENT);

  // Three main parts at the weapon's order count; one of another order does not.
  Push(SCSuitAllInfo{.part_is_suit = {{0, 1}, {1, 1}, {kWeapon, 1}, {3, 1}},
                     .part_order = {{0, 11}, {1, 11}, {kWeapon, 11}, {3, 9}}});
  EXPECT_EQ(First(kRising).suit_open_num, 3);
  EXPECT_EQ(First(kRising).complete_suit_num, 6);
}

// The suit tab: the chosen row told by its background, the pieces as a bare "held/full" and a
// percent bonus in its hundredths as they are.
TEST_F(SuitTest, TheTabShowsItsRowsPiecesAndPercentBonusesAsTheyRead) {
  ItemDataWrapper weapon{.item_id = 5164, .num = 1, .has_param = 1};
  weapon.param.star_level = 2;
  Wear(kWeapon, weapon);
  Wear(kHelmet, {.item_id = 1, .num = 1});
  Push(SCSuitAllInfo{.part_is_suit = {{kWeapon, 1}}, .part_order = {{kWeapon, 11}}});
  EquipmentCtrl::Instance().Open(EquipmentView::SU_OEN);
  Wait(1);

  const auto background = [](int row) {
    const auto* image =
        static_cast<const Sprite*>(FindNode(Format("ph_suit_parts_%d/img_row_bg", row)));
    return image ? image->PicturePath() : "";
  };
  EXPECT_THAT(background(1), HasSubstr("img9_123"));
  EXPECT_THAT(background(2), HasSubstr("img9_122"));
  // The parts' cells, listed and chosen, sit on the plain item frame.
  for (const std::string_view cell : {"ph_suit_parts_1/ph_icon", "ph_suit_equip"}) {
    EXPECT_THAT(PicturesUnder(FindNode(cell)),
                testing::Contains(std::string(ResPath::GetCommon("cell_100"))))
        << cell;
  }
  EXPECT_EQ(TextOf("lbl_suit_count"), "1/6");
  // The tier stands in corner brackets before the suit's name.
  EXPECT_THAT(TextOf("lbl_suit_name"), testing::MatchesRegex("【.+】.+"));
  // The full suit's row: per_maxhp 150 is one and a half percent.
  EXPECT_THAT(TextOf("ph_suit_bonus_3/lbl_attr_1"), HasSubstr("+1.5%"));
  Tap("ph_suit_parts_2");
  EXPECT_THAT(background(1), HasSubstr("img9_122"));
  EXPECT_THAT(background(2), HasSubstr("img9_123"));

  // The other tier keeps the chosen row and shows its entry there.
  EquipmentCtrl::Instance().Open(EquipmentView::SU_TWO);
  Wait(1);
  EXPECT_THAT(background(2), HasSubstr("img9_123"));
  EXPECT_THAT(background(1), HasSubstr("img9_122"));
  EXPECT_EQ(TextOf("lbl_part_name"), TextOf("ph_suit_parts_2/lbl_name"));
}

// Each stuff shows "held/needed", dark red while short and white once the knapsack holds enough.
TEST_F(SuitTest, StuffCountsAreDarkRedWhileShortAndWhiteWhenHeld) {
  ItemDataWrapper weapon{.item_id = 5164, .num = 1, .has_param = 1};
  weapon.param.star_level = 2;
  Wear(kWeapon, weapon);
  Deal({{0, {.item_id = 26420, .num = 7}}, {1, {.item_id = 26100, .num = 3}}});
  Push(SCSuitAllInfo{.part_is_suit = {{kWeapon, 1}}, .part_order = {{kWeapon, 11}}});
  EquipmentCtrl::Instance().Open(EquipmentView::SU_TWO);
  Wait(1);
  const auto count = [](int place) {
    return dynamic_cast<const Label*>(FindNode(Format("ph_stuff_%d/lbl_count", place)));
  };
  ASSERT_TRUE(count(1) && count(2));
  EXPECT_EQ(count(1)->Text(), "7/7");
  EXPECT_EQ(count(1)->Style().color, COLOR3B::WHITE);
  EXPECT_EQ(count(2)->Text(), "3/26");
  EXPECT_EQ(count(2)->Style().color, COLOR3B::DARK_RED);
}

// A suit row whose part can be forged now and an upgrade row whose material is held carry the
// forge's bobbing arrow; rows that cannot be improved make none.
TEST_F(SuitTest, RowsThatCanBeImprovedCarryTheBobbingArrow) {
  const std::string arrow(ResPath::GetEquipment("img_canup"));
  const auto arrows_of = [](std::string_view row) {
    return PicturesUnder(FindNode(Format("%s/img_canup_place", row)));
  };
  ItemDataWrapper weapon{.item_id = 5164, .num = 1, .has_param = 1};
  weapon.param.star_level = 2;
  Wear(kWeapon, weapon);
  Wear(kHelmet, {.item_id = 1, .num = 1});
  Deal({{0, {.item_id = 26420, .num = 7}},
        {1, {.item_id = 26100, .num = 26}},
        {2, {.item_id = 8500, .num = 1}},
        {3, {.item_id = 26674, .num = 1}}});
  Push(SCSuitAllInfo{.part_is_suit = {{kWeapon, 1}}, .part_order = {{kWeapon, 11}}});
  EquipmentCtrl::Instance().Open(EquipmentView::SU_TWO);
  Wait(1);
  EXPECT_THAT(arrows_of("ph_suit_parts_1"), testing::Contains(arrow));
  EXPECT_THAT(arrows_of("ph_suit_parts_2"), testing::Not(testing::Contains(arrow)));

  EquipmentCtrl::Instance().Open(EquipmentView::Upgrade);
  Wait(1);
  EXPECT_THAT(arrows_of("ph_upgrade_list_1"), testing::Contains(arrow));
  // The placeholder of the other ornament part has nothing to raise.
  EXPECT_THAT(arrows_of("ph_upgrade_list_2"), testing::Not(testing::Contains(arrow)));
}

// The material's count is red and the button off while short; the material's arrival reloads the
// tab, turning both, and the request names the worn part. A placeholder locks all three cells.
TEST_F(UpgradeTabTest, TheMaterialsArrivalEnablesTheUpgradeOfTheWornPiece) {
  constexpr int kRingPart = GameEnum::EQUIP_INDEX_XIANJIE;
  constexpr int kStuff = 26674;
  FunOpen::Instance().ForceOpenFunByName("equipment");
  Wear(kRingPart, {.item_id = 8500, .num = 1});
  Deal({});
  EquipmentCtrl::Instance().Open(EquipmentView::Upgrade);
  Wait(1);
  const auto count = [] {
    return dynamic_cast<const Label*>(FindNode("ph_upgrade_stuff/lbl_count"));
  };
  const auto enabled = [] {
    return dynamic_cast<const PushButton*>(FindNode("btn_upgrade"))->IsEnabled();
  };
  ASSERT_NE(count(), nullptr);
  EXPECT_EQ(count()->Text(), "0/1");
  EXPECT_EQ(count()->Style().color, COLOR3B::RED);
  EXPECT_FALSE(enabled());

  Put(3, {.item_id = kStuff, .num = 1});
  Wait(1);
  EXPECT_EQ(count()->Text(), "1/1");
  EXPECT_EQ(count()->Style().color, COLOR3B::WHITE);
  ASSERT_TRUE(enabled());
  Sent().Clear();
  Tap("btn_upgrade");
  ASSERT_EQ(Sent().Count<CSSpecialEquipUpGradeReq>(), 1);
  EXPECT_EQ(Sent().Last<CSSpecialEquipUpGradeReq>()->grid_index, kRingPart);
  EXPECT_EQ(Sent().Last<CSSpecialEquipUpGradeReq>()->is_bag_index, 0);

  Tap("ph_upgrade_list_2");
  const std::string lock(ResPath::GetCommon("cell_lock"));
  for (const char* cell : {"ph_upgrade_piece", "ph_upgrade_stuff", "ph_upgrade_result"}) {
    EXPECT_THAT(PicturesUnder(FindNode(cell)), testing::Contains(lock)) << cell;
  }
  EXPECT_FALSE(enabled());
}

using GemSlotTest = ItemTest;

// A closed gem slot names what opens it, its VIP level before its order; an open one asks for a
// gem. Until the server names the open slots, every slot is closed.
TEST_F(GemSlotTest, AClosedSlotNamesWhatOpensItTheVipLevelFirst) {
  Wear(kWeapon, {.item_id = kSword, .num = 1});
  EquipmentCtrl::Instance().Open(EquipmentView::BS);
  Wait(1);
  const auto label = [](int slot) {
    return dynamic_cast<const Label*>(FindNode(Format("lbl_slot_name_%d", slot)));
  };
  ASSERT_TRUE(label(1) && label(6));
  EXPECT_EQ(label(1)->Text(), "Opens at order 1");
  EXPECT_EQ(label(6)->Text(), "Opens at VIP 3") << "the last slot wants order 10 and VIP 3";
  EXPECT_EQ(label(6)->Style().color, COLOR3B::RED);
  EXPECT_TRUE(IsShown("img_slot_lock_1"));

  Push(SCStoneSlotInfo{.slot_open_list = {{kWeapon, 0b011111}}});
  Wait(1);
  EXPECT_EQ(label(1)->Text(), "Empty slot");
  EXPECT_EQ(label(1)->Style().color, COLOR3B::DARK_GREEN);
  EXPECT_FALSE(IsShown("img_slot_lock_1"));
  EXPECT_EQ(label(6)->Text(), "Opens at VIP 3");
  EXPECT_TRUE(IsShown("img_slot_lock_6"));
}

// The animations standing under a node, however deep.
std::vector<AnimPath> EffectsUnder(const Node* root) {
  std::vector<AnimPath> effects;
  std::vector<const Node*> nodes{root};
  while (!nodes.empty()) {
    const Node* node = nodes.back();
    nodes.pop_back();
    if (const auto* effect = dynamic_cast<const AnimateSprite*>(node)) {
      effects.push_back(effect->Path());
    }
    for (const auto& child : node->Children()) nodes.push_back(child.get());
  }
  return effects;
}

constexpr int kInlayGem = 26335;
constexpr int kInlay = 3313;

// A gem table that replaces a stored one plays the inlay over a gem standing in the chosen slot;
// one that arrives over an empty table only tells what was set before. A set gem is framed by the
// equipment pictures' quality frame, not the common one.
TEST_F(GemSlotTest, AGemUpdateOverAStoredTablePlaysTheInlayOverAFilledChosenSlot) {
  constexpr int kGem = kInlayGem;
  Wear(kWeapon, {.item_id = kSword, .num = 1});
  Push(SCStoneInfo{.stone_infos = {{kWeapon, std::vector<StoneItem>(6)}}});
  Push(SCStoneSlotInfo{.slot_open_list = {{kWeapon, 0b1}}});
  EquipmentCtrl::Instance().Open(EquipmentView::BS);
  Wait(1);
  Push(SCStoneInfo{.stone_infos = {{kWeapon, {{kGem}, {}, {}, {}, {}, {}}}}});
  Wait(1);

  ASSERT_NE(FindNode("ph_inlay_effect"), nullptr);
  EXPECT_THAT(EffectsUnder(FindNode("ph_inlay_effect")),
              testing::Contains(ResPath::GetEffectAnimPath(kInlay)));

  const ItemConfig* gem = ItemData::GetItemConfig(kGem);
  ASSERT_NE(gem, nullptr);
  const std::vector<std::string> pictures = PicturesUnder(FindNode("ph_slot_cell_1"));
  EXPECT_THAT(pictures, testing::Contains(std::string(
                            ResPath::GetEquipment(Format("cell_quality_bg%d", gem->color)))));
  EXPECT_THAT(pictures, testing::Not(testing::Contains(ItemFacts::QualityFrame(gem->color))));
}

TEST_F(GemSlotTest, AGemTableOverAnEmptyOnePlaysNoInlay) {
  Wear(kWeapon, {.item_id = kSword, .num = 1});
  Push(SCStoneInfo{});
  Push(SCStoneSlotInfo{.slot_open_list = {{kWeapon, 0b1}}});
  EquipmentCtrl::Instance().Open(EquipmentView::BS);
  Wait(1);
  Push(SCStoneInfo{.stone_infos = {{kWeapon, {{kInlayGem}, {}, {}, {}, {}, {}}}}});
  Wait(1);

  ASSERT_NE(FindNode("ph_inlay_effect"), nullptr);
  EXPECT_THAT(EffectsUnder(FindNode("ph_inlay_effect")),
              testing::Not(testing::Contains(ResPath::GetEffectAnimPath(kInlay))));
}

// The chosen part stands in the centre cell with the shimmer of its rarity.
TEST_F(ForgeTabsTest, TheStrengtheningCellShimmersWithThePartsRarity) {
  Play("route equipment#equipment_strength");
  Tap("ph_qh_list/\"Heroic Dragon Sword\"");
  Step();
  std::vector<AnimPath> effects;
  std::vector<const Node*> nodes{FindNode("ph_qh_cell")};
  ASSERT_NE(nodes.front(), nullptr);
  while (!nodes.empty()) {
    const Node* node = nodes.back();
    nodes.pop_back();
    if (const auto* effect = dynamic_cast<const AnimateSprite*>(node)) {
      effects.push_back(effect->Path());
    }
    for (const auto& child : node->Children()) nodes.push_back(child.get());
  }
  EXPECT_THAT(effects, testing::Contains(ResPath::GetEffectAnimPath(5500)));
}

}  // namespace
}  // namespace corvanth::rerolls_suits
