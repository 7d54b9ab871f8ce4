/*
 * Opens the fashion piece tip, the image tip and the ordinary item tip, and reads back the text,
 * cells and buttons they draw. OpenRobe copies one shared record and sets its level, so those
 * tests choose the level directly, while the test of a tapped item takes it from a pushed message.
 * Where a tip is opened from matters twice: it decides whether the closing button exists, and
 * which tip a fashion item gets.
 */
#include <gmock/gmock.h>

#include "engine/nodes/sprite.h"
#include "features/common/tips/tips_ctrl.h"
#include "features/growth/fashion/fashion_ctrl.h"
#include "framework/constants/guide_ui_name.h"
#include "framework/util/common_data_manager.h"
#include "player/guide/guide_targets.h"
#include "support/item_fixture.h"

namespace corvanth {
namespace {

namespace Kind = SHIZHUANG_TYPE;

// The Moonlit Robe: its own row adds 600 health, 40 attack and 30 defence; its third level 1800,
// 120 and 90. The Dawn Wings' first image adds 2400, 192 and 90 at its third level.
constexpr FashionTipRecord kRobe{
    .part_type = Kind::BODY, .index = 0, .active_stuff_id = 24202, .item_id = 24152};
constexpr int kWings = 24164;

class FashionTipsTest : public ItemTest {
 protected:
  static FashionCtrl& Ctrl() { return FashionCtrl::Instance(); }

  void OpenRobe(int level, ItemTipOrigin origin = ItemTipOrigin::FROM_NORMAL) {
    FashionTipRecord record = kRobe;
    record.level = level;
    Ctrl().OpenFashionTips(record, origin);
    Wait(0.2);
  }

  static std::string AttrLine(std::string_view tip, int line) {
    return TextOf(Format("%s/rich_attr_%d", tip, line));
  }
};

TEST_F(FashionTipsTest, AFashionTipGathersThePiecesAttributesUpToItsLevel) {
  struct Case {
    int level;
    std::string name;
    std::string attack;
    int64_t health;
    bool has_badge;
  };
  // The tip adds the piece's own row to the row of its level. At level 3 health is 600 + 1800 =
  // 2400, attack 40 + 120 = 160 and defence 30 + 90 = 120; levels 0 and 1 show the piece's own
  // values. Attack is drawn as a range starting at two fifths of its value: 64 for 160, 16 for 40.
  const Case cases[] = {
      {0, "Moonlit Robe Pattern", "16 ～ 40", 600, false},
      {1, "Moonlit Robe Pattern +1", "16 ～ 40", 600, true},
      {3, "Moonlit Robe Pattern +3", "64 ～ 160", 2400, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    OpenRobe(each.level);
    EXPECT_EQ(TextOf("FashionItemTips/itemname_txt"), each.name);
    const Attribute attributes{.max_hp = each.health,
                               .gong_ji = each.level == 3 ? 160 : 40,
                               .fang_yu = each.level == 3 ? 120 : 30};
    // At level 0 the attributes are still listed but the score is 0. Above that, the score must
    // match one computed from the same three attributes.
    const int64_t score = each.level == 0 ? 0 : CommonDataManager::GetCapability(attributes);
    EXPECT_EQ(TextOf("FashionItemTips/top_txt1"), Format("Score: %d", score));
    EXPECT_EQ(TextOf("FashionItemTips/top_txt3"), "Kind: Garb");
    std::vector<std::string> lines;
    // Lines are numbered from 1, and reading stops at the first one not shown. The checks then
    // look for a value in any line, so they do not depend on the order of the attributes.
    for (int line = 1; IsShown(Format("FashionItemTips/rich_attr_%d", line)); ++line) {
      lines.push_back(AttrLine("FashionItemTips", line));
    }
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(each.attack)));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(Format("%d", each.health))));
    EXPECT_EQ(TextOf("FashionItemTips/rich_attr_total"), "Total attributes");
    const auto* cell = dynamic_cast<const FashionUpgradeCell*>(
        FindNode("FashionItemTips/ph_itemcell")->Children().front().get());
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->IsGray(), each.level == 0);
    // Looks for the level's digit in the text of the cell's holder, so at level 0 it is a "0" that
    // must be absent.
    EXPECT_EQ(
        TextOf("FashionItemTips/ph_itemcell").find(Format("%d", each.level)) != std::string::npos,
        each.has_badge);
    // The look stands on its own quality frame, in place of the frame of a plain item cell.
    const auto* frame =
        dynamic_cast<const Sprite*>(FindNode("FashionItemTips/ph_itemcell/img_cell_bg"));
    ASSERT_TRUE(frame);
    EXPECT_THAT(frame->PicturePath(), testing::HasSubstr("cell_quality_bg"));
    EXPECT_FALSE(IsShown("FashionItemTips/ph_itemcell/img_quality"));
  }
}

