#include "features/guidance/item_prompts/item_prompts.h"

#include <functional>

#include "engine/nodes/label.h"
#include "features/common/items/base_cell.h"
#include "features/common/roles/role_info_widget.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "features/dungeons/scene/counter_scene_logics.h"
#include "features/dungeons/scene/hud_counter.h"
#include "features/guidance/item_prompts/key_use_view.h"
#include "features/guidance/item_prompts/quick_use_view.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/equip_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/knapsack.h"
#include "support/expected_log.h"
#include "support/node_looks.h"
#include "support/scene_fixture.h"

namespace corvanth {
namespace {

using enum PUT_REASON_TYPE;
using testing::Contains;

constexpr int kHelm = 501;
constexpr int kFinerHelm = 502;
constexpr int kHeroicHelm = 503;
constexpr int kBoots = 4500;
constexpr int kLancersWeapon = 5402;
constexpr int kHighHelm = 560;
constexpr int kPotion = 22001;
constexpr int kBundle = 28000;
constexpr int kImp = 10100;
// Its use is to open the rename dialog.
constexpr int kNameScroll = 26916;
// A young role's bag, which has only some of its cells open.
constexpr int kOpenCells = 40;

class ItemPromptsTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    EnterScene();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::prof, 1);
    ItemData::Instance().max_knapsack_valid_num = kOpenCells;
  }

  static void SetLevel(int level) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  }

  void Put(int index, int item_id, int64_t num = 1, PUT_REASON_TYPE reason = PUT_REASON_PICK) {
    ItemData::Instance().ChangeDataInGrid(
        {.index = index, .item_id = item_id, .num = num, .reason_type = reason});
    Step(2);
  }

  int Uses() { return Sent().Count<CSUseItem>(); }
  int LastUsedIndex() { return Uses() > 0 ? Sent().Last<CSUseItem>()->index : -1; }
  static bool Offers(int item_id) {
    return TextOf("KeyUseView/item_name_txt").starts_with(ItemData::GetItemName(item_id));
  }
};

TEST_F(ItemPromptsTest, AYoungRoleIsDressedWithoutBeingAskedAndNeverInTheWeakerPiece) {
  SetLevel(20);
  Put(3, kFinerHelm);
  Put(4, kHelm);
  Put(5, kBoots);
  EXPECT_FALSE(IsShown("KeyUseView"));
  Wait(2.5);
  EXPECT_EQ(Uses(), 2);
  EXPECT_EQ(LastUsedIndex(), 5);
  EXPECT_EQ(Sent().Last<CSUseItem>()->equip_index, GameEnum::EQUIP_INDEX_XIEZI);
  Wait(2);
  EXPECT_FALSE(IsShown("AutomaticUseEquipmentView"));
}

// A piece that comes while another flies sends that flight back to its start.
TEST_F(ItemPromptsTest, APieceArrivingMidFlightStartsTheFlightAgain) {
  SetLevel(20);
  Put(3, kFinerHelm);
  const auto from_start = [start = FindNode("img_flying")->Position()] {
    return (FindNode("img_flying")->Position() - start).Length();
  };
  Wait(0.6);
  const float half_way = from_start();
  Put(5, kBoots);
  EXPECT_LT(from_start(), half_way / 4);
  Wait(0.8);
  EXPECT_EQ(Uses(), 0) << "the helm lands a whole flight after the boots came";
  Wait(0.3);
  EXPECT_EQ(LastUsedIndex(), 3);
}

// The helm leaves the bag while it flies, and the piece after it is no longer there either: the
// flight lands on an empty queue, wears nothing, and the panel goes two seconds later.
TEST_F(ItemPromptsTest, AFlightWhoseQueueRanDryWearsNothing) {
  SetLevel(20);
  Put(3, kFinerHelm);
  ASSERT_TRUE(IsShown("AutomaticUseEquipmentView/img_flying"));
  Put(3, kFinerHelm, 0);
  ItemDataWrapper gone;
  gone.item_id = kBoots;
  gone.num = 1;
  gone.index = 7;
  ItemPrompts::Instance().OpenAutoMatic(gone);
  Wait(1.2);
  EXPECT_EQ(Uses(), 0);
  EXPECT_FALSE(IsShown("AutomaticUseEquipmentView/img_flying"));
  EXPECT_TRUE(IsShown("AutomaticUseEquipmentView"));
  Wait(2);
  EXPECT_FALSE(IsShown("AutomaticUseEquipmentView"));
}

