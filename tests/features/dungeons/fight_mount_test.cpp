/*
 * Drives the hall's common buy and sweep dialogs and its war-mount tab through taps, node lookups
 * and packets. The dialog tests fill a record by hand and count requests in a callback; the tab
 * tests host the registered pages in a bare TabbedView. There the path runs from role values, day
 * counters and pass flag to the opened tab, then from a tap to the packet sent or the record that
 * the buy dialog holds. Role, bag and hall model are singletons, so a test sets the values it
 * depends on before it opens anything.
 */
#include <algorithm>

#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/dungeons/hall/common_dialogs.h"
#include "features/dungeons/hall/fight_mount_page.h"
#include "features/dungeons/hall/fu_ben_panel_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/constants/tab_index.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/vip/vip_data.h"
#include "protocol/day_counter.h"
#include "protocol/fuben.h"
#include "protocol/fuben_panel.h"
#include "support/client_fixture.h"
#include "ui/text/rich_text.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// Opening the tab and looking up its page both go through this index, so the two cannot point at
// different tabs.
constexpr int kMountTab = TabIndex::TabOf(TabIndex::fubenpanel_fightmount);
constexpr int kSweepItem = 26416;

FuBenPanelCtrl& Hall() { return FuBenPanelCtrl::Instance(); }
FuBenPanelData& Model() { return Hall().Data(); }

// Writes straight into the role singleton, with no message from the server. Call it before opening
// a tab or dialog, so that what is chosen or drawn at opening already sees these values.
void SetRole(int level, int vip_level) {
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
  RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, vip_level);
}

// One stack is enough for the sweep tests. The key and the index field both name grid 0 and have
// to agree.
void FillBag(int item_id, int num) {
  ItemGrids grids;
  grids[0] = {.item_id = item_id, .num = num, .index = 0};
  ItemData::Instance().SetDataList(grids);
}

class HallTest : public ClientTest {
 protected:
  // The path must name a node that is present, since the lookup is dereferenced unchecked. A node
  // that is no Label makes the reference cast throw std::bad_cast, which fails the test.
  static const Label& LabelAt(std::string_view path) {
    return dynamic_cast<const Label&>(*FindNode(path));
  }
};

// The common dialogs on their own, filled as any tab would fill them.
class CommonDialogsTest : public HallTest {
 protected:
  // May be called again while the dialog is still open, which fills the same dialog anew. The
  // callback keeps a pointer to the fixture and only counts, so no packet is involved.
  void OpenBuy(int can_buy_times, int next_vip) {
    Hall().OpenCommonVipBuyView({.need_gold = 60,
                                 .can_buy_times = can_buy_times,
                                 .buy_des1 = "now",
                                 .buy_des2 = "next",
                                 .ok_func = [this] { ++requests_; },
                                 .next_vip = next_vip});
    Wait(0.5);
  }

  // Adds up over every opening; OpenBuy does not clear it, so a test that loops over cases resets
  // it itself.
  int requests_ = 0;
};

TEST_F(CommonDialogsTest, TheBuyDialogCountsDownAndClosesAfterTheLastPurchase) {
  struct Case {
    int can_buy_times;
    int taps_while_open;  // Taps after which the dialog still stands.
  };
  // With none left the first tap still sends one request.
  for (const Case c : {Case{3, 2}, Case{1, 0}, Case{0, 0}}) {
    requests_ = 0;
    OpenBuy(c.can_buy_times, 5);
    for (int tap = 0; tap < c.taps_while_open; ++tap) {
      Tap("CommonBuyView/btn_buy_count");
      EXPECT_TRUE(Hall().GetCommonVipBuyIsOpen()) << c.can_buy_times << " tap " << tap;
    }
    Tap("CommonBuyView/btn_buy_count");
    Wait(0.5);
    EXPECT_FALSE(Hall().GetCommonVipBuyIsOpen()) << c.can_buy_times;
    // The closing tap sends a request too. With 3 left, two taps leave the dialog standing and the
    // third closes it, which makes 3 requests; with 1 or 0 left the only tap gives 1.
    EXPECT_EQ(requests_, c.taps_while_open + 1) << c.can_buy_times;
  }
}

