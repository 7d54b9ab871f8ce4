#include <tuple>

#include <algorithm>
#include <memory>
#include <variant>

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/character/window/character_ctrl.h"
#include "features/growth/advance/advanced_ctrl.h"
#include "framework/constants/frame_time.h"
#include "framework/language.h"
#include "player/items/equip_data.h"
#include "player/items/item_catalogue.h"
#include "player/remind/remind.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/advance.h"
#include "support/item_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

namespace Upgrade = ADVANCED_UPGRADE_TYPE;

// The wings' upgrade items in the shipped table, and what each adds.
constexpr int kFeather = 32001;   // 10
constexpr int kPlume = 32002;     // 50
constexpr int kQuill = 32003;     // 200
constexpr int kWingPill = 32101;  // Slot 0: opens at level 1, 5 pills from level 1.
constexpr int kLastLevel = 30;
constexpr int kWingTab = 31;
constexpr int kTreasureTab = 32;

class AdvancedTest : public ItemTest {
 protected:
  static AdvancedData& Data() { return AdvancedCtrl::Instance().GetData(); }

  void PushWing(int level, int64_t exp, std::vector<int> pills = {}) {
    SCUpgradeInfo info;
    info.upgrade_param[Upgrade::UPGRADE_TYPE_WING] = {
        .level = level, .uplevel_exp_val = exp, .shuxingdan_list = std::move(pills)};
    Push(info);
  }
};

TEST_F(AdvancedTest, WithoutARecordEveryReaderAnswersItsDefault) {
  EXPECT_EQ(Data().GetImageLevel(Upgrade::UPGRADE_TYPE_WING), 0);
  EXPECT_EQ(Data().GetUseImageId(Upgrade::UPGRADE_TYPE_WING), -1);
  EXPECT_FALSE(Data().GetActiveImageFlag(Upgrade::UPGRADE_TYPE_WING, 1));
  EXPECT_FALSE(Data().GetActiveSkillFlag(Upgrade::UPGRADE_TYPE_WING, 0));
  EXPECT_EQ(Data().GetJinjieData(static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_WING)), nullptr);
  EXPECT_EQ(Data().GetGrade(static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_WING)), 0);
}

TEST_F(AdvancedTest, ImageIdsConvertByLine) {
  // View type, id, and the line's own number.
  const std::tuple<int, int, int> cases[] = {
      {11, 1003, 3}, {0, 2500, 500}, {1, 3005, 5}, {2, 999, 999}};
  for (const auto& [view, id, own] : cases) {
    EXPECT_EQ(AdvancedData::ChangeImgId(view, id), own) << view << " " << id;
  }
  EXPECT_EQ(AdvancedData::ChangeSpecialImgId(2, 5), 4005);
  EXPECT_EQ(AdvancedData::ChangeSpecialImgId(11, 3), 1003);
}

TEST_F(AdvancedTest, OnlyOneHundredNamesTheMountsTable) {
  using Cfg = AdvancedData::CfgData;
  EXPECT_TRUE(std::holds_alternative<const MountTable*>(Data().GetCfgData(100)));
  EXPECT_TRUE(std::holds_alternative<const LingChongTable*>(
      Data().GetCfgData(static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_LINGCHONG))));
  for (const int number : {static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_MOUNT), 0, 3, -1}) {
    const Cfg table = Data().GetCfgData(number);
    ASSERT_TRUE(std::holds_alternative<const AdvancedTable*>(table)) << number;
    EXPECT_FALSE(std::get<const AdvancedTable*>(table)->up_level.empty()) << number;
  }
}

// Rows 2 and 3 draw one beast: the list keeps row 2 alone, with its own grade and name.
TEST_F(AdvancedTest, TheMountImagesKeepOneRowPerRunOfADrawing) {
  WriteContent("scripts/config/auto_new/mount_auto.json", R"({"image_list": [
    {"image_id": 1, "image_name": "A", "res_id": 7, "active_grade": 1},
    {"image_id": 2, "image_name": "B", "res_id": 8, "active_grade": 2},
    {"image_id": 3, "image_name": "C", "res_id": 8, "active_grade": 3},
    {"image_id": 4, "image_name": "D", "res_id": 7, "active_grade": 4}]})");
  std::vector<std::pair<int, std::string>> kept;
  for (const ShownMountImage& image : Data().GetShowMountImageCfg()) {
    kept.emplace_back(image.active_grade, image.image_name);
  }
  EXPECT_EQ(kept, (std::vector<std::pair<int, std::string>>{{1, "A"}, {2, "B"}, {4, "D"}}));
}