TEST_F(ItemPromptsTest, ANewGuardianShowsInItsCellAsItLands) {
  SetLevel(20);
  Put(6, kImp);
  const auto guardian = [] {
    const Node& cell = *FindNode("AutomaticUseEquipmentView/ph_imp")->Children().front();
    return dynamic_cast<const BaseCell&>(cell).GetData().item_id;
  };
  Wait(0.5);
  EXPECT_EQ(guardian(), 0);
  // The slots on their own plates, and the guardian's cell named in light brown under it.
  EXPECT_THAT(looks::PicturesUnder(*FindNode("AutomaticUseEquipmentView/ph_slot_0")),
              Contains(ResPath::GetCommon("cell_100")));
  EXPECT_THAT(looks::PicturesUnder(*FindNode("AutomaticUseEquipmentView/ph_slot_3")),
              Contains(RoleInfoView::GetEquipBg(3)));
  EXPECT_THAT(looks::PicturesUnder(*FindNode("AutomaticUseEquipmentView/ph_imp")),
              Contains(ResPath::GetCommon("cell_109")));
  EXPECT_EQ(TextOf("AutomaticUseEquipmentView/lbl_shouhu"), "Guardian");
  EXPECT_EQ(looks::ColorOfWords(*FindNode("AutomaticUseEquipmentView"), "Guardian"),
            COLOR3B::LIGHT_BROWN);
  // The caption keeps clear of the panel's gold border, as the first cell does on the other side.
  const Rect panel =
      FindNode("AutomaticUseEquipmentView/layout_automatic_equipment")->BoundsOnScreen();
  const auto* caption =
      dynamic_cast<const Label*>(FindNode("AutomaticUseEquipmentView/lbl_shouhu"));
  ASSERT_NE(caption, nullptr);
  const Rect words = caption->ToScreen().Apply(caption->TextBounds());
  const Rect first = FindNode("AutomaticUseEquipmentView/ph_slot_0")->BoundsOnScreen();
  constexpr float kClearOfBorder = 16;
  EXPECT_GE(panel.Right() - words.Right(), kClearOfBorder);
  EXPECT_GE(first.x - panel.x, kClearOfBorder);
  Wait(0.7);
  EXPECT_EQ(guardian(), kImp);
  EXPECT_EQ(LastUsedIndex(), 6);
}

TEST_F(ItemPromptsTest, AnUnansweredOfferIsWornUpToLevel300) {
  for (const auto& [level, item_id, uses] : {std::tuple{301, kHelm, 0}, {300, kBoots, 1}}) {
    SetLevel(level);
    Put(level - 300, item_id);
    Wait(1.5);
    EXPECT_EQ(TextOf("btn_key_use"), "Wear (5)");
    Wait(6);
    EXPECT_EQ(Uses(), uses) << level;
    EXPECT_FALSE(IsShown("KeyUseView"));
  }
}

TEST_F(ItemPromptsTest, OffersStackAndClosingDropsOnlyTheShownOne) {
  Put(0, kBundle);
  Put(1, kBundle);
  Put(2, kHelm);
  Put(3, kBoots);
  EXPECT_TRUE(Offers(kBoots));
  Tap("KeyUseView/btn_close_window");
  EXPECT_TRUE(Offers(kHelm));
  Tap("btn_key_use");
  Wait(1.5);
  EXPECT_EQ(LastUsedIndex(), 2);
  EXPECT_TRUE(Offers(kBundle));
  // The built-in guides press the use button through its guide target, as the player does.
  const std::optional<GuideTarget> use = ItemPrompts::Instance().GetKeyUseGuideUI();
  ASSERT_TRUE(use);
  EXPECT_EQ(use->node.Get(), FindNode("KeyUseView/btn_key_use"));
  use->Press();
  EXPECT_EQ(LastUsedIndex(), 0);
  EXPECT_EQ(Uses(), 2);
  EXPECT_FALSE(IsShown("KeyUseView"));
  EXPECT_FALSE(ItemPrompts::Instance().GetKeyUseGuideUI());
}