// The words of a rich text that read exactly TEXT; null for none.
const Label* PieceReading(const Node* node, std::string_view text) {
  // Lets a caller pass the result of FindNode directly: a missing rich text then reads as no
  // match.
  if (!node) return nullptr;
  if (const auto* label = dynamic_cast<const Label*>(node); label && label->Text() == text)
    return label;
  // Searches depth first, so the first exact match in child order wins. A piece reading "60 gold"
  // would not match "60"; the number has to be a label of its own, which is also what lets it
  // carry its own colour.
  for (const std::unique_ptr<Node>& child : node->Children()) {
    if (const Label* found = PieceReading(child.get(), text)) return found;
  }
  return nullptr;
}

// The price reads as every entry dialog of the hall writes it: the gold picked out in light gold.
TEST_F(CommonDialogsTest, ThePriceIsTheHallsOwnPriceLine) {
  OpenBuy(2, 5);
  const Label* gold = PieceReading(FindNode("CommonBuyView/rich_buy_desc"), "60");
  ASSERT_NE(gold, nullptr);
  constexpr Color kPriceGold = Color::Rgb(0xffd36b);
  EXPECT_EQ(gold->Style().color, kPriceGold);
}

TEST_F(CommonDialogsTest, TheNextVipLevelStandsBesideTheCurrentOneOnlyWhenItIsHigher) {
  SetRole(200, 4);
  OpenBuy(2, 5);
  EXPECT_TRUE(IsShown("CommonBuyView/layout_next_vip"));
  EXPECT_TRUE(IsShown("CommonBuyView/img_arrow"));
  // Taken while both levels are shown, as the reference for the shifted place and for the return
  // from it.
  const float paired_x = FindNode("CommonBuyView/layout_now_vip")->Position().x;
  // The next level now equals the role's own 4, and equal is not higher. The dialog was not closed
  // in between, so this opening has to undo what the first one laid out.
  OpenBuy(2, 4);
  EXPECT_FALSE(IsShown("CommonBuyView/layout_next_vip"));
  EXPECT_FALSE(IsShown("CommonBuyView/img_arrow"));
  EXPECT_FLOAT_EQ(FindNode("CommonBuyView/layout_now_vip")->Position().x,
                  paired_x + CommonBuyView::kAloneShift);
  // Back to a pair: the block returns to where it stood, not a second shift further.
  OpenBuy(2, 5);
  EXPECT_FLOAT_EQ(FindNode("CommonBuyView/layout_now_vip")->Position().x, paired_x);
}

TEST_F(CommonDialogsTest, ANamedVipLevelShowsItsTitleInPlaceOfItsDigitsEachOnItsOwn) {
  SetRole(200, 9);
  OpenBuy(2, 10);  // 9 has no name, 10 has one.
  // The suffix 1 belongs to the current level and 2 to the next. Each side picks digits or title
  // by its own level, so one dialog can show digits for 9 beside a title for 10.
  EXPECT_TRUE(IsShown("CommonBuyView/img_vip_1"));
  EXPECT_FALSE(IsShown("CommonBuyView/img_title_1"));
  EXPECT_FALSE(IsShown("CommonBuyView/img_vip_2"));
  EXPECT_TRUE(IsShown("CommonBuyView/img_title_2"));
}

TEST_F(CommonDialogsTest, ASweepShortOfItemsReadsRedAndStillAsksTheServer) {
  FillBag(kSweepItem, 2);
  Hall().OpenCommonSaoDangView(
      {.sweep_mark_id = kSweepItem, .sweep_mark_num = 3, .ok_func = [this] { ++requests_; }});
  Wait(0.5);
  EXPECT_EQ(TextOf("CommonSaoDangView/lbl_item_num"), "2/3");
  EXPECT_EQ(LabelAt("CommonSaoDangView/lbl_item_num").Style().color, COLOR3B::DARK_RED);
  // Two items against a need of three only colour the count; the button still runs ok_func, and
  // the dialog stays open afterwards.
  Tap("CommonSaoDangView/btn_ok");
  Wait(0.5);
  EXPECT_EQ(requests_, 1);
  EXPECT_TRUE(IsShown("CommonSaoDangView"));
  FillBag(kSweepItem, 3);
  // Holding exactly the needed number is enough, so 3 of 3 reads white. No ok_func is given
  // because this opening is never confirmed.
  Hall().OpenCommonSaoDangView({.sweep_mark_id = kSweepItem, .sweep_mark_num = 3});
  Wait(0.5);
  EXPECT_EQ(LabelAt("CommonSaoDangView/lbl_item_num").Style().color, COLOR3B::WHITE);
}