TEST_F(AdvancedTest, APillSlotTakesTheLimitOfTheHighestRowNotAboveTheLevel) {
  const std::tuple<int, std::optional<int>> cases[] = {
      {-1, std::nullopt}, {0, 0}, {1, 5}, {15, 10}, {25, 20}};
  for (const auto& [level, limit] : cases) {
    EXPECT_EQ(Data().GetAdvancedSXDanLimit(Upgrade::UPGRADE_TYPE_WING, 0, level), limit) << level;
  }
}

TEST_F(AdvancedTest, PillsRaiseTheMultiplierAndAddTheirAttributesPerPill) {
  // Slot 1 adds 200 ten-thousandths a pill; slot 0 adds 200 health a pill.
  PushWing(10, 0, {3, 4});
  const AdvancedExtraAttributes extra = Data().GetBaseFujiaAttriList(Upgrade::UPGRADE_TYPE_WING);
  EXPECT_DOUBLE_EQ(extra.multiplier, 1.08);
  EXPECT_EQ(extra.attributes.max_hp, 600);
}

TEST_F(AdvancedTest, TheRedDotAddsTheItemsInOrderThenWeighsThePills) {
  // Level, experience, feathers, plumes, pills held, and the red dot. Level 0 needs 60.
  const std::tuple<int, int64_t, int64_t, int64_t, int64_t, int> cases[] = {
      {0, 30, 2, 0, 0, 0},  // 20 of the 30 missing.
      {0, 30, 3, 0, 0, 1},  // Exactly what is missing.
      {0, 30, 2, 1, 0, 1},  // The plume makes it up.
      {0, 30, 0, 0, 4, 0},  // At level 0 the pill slot takes none.
      {1, 0, 0, 0, 4, 1},   // At level 1 it takes five.
  };
  for (const auto& [level, exp, feathers, plumes, pills, dot] : cases) {
    std::map<int, ItemDataWrapper> grids;
    if (feathers > 0) grids[0] = {.item_id = kFeather, .num = feathers};
    if (plumes > 0) grids[1] = {.item_id = kPlume, .num = plumes};
    if (pills > 0) grids[2] = {.item_id = kWingPill, .num = pills};
    Deal(grids);
    PushWing(level, exp);
    EXPECT_EQ(Data().GetRoleAdvancedRemindNum(Upgrade::UPGRADE_TYPE_WING), dot)
        << level << " " << exp << " " << feathers << " " << plumes << " " << pills;
    EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::role_advanced_wing), dot);
  }
}

// The record may come before the bag: a whole new bag counts the red dots again.
TEST_F(AdvancedTest, ABagThatComesAfterTheRecordLightsTheRedDot) {
  Deal({});
  PushWing(0, 30);
  ASSERT_EQ(Remind::Instance().GetRemidNum(RemindId::role_advanced_wing), 0);
  Deal({{0, {.item_id = kPlume, .num = 1}}});
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::role_advanced_wing), 1);
}

// A missing parameter goes as -1, and the mount goes by requests of its own.
TEST_F(AdvancedTest, RequestsFillTheirGapsAndTheMountTakesItsOwnMessages) {
  AdvancedCtrl::SendUpgradeReq(UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_IMAGE, 1, 7);
  const auto wear = Sent().Last<CSUpgradeReq>();
  ASSERT_TRUE(wear);
  EXPECT_EQ(std::tie(wear->param1, wear->param2, wear->param3), std::tuple(1, 7, -1));

  constexpr int kMount = static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_MOUNT);
  constexpr int kTreasure = static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_FABAO);
  AdvancedCtrl::SendUplevelSkillReq(kMount, 2);
  AdvancedCtrl::SendUplevelSkillReq(kTreasure, 3);
  AdvancedCtrl::SendImgUpgradeReq(kMount, 4);
  AdvancedCtrl::SendImgUpgradeReq(kTreasure, 5);
  AdvancedCtrl::SendSelectHuanHua(kTreasure, 6);
  AdvancedCtrl::SendUplevelEquip(kTreasure, 0, 1);
  EXPECT_EQ(Sent().Last<CSMountUplevelSkill>()->index, 2);
  const auto skill = Sent().Last<CSUpgradeUplevelSkill>();
  EXPECT_EQ(std::tie(skill->skill_index, skill->type), std::tuple(3, kTreasure));
  EXPECT_EQ(Sent().Last<CSMountImageUpgrade>()->image_id, 4);
  const auto image = Sent().Last<CSUpgradeImageUpgrade>();
  EXPECT_EQ(std::tie(image->image_id, image->type), std::tuple(5, kTreasure));
  const auto worn = Sent().Last<CSUseUpgradeImage>();
  EXPECT_EQ(std::tie(worn->image_id, worn->type), std::tuple(6, kTreasure));
  EXPECT_EQ(Sent().Count<CSMountUplevelSkill>(), 1);
  EXPECT_EQ(Sent().Count<CSUpgradeUplevelSkill>(), 1);
}