// An item whose use is a window says so on its button, leads there instead of being used, and
// keeps its kind from being offered again for half a minute; an ordinary item just says "use".
// The scroll is fine enough to be announced first, and the offer takes its turn after the notice.
TEST_F(ItemPromptsTest, AWindowItemLeadsToItsWindowAndHoldsItsKindBack) {
  constexpr double kAfterNotice = 2.5;
  Put(1, kBundle);
  EXPECT_EQ(TextOf("btn_key_use"), LangAt("Guide", "KeyuseBtnLable", 1));
  Tap("KeyUseView/btn_close_window");
  Put(2, kNameScroll);
  Wait(kAfterNotice);
  ASSERT_TRUE(Offers(kNameScroll));
  EXPECT_EQ(TextOf("btn_key_use"), LangAt("Guide", "KeyuseBtnLable", 3));
  Tap("btn_key_use");
  EXPECT_TRUE(IsShown("edit_input_4_4"));
  EXPECT_EQ(Uses(), 0);
  Play("key back\ngone edit_input_4_4");

  Put(3, kNameScroll);
  Wait(kAfterNotice);
  EXPECT_FALSE(IsShown("KeyUseView"));
  Wait(30);
  Put(4, kNameScroll);
  Wait(kAfterNotice);
  EXPECT_TRUE(Offers(kNameScroll));
}

// Each prompt that others reach by name is one window: a stray second one says so in its own
// words and takes nothing from the one the player sees.
TEST_F(ItemPromptsTest, ASecondPromptWindowIsLoggedAndTheFirstStaysTheOne) {
  KeyUseView& key_use = KeyUseView::Instance();
  QuickUseView& quick_use = QuickUseView::Instance();
  {
    const ExpectedLog logged(KeyUseView::kSecondCopyLog);
    const KeyUseView second;
  }
  {
    const ExpectedLog logged(QuickUseView::kSecondCopyLog);
    const QuickUseView second;
  }
  EXPECT_EQ(&KeyUseView::Instance(), &key_use);
  EXPECT_EQ(&QuickUseView::Instance(), &quick_use);
  Put(1, kBundle);
  EXPECT_TRUE(Offers(kBundle));
}

// The prompts name the count beside the item; the cell adds its own only for a huge stack.
TEST_F(ItemPromptsTest, ThePromptsNameTheCountAndTheCellShowsOnlyAHugeOne) {
  int index = 0;
  for (const auto& [count, cell_shows] : {std::pair{int64_t{3}, false}, {int64_t{100000}, true}}) {
    Put(++index, kBundle, count);
    ASSERT_TRUE(Offers(kBundle));
    EXPECT_EQ(TextOf("KeyUseView/item_name_txt"),
              Format("%s x%d", ItemData::GetItemName(kBundle), count));
    EXPECT_EQ(IsShown("KeyUseView/ph_cell/lbl_count"), cell_shows) << count;
    Tap("KeyUseView/btn_close_window");
    ItemPrompts::Instance().OpenQuickUseView(kBundle, index);
    Step(2);
    EXPECT_EQ(TextOf("QuickUseView/label_num"), Format("%d", count));
    EXPECT_EQ(IsShown("QuickUseView/ph_cell/lbl_count"), cell_shows) << count;
  }
}