TEST_F(FashionTipsTest, OnlyATipOpenedPlainlyHasItsClosingButtonAndATutorialFindsIt) {
  OpenRobe(1, ItemTipOrigin::FROM_BAG);
  EXPECT_FALSE(IsShown("FashionItemTips/btn_0"));
  EXPECT_FALSE(GuideTargets::Instance().Find("FashionItemTips", GuideUIName::TakeonBtn));

  OpenRobe(1);
  ASSERT_TRUE(IsShown("FashionItemTips/btn_0"));
  EXPECT_EQ(TextOf("FashionItemTips/btn_0"), "Close");
  // The name that found nothing for the tip opened from the bag must now give a target, and
  // pressing that target has to close the tip.
  const std::optional<GuideTarget> target =
      GuideTargets::Instance().Find("FashionItemTips", GuideUIName::TakeonBtn);
  ASSERT_TRUE(target);
  target->Press();
  Wait(0.2);
  EXPECT_FALSE(IsShown("FashionItemTips"));
  EXPECT_EQ(Ctrl().GetFashionTips().HandleType(), ItemTipOrigin::FROM_NORMAL);
}

TEST_F(FashionTipsTest, AnImageTipShowsItsLevelsRowOrStopsAtTheLevelLine) {
  // Level 3 has a row with attack 192. Two fifths of that is 76.8, and the fraction is dropped,
  // giving 76.
  Ctrl().OpenImageTips({.item_id = kWings, .type = 0, .image_id = 1, .level = 3});
  Wait(0.2);
  EXPECT_EQ(TextOf("ImgItemTips/itemname_txt"), "Dawn Wings +3");
  EXPECT_THAT(TextOf("ImgItemTips/scroll_attr"), testing::HasSubstr("76 ～ 192"))
      << "the least attack is cut down";
  EXPECT_EQ(TextOf("ImgItemTips/top_txt3"), "");

  // Level 9 has no row, so the tip ends at the level line: the score text is empty and the heading
  // of the totals is hidden.
  Ctrl().OpenImageTips({.item_id = kWings, .type = 0, .image_id = 1, .level = 9});
  Wait(0.2);
  EXPECT_THAT(TextOf("ImgItemTips/top_txt2"), testing::HasSubstr("level"));
  EXPECT_EQ(TextOf("ImgItemTips/top_txt1"), "");
  EXPECT_FALSE(IsShown("ImgItemTips/rich_attr_total"));
}

TEST_F(FashionTipsTest, AFashionItemTappedOutsideTheBagOpensItsPiecesTip) {
  // The tapped item carries only an id and a count, so the +2 in the name has to come from the
  // level pushed here.
  Push(SCShizhuangInfo{.item_list = {{Kind::BODY, {.active_flag = 1, .level_list = {{0, 2}}}}}});
  TipsCtrl::OpenItem({.item_id = kRobe.active_stuff_id, .num = 1});
  Wait(0.2);
  ASSERT_TRUE(IsShown("FashionItemTips"));
  EXPECT_EQ(TextOf("FashionItemTips/itemname_txt"), "Moonlit Robe Pattern +2");
  // Closed first, so that the check below concerns only the tip opened from the bag.
  Tap("FashionItemTips/btn_0");
  TipsCtrl::OpenItem({.item_id = kRobe.active_stuff_id, .num = 1}, ItemTipOrigin::FROM_BAG);
  Wait(0.2);
  EXPECT_FALSE(IsShown("FashionItemTips")) << "one in the bag keeps the bag's tip";
  EXPECT_TRUE(IsShown("card_item"));
}

}  // namespace
}  // namespace corvanth