TEST_F(AdvancedTest, TheSpiritBowsRedDotWaitsForLevelFourHundred) {
  Deal({{0, {.item_id = 32031, .num = 99}}});
  SCUpgradeInfo info;
  info.upgrade_param[Upgrade::UPGRADE_TYPE_LINGGONG] = {.level = 1};
  for (const auto& [level, dot] : {std::pair{399, 0}, std::pair{400, 1}}) {
    RoleData::Instance().role_vo.level = level;
    Push(info);
    EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::role_advanced_linggong), dot) << level;
  }
}

TEST_F(AdvancedTest, AFailedPillOpensTheLinesTabOnlyForALine) {
  Push(SCUseUPgradeShuxingdanFailInfo{.type = -1});
  Wait(0.2);
  EXPECT_FALSE(CharacterCtrl::Instance().IsOpen());
  Push(SCUseUPgradeShuxingdanFailInfo{.type = Upgrade::UPGRADE_TYPE_FABAO});
  Wait(0.2);
  EXPECT_TRUE(IsShown("RoleView/btn_role_advanced_upstar"));
}

TEST_F(AdvancedTest, TheLastLevelShowsAFullBarAndNoRaise) {
  PushWing(kLastLevel, 0);
  CharacterCtrl::Instance().Open(kWingTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("RoleView/btn_role_advanced_upstar"); }, 5));
  EXPECT_EQ(TextOf("RoleView/lbl_upstar_progress_num"), "-- / --");
  EXPECT_TRUE(IsShown("RoleView/img_image_max_level"));
  EXPECT_FALSE(IsShown("RoleView/img_advanced_upstar_remind"));
  EXPECT_EQ(TextOf("RoleView/lbl_advanced_now_level"), "LV.30");
}

// Each rise plays the one level-up sprite again, at the pace of a dungeon's added effects.
TEST_F(AdvancedTest, ARisenLevelReplaysOneEffectBesideTheExperience) {
  PushWing(2, 0);
  CharacterCtrl::Instance().Open(kWingTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("RoleView/btn_role_advanced_upstar"); }, 5));
  EXPECT_FALSE(FindNode("RoleView/img_level_up_effect")) << "the first record only notes its level";
  const auto effects = [] {
    const Node* parent = FindNode("RoleView/lbl_upstar_progress_num")->Parent();
    return std::ranges::count_if(parent->Children(), [](const std::unique_ptr<Node>& child) {
      return child->Name() == "img_level_up_effect";
    });
  };
  for (const int level : {3, 4}) {
    PushWing(level, 0);
    Step(3);
    const auto* effect =
        dynamic_cast<const AnimateSprite*>(FindNode("RoleView/img_level_up_effect"));
    ASSERT_NE(effect, nullptr) << level;
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_DOUBLE_EQ(effect->FrameInterval(), FrameTime::FbAddEff);
    EXPECT_EQ(effects(), 1) << level;
  }
}

TEST_F(AdvancedTest, LevelZeroHidesTheWearButton) {
  PushWing(0, 0);
  CharacterCtrl::Instance().Open(kWingTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("RoleView/btn_role_advanced_upstar"); }, 5));
  EXPECT_EQ(TextOf("RoleView/lbl_advanced_now_level"), "LV.0");
  EXPECT_FALSE(IsShown("RoleView/btn_use_image"));
  EXPECT_FALSE(IsShown("RoleView/img_use_image_ing"));
}