TEST_F(ItemPromptsTest, NothingIsUsedFromAGridThatHasComeToHoldSomethingElse) {
  const auto replace = [this](int index) {
    Put(index, 0, 0, PUT_REASON_NO_NOTICE);
    Put(index, kPotion, 1, PUT_REASON_NO_NOTICE);
  };
  Put(0, kBundle);
  replace(0);
  Tap("btn_key_use");
  EXPECT_TRUE(Shows("no longer where it was"));

  Put(1, kHelm);  // While the offer runs out.
  replace(1);
  Wait(10);
  SetLevel(5);
  Put(2, kBoots);  // While the icon flies.
  replace(2);
  Wait(3);

  ItemPrompts::Instance().OpenQuickUseView(kBundle, 0);
  Tap("QuickUseView/btn_use");
  EXPECT_EQ(Uses(), 0);
}

TEST_F(ItemPromptsTest, OnlyWhatTheRoleCanUseAndWasMeantToNoticeIsOffered) {
  EquipData::Instance().ChangeDataInGrid({.item_id = kFinerHelm, .num = 1, .index = 0});
  Put(0, kHelm);
  Put(1, kLancersWeapon);
  Put(2, kHighHelm);
  Put(3, kPotion);
  Put(4, kBoots, 1, PUT_REASON_NO_NOTICE);
  Put(COMMON_CONSTS::MAX_BAG_COUNT, kBoots);
  EXPECT_FALSE(IsShown("KeyUseView"));
  Put(5, kBoots);
  EXPECT_TRUE(Offers(kBoots));
}

// An offer that was up when the player opened a window steps out of sight, with what comes after
// it, and is back once the window has closed.
TEST_F(ItemPromptsTest, AnOfferThatWasUpWaitsBehindThePlayersWindow) {
  Put(2, kHelm);
  ASSERT_TRUE(Offers(kHelm));
  Play("route map");
  Step(2);
  EXPECT_FALSE(IsShown("KeyUseView"));
  Put(3, kBoots);
  EXPECT_FALSE(IsShown("KeyUseView"));
  Play("key back\ngone MapView");
  Step(2);
  EXPECT_TRUE(Offers(kBoots));
}

// A run's result card is the player's to read: a fine find's notice that was up steps out of
// sight, and one that comes with the card waits until it is closed.
TEST_F(ItemPromptsTest, NoticesWaitForARunsResultCard) {
  ItemPrompts::Instance().OpenGetItemIipView(kBoots, std::nullopt, 1);
  Step(2);
  ASSERT_TRUE(IsShown("GetItemTipView"));
  dungeon::OpenFuBenNextView(FuBenData::CreateCommonPassVo());
  Wait(0.5);
  ASSERT_TRUE(IsShown("FuBenNextView"));
  EXPECT_FALSE(IsShown("GetItemTipView"));
  Wait(2.5);
  Put(1, kHeroicHelm);
  EXPECT_FALSE(IsShown("GetItemTipView"));
  dungeon::CloseFuBenNextView();
  Step(4);
  EXPECT_EQ(TextOf("GetItemTipView/item_name_txt"), ItemData::GetItemName(kHeroicHelm));
}

TEST_F(ItemPromptsTest, FineItemsAreAnnounced) {
  Put(0, kFinerHelm);
  EXPECT_FALSE(IsShown("GetItemTipView"));
  ItemData::Instance().ChangeDataInGrid(
      {.index = 1, .item_id = kHeroicHelm, .num = 1, .is_bind = 1, .reason_type = PUT_REASON_PICK});
  Step(2);
  EXPECT_EQ(TextOf("GetItemTipView/item_name_txt"), ItemData::GetItemName(kHeroicHelm));
  const BaseCell* cell = nullptr;
  for (const auto& child : FindNode("GetItemTipView/ph_cell")->Children()) {
    if (!cell) cell = dynamic_cast<const BaseCell*>(child.get());
  }
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->GetData().is_bind, 1) << "the grid's record is shown, bound mark and all";
  EXPECT_EQ(cell->GetData().num, 1);
  EXPECT_EQ(looks::ColorOfWords(*FindNode("GetItemTipView/item_name_txt"),
                                ItemData::GetItemName(kHeroicHelm)),
            ITEM_COLOR[ItemData::GetItemConfig(kHeroicHelm)->color]);
  Wait(2.3);
  EXPECT_FALSE(IsShown("GetItemTipView"));
}