// The hall's frame with the registered pages, as far as the war-mount tab needs one.
class FightMountTest : public HallTest {
 protected:
  void SetUp() override {
    StartClient();
    // The tab list is empty because the pages come from registration, under the view name given
    // here. The name "Hall" is the first part of the node paths used below.
    hall_ = std::make_unique<TabbedView>(
        ViewSettings{
            .name = "Hall", .view_name = std::string(GuideModuleName::FuBenPanel), .title = "Hall"},
        std::vector<TabSpec>{});
  }

  // Destroys the window while the fixture is still whole, before its destructors run.
  void TearDown() override { hall_.reset(); }

  // Both numbers are totals for the day, not increments, and each travels in its own counter
  // message, the used one first.
  void SetDay(int used, int bought) {
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_FIGHTMOUNT_FB_ENTER_TIMES,
                              .day_counter_value = used});
    Push(SCDayCounterItemInfo{.day_counter_id = DAYCOUNT_ID_FIGHTMOUNT_FB_BUY_TIMES,
                              .day_counter_value = bought});
  }

  // Bit n of the flag marks level n as passed, counting from 0, so 0b11 means levels 0 and 1. It
  // is pushed before the tab opens because the page picks its level from it.
  void OpenTab(uint32_t pass_flag) {
    Push(SCNewFightMountFbInfo{.pass_fightmountfb_flag = pass_flag});
    hall_->Open(kMountTab);
    Wait(0.5);
    // Drops whatever opening the tab sent, so later checks see only the packets that a tap caused.
    Sent().Clear();
  }

  // The page is dereferenced unchecked, so OpenTab has to come first.
  FightMountPage& Page() { return *hall_->FindPage<FightMountPage>(kMountTab); }
  // Reads the requirement from the level table, so the tests follow the table instead of repeating
  // its numbers. The level must have an entry there.
  static int LevelRequirement(int level) {
    return Model().GetFightMountFbCfgByLevel(level)->role_level;
  }

  std::unique_ptr<TabbedView> hall_;
};

TEST_F(FightMountTest, TheTabSelectsTheLevelAfterTheLastPassedWhenTheRoleMayTakeIt) {
  struct Case {
    int role_level_offset;  // From level 3's requirement.
    int selected;
  };
  for (const Case c : {Case{0, 3}, Case{-1, 2}}) {
    // With levels 0 to 2 passed, level 3 comes next. Exactly its required role level selects it;
    // one below falls back to 2.
    SetRole(LevelRequirement(3) + c.role_level_offset, 6);
    OpenTab(0b111);
    EXPECT_EQ(Page().SelectedLayer(), c.selected) << c.role_level_offset;
    // The chosen level stands above the shade that lies over the others.
    for (int position = 1; position <= 4; ++position) {
      const std::string item = Format("Hall/ph_fm_list_%d", position);
      // List positions count from 1 and levels from 0, so level 3 sits at position 4.
      const bool chosen = position == c.selected + 1;
      ASSERT_NE(FindNode(item), nullptr) << item;
      EXPECT_EQ(IsShown(item + "/img_dim"), !chosen) << item;
      EXPECT_EQ(FindNode(item)->ZOrder(), chosen ? 100 : 98) << item;
    }
    // Closed so that the next case opens the tab afresh and the level is picked again.
    hall_->Close();
    Wait(0.5);
  }
}

TEST_F(FightMountTest, WithNoLevelOpenNothingIsSelectedAndNothingIsSentOrOpened) {
  SetRole(LevelRequirement(0) - 1, 6);
  OpenTab(0);
  EXPECT_EQ(Page().SelectedLayer(), -1);
  Tap("Hall/btn_enter_fb");
  // Called directly, so what is checked is the handler's own refusal without a level, whatever
  // state its button is in.
  Page().OnClinkSaoDangFightMountFb();
  Wait(0.5);
  EXPECT_EQ(Sent().Count<CSEnterFB>(), 0);
  EXPECT_FALSE(IsShown("CommonSaoDangView"));
}