// The loop steps ten times a second at level 0, pauses a second when the level rises, moves to the
// next stocked cell, stops when every cell is out, and stops when the window closes.
TEST_F(AdvancedTest, TheOneKeyLoopPacesHandsOverAndStops) {
  Deal({{0, {.item_id = kFeather, .num = 3}}, {1, {.item_id = kQuill, .num = 9}}});
  PushWing(0, 0);
  CharacterCtrl::Instance().Open(kWingTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("RoleView/btn_role_advanced_upstar"); }, 5));
  Wait(0.2);
  Sent().Clear();
  Tap("RoleView/btn_role_advanced_upstar");
  Wait(1);
  EXPECT_NEAR(Sent().Count<CSUpgradeReq>(), 10, 1);  // Level 0 takes ten steps a second.
  EXPECT_EQ(Sent().Last<CSUpgradeReq>()->param2, kFeather);
  // Each step floats what the item adds, the bare number, over the bar.
  EXPECT_EQ(TextOf("RoleView/prog_upstar_progress/rich_floating"), "10");

  // The level rises: the next request waits a second.
  PushWing(1, 0);
  Deal({{1, {.item_id = kQuill, .num = 9}}});
  Sent().Clear();
  Wait(0.9);
  EXPECT_EQ(Sent().Count<CSUpgradeReq>(), 0);
  Wait(0.25);
  ASSERT_GE(Sent().Count<CSUpgradeReq>(), 1);
  EXPECT_EQ(Sent().Last<CSUpgradeReq>()->param2, kQuill);

  CharacterCtrl::Instance().Close();
  Wait(0.2);
  Sent().Clear();
  Wait(1);
  EXPECT_EQ(Sent().Count<CSUpgradeReq>(), 0);

  Deal({});
  CharacterCtrl::Instance().Open(kWingTab);
  Wait(0.3);
  Tap("RoleView/btn_role_advanced_upstar");
  Wait(0.2);
  EXPECT_EQ(Sent().Count<CSUpgradeReq>(), 0);
}

// Another line's tab stops the loop; a tab of some other kind lets it run on.
TEST_F(AdvancedTest, ShowingAnotherLineStopsTheLoopButTheTitlesDoNot) {
  constexpr int kTitleTab = 12;
  Deal({{0, {.item_id = kFeather, .num = 99}}});
  PushWing(0, 0);
  CharacterCtrl::Instance().Open(kWingTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("RoleView/btn_role_advanced_upstar"); }, 5));
  Wait(0.2);
  Tap("RoleView/btn_role_advanced_upstar");
  CharacterCtrl::Instance().Open(kTitleTab);
  Wait(0.2);
  ASSERT_FALSE(IsShown("RoleView/btn_role_advanced_upstar"));
  Sent().Clear();
  Wait(0.5);
  EXPECT_GT(Sent().Count<CSUpgradeReq>(), 0);
  CharacterCtrl::Instance().Open(kTreasureTab);
  Wait(0.2);
  Sent().Clear();
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSUpgradeReq>(), 0);
}

// Showing a line picks the first cell whose item is in stock, or the first cell when none is. A
// new stack of an upgrade item redraws the counts at once; a stack that only grows waits for the
// server's next record.
TEST_F(AdvancedTest, ShowingALinePicksTheFirstStockedCellAndOnlyANewStackRedraws) {
  const auto picked = [](int item_id) {
    return Lang("Advanced", "UseConsumeItem") + ItemCatalogue::GetItemConfig(item_id)->name;
  };
  Deal({{0, {.item_id = kQuill, .num = 3}}});
  PushWing(1, 0);
  CharacterCtrl::Instance().Open(kWingTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("RoleView/btn_role_advanced_upstar"); }, 5));
  Wait(0.2);
  EXPECT_EQ(TextOf("RoleView/lbl_consume_item_text"), picked(kQuill));
  EXPECT_EQ(TextOf("RoleView/ph_consume_item_pos_3/lbl_count"), "3");

  Put(1, {.item_id = kPlume, .num = 2});
  Wait(0.2);
  EXPECT_EQ(TextOf("RoleView/ph_consume_item_pos_2/lbl_count"), "2") << "a new stack";
  Put(0, {.item_id = kQuill, .num = 5});
  Wait(0.2);
  EXPECT_EQ(TextOf("RoleView/ph_consume_item_pos_3/lbl_count"), "3") << "a stack that grew";

  Deal({});
  CharacterCtrl::Instance().Open(kTreasureTab);
  Wait(0.2);
  CharacterCtrl::Instance().Open(kWingTab);
  Wait(0.2);
  EXPECT_EQ(TextOf("RoleView/lbl_consume_item_text"), picked(kFeather));
}