// A stack that grows announces only what it gained; one that shrinks or stays announces nothing.
TEST_F(ItemPromptsTest, AGrowingStackAnnouncesWhatItGained) {
  const auto announced = [] {
    if (!IsShown("GetItemTipView")) return int64_t{0};
    for (const auto& child : FindNode("GetItemTipView/ph_cell")->Children()) {
      if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) return cell->GetData().num;
    }
    return int64_t{-1};
  };
  Put(1, kHeroicHelm, 3);
  EXPECT_EQ(announced(), 3);
  Wait(3);
  const std::pair<int64_t, int64_t> changes[] = {{5, 2}, {4, 0}, {4, 0}};
  for (const auto& [count, gain] : changes) {
    Put(1, kHeroicHelm, count);
    EXPECT_EQ(announced(), gain) << count;
    Wait(3);
  }
}

// The question waits until the largest bag is nearly full; a bag short of open cells only
// shows the HUD's tip.
TEST_F(ItemPromptsTest, ANearlyFullBagLeadsToSelling) {
  const int roomy = COMMON_CONSTS::MAX_BAG_COUNT - COMMON_CONSTS::BAG_FULL_COUNT;
  ItemData::Instance().max_knapsack_valid_num = COMMON_CONSTS::MAX_BAG_COUNT;
  for (int index = 0; index < roomy; ++index) {
    ItemData::Instance().ChangeDataInGrid({.index = index, .item_id = kPotion, .num = 1});
  }
  Wait(0.5);
  EXPECT_FALSE(IsShown("BagFullView"));
  Put(roomy - 1, kPotion, 2, PUT_REASON_PICK);
  EXPECT_FALSE(IsShown("BagFullView")) << "a stack that grows takes no new cell";
  Put(roomy, kPotion);
  // The question is written in white.
  const std::function<const Label*(const Node&)> first_words = [&](const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label;
    for (const auto& child : node.Children()) {
      if (const Label* found = first_words(*child)) return found;
    }
    return static_cast<const Label*>(nullptr);
  };
  const Label* question = first_words(*FindNode("BagFullView/rich_dialog"));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Style().color, COLOR3B::WHITE);
  Play("tap BagFullView/btn_OK\nuntil btn_sell_item");
}

TEST_F(ItemPromptsTest, ABagShortOfOpenCellsAsksNothing) {
  for (int index = 0; index + 1 < kOpenCells; ++index) Put(index, kPotion);
  EXPECT_FALSE(IsShown("BagFullView"));
}

// The notice of a fine find slides across where a dungeon's next-floor count-down stands: it
// steps under the count-down while that is shown, and back up once it is gone.
TEST_F(ItemPromptsTest, AFineFindStepsUnderADungeonCountDown) {
  const auto tip = [] { return FindNode("GetItemTipView/layout_get_item")->BoundsOnScreen(); };
  ItemPrompts::Instance().OpenGetItemIipView(kBoots, std::nullopt, 1);
  Wait(0.3);
  const Rect home = tip();

  HudCounter counter("NextFloor", NextEnterLevelLook());
  counter.SetNumber(9);
  counter.SetVisible(true);
  const Rect held = FindNode("NextFloor/layout_counter")->BoundsOnScreen();
  ASSERT_TRUE(home.Intersects(held)) << "the case to mend: both stand at one height";
  ItemPrompts::Instance().OpenGetItemIipView(kHelm, std::nullopt, 1);
  Wait(0.3);
  EXPECT_TRUE(Shows(ItemData::GetItemName(kHelm)));
  EXPECT_LT(tip().Top(), held.y);

  counter.SetVisible(false);
  ItemPrompts::Instance().OpenGetItemIipView(kPotion, std::nullopt, 1);
  Wait(0.3);
  EXPECT_EQ(tip().y, home.y);
}

}  // namespace
}  // namespace corvanth