TEST_F(FightMountTest, TheBuyDialogNamesTheNextVipLevelAndItsAllowance) {
  struct Case {
    int vip;
    int next_vip;
  };
  const int top = VipData::GetMaxVIPLevel();
  // At 4 the allowance of 5 is no larger, and 5 is still named.
  for (const Case c : {Case{4, 5}, Case{top, top}, Case{top - 1, top}}) {
    SetRole(LevelRequirement(0), c.vip);
    SetDay(0, 0);
    OpenTab(0);
    Tap("Hall/btn_add_fightmount");
    Wait(0.5);
    const CommonBuyRecord& record = Hall().GetCommonBuyView().Record();
    EXPECT_EQ(record.next_vip, c.next_vip) << c.vip;
    // Nothing has been bought in this case, so the times left equal the full allowance of the
    // current VIP level.
    EXPECT_EQ(record.can_buy_times, FuBenPanelData::FightMountBuysAt(c.vip)) << c.vip;
    EXPECT_EQ(record.buy_des2,
              Lang("FuBenPanel", "CopperBuyTips2", FuBenPanelData::FightMountBuysAt(c.next_vip)));
    // Both the dialog and the tab are closed, so the next VIP level starts from a fresh opening.
    Tap("CommonBuyView/btn_cancel");
    hall_->Close();
    Wait(0.5);
  }
}

// The allowance of the role's VIP level beside that of the next one; none at the top level.
TEST_F(FightMountTest, TheVipAllowancePairEndsAtTheTopLevel) {
  const int top = VipData::GetMaxVIPLevel();
  for (const int vip : {0, top - 1, top}) {
    SetRole(LevelRequirement(0), vip);
    const auto pair = FuBenPanelData::GetFightMountFbVipBuyTimes();
    // The pair needs a level above the current one, which the top level does not have.
    if (vip >= top) {
      EXPECT_FALSE(pair.has_value()) << vip;
      continue;
    }
    ASSERT_TRUE(pair.has_value()) << vip;
    EXPECT_EQ(pair->first, FuBenPanelData::FightMountBuysAt(vip));
    EXPECT_EQ(pair->second, FuBenPanelData::FightMountBuysAt(vip + 1));
  }
}

TEST_F(FightMountTest, ASpentDayReadsRedButEnterStillAsks) {
  SetRole(LevelRequirement(1), 6);
  const int free_times = Model().GetFightMountFbOther().free_times;
  // Uses up the free entries with none bought, which leaves 0 of free_times.
  SetDay(free_times, 0);
  OpenTab(0b1);
  EXPECT_EQ(TextOf("Hall/lbl_fm_count"), Format("0/%d", free_times));
  EXPECT_EQ(LabelAt("Hall/lbl_fm_count").Style().color, COLOR3B::RED);
  EXPECT_FALSE(IsShown("Hall/img_fm_remind"));
  // More may be bought at VIP 6, so the buy button glows as the other hall tabs' do.
  const auto* glow =
      dynamic_cast<const AnimateSprite*>(FindNode("Hall/btn_add_fightmount/img_add_fm_effect"));
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->IsVisible());
  EXPECT_EQ(glow->Path(), ResPath::GetEffectAnimPath(97));
  // The passed level wears the hall's three stars.
  const auto* star = dynamic_cast<const Sprite*>(FindNode("Hall/ph_fm_list_1/img_fm_star_3"));
  ASSERT_NE(star, nullptr);
  EXPECT_TRUE(IsShown("Hall/ph_fm_list_1/img_fm_star_3"));
  EXPECT_THAT(star->PicturePath(), testing::HasSubstr("start_100_select"));
  // Level 1 is not the chosen one, so its shade lies over its stars as over the rest of it.
  const Node* shade = FindNode("Hall/ph_fm_list_1/img_dim");
  ASSERT_TRUE(shade && IsShown("Hall/ph_fm_list_1/img_dim"));
  const Node* item = shade->Parent();
  // Climbs from a nested node to the direct child of the list item that holds it, and returns that
  // child's index. Of two siblings the lower index is drawn first and so lies underneath. The node
  // must be inside the item.
  const auto drawn_at = [&](const Node* child) {
    while (child->Parent() != item) child = child->Parent();
    const auto children = item->Children();
    return std::ranges::find_if(children, [&](const auto& c) { return c.get() == child; }) -
           children.begin();
  };
  EXPECT_LT(drawn_at(star), drawn_at(shade));
  Tap("Hall/btn_enter_fb");
  const std::optional<CSEnterFB> enter = Sent().Last<CSEnterFB>();
  ASSERT_TRUE(enter);
  EXPECT_EQ(enter->fb_type, FIGHT_MOUNT_FB);
  // The request carries the chosen level: level 0 is passed, so 1 is next.
  EXPECT_EQ(enter->param_1, 1);
}