TEST_F(AdvancedTest, AUsablePillSlotUsesWhatTheBagAndTheLimitAllow) {
  // Limit 10 at level 10, 7 used, 5 held: 3 go.
  Deal({{0, {.item_id = kWingPill, .num = 5}}});
  PushWing(10, 0, {7});
  CharacterCtrl::Instance().Open(kWingTab);
  ASSERT_TRUE(WaitFor([] { return IsShown("RoleView/btn_role_advanced_upstar"); }, 5));
  Wait(0.2);
  // The badge counts the three in its digits, followed by the arrow picture.
  const auto* badge = dynamic_cast<const NumberBar*>(
      FindNode("RoleView/ph_shuxingdan_pos_1/img_shuxing_dan_jia")->Children().back().get());
  ASSERT_NE(badge, nullptr);
  std::vector<std::string> glyphs;
  const auto collect = [&glyphs](const Node& node, const auto& self) -> void {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
      if (!sprite->PicturePath().empty()) glyphs.push_back(sprite->PicturePath());
    }
    for (const auto& child : node.Children()) self(*child, self);
  };
  collect(*badge, collect);
  EXPECT_EQ(glyphs, (std::vector<std::string>{"res/xui/common/num_135_3.png",
                                              "res/xui/common/num_135_lookup.png"}));
  SaveShot("upgrade_tab_pill_badge");
  Sent().Clear();
  Tap("RoleView/ph_shuxingdan_pos_1");
  const std::optional<CSUpgradeReq> sent = Sent().Last<CSUpgradeReq>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->opera_type, UPGRADE_REQ_TYPE::UPGRADE_REQ_TYPE_USE_SHUXINGDAN);
  EXPECT_EQ(sent->param2, 0);
  EXPECT_EQ(sent->param3, 3);
}

// The mount's gear in the shipped table: a saddle of each order, and the reins beside it.
constexpr int kSaddle3 = 13003;
constexpr int kSaddle4 = 13004;
constexpr int kSaddle6 = 13006;
constexpr int kSaddle8 = 13008;
constexpr int kReins6 = 13106;
constexpr int kSaddleKind = 500;
constexpr int kReinsKind = 501;
constexpr int kMountView = static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_MOUNT);

// The bag: a weaker saddle, one the grade allows, one above it, reins, an equal of the second.
TEST_F(AdvancedTest, TheBestBagPieceScoresHighestAmongThoseTheGradeAllows) {
  Deal({{0, {.item_id = kSaddle3, .num = 1}},
        {3, {.item_id = kSaddle6, .num = 1}},
        {5, {.item_id = kSaddle8, .num = 1}},
        {6, {.item_id = kReins6, .num = 1}},
        {9, {.item_id = kSaddle6, .num = 1}}});
  const ItemDataWrapper worn{.item_id = kSaddle4, .num = 1};
  EXPECT_EQ(Data().GetBagBestJinjieEquip(worn), -1) << "no grade record yet";
  struct Case {
    int grade;
    ItemDataWrapper worn;
    std::optional<int> sub_type;
    int best;
  };
  const Case cases[] = {
      {7, worn, {}, 3},                               // Order 8 needs grade 9; an equal stays.
      {9, worn, {}, 5},                               // Now the order 8 piece is allowed.
      {7, {.item_id = kSaddle6, .num = 1}, {}, -1},   // Only equals of the worn piece.
      {7, worn, kReinsKind, 6},                       // The slot's kind decides, not the worn.
      {7, {}, kSaddleKind, 3},                        // An empty slot takes any allowed piece.
      {4, {.item_id = kSaddle3, .num = 1}, {}, -1}};  // Grade 4 wears order 3 at most.
  for (const Case& c : cases) {
    Push(SCJinjieEquipInfo{
        .info_list = {{kMountView, {.grade = c.grade, .equip_list = {{0, c.worn}}}}}});
    EXPECT_EQ(Data().GetBagBestJinjieEquip(c.worn, c.sub_type), c.best) << "grade " << c.grade;
  }
}