TEST_F(FightMountTest, APurchaseRefreshesTheOpenBuyDialogThroughTheTab) {
  SetRole(LevelRequirement(0), 7);  // Three to buy.
  SetDay(0, 0);
  OpenTab(0);
  Tap("Hall/btn_add_fightmount");
  Tap("CommonBuyView/btn_buy_count");
  const std::optional<CSNewFightMountFbReq> buy = Sent().Last<CSNewFightMountFbReq>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(buy->req_type, FIGHT_MOUNT_FB_REQ_TYPE_BUY_ONCE);
  // The server counts the purchase, and the tab hands the dialog the new count.
  SetDay(0, 1);
  Wait(0.5);
  ASSERT_TRUE(Hall().GetCommonVipBuyIsOpen());
  const CommonBuyRecord& record = Hall().GetCommonBuyView().Record();
  // The dialog counts its own taps as well, so the tab must hand it the full remainder and not
  // take off another one: 3 allowed less 1 bought leaves 2.
  EXPECT_EQ(record.can_buy_times, FuBenPanelData::FightMountBuysAt(7) - 1);
}

TEST_F(FightMountTest, TheSweepDialogSweepsTheChosenLevel) {
  SetRole(LevelRequirement(2), 6);
  OpenTab(0b11);
  ASSERT_EQ(Page().SelectedLayer(), 2);
  Tap("Hall/btn_saodang");
  Tap("CommonSaoDangView/btn_ok");
  const std::optional<CSNewFightMountFbReq> sweep = Sent().Last<CSNewFightMountFbReq>();
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->req_type, FIGHT_MOUNT_FB_REQ_TYPE_SWEEP);
  EXPECT_EQ(sweep->level, 2);
}

// The win of a sweep offers the sweep again while entries of the day are left, of the level last
// chosen in the tab.
TEST_F(FightMountTest, TheWinSweepsTheChosenLevelAgainWhileEntriesAreLeft) {
  SetRole(LevelRequirement(2), 6);
  OpenTab(0b11);
  ASSERT_EQ(Page().SelectedLayer(), 2);
  // With the tab closed, the level for another sweep has to come from what was remembered, not
  // from a page on screen.
  hall_->Close();
  struct Case {
    int used;
    bool again;
  };
  // The second number of the day count is the total of entries, so using that many leaves none.
  for (const Case c : {Case{0, true}, {Model().GetFightMountFbDayCount().second, false}}) {
    SetDay(c.used, 0);
    Push(SCNewFightMountFbInfo{.pass_fightmountfb_flag = 0b11, .is_sweep = 1});
    Wait(0.5);
    ASSERT_TRUE(IsShown("FuBenCommonWinView")) << c.used;
    EXPECT_EQ(IsShown("FuBenCommonWinView/layout_result_2"), c.again) << c.used;
    EXPECT_EQ(IsShown("FuBenCommonWinView/layout_result_1"), !c.again) << c.used;
  }
  // The last case spent the day, so the counter goes back to 0 and a new win brings the again
  // button back.
  SetDay(0, 0);
  Push(SCNewFightMountFbInfo{.pass_fightmountfb_flag = 0b11, .is_sweep = 1});
  Wait(0.5);
  Sent().Clear();
  Tap("FuBenCommonWinView/btn_again");
  const std::optional<CSNewFightMountFbReq> sweep = Sent().Last<CSNewFightMountFbReq>();
  ASSERT_TRUE(sweep);
  EXPECT_EQ(sweep->req_type, FIGHT_MOUNT_FB_REQ_TYPE_SWEEP);
  EXPECT_EQ(sweep->level, 2);
}

}  // namespace
}  // namespace corvanth