// The line's worn gear is what the better-equipment test weighs a new piece against.
TEST_F(AdvancedTest, APieceBetterThanTheWornGearIsBetterEquipment) {
  Push(SCJinjieEquipInfo{
      .info_list = {
          {kMountView, {.grade = 9, .equip_list = {{0, {.item_id = kSaddle6, .num = 1}}}}}}});
  EXPECT_TRUE(EquipData::Instance().GetIsBetterEquip({.item_id = kSaddle8, .num = 1}));
  EXPECT_FALSE(EquipData::Instance().GetIsBetterEquip({.item_id = kSaddle4, .num = 1}));
  EXPECT_FALSE(EquipData::Instance().GetIsBetterEquip({.item_id = kReins6, .num = 1}))
      << "nothing of the reins' kind is worn";
}

// The offer of better gear takes, slot by slot, the best bag piece of that slot's kind; the
// prompt shows the last one offered first.
TEST_F(AdvancedTest, TheAdvancementOfferPutsEachSlotsBestBagPieceInTheQuickUsePrompt) {
  CharacterCtrl& role = CharacterCtrl::Instance();
  role.OpenAdvancedSuccessView(kMountView);
  EXPECT_FALSE(IsShown("KeyUseView")) << "no grade record yet";

  Deal({{2, {.item_id = kSaddle8, .num = 1}},
        {4, {.item_id = kSaddle4, .num = 1}},
        {7, {.item_id = kReins6, .num = 1}}});
  Push(SCJinjieEquipInfo{.info_list = {{kMountView,
                                        {.grade = 9,
                                         .equip_list = {{0, {.item_id = kSaddle6, .num = 1}},
                                                        {1, {.item_id = kReins6, .num = 1}}}}}}});
  role.OpenAdvancedSuccessView(static_cast<int>(ADVANCEDDATATYPE::VIEW_TYPE_WING));
  Step();
  EXPECT_FALSE(IsShown("KeyUseView")) << "the wings hold no record";

  ASSERT_TRUE(FunOpen::Instance().OpenViewNameByCfg("AdvancedSuccessView##op=11"));
  Step();
  ASSERT_TRUE(IsShown("KeyUseView"));
  EXPECT_TRUE(TextOf("KeyUseView/item_name_txt").starts_with(ItemData::GetItemName(kSaddle8)))
      << "the reins in the bag only equal the worn ones";
  Tap("KeyUseView/btn_key_use");
  EXPECT_EQ(Sent().Last<CSUseItem>()->index, 2);
  Step();
  EXPECT_FALSE(IsShown("KeyUseView")) << "one slot had a better piece";
}

using AdvancedPracticeTest = PracticeTest;

// The veteran's mount wears a grade 6 saddle while a better one waits in the bag: the route offers
// it, and accepting the offer puts it on the mount.
TEST_F(AdvancedPracticeTest, TheVeteransBetterSaddleIsOfferedAndWorn) {
  Play(
      "enter veteran\nwait 2\nroute AdvancedSuccessView##op=11\n"
      "until KeyUseView/item_name_txt Fabled Thunder Saddle\ntap KeyUseView/btn_key_use\nwait 1");
  const JinjieRecord* mount = AdvancedCtrl::Instance().GetData().GetJinjieData(kMountView);
  ASSERT_NE(mount, nullptr);
  EXPECT_EQ(mount->equip_list.at(0).item_id, kSaddle8);
}

// The veteran's weapon stands at its last level, so its tab shows the top as a player meets it.
TEST_F(AdvancedPracticeTest, TheVeteransWeaponTabShowsTheLastLevel) {
  Play("enter veteran\nroute role_view#role_wuqi\nuntil RoleView/img_image_max_level\nwait 0.5");
  EXPECT_EQ(TextOf("RoleView/lbl_upstar_progress_num"), "-- / --");
  const auto* raise =
      dynamic_cast<const PushButton*>(FindNode("RoleView/btn_role_advanced_upstar"));
  ASSERT_NE(raise, nullptr);
  EXPECT_FALSE(raise->IsEnabled());
  EXPECT_FALSE(IsShown("RoleView/img_advanced_upstar_remind"));
}

}  // namespace
}  // namespace corvanth
