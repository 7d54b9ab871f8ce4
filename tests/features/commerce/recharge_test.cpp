#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "base/content.h"
#include "base/files.h"
#include "base/format.h"
#include "base/local_time.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "engine/skin/skin.h"
#include "engine/stage/stage.h"
#include "features/commerce/recharge/cornucopia_page.h"
#include "features/commerce/recharge/invest_plan_page.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/commerce/recharge/recharge_data.h"
#include "features/commerce/recharge/recharge_reward_ctrl.h"
#include "features/commerce/recharge/recharge_reward_data.h"
#include "features/commerce/recharge/vip_page.h"
#include "features/commerce/recharge/vip_showcase.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_api.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/constants/fun_name.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "platform/sdk_bridge.h"
#include "player/activity/activity_data.h"
#include "player/items/item_catalogue.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_ctrl.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "player/vip/money_path.h"
#include "player/vip/vip_data.h"
#include "protocol/common_struct.h"
#include "protocol/cornucopia.h"
#include "protocol/invest.h"
#include "protocol/role.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/digit_bars.h"
#include "support/hall_page_fixture.h"
#include "ui/controls/number_bar.h"
#include "ui/controls/progress_bar.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/button.h"
#include "ui/widgets/theme.h"
#include "ui/windows/view_manager.h"

namespace corvanth {
namespace {

constexpr int64_t kSixGold = 60;
constexpr int64_t kSixFirstBonus = 60;
constexpr std::string_view kSixMark = "First top-up +60";

// The month-card tier stands first, then the tiers by price.
constexpr std::string_view kSixTier = "RechargeView/ph_top_up_list_2";

class RechargeWindowTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran");
    calls_ = static_cast<DesktopSdk&>(SdkBridge::Instance())
                 .on_call.Connect([this](const std::string& name, const std::string& argument) {
                   if (name == "pay") orders_.push_back(argument);
                 });
  }

  // The row that stands at the top of the day list.
  static int TopDayRow() {
    const Node* list = FindNode("RechargeView/ph_day_list");
    if (!list) return 0;
    const float top = list->BoundsOnScreen().Top();
    int best = 0;
    float best_top = 0;
    for (int row = 1; row <= 7; ++row) {
      const Node* node = FindNode(Format("RechargeView/ph_day_list_%d", row));
      if (!node) continue;
      const float row_top = node->BoundsOnScreen().Top();
      if (row_top <= top + 1 && (best == 0 || row_top > best_top)) {
        best = row;
        best_top = row_top;
      }
    }
    return best;
  }

  static int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
  static int64_t History() { return MoneyPath::HistoryRecharge().value_or(-1); }

  // The cell that the stopped pointer lights, from 1; 0 for none.
  static int LitCell() {
    for (int cell = 1; cell <= 8; ++cell) {
      if (Node* lit = FindNode(Format("RechargeView/img_select_%d", cell));
          lit && lit->IsVisible()) {
        return cell;
      }
    }
    return 0;
  }

  std::vector<std::string> orders_;
  Token calls_;
};

TEST_F(RechargeWindowTest, APaymentOfSixArrivesOnceAfterTheServersWordAndTheTierLosesItsBonusMark) {
  const int64_t gold = Gold();
  const int64_t history = History();
  Play("route recharge\nuntil RechargeView/\"¥328\"");
  EXPECT_THAT(TextOf(kSixTier), testing::HasSubstr(kSixMark));
  SaveShot("recharge_top_up");

  Tap(kSixTier);
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("no real money moves"));
  SaveShot("recharge_confirm");
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return History() == history + kSixGold; }, 10));
  ASSERT_EQ(orders_.size(), 1u);
  Wait(2);
  EXPECT_EQ(History(), history + kSixGold);
  EXPECT_EQ(Gold(), gold + kSixGold + kSixFirstBonus);
  // The word stands over the top-up window, not among the gains that scroll under it.
  EXPECT_TRUE(IsShown("SystemHint/\"Top-up received: 60 gold.\""));

  // The month-card record that follows the payment redraws the list.
  EXPECT_THAT(TextOf(kSixTier), testing::Not(testing::HasSubstr(kSixMark)));
  SaveShot("recharge_top_up_paid");

  // The channel posts the same order again: nothing more arrives, and no refusal is told.
  const std::string again = orders_.front();
  SdkBridge::Instance().Pay(again);
  Wait(3);
  EXPECT_EQ(History(), history + kSixGold);
  EXPECT_EQ(Gold(), gold + kSixGold + kSixFirstBonus);
  EXPECT_FALSE(Shows("The payment did not go through"));
}

// A tapped tier only asks: no selection frame is left on it, whatever was tapped before.
// The five tabs read their captions in tab order on the common tab plate, the chosen one lit.
TEST_F(RechargeWindowTest, TheTabsReadInOrderOnTheCommonTabPlate) {
  Play("route recharge\nuntil RechargeView/\"¥328\"");
  const auto plate = [](int tab) {
    const Node* button = FindNode(Format("RechargeView/tabbar/tab_%d", tab));
    if (!button) return std::string("<not shown>");
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  const std::vector<std::string_view> captions = {"Top Up", "Cornucopia", "VIP", "Cards",
                                                  "Invest Plan"};
  for (int tab = 1; tab <= std::ssize(captions); ++tab) {
    EXPECT_THAT(TextOf(Format("RechargeView/tabbar/tab_%d", tab)),
                testing::HasSubstr(captions[tab - 1]))
        << tab;
    EXPECT_EQ(plate(tab), ResPath::GetCommon(tab == 1 ? "toggle_115_select" : "toggle_115")) << tab;
  }
  SaveShot("recharge_tabs");
}

// A level's privileges read light brown at 22 and a card's dark brown at 21; each list scrolls
// inside its panel, back at its top after every change.
TEST_F(RechargeWindowTest, PrivilegeListsScrollInTheirOwnColours) {
  struct Case {
    std::string_view script;
    std::string_view scroll;
    std::string_view rich;
    Color color;
    float size;
  };
  const Case cases[] = {
      {"route vip\nuntil RechargeView/layout_vip_view2", "scroll_desc_1", "rich_vip_desc",
       COLOR3B::LIGHT_BROWN, 22},
      {"/gm setviplevel:0\nwait 0.5\nroute vip\nuntil RechargeView/layout_vip_view1\n"
       "tap RechargeView/\"Silver VIP Card\"",
       "scroll_desc_2", "rich_card_desc", COLOR3B::DARK_BROWN, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rich);
    Play(c.script);
    const auto* rich =
        dynamic_cast<const RichText*>(FindNode(Format("RechargeView/%s/%s", c.scroll, c.rich)));
    ASSERT_NE(rich, nullptr);
    EXPECT_FALSE(rich->ShownText().empty());
    EXPECT_EQ(std::pair(rich->Style().color, rich->Style().size), std::pair(c.color, c.size));
    SaveShot(Format("recharge_%s", c.rich));
  }
}

// A level's privileges are the row at its place in the VIP table, a new line wherever the table
// writes a backslash and "n"; a level the table does not hold has none.
TEST_F(RechargeWindowTest, ALevelsPrivilegesBreakWhereTheTableWritesANewLine) {
  const RechargeData& data = RechargeData::Instance();
  const std::pair<int, std::string_view> cases[] = {
      {0, "Top up any amount to become VIP 1."},
      {2, "1. Free flight on the world map\n2. Coin prayers: 4 a day"},
      {-1, ""},
      {25, ""}};
  for (const auto& [level, desc] : cases) {
    EXPECT_EQ(data.GetRechargeVipLevelDesc(level), desc) << level;
  }
}

TEST_F(RechargeWindowTest, ATappedTierAsksAndKeepsNoSelectionMark) {
  Play("route recharge\nuntil RechargeView/\"¥328\"");
  const auto visible_nodes = [](const Node& root) {
    int count = 0;
    const auto walk = [&count](const auto& self, const Node& node) -> void {
      if (!node.IsVisible()) return;
      ++count;
      for (const auto& child : node.Children()) self(self, *child);
    };
    walk(walk, root);
    return count;
  };
  const Node* tier = FindNode(kSixTier);
  ASSERT_TRUE(tier);
  const int before = visible_nodes(*tier);
  Tap(kSixTier);
  ASSERT_TRUE(IsShown("Alert"));
  Tap("Alert/btn_cancel");
  Step();
  EXPECT_EQ(visible_nodes(*tier), before);
  EXPECT_TRUE(orders_.empty());
}

// A tier whose first bonus is bound gold only shows the bag's tips and name in place of its gold
// and no first-purchase mark; its sheet row asks the confirmation to name the bound gold.
TEST_F(RechargeWindowTest, TheBoundGoldTierShowsTheBagAndOffersIt) {
  Play("route recharge\nuntil RechargeView/\"¥98\"");
  std::string tier;
  for (int row = 1; tier.empty() && row <= 12; ++row) {
    const std::string node = Format("RechargeView/ph_top_up_list_%d", row);
    if (TextOf(node + "/lbl_price") == "¥98") tier = node;
  }
  ASSERT_FALSE(tier.empty());
  EXPECT_EQ(TextOf(tier + "/lbl_gold"), Lang("Recharge", "BindGoldBag"));
  EXPECT_EQ(TextOf(tier + "/lbl_tip_1"), Lang("Recharge", "BindGoldBagTips1"));
  EXPECT_TRUE(IsShown(tier + "/lbl_tip_2"));
  EXPECT_FALSE(IsShown(tier + "/layout_first")) << "the tier of 980 gold never wears the mark";
  Tap(tier);
  EXPECT_THAT(TextOf("Alert"),
              testing::HasSubstr("for 980 gold, with 980 bound gold as the first top-up bonus?"));
  Tap("Alert/btn_cancel");
}

// The investment plan's tab waits for level 180, and shows from the next change of tab on.
TEST_F(RechargeWindowTest, ThePlanTabShowsFromLevelOneHundredAndEighty) {
  constexpr std::string_view kPlanTab = "RechargeView/tab_5";
  Play("/gm setrolelevel:179\nwait 1\nroute recharge\nuntil RechargeView/\"¥98\"");
  EXPECT_FALSE(IsShown(kPlanTab));
  Play("/gm setrolelevel:180\nwait 1");
  EXPECT_FALSE(IsShown(kPlanTab)) << "not before the next change of tab";
  Play("tap RechargeView/tab_3\nwait 0.5");
  EXPECT_TRUE(IsShown(kPlanTab));
}

// The veteran bought the gold card two days ago and claimed its first day.
TEST_F(RechargeWindowTest, AnInvestmentCardIsBoughtThroughTheChannelAndClaimedDayByDay) {
  Play("route recharge#recharge_card\nuntil RechargeView/\"Day 2\"");
  SaveShot("recharge_cards");
  // The tab shows the balances; the chosen card wears no frame of its own.
  const Node* money = FindNode("RechargeView/ph_money");
  ASSERT_TRUE(money);
  EXPECT_FALSE(money->Children().empty());
  EXPECT_TRUE(IsShown("RechargeView/ph_money"));
  const std::string frame = Theme::Style("selection").picture.value;
  EXPECT_THAT(PicturesUnder(FindNode("RechargeView/ph_card_list_1")),
              testing::Not(testing::Contains(frame)));
  EXPECT_THAT(PicturesUnder(FindNode("RechargeView/ph_card_list_1")),
              testing::IsSupersetOf(
                  {"res/xui/recharge/month_card_bg1.png", "res/xui/recharge/month_card_title1.png",
                   "res/xui/recharge/card_item1.png", "res/xui/common/cell_quality_bg3.png"}));
  const NumberBar* price = DigitBarIn(FindNode("RechargeView/ph_card_price"));
  ASSERT_TRUE(price);
  EXPECT_EQ(price->GetRootPath(), "res/xui/recharge/num_102_");
  EXPECT_EQ(price->GetNumber(), 198);
  EXPECT_FLOAT_EQ(price->Scale().x, 1.1F);
  const auto calls = [] {
    const Node* effect = FindNode("RechargeView/ph_open_effect");
    return effect && effect->IsVisible();
  };
  EXPECT_FALSE(calls()) << "a bought card calls for nothing";
  EXPECT_EQ(TextOf("RechargeView/ph_day_list_1/btn_lingjiang"), "Claimed");
  const int64_t gold = Gold();
  Tap("RechargeView/ph_day_list_2/btn_lingjiang");
  ASSERT_TRUE(WaitFor([&] { return Gold() > gold; }, 5));
  EXPECT_EQ(Gold(), gold + 400);
  ASSERT_TRUE(
      WaitFor([] { return TextOf("RechargeView/ph_day_list_2/btn_lingjiang") == "Claimed"; }, 5));

  // The bound-gold card is not bought: its price asks first and goes to the channel.
  Tap("RechargeView/ph_card_list_2");
  EXPECT_TRUE(calls());
  EXPECT_THAT(PicturesUnder(FindNode("RechargeView/ph_card_list_2")),
              testing::Contains("res/xui/common/cell_quality_bg2.png"));
  Tap("RechargeView/layout_open_card");
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("no real money moves"));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return !IsShown("RechargeView/lbl_open_tip"); }, 10));
  // Once bought, the card's grey is told in words.
  EXPECT_TRUE(IsShown("RechargeView/lbl_bought_tip"));
  ASSERT_EQ(orders_.size(), 1u);
  EXPECT_THAT(orders_[0], testing::HasSubstr("\"kind\":1"));
}

// The veteran is VIP 6 and has bought the gift bags of levels 1 and 2.
TEST_F(RechargeWindowTest, TheVipTabShowsTheProgressAndSellsALevelsGiftBagAtTheTap) {
  Play("route vip\nuntil RechargeView/lbl_vip_progress 6480/10000");
  // The bar fills over two seconds with a spark at its end.
  const Node* holder = FindNode("RechargeView/prog_vip_progress");
  ASSERT_TRUE(holder);
  const auto* bar = dynamic_cast<const ProgressBar*>(holder);
  for (const auto& child : holder->Children()) {
    if (!bar) bar = dynamic_cast<const ProgressBar*>(child.get());
  }
  ASSERT_TRUE(bar);
  EXPECT_TRUE(std::ranges::any_of(bar->Children(), [](const auto& child) {
    return dynamic_cast<const AnimateSprite*>(child.get()) != nullptr;
  }));
  EXPECT_LT(bar->GetCurPercent(), 60);
  Wait(2);
  EXPECT_DOUBLE_EQ(bar->GetCurPercent(), 64.8);
  EXPECT_EQ(TextOf("RechargeView/ph_num_now"), "6");
  EXPECT_EQ(TextOf("RechargeView/ph_num_next"), "7");
  EXPECT_EQ(TextOf("RechargeView/btn_gift_bag"), "Bought");
  SaveShot("recharge_vip");

  // Levels 3 to 6 are reached and their bags not bought: those entries glow.
  for (int level = 1; level <= 6; ++level) {
    EXPECT_EQ(IsShown(Format("RechargeView/ph_vip_strip_%d/ph_vip_effect", level)), level >= 3)
        << level;
  }
  Tap("RechargeView/ph_vip_strip_3");
  EXPECT_EQ(TextOf("RechargeView/btn_gift_bag"), "Buy");
  // The chosen entry wears the button's chosen picture and larger words.
  const auto entry = [](int level) {
    const auto* title = dynamic_cast<const Label*>(
        FindNode(Format("RechargeView/ph_vip_strip_%d/lbl_level", level)));
    return std::pair(PicturesUnder(FindNode(Format("RechargeView/ph_vip_strip_%d", level))),
                     title ? title->Style().size : 0.0F);
  };
  EXPECT_THAT(entry(3).first, testing::Contains("res/xui/vip/btn_vip_1_selected.png"));
  EXPECT_FLOAT_EQ(entry(3).second, 24);
  EXPECT_THAT(entry(1).first, testing::Contains("res/xui/vip/btn_vip_1_normal.png"));
  EXPECT_FLOAT_EQ(entry(1).second, 20);
  const int64_t gold = Gold();
  Tap("RechargeView/btn_gift_bag");
  EXPECT_FALSE(IsShown("Alert"));
  ASSERT_TRUE(WaitFor([] { return TextOf("RechargeView/btn_gift_bag") == "Bought"; }, 5));
  EXPECT_EQ(Gold(), gold - 90);

  // A level beyond the role's cannot be bought yet.
  Tap("RechargeView/ph_vip_strip_7");
  EXPECT_EQ(TextOf("RechargeView/btn_gift_bag"), "Buy");
  Tap("RechargeView/btn_gift_bag");
  EXPECT_FALSE(IsShown("Alert"));
}

// Each card's row shows its own item, whose words and use give what the row sells. A role that is
// no VIP sees the card page alone; once the server has sold it a card, the role is a VIP of the
// card's level for its days, and the privileges page takes the card page's place.
TEST_F(RechargeWindowTest, AVipCardShowsItsOwnItemAndABoughtCardMakesTheRoleAVip) {
  const VipData& vip = VipData::Instance();
  for (const VipCardRow& card : vip.GetVipCardCfg()) {
    SCOPED_TRACE(card.name);
    const ItemConfig* item = ItemCatalogue::GetItemConfig(vip.CardItemOf(card.card_type));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name, card.name);
    EXPECT_THAT(item->description,
                testing::HasSubstr(Format("%d days of VIP %d", card.days, card.min_vip_level)));
    EXPECT_EQ(item->param1, card.days);
    EXPECT_EQ(item->param2, card.min_vip_level);
  }
  Play("/gm setviplevel:0\nwait 0.5\nroute vip\nuntil RechargeView/layout_vip_view1");
  EXPECT_FALSE(IsShown("RechargeView/layout_vip_view2"));
  EXPECT_FALSE(IsShown("RechargeView/btn_return")) << "only a VIP goes back to the privileges";
  const auto silver = std::ranges::find(vip.GetVipCardCfg(), "Silver VIP Card", &VipCardRow::name);
  ASSERT_NE(silver, vip.GetVipCardCfg().end());
  const int64_t end_before = vip.GetVipEndTime();
  Tap("RechargeView/\"Silver VIP Card\"");
  const int64_t gold = Gold();
  Tap("RechargeView/btn_dredge");
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr(Format("%d gold", silver->price)));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView/layout_vip_view2"); }, 5));
  EXPECT_FALSE(IsShown("RechargeView/layout_vip_view1"));
  EXPECT_EQ(vip.GetVipEndTime() - end_before, int64_t{silver->days} * 86400);
  EXPECT_EQ(Gold(), gold - silver->price);
  EXPECT_EQ(RoleData::Vo().vip_level, silver->min_vip_level);
  EXPECT_TRUE(WaitFor(
      [&] { return Shows(Format("%d days of VIP %d added", silver->days, silver->min_vip_level)); },
      5));
  SaveShot("recharge_vip_card_bought");
}

// A VIP that a card lends buys no gift bag: no entry glows, no dot shows and the button stays off,
// whatever the flags say. At the top level both badges show it, the tips say so, and the last
// entry, which has no bag, never glows.
TEST_F(RechargeWindowTest, ALentVipBuysNoGiftBagAndTheBaglessTopLevelNeverGlows) {
  Play("/gm setviplevel:0\nwait 0.5\nroute vip\nuntil RechargeView/layout_vip_view1");
  Tap("RechargeView/\"Gold VIP Card\"");
  Tap("RechargeView/btn_dredge");
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView/layout_vip_view2"); }, 5));
  ASSERT_EQ(VipData::Instance().GetVipIsTemp(), 1);
  const int lent = RoleData::Vo().vip_level;
  ASSERT_GE(lent, 3);
  const auto glows = [](int level) {
    return IsShown(Format("RechargeView/ph_vip_strip_%d/ph_vip_effect", level));
  };
  for (int level = 1; level <= lent; ++level) EXPECT_FALSE(glows(level)) << level;
  Tap("RechargeView/ph_vip_strip_3");
  EXPECT_EQ(TextOf("RechargeView/btn_gift_bag"), "Buy");
  EXPECT_FALSE(IsShown("RechargeView/img_vip_remind"));
  const int64_t gold = Gold();
  Tap("RechargeView/btn_gift_bag");
  Wait(1);
  EXPECT_EQ(Gold(), gold);

  Play("/gm setviplevel:24\nwait 0.5");
  ASSERT_TRUE(WaitFor([] { return RoleData::Vo().vip_level == 24; }, 5));
  Step(2);
  EXPECT_EQ(TextOf("RechargeView/rich_vip_tips"), "You stand at the highest VIP level.");
  EXPECT_TRUE(IsShown("RechargeView/img_badge_now"));
  EXPECT_TRUE(IsShown("RechargeView/img_badge_next"));
  EXPECT_TRUE(glows(3));
  // The strip runs past the screen: its last entries are judged by the rule that lights them.
  EXPECT_TRUE(VipData::Instance().CanBuyLevelGift(23));
  EXPECT_FALSE(VipData::Instance().CanBuyLevelGift(24));
}

// The card page names the level that the chosen card grants twice, large over its privileges and
// small beside the card's own pictures.
TEST_F(RechargeWindowTest, TheChosenCardsLevelPicturesAndRowFollowTheChoice) {
  Play("/gm setviplevel:0\nwait 0.5\nroute vip\nuntil RechargeView/layout_vip_view1");
  const std::vector<VipCardRow>& cards = VipData::Instance().GetVipCardCfg();
  const auto bar = [](std::string_view node) {
    return DigitBarIn(FindNode(Format("RechargeView/%s", node)));
  };
  for (const VipCardRow& card : cards) {
    SCOPED_TRACE(card.name);
    Tap(Format("RechargeView/\"%s\"", card.name));
    // The chosen row alone wears the light background and a white name.
    for (size_t row = 1; row <= cards.size(); ++row) {
      const bool chosen = cards[row - 1].name == card.name;
      const std::string path = Format("RechargeView/ph_vip_card_list_%d", static_cast<int>(row));
      const auto* background = dynamic_cast<const Sprite*>(FindNode(path + "/img9_card_bg"));
      const auto* name = dynamic_cast<const Label*>(FindNode(path + "/lbl_item_name"));
      ASSERT_TRUE(background && name);
      EXPECT_EQ(background->PicturePath(), ResPath::GetCommon(chosen ? "img9_123" : "img9_122"));
      EXPECT_EQ(name->Style().color, chosen ? COLOR3B::WHITE : COLOR3B::DEEP_BROWN);
    }
    ASSERT_TRUE(bar("ph_card_level") && bar("ph_card_grants"));
    EXPECT_EQ(bar("ph_card_level")->GetRootPath(), "res/xui/vip/num_103_");
    EXPECT_FLOAT_EQ(bar("ph_card_level")->Scale().x, 1.2F);
    EXPECT_EQ(bar("ph_card_level")->GetNumber(), card.min_vip_level);
    EXPECT_EQ(bar("ph_card_grants")->GetRootPath(), "res/xui/vip/num_104_");
    EXPECT_EQ(bar("ph_card_grants")->GetNumber(), card.min_vip_level);
    for (const std::string_view picture : {"vip_time_", "vip_icon_", "vip_word_"}) {
      const std::string node = Format("RechargeView/img_%s", std::string(picture.substr(0, 8)));
      EXPECT_THAT(PicturesUnder(FindNode(node)),
                  testing::ElementsAre(
                      Format("res/xui/vip/%s%d.png", std::string(picture), card.card_type)));
    }
  }
  SaveShot("recharge_vip_card_page");
}

// The veteran bought the bronze plan and claimed its first two rewards. Every cell shows the gold
// or bound gold that its slot pays, and the button's word picture follows the plan: claim, all
// claimed (grey, disabled), invest.
TEST_F(RechargeWindowTest, APlanClaimsEveryReachedRewardAndAnotherIsBoughtAfterAsking) {
  const auto word = [] {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode("RechargeView/img_plan"));
    if (!sprite) return std::string("<not shown>");
    const std::string& path = sprite->PicturePath();
    return path.substr(path.rfind('/') + 1);
  };
  const auto bind_gold = [] { return RoleData::Instance().GetRoleInfo().bind_gold; };
  Play("/gm setrolelevel:200\nwait 1\nroute invest_plan\nuntil RechargeView/img_plan");
  ASSERT_TRUE(WaitFor([&] { return word() == "invest_plan_word3.png"; }, 5));
  for (int slot = 1; slot <= InvestPlanPage::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    const Node* holder = FindNode(Format("RechargeView/ph_plan_cell_%d", slot));
    ASSERT_TRUE(holder);
    const BaseCell* cell = nullptr;
    for (const auto& child : holder->Children()) {
      if (!cell) cell = dynamic_cast<const BaseCell*>(child.get());
    }
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->GetData().item_id,
              slot <= 5 ? COMMON_CONSTS::VIRTUAL_ITEM_GOLD : COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL);
  }
  EXPECT_THAT(TextOf("RechargeView/ph_plan_cell_1"), testing::HasSubstr("300"));
  SaveShot("recharge_plan");
  const int64_t gold = Gold();
  const int64_t bound = bind_gold();
  Tap("RechargeView/btn_get_plan");
  ASSERT_TRUE(WaitFor([&] { return word() == "invest_plan_word4.png"; }, 5));
  // The six left: three pay gold, three bound gold.
  EXPECT_EQ(bind_gold(), bound + 300 + 400 + 580);
  EXPECT_EQ(Gold(), gold + 100 + 200 + 300);
  const auto* button = dynamic_cast<const PushButton*>(FindNode("RechargeView/btn_get_plan"));
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->IsEnabled());
  SaveShot("recharge_plan_all_claimed");

  Tap("RechargeView/ph_plan_list_2");
  EXPECT_EQ(word(), "invest_plan_word.png");
  Tap("RechargeView/btn_get_plan");
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("5000 gold"));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return word() == "invest_plan_word3.png"; }, 5));
  EXPECT_EQ(Gold(), gold + 100 + 200 + 300 - 5000);
}

// Each plan's digits name its price and what its rows pay back, bound gold included.
TEST_F(RechargeWindowTest, EachPlanSaysTheMultipleThatItsRewardsPayBack) {
  Play("route invest_plan\nuntil RechargeView/img_plan");
  for (int plan = 1; plan <= 3; ++plan) {
    Tap(Format("RechargeView/ph_plan_list_%d", plan));
    const std::optional<InvestPlanOffer> offer = RechargeData::Instance().PlanOffer(plan - 1);
    ASSERT_TRUE(offer) << plan;
    int64_t paid = 0;
    for (const server_activity::InvestPlanRow& row : server_activity::GetInvestPlanCfg(plan - 1)) {
      paid += row.reward_gold + row.reward_gold_bind;
    }
    EXPECT_GE(paid, offer->price * offer->multiple) << plan;
    EXPECT_LT(paid, offer->price * (offer->multiple + 1)) << plan;
    const auto digits = [](std::string_view node) {
      const NumberBar* bar = DigitBarIn(FindNode(Format("RechargeView/%s", node)));
      return bar ? std::pair(bar->GetRootPath(), bar->GetNumber()) : std::pair(std::string(), -1L);
    };
    EXPECT_EQ(digits("ph_ring_multiple"),
              std::pair(std::string("res/xui/recharge/num_104_"), int64_t{offer->multiple}))
        << plan;
    EXPECT_EQ(digits("ph_ring_price"),
              std::pair(std::string("res/xui/recharge/num_104_"), int64_t{offer->price}))
        << plan;
    // The chosen plan alone glows over its number.
    for (int row = 1; row <= 3; ++row) {
      EXPECT_EQ(IsShown(Format("RechargeView/ph_plan_list_%d/ph_select_effect", row)), row == plan)
          << plan << " " << row;
    }
    EXPECT_THAT(PicturesUnder(FindNode(Format("RechargeView/ph_plan_list_%d", plan))),
                testing::Contains(Format("res/xui/recharge/num_invest_%d.png", plan)));
    // The button carries the price until the plan is bought.
    const bool bought = server_activity::GetInvestPlanInfo(plan - 1)
                            .value_or(server_activity::InvestPlanState{})
                            .bought;
    EXPECT_EQ(IsShown("RechargeView/layout_button_price"), !bought) << plan;
    if (!bought) {
      EXPECT_EQ(digits("ph_plan_price"),
                std::pair(std::string("res/xui/recharge/num_103_"), int64_t{offer->price}))
          << plan;
    }
  }
  const Node* money = FindNode("RechargeView/ph_plan_money");
  ASSERT_TRUE(money && money->IsVisible());
  EXPECT_FALSE(money->Children().empty()) << "the tab shows the balances held";
  SaveShot("recharge_plan");
}

// The plan tab against a server that the test plays: the bronze plan's slots need the levels 1,
// 30, 40, 45, 48, 52, 56 and 60.
class InvestPlanTabTest : public ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 200);
    Push(SCTouzijihuaInfo{.plan_bought = {1, 0, 0}, .fetch_flags = {0, 0, 0}});
    Play("route invest_plan\nuntil RechargeView/img_plan");
  }

  // Claimed bits by slot, from slot 1; the role's level only then drops, so the tab stays.
  void Claimed(std::initializer_list<int> slots, int level) {
    uint32_t flags = 0;
    for (const int slot : slots) flags |= 1u << (slot - 1);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, level);
    Push(SCTouzijihuaInfo{.plan_bought = {1, 0, 0}, .fetch_flags = {flags, 0, 0}});
    Wait(0.2);
  }

  static std::string Picture(std::string_view node) {
    const auto* sprite = dynamic_cast<const Sprite*>(FindNode(Format("RechargeView/%s", node)));
    if (!sprite) return "<not shown>";
    const std::string& path = sprite->PicturePath();
    return path.substr(path.rfind('/') + 1);
  }

  std::vector<int> ClaimsSent() {
    std::vector<int> seqs;
    for (const CSFetchTouZiJiHuaReward& claim : Sent().All<CSFetchTouZiJiHuaReward>()) {
      EXPECT_EQ(claim.plan_type, 0);
      seqs.push_back(claim.seq);
    }
    Sent().Clear();
    return seqs;
  }
};

// The lit segments count the claimed slots, whichever they are; the marks and glows say which.
TEST_F(InvestPlanTabTest, TheRingCountsClaimsAndEachSlotShowsItsOwnState) {
  Claimed({1, 2, 5}, 45);
  for (int slot = 1; slot <= InvestPlanPage::kSlots; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Picture(Format("img_bg_%d", slot)),
              slot <= 3 ? "invest_cell_2.png" : "invest_cell_1.png");
    EXPECT_EQ(IsShown(Format("RechargeView/img_lingqu_%d", slot)),
              slot == 1 || slot == 2 || slot == 5);
    EXPECT_EQ(IsShown(Format("RechargeView/ph_effect_%d", slot)), slot == 3 || slot == 4)
        << "reached and not claimed";
  }
  EXPECT_EQ(Picture("img_plan"), "invest_plan_word3.png");
  EXPECT_TRUE(IsShown("RechargeView/ph_plan_list_1/img_remind"));

  Tap("RechargeView/ph_plan_list_2");
  for (int slot = 1; slot <= InvestPlanPage::kSlots; ++slot) {
    EXPECT_EQ(Picture(Format("img_bg_%d", slot)), "invest_cell_1.png") << slot;
    EXPECT_FALSE(IsShown(Format("RechargeView/img_lingqu_%d", slot))) << slot;
    EXPECT_FALSE(IsShown(Format("RechargeView/ph_effect_%d", slot))) << slot;
  }
  EXPECT_EQ(Picture("img_plan"), "invest_plan_word.png");
  EXPECT_FALSE(IsShown("RechargeView/ph_plan_list_2/img_remind"));
}

// The button claims every reached slot and the first one ahead, then stops; a cell claims its own
// slot whatever the role's level, and a claimed cell sends nothing.
TEST_F(InvestPlanTabTest, TheButtonClaimsUpToTheFirstSlotAheadAndACellOnlyItsOwn) {
  const struct {
    std::initializer_list<int> claimed;
    std::vector<int> sent;
  } kCases[] = {{{1}, {1, 2, 3, 4}}, {{1, 2, 5}, {2, 3, 5}}, {{}, {0, 1, 2, 3, 4}}};
  for (const auto& each : kCases) {
    Claimed(each.claimed, 45);
    Sent().Clear();
    Tap("RechargeView/btn_get_plan");
    EXPECT_EQ(ClaimsSent(), each.sent);
  }
  Claimed({1}, 45);
  Sent().Clear();
  Tap("RechargeView/layout_slot_1");
  EXPECT_TRUE(ClaimsSent().empty()) << "claimed already";
  Tap("RechargeView/layout_slot_8");
  EXPECT_EQ(ClaimsSent(), std::vector<int>{7}) << "a level above the role's is the server's call";
}

// A card's day index comes from the server: only days below 32 that have a row are counted.
TEST_F(RechargeWindowTest, ACardsDaysCountOnlyBelowThirtyTwoAndOnlyWithARow) {
  const RechargeData& data = RechargeData::Instance();
  struct Case {
    int day_index;
    uint32_t fetched;
    std::optional<int> claimable;
  };
  const Case cases[] = {
      {-1, 0, std::nullopt},     // Not bought.
      {2, 0b001, 1},             // Day 0 claimed, day 1 waits.
      {40, 0x7F, std::nullopt},  // All seven days with a row are claimed.
      {40, 0x3F, 6},             // The last day with a row waits.
      {1000, 0xFFFFFFFF, std::nullopt},
  };
  for (const Case& c : cases) {
    Push(SCInvestCardInfo{.card_0_day_index = -1,
                          .card_1_day_index = c.day_index,
                          .fetch_card_1_reward_flag = c.fetched});
    EXPECT_EQ(data.FirstClaimableDay(1), c.claimable) << c.day_index << " " << c.fetched;
  }
}

// What a day row of the selected card offers, as the server's card record has it.
struct DayRowLook {
  int row;  // The list's row, from 1; its day is one less.
  bool enabled;
  std::string_view caption;
};

// The gold card is chosen first; each record redraws its rows, its top row and its red dot.
TEST_F(RechargeWindowTest, ADayRowOffersItsClaimOnlyOnceTheRunReachesItAndTillItIsClaimed) {
  Play("route recharge#recharge_card\nuntil RechargeView/ph_day_list_1");
  struct Case {
    std::string_view what;
    int day_index;
    uint32_t fetched;
    int top_row;
    bool red_dot;
    std::vector<DayRowLook> rows;
  };
  const Case cases[] = {
      {"not bought", -1, 0, 1, false, {{1, false, "Claim"}, {2, false, "Claim"}}},
      {"third day, day 0 claimed",
       2,
       0b001,
       2,
       true,
       {{2, true, "Claim"}, {3, true, "Claim"}, {4, false, "Claim"}}},
      {"running days claimed, a later bit set",
       1,
       0b111,
       1,
       false,
       {{1, false, "Claimed"}, {2, false, "Claimed"}, {3, false, "Claim"}}},
      {"past the flag word", 40, 0x7F, 1, false, {{1, false, "Claimed"}}},
  };
  for (const Case& c : cases) {
    Push(SCInvestCardInfo{.card_0_day_index = -1,
                          .card_1_day_index = c.day_index,
                          .fetch_card_1_reward_flag = c.fetched});
    Step();
    EXPECT_EQ(TopDayRow(), c.top_row) << c.what;
    EXPECT_EQ(IsShown("RechargeView/ph_card_list_1/img_type_remind"), c.red_dot) << c.what;
    EXPECT_EQ(IsShown("RechargeView/ph_open_effect"), c.day_index < 0) << c.what;
    for (const DayRowLook& look : c.rows) {
      const std::string name = Format("RechargeView/ph_day_list_%d/btn_lingjiang", look.row);
      const auto* button = dynamic_cast<const PushButton*>(FindNode(name));
      ASSERT_TRUE(button) << c.what << " row " << look.row;
      EXPECT_EQ(button->IsEnabled(), look.enabled) << c.what << " row " << look.row;
      EXPECT_EQ(TextOf(name), look.caption) << c.what << " row " << look.row;
    }
  }
  Push(SCInvestCardInfo{.card_0_day_index = -1, .card_1_day_index = -1});
  Step();
  EXPECT_EQ(TextOf("RechargeView/ph_day_list_1/lbl_card_tips"), "On the day you buy it");
  EXPECT_EQ(TextOf("RechargeView/ph_day_list_2/lbl_card_tips"), "Day 2");
}

// A bought card asks the server again on every tap; one not bought is never paid on a cross server.
TEST_F(RechargeWindowTest, TheOpenCardAreaAsksTheServerForABoughtCardAndRefusesOnACrossServer) {
  Play("route recharge#recharge_card\nuntil RechargeView/ph_day_list_1");
  Sent().Clear();
  Tap("RechargeView/layout_open_card");
  Tap("RechargeView/layout_open_card");
  EXPECT_EQ(Sent().Count<CSBuyInvestCard>(), 2);
  ASSERT_TRUE(Sent().Last<CSBuyInvestCard>());
  EXPECT_EQ(Sent().Last<CSBuyInvestCard>()->card_type, 1);
  EXPECT_FALSE(IsShown("Alert"));

  Tap("RechargeView/ph_card_list_2");
  GLOBAL_CONFIG().is_on_cross_server = true;
  Tap("RechargeView/layout_open_card");
  Step();
  GLOBAL_CONFIG().is_on_cross_server = false;
  EXPECT_TRUE(Shows("Cards cannot be bought on a cross server."));
  EXPECT_FALSE(IsShown("Alert"));
  EXPECT_EQ(Sent().Count<CSBuyInvestCard>(), 2);
  EXPECT_TRUE(orders_.empty());
}

// The first-bonus marks change only with a record that carries them: 0 gives every bonus back.
TEST_F(RechargeWindowTest, ARecordWithoutTheBonusMarksLeavesThemAsTheyWere) {
  const RechargeData& data = RechargeData::Instance();
  struct Case {
    std::optional<uint32_t> marks;
    bool first_waits;
    bool second_waits;
  };
  const Case cases[] = {
      {0b01, false, true},        {std::nullopt, false, true}, {0, true, true},
      {std::nullopt, true, true}, {0b10, true, false},
  };
  for (const Case& c : cases) {
    Push(SCChongZhiInfo{.history_recharge = History(), .reward_flag = c.marks});
    EXPECT_EQ(data.GetIsFirstReward(1), c.first_waits) << c.marks.value_or(-1);
    EXPECT_EQ(data.GetIsFirstReward(2), c.second_waits) << c.marks.value_or(-1);
  }
}

// The list puts the month-card tier first and then goes by price; a tier's kind follows its bonus:
// super-value while a marked tier's bonus waits, a reward tier while another's has a bonus row, and
// plain once used or without either.
TEST_F(RechargeWindowTest, TheTopUpListOrdersByPriceAndNamesEachTiersKindByItsBonus) {
  using enum RechargeItemType;
  const RechargeData& data = RechargeData::Instance();
  const auto list = [&data] {
    std::vector<std::pair<int, RechargeItemType>> shown;
    for (const RechargeEntry& entry : data.GetShowList())
      shown.emplace_back(entry.money, entry.type);
    return shown;
  };
  using List = std::vector<std::pair<int, RechargeItemType>>;
  Push(SCChongZhiInfo{.history_recharge = History(), .reward_flag = 0});
  EXPECT_EQ(list(), (List{{18, NORMAL},
                          {6, CHAOZHI},
                          {30, REWARD},
                          {68, REWARD},
                          {98, REWARD},
                          {100, NORMAL},
                          {198, CHAOZHI},
                          {328, REWARD},
                          {648, CHAOZHI}}));
  Push(SCChongZhiInfo{.history_recharge = History(), .reward_flag = 0b101});
  const List used = list();
  EXPECT_EQ(used[1], std::pair(6, NORMAL)) << "a super-value tier whose bonus is used";
  EXPECT_EQ(used[2], std::pair(30, NORMAL));
  EXPECT_EQ(used[3], std::pair(68, REWARD));
}

// The shining titles belong to VIP levels 19 to 24, the heading of the higher ranks to 19 on.
TEST_F(RechargeWindowTest, TheHighVipPicturesStartAtLevelNineteen) {
  const auto title = [](int level) { return RechargeData::GetVipLevelRes(level).value_or(""); };
  EXPECT_EQ(title(18), "");
  EXPECT_EQ(title(19), ResPath::GetVipResPath("vip_shine_font_title"));
  EXPECT_EQ(title(20), ResPath::GetVipResPath("vip_shine_font_title2"));
  EXPECT_EQ(title(24), ResPath::GetVipResPath("vip_shine_font_title6"));
  EXPECT_EQ(title(25), "");
  EXPECT_FALSE(RechargeData::GetImgVipPrivilegeTitleRes(18));
  const std::optional<VipRankTitle> first = RechargeData::GetImgVipPrivilegeTitleRes(19);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->picture, ResPath::GetVipResPath("vip_privilege_title3"));
  EXPECT_EQ(first->number, 1);
}

TEST_F(RechargeWindowTest, EveryRefusalIsToldAndLeavesTheChannelUncalled) {
  struct Case {
    bool cross_server;
    bool recharge_on;
    int money;
    std::string_view told;
  };
  const Case cases[] = {
      {true, false, 6, "You cannot top up on a cross server."},  // The cross server is told first.
      {false, false, 6, "Top-ups are not open during the closed test."},
      {false, true, 0, "The top-up could not be made."},
  };
  GlobalConfig& config = GLOBAL_CONFIG();
  for (const Case& c : cases) {
    config.is_on_cross_server = c.cross_server;
    config.param_list.switch_list.open_chongzhi = c.recharge_on;
    recharge::Pay(PayKind::kGold, c.money);
    Step();
    EXPECT_TRUE(Shows(c.told)) << c.told;
    Wait(4);
  }
  config.is_on_cross_server = false;
  config.param_list.switch_list.open_chongzhi = true;
  EXPECT_TRUE(orders_.empty());
}

// The first stage's stake and its bound-gold prize; the second's stake shows once it is played.
constexpr int64_t kFirstStake = 60;
constexpr int64_t kFirstBindPrize = 30;
constexpr std::string_view kSecondStake = "180";

TEST_F(RechargeWindowTest, ASpinStakesTheStageOnceAndEndsOnTheServersCellWithItsPayout) {
  // The consumption rebate would pay bound gold for the stake as well.
  Play("/gm randact:2163 0\nroute recharge#recharge_jbp\nuntil RechargeView/lbl_need_gold 60");
  SaveShot("recharge_cornucopia");
  const int64_t gold = Gold();
  const int64_t bind_gold = RoleData::Instance().GetRoleInfo().bind_gold;
  Tap("RechargeView/btn_begin");
  ASSERT_TRUE(WaitFor([] { return RoleCtrl::Instance().GetHasDelayShowMoney(); }, 5));
  // The won rate flies to the screen's top-left corner, where the gold is kept.
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView/img_fly"); }, 15));
  Wait(1.45);
  const Node& fly = *FindNode("RechargeView/img_fly");
  const Vec2 flown = fly.Parent()->ConvertToScreen(fly.Position());
  EXPECT_NEAR(flown.x, 100, 40);  // Nearly there.
  EXPECT_NEAR(flown.y, Stage::Instance().ScreenSize().height, 40);
  SaveShot("recharge_cornucopia_fly");
  ASSERT_TRUE(WaitFor([] { return !RoleCtrl::Instance().GetHasDelayShowMoney(); }, 15));
  const int cell = LitCell();
  ASSERT_GE(cell, 1);
  const int rate = server_activity::GetIWGRollerCfg().at(static_cast<size_t>(cell - 1)).reward_rate;
  // The won cell lights with its effect at 1.3 over the cell; each cell wears its rate's picture.
  const Node& light = *FindNode(Format("RechargeView/img_select_%d", cell));
  EXPECT_EQ(dynamic_cast<const AnimateSprite&>(light).Path(), ResPath::GetEffectAnimPath(109));
  EXPECT_FLOAT_EQ(light.Scale().x, 1.3F);
  EXPECT_THAT(PicturesUnder(FindNode(Format("RechargeView/img_rate_%d", cell))),
              testing::ElementsAre(Format("res/xui/actroller/act_iwg_%d.png", rate)));
  const int64_t paid = gold - kFirstStake + kFirstStake * rate / 100;
  EXPECT_EQ(Gold(), paid);
  EXPECT_EQ(TextOf("RechargeView/lbl_need_gold"), kSecondStake);
  EXPECT_EQ(TextOf("RechargeView/ph_winner_list_1/text_winner_name"), RoleData::Vo().role_name);
  // A winner's name and "won ×N" stand on one line, centred in the row.
  const auto middle_of_words = [](const Node* node) {
    float low = 1e9F, high = -1e9F;
    const std::function<void(const Node&)> walk = [&](const Node& at) {
      if (const auto* label = dynamic_cast<const Label*>(&at);
          label && !label->ShownText().empty()) {
        const Rect words = label->ToScreen().Apply(label->TextBounds());
        low = std::min(low, words.y);
        high = std::max(high, words.y + words.height);
      }
      for (const std::unique_ptr<Node>& child : at.Children()) walk(*child);
    };
    walk(*node);
    return (low + high) / 2;
  };
  const Node* row = FindNode("RechargeView/ph_winner_list_1");
  ASSERT_TRUE(row);
  const float name_middle = middle_of_words(row->FindByName("text_winner_name"));
  EXPECT_NEAR(name_middle, middle_of_words(row->FindByName("rich_reward_name")), 1);
  EXPECT_NEAR(name_middle, row->BoundsOnScreen().y + row->BoundsOnScreen().height / 2, 1);
  // The stage's bound-gold prize comes with the draw, and its total shows.
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().bind_gold, bind_gold + kFirstBindPrize);
  EXPECT_EQ(server_activity::GetIWGInfo()->reward_all_bind_gold, kFirstBindPrize);
  ASSERT_TRUE(WaitFor([] { return TextOf("RechargeView/lbl_have_bindgold") == "30"; }, 2));
  SaveShot("recharge_cornucopia_won");
  Wait(6);
  EXPECT_EQ(Gold(), paid);  // One draw, paid once.
}

// The stake and the top-ups read dark purple while the top-ups reach the stake, dark red below it.
// A redraw writes the gold through the money format, a gold change as a plain number. The winners
// are those of the tab's first redraw: a later record leaves them until a spin lands.
TEST_F(RechargeWindowTest, TheCornucopiasLabelsFollowTheStakeAndItsWinnersWaitForASpin) {
  Play("/gm randact:2163 0\nroute recharge#recharge_jbp\nuntil RechargeView/lbl_need_gold 60");
  const std::string first_winner = TextOf("RechargeView/ph_winner_list_1/text_winner_name");
  const auto colour = [](std::string_view node) {
    const auto* label = dynamic_cast<const Label*>(FindNode(Format("RechargeView/%s", node)));
    return label ? label->Style().color : Color{};
  };
  struct Case {
    int64_t top_ups;
    Color shown;
  };
  for (const Case& c :
       {Case{kFirstStake - 1, COLOR3B::DARK_RED}, Case{kFirstStake, COLOR3B::DARK_PURPLE}}) {
    Push(SCRACornucopiaInfo{.reward_lun = 1,
                            .history_chongzhi = c.top_ups,
                            .bet_list = {{.user_name = "Newcomer", .reward_rate = 600}}});
    Wait(0.2);
    EXPECT_EQ(colour("lbl_chongzhi"), c.shown) << c.top_ups;
    EXPECT_EQ(colour("lbl_need_gold"), c.shown) << c.top_ups;
  }
  EXPECT_EQ(TextOf("RechargeView/ph_winner_list_1/text_winner_name"), first_winner);

  constexpr int64_t kRich = 1'234'567;
  Push(SCMoneyChange{.gold = kRich});
  Wait(0.2);
  EXPECT_EQ(TextOf("RechargeView/lbl_have_gold"), "1234567");
  Push(SCRACornucopiaInfo{.reward_lun = 1, .history_chongzhi = kFirstStake});
  Wait(0.2);
  ASSERT_NE(CommonDataManager::ConverMoney(kRich), "1234567");
  EXPECT_EQ(TextOf("RechargeView/lbl_have_gold"), CommonDataManager::ConverMoney(kRich));
}

// Leaving the tab or closing the window mid-spin does not end the spin: the draw still goes out
// and lands, and the money display and the button come back when it does.
TEST_F(RechargeWindowTest, ASpinLeftMidWayStillLandsAndGivesTheButtonBack) {
  for (const std::string_view leave :
       {"tap RechargeView/tab_3", "tap RechargeView/btn_close_window"}) {
    Play("route recharge\nwait 0.5\ntap RechargeView/tab_2\nuntil RechargeView/btn_begin");
    ASSERT_TRUE(WaitFor([] { return server_activity::GetIWGInfo() != nullptr; }, 5));
    const int stage = server_activity::GetIWGInfo()->reward_lun;
    Tap("RechargeView/btn_begin");
    ASSERT_TRUE(WaitFor([] { return RoleCtrl::Instance().GetHasDelayShowMoney(); }, 5));
    Play(std::string(leave));
    EXPECT_TRUE(RoleCtrl::Instance().GetHasDelayShowMoney()) << leave << ": still spinning";
    ASSERT_TRUE(WaitFor([] { return !RoleCtrl::Instance().GetHasDelayShowMoney(); }, 20)) << leave;
    EXPECT_EQ(server_activity::GetIWGInfo()->reward_lun, stage + 1) << leave << ": drawn once";
    Play("route recharge\nwait 0.5\ntap RechargeView/tab_2\nuntil RechargeView/btn_begin");
    Step(2);
    EXPECT_TRUE(dynamic_cast<PushButton&>(*FindNode("RechargeView/btn_begin")).IsEnabled())
        << leave;
    EXPECT_GE(LitCell(), 1) << leave << ": the won cell is lit";
  }
}

// The cornucopia's dot asks whether the role's gold covers the stake, so it moves with the gold
// itself, with no word from the activity.
TEST_F(RechargeWindowTest, TheCornucopiaDotGoesOutAndComesBackWithTheRolesGold) {
  Play("/gm randact:2163 0\nroute recharge#recharge_jbp\nuntil RechargeView/lbl_need_gold 60");
  const Remind& remind = Remind::Instance();
  const int64_t gold = Gold();
  ASSERT_GE(gold, kFirstStake);
  ASSERT_EQ(remind.GetRemidNum(RemindId::recharge_jbp), 1);
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, kFirstStake - 1);
  Step();
  EXPECT_EQ(remind.GetRemidNum(RemindId::recharge_jbp), 0);
  RoleData::Instance().SetMainRoleInfoValue(&RoleInfo::gold, gold);
  Step();
  EXPECT_EQ(remind.GetRemidNum(RemindId::recharge_jbp), 1);
}

// Cell k stands where the pointer turned clockwise by (k - 1) / n of a turn points, for a wheel of
// any size, and on the screen the shipped wheel's cells ring the start button so; the time left
// names days and hours only when there are any.
TEST_F(RechargeWindowTest, TheCellsStandWhereThePointerPointsAndTheTimeLeftDropsEmptyUnits) {
  constexpr double kPi = 3.14159265358979;
  const struct {
    int cell, count;
    double degrees;  // Clockwise from straight up.
  } places[] = {{1, 8, 0}, {3, 8, 90}, {6, 8, 225}, {2, 6, 60}, {4, 6, 180}, {5, 6, 240}};
  for (const auto& place : places) {
    SCOPED_TRACE(Format("cell %d of %d", place.cell, place.count));
    const Vec2 offset = CornucopiaCellOffset(place.cell, place.count);
    const double radians = place.degrees * kPi / 180;
    EXPECT_NEAR(offset.x, 150 * std::sin(radians), 0.01);
    EXPECT_NEAR(offset.y, 150 * std::cos(radians), 0.01);
  }

  Play("/gm randact:2163 0\nroute recharge#recharge_jbp\nuntil RechargeView/lbl_need_gold 60");
  const auto centre = [](std::string_view node) {
    const Rect bounds = FindNode(Format("RechargeView/%s", node))->BoundsOnScreen();
    return Vec2{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  };
  const int count = static_cast<int>(server_activity::GetIWGRollerCfg().size());
  for (int cell = 1; cell <= count; ++cell) {
    const Vec2 seen = centre(Format("layout_cell_%d", cell)) - centre("btn_begin");
    const Vec2 meant = CornucopiaCellOffset(cell, count);
    EXPECT_NEAR(seen.x, meant.x, 1) << cell;
    EXPECT_NEAR(seen.y, meant.y, 1) << cell;
  }

  const std::string d = LangAt("Common", "TimeList", "d");
  const std::string h = LangAt("Common", "TimeList", "h");
  const std::string m = LangAt("Common", "TimeList", "min");
  const std::string s = LangAt("Common", "TimeList", "s");
  EXPECT_EQ(CornucopiaTimeText(3725), "1" + h + "2" + m + "5" + s);
  EXPECT_EQ(CornucopiaTimeText(90061), "1" + d + "1" + h + "1" + m + "1" + s);
  EXPECT_EQ(CornucopiaTimeText(86405), "1" + d + "0" + m + "5" + s);
}

// An operator's wheel of more rates than the shipped eight: the content is laid before the role
// enters, so the client reads the wider wheel from the start.
class WideCornucopiaTest : public PracticeTest {
 protected:
  static constexpr std::string_view kSheet = "scripts/config/auto_new/randactivityconfig_auto.json";

  void SetUp() override {
    PracticeTest::SetUp();
    Result<std::string> text = ReadFile(ContentRoot::ShippedFolder() / kSheet);
    ASSERT_TRUE(text);
    constexpr std::string_view kRoller = "\"cornucopia_roller\": [";
    const size_t at = text->find(kRoller);
    ASSERT_NE(at, std::string::npos);
    text->insert(at + kRoller.size(), R"({"seq": 8, "reward_rate": 300, "weight": 1},
      {"seq": 9, "reward_rate": 150, "weight": 1},)");
    WriteContent(kSheet, *text);
    Play("enter veteran");
  }
};

// Every configured rate gets its own cell on the circle, beyond the eight that the shipped wheel
// has, each wearing its rate's picture.
TEST_F(WideCornucopiaTest, EveryConfiguredRateGetsACellOnTheCircle) {
  const std::vector<server_activity::CornucopiaCell> cells = server_activity::GetIWGRollerCfg();
  ASSERT_EQ(cells.size(), 10u);
  Play("/gm randact:2163 0\nroute recharge#recharge_jbp\nuntil RechargeView/lbl_need_gold 60");
  const auto centre = [](std::string_view node) {
    const Rect bounds = FindNode(Format("RechargeView/%s", node))->BoundsOnScreen();
    return Vec2{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
  };
  for (int cell = 1; cell <= 10; ++cell) {
    SCOPED_TRACE(cell);
    ASSERT_TRUE(FindNode(Format("RechargeView/layout_cell_%d", cell)));
    const Vec2 seen = centre(Format("layout_cell_%d", cell)) - centre("btn_begin");
    const Vec2 meant = CornucopiaCellOffset(cell, 10);
    EXPECT_NEAR(seen.x, meant.x, 1);
    EXPECT_NEAR(seen.y, meant.y, 1);
    EXPECT_THAT(PicturesUnder(FindNode(Format("RechargeView/img_rate_%d", cell))),
                testing::ElementsAre(Format("res/xui/actroller/act_iwg_%d.png",
                                            cells[static_cast<size_t>(cell - 1)].reward_rate)));
  }
  EXPECT_FALSE(FindNode("RechargeView/layout_cell_11"));
  // Neighbours stand further apart than a cell is wide: a crowded wheel draws its cells smaller.
  const Node& first = *FindNode("RechargeView/layout_cell_1");
  const Vec2 apart = centre("layout_cell_2") - centre("layout_cell_1");
  EXPECT_LT(first.ContentSize().width * first.Scale().x, std::hypot(apart.x, apart.y));
  SaveShot("recharge_cornucopia_ten");
}

// Both cornucopia windows promise the stake at the wheel's best cell (the tab says six times the
// stake, which the shipped wheel's best cell pays), which is what the server pays there.
TEST_F(RechargeWindowTest, BothCornucopiaWindowsPromiseTheTopPrizeOfTheirWheel) {
  int top_rate = 0;
  for (const server_activity::CornucopiaCell& cell : server_activity::GetIWGRollerCfg()) {
    top_rate = std::max(top_rate, cell.reward_rate);
  }
  ASSERT_GT(top_rate, 0);
  const std::string promise = Format("win up to %d gold back", kFirstStake * top_rate / 100);
  Play("/gm randact:2163 0\nroute recharge#recharge_jbp\nuntil RechargeView/lbl_need_gold 60");
  EXPECT_THAT(TextOf("RechargeView/rich_bet_condition"), testing::HasSubstr(promise));
  Play("tap RechargeView/btn_close_window");
  ServerActivityCtrl::Instance().OpenCornucopiaView();
  ASSERT_TRUE(WaitFor([] { return IsShown("ActIWantGoldView/btn_begin"); }, 5));
  ASSERT_TRUE(WaitFor([] { return !TextOf("ActIWantGoldView/rich_bet_condition").empty(); }, 5));
  EXPECT_THAT(TextOf("ActIWantGoldView/rich_bet_condition"), testing::HasSubstr(promise));
}

// The client's check of the top-ups is a courtesy: a role with none that asks anyway is refused.
TEST_F(PracticeTest, TheServerRefusesACornucopiaDrawToARoleWhoseTopUpsAreBelowTheStake) {
  Play("enter newcomer\nwait 1\n/gm addmoney:1000\nwait 1");
  server_activity::SendCornucopiaReq(RendActOperaType::QUERY_INFO);
  ASSERT_TRUE(WaitFor([] { return server_activity::GetIWGInfo() != nullptr; }, 5));
  const int64_t gold = RoleData::Instance().GetRoleInfo().gold;
  ASSERT_GE(gold, kFirstStake);
  server_activity::SendCornucopiaReq(RendActOperaType::GET_ITEM);
  Wait(2);
  EXPECT_EQ(RoleData::Instance().GetRoleInfo().gold, gold);
  EXPECT_EQ(server_activity::GetIWGInfo()->reward_lun, 1);
}

// The functions that read the top-up record open by the server's record: the veteran's dozen
// top-ups have reached the repeat reward, and the third reward waits until the repeat one is
// claimed.
TEST_F(RechargeWindowTest, TheRecordsRewardsOpenTheFunctionsThatReadThem) {
  const auto open = [](std::string_view name) {
    return FunOpen::Instance().special_rules.Check({.name = std::string(name)}, false).is_open;
  };
  ASSERT_TRUE(RechargeRewardData::HasRecord());
  EXPECT_EQ(RechargeRewardData::GetDailyRechargeTotalDays(), 5);
  EXPECT_EQ(RechargeRewardData::AgainState(), RechargeRewardData::kClaimable);
  for (const std::string_view name :
       {FunName::ShouChong, FunName::RechargeAgain, FunName::InvestPlan, FunName::DailyRecharge,
        FunName::DailyTotalRecharge}) {
    EXPECT_TRUE(open(name)) << name;
  }
  EXPECT_FALSE(open(FunName::RechargeThird));

  Play("/gm addchongzhi:60000");
  // Today's first top-up.
  ASSERT_TRUE(WaitFor([] { return RechargeRewardData::GetDailyRechargeTotalDays() == 6; }, 5));
  EXPECT_EQ(RechargeRewardData::AgainState(), RechargeRewardData::kClaimable);
  EXPECT_EQ(RechargeRewardData::ThirdState(), RechargeRewardData::kNotReached);
  EXPECT_TRUE(open(FunName::RechargeAgain));

  // With recharge switched off, none of them opens.
  GLOBAL_CONFIG().param_list.switch_list.open_chongzhi = false;
  EXPECT_FALSE(open(FunName::ShouChong));
  EXPECT_FALSE(open(FunName::DailyRecharge));
  GLOBAL_CONFIG().param_list.switch_list.open_chongzhi = true;
}

// The repeat reward is the second top-up's and the third the third's, however small each was; the
// third waits for the repeat one's claim.
TEST_F(PracticeTest, TheRepeatAndThirdRewardsComeWithTheSecondAndThirdTopUps) {
  namespace Data = RechargeRewardData;
  Play("enter newcomer\nwait 1");
  const struct {
    int top_ups;
    int again;
    int third;
  } cases[] = {{1, Data::kNotReached, Data::kNotReached},
               {2, Data::kClaimable, Data::kNotReached},
               {3, Data::kClaimable, Data::kNotReached}};
  for (const auto& c : cases) {
    Play("/gm addchongzhi:6");
    ASSERT_TRUE(WaitFor([&] { return MoneyPath::HistoryRecharge() == 6 * c.top_ups; }, 5));
    EXPECT_EQ(Data::AgainState(), c.again) << c.top_ups;
    EXPECT_EQ(Data::ThirdState(), c.third) << c.top_ups;
  }
  RechargeRewardCtrl::SendZaiChongzhiFetchReward();
  ASSERT_TRUE(WaitFor([] { return Data::AgainState() == Data::kClaimed; }, 5));
  EXPECT_EQ(Data::ThirdState(), Data::kClaimable);
}

// Every showing of the cornucopia tab asks for the wheel while the event runs, the first and each
// return to it; the other tabs ask nothing of it.
TEST_F(RechargeWindowTest, EachShowingOfTheCornucopiaTabAsksForTheWheel) {
  const auto wheel_asks = [this] {
    int asks = 0;
    for (const CSRandActivityOperaReq& req : Sent().All<CSRandActivityOperaReq>()) {
      asks += req.rand_activity_type == ACTIVITY_TYPE::RAND_CORNUCOPIA &&
              req.opera_type == RendActOperaType::QUERY_INFO;
    }
    return asks;
  };
  Play("route recharge\nwait 0.5");
  Sent().Clear();
  Play("tap RechargeView/tab_2\nuntil RechargeView/lbl_need_gold 60");
  EXPECT_EQ(wheel_asks(), 1);
  Play("tap RechargeView/tab_3\nwait 0.2");
  EXPECT_EQ(wheel_asks(), 1);
  Play("tap RechargeView/tab_2\nwait 0.2");
  EXPECT_EQ(wheel_asks(), 2);
}

// The tab asks for the record when the event opens only while it is built: each build's listener
// goes when the window is released. The cornucopia's own window asks too, for as long as the
// client lives.
TEST_F(RechargeWindowTest, TheCornucopiasEventListenerGoesWithItsTab) {
  ActivityData& activities = ActivityData::Instance();
  const auto asks_on_opening = [&] {
    const int before = Sent().Count<CSRandActivityOperaReq>();
    activities.SetActivityStatus(ACTIVITY_TYPE::RAND_CORNUCOPIA, ACTIVITY_STATUS::CLOSE);
    activities.SetActivityStatus(ACTIVITY_TYPE::RAND_CORNUCOPIA, ACTIVITY_STATUS::OPEN);
    Step();
    return Sent().Count<CSRandActivityOperaReq>() - before;
  };
  for (int build = 0; build < 2; ++build) {
    Play("route recharge\nwait 0.5\ntap RechargeView/tab_2\nuntil RechargeView/lbl_need_gold 60");
    EXPECT_EQ(asks_on_opening(), 2);  // The tab that is built asks once, and the own window.
    Tap("RechargeView/btn_close_window");
    Wait(ViewManager::Instance().ReleaseDelay() + 1);
  }
  EXPECT_EQ(asks_on_opening(), 1);  // The own window's alone.
}

// Every VIP level has a badge that the skin draws itself: the ordinary levels in digits, 19 to 24
// in a shining title, which the character window shows too.
TEST_F(RechargeWindowTest, EveryVipLevelDrawsABadgeAndTheHighRanksShowTheirShiningTitle) {
  const Skin skin{ContentRoot()};
  const auto drawn_by_hand = [&](const std::string& path) {
    const Result<SkinPicture> picture = skin.Draw(path, 0.25F);
    return picture && picture->glyphs == 0;
  };
  constexpr int kTop = 24;
  for (int level = 1; level <= kTop; ++level) {
    Play(
        Format("/gm setviplevel:%d\nwait 0.5\nroute vip\nuntil RechargeView/rich_vip_tips", level));
    ASSERT_TRUE(WaitFor([&] { return RoleData::Vo().vip_level == level; }, 5)) << level;
    Step(2);
    const bool shines = level >= 19;
    EXPECT_EQ(IsShown("RechargeView/img_badge_now"), shines) << level;
    EXPECT_EQ(IsShown("RechargeView/layout_digits_now"), !shines) << level;
    if (shines) {
      const std::string& path =
          dynamic_cast<Sprite&>(*FindNode("RechargeView/img_badge_now")).PicturePath();
      EXPECT_EQ(path, level == 19 ? "res/xui/vip/vip_shine_font_title.png"
                                  : Format("res/xui/vip/vip_shine_font_title%d.png", level - 18));
      EXPECT_TRUE(drawn_by_hand(path)) << path;
    } else {
      EXPECT_EQ(TextOf("RechargeView/ph_num_now"), std::to_string(level));
      for (const char digit : std::to_string(level)) {
        EXPECT_TRUE(drawn_by_hand(Format("res/xui/vip/num_101_%c.png", digit))) << level;
      }
    }
    // The next level's badge, and the top level's twice.
    EXPECT_EQ(IsShown("RechargeView/img_badge_next"), level + 1 >= 19) << level;
    Tap("RechargeView/btn_close_window");
  }
  Play("route role_view\nuntil RoleView/img_super_vip_font");
  EXPECT_EQ(dynamic_cast<Sprite&>(*FindNode("RoleView/img_super_vip_font")).PicturePath(),
            "res/xui/vip/vip_shine_font_title6.png");
}

// A level's heading counts the higher ranks again from 1; its privileges do not repeat the heading,
// its gift bag fills all six cells, and its showcase plays what its row names.
TEST_F(RechargeWindowTest, ASelectedLevelShowsItsHeadingItsSixGiftsAndItsShowcase) {
  Play("route vip\nuntil RechargeView/lbl_vip_progress 6480/10000");
  const auto title = [] {
    return dynamic_cast<Sprite&>(*FindNode("RechargeView/img_privilege_title")).PicturePath();
  };
  const auto shown_in_showcase = [] {
    int shown = 0;
    for (const auto& child : FindNode("RechargeView/layout_show")->Children()) {
      shown += child->IsVisible() ? 1 : 0;
    }
    return shown;
  };
  struct Case {
    int level;
    std::string_view title;
    std::string_view number;
    VipShowcase::Kind kind;
    std::string_view name;  // A named rank's privileges carry its name, the others "VIP" and S.
  };
  const Case cases[] = {
      {1, "vip_privilege_title", "1", VipShowcase::Kind::kEffect, "VIP1 privileges"},
      {5, "vip_privilege_title", "5", VipShowcase::Kind::kTitle, "VIP5 privileges"},
      {7, "vip_privilege_title", "7", VipShowcase::Kind::kBody, "VIP7 privileges"},
      {8, "vip_privilege_title", "8", VipShowcase::Kind::kWeapon, "VIP8 privileges"},
      {9, "vip_privilege_title", "9", VipShowcase::Kind::kPet, "VIP9 privileges"},
      {10, "vip_privilege_title", "10", VipShowcase::Kind::kMount, "Jade Marquis privileges"},
      {13, "vip_privilege_title", "13", VipShowcase::Kind::kNone, "VIP13 privileges"},
      {20, "vip_privilege_title3", "2", VipShowcase::Kind::kNone, "VIP20 privileges"},
  };
  // The strip is wider than the page: its entries are chosen as a tap on each would.
  auto* strip = dynamic_cast<ListView<VipTypeItemRender>*>(
      FindNode("RechargeView/ph_vip_strip")->Children().front().get());
  ASSERT_NE(strip, nullptr);
  // The higher ranks' heading stands a little right of the ordinary levels' one.
  const auto title_x = [] {
    return FindNode("RechargeView/img_privilege_title")->BoundsOnScreen().x;
  };
  const auto number_x = [] {
    return FindNode("RechargeView/ph_title_num")->Children().front()->BoundsOnScreen().x;
  };
  std::optional<float> plain_title_x;
  std::optional<float> plain_number_x;
  for (const Case& c : cases) {
    strip->SelectIndex(c.level);
    Step(2);
    EXPECT_EQ(title(), Format("res/xui/vip/%s.png", c.title)) << c.level;
    EXPECT_EQ(TextOf("RechargeView/ph_title_num"), c.number) << c.level;
    if (!plain_title_x) {
      plain_title_x = title_x();
      plain_number_x = number_x();
    }
    const bool high_rank = c.level > 18;
    EXPECT_EQ(title_x() > *plain_title_x, high_rank) << c.level;
    EXPECT_EQ(number_x() > *plain_number_x, high_rank) << c.level;
    EXPECT_EQ(TextOf("RechargeView/lbl_vip_name"), c.name) << c.level;
    EXPECT_THAT(TextOf("RechargeView/rich_vip_desc"),
                testing::Not(testing::HasSubstr("privileges")));
    const auto& sixth = dynamic_cast<BaseCell&>(*FindNode("RechargeView/ph_gift_6")->Children()[0]);
    EXPECT_NE(sixth.GetData().item_id, 0) << c.level;
    // A title plays under its effect; everything else alone, and one model display at a time.
    const int expected = c.kind == VipShowcase::Kind::kNone    ? 0
                         : c.kind == VipShowcase::Kind::kTitle ? 2
                                                               : 1;
    EXPECT_EQ(shown_in_showcase(), expected) << c.level;
  }
  SaveShot("recharge_vip_showcase");
}

// Once the server says a month card runs, its tier offers the day's claim where the price stood,
// and a tap on the tier itself asks for no second card.
TEST_F(RechargeWindowTest, AnActiveMonthCardTurnsItsTierIntoTheDaysClaim) {
  const std::string tier = "RechargeView/ph_top_up_list_1";
  const std::string claim = tier + "/btn_month_claim";
  Play("route recharge\nuntil " + tier);
  EXPECT_TRUE(IsShown(tier + "/layout_price"));
  EXPECT_FALSE(IsShown(claim));
  Tap(tier);
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return IsShown(claim); }, 10));
  EXPECT_FALSE(IsShown(tier + "/layout_price"));
  const Rect item = FindNode(tier)->BoundsOnScreen();
  const Rect button = FindNode(claim)->BoundsOnScreen();
  EXPECT_GE(button.y, item.y);
  EXPECT_LE(button.Top(), item.Top());
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::recharge_chongzhi), 1);
  SaveShot("recharge_month_card_claim");

  Sent().Clear();
  Tap(tier);
  EXPECT_FALSE(IsShown("Alert"));
  Tap(claim);
  EXPECT_EQ(Sent().Count<CSMonthCardFetchDayReward>(), 1);
  ASSERT_TRUE(
      WaitFor([&] { return !dynamic_cast<PushButton&>(*FindNode(claim)).IsEnabled(); }, 10));
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::recharge_chongzhi), 0);
}

// A month card's day counts whole days from the local midnight that began its activation day, as
// the record finds the clock when it arrives; a record without a card leaves the day as it was.
TEST_F(RechargeWindowTest, AMonthCardsDayTurnsAtTheLocalMidnightAfterItsActivation) {
  const RechargeData& data = RechargeData::Instance();
  const double now = TimeCtrl::GetServerTime();
  const int today = TimeCtrl::GetCurOpenServerDay();
  const int64_t midnight = LocalMidnight(now);
  const int64_t ten_to = midnight - 10 * 60;  // 23:50 the evening before.
  const struct {
    double time;
    int day;
  } cases[] = {{midnight - 5 * 60.0, 0}, {midnight + 10 * 60.0, 1}, {midnight + 86400.0 + 60, 2}};
  for (const auto& c : cases) {
    Push(SCTimeAck{.server_time = c.time, .open_days = today});
    Push(SCMonthCardInfo{.active_timestamp = ten_to, .next_reward_day_idx = 1});
    EXPECT_EQ(data.GetMouthCardDay().day, c.day) << c.time - midnight;
    // Today's reward waits only on the day that the server names next.
    EXPECT_EQ(data.GetChongZhiRemindNum(), c.day == 1 ? 1 : 0) << c.day;
  }
  Push(SCTimeAck{.server_time = now, .open_days = today});
  Push(SCMonthCardInfo{.active_timestamp = 0, .next_reward_day_idx = 2});
  EXPECT_EQ(data.GetMouthCardDay().day, 2);
  EXPECT_EQ(data.GetChongZhiRemindNum(), 0);
}

// The veteran has the first bonus of the tiers at places 1 and 5 still to be had: the panel offers
// the tiers after them, the month card and the advanced plan, and lets go of one once it is used.
TEST_F(RechargeWindowTest, TheShortcutPanelOffersTheTiersWhoseBonusWaitsAndGoesWithTheWindow) {
  constexpr int kAbove = 40;
  Play("route recharge\nwait 0.5");
  recharge::OpenCheck(kAbove);
  Play("until RechargeCheckView/ph_check_list_2");
  for (const Handle<ViewCore>& view : ViewManager::Instance().AllViews()) {
    if (view && view->Name() == "RechargeCheckView") EXPECT_EQ(view->GetLocalZOrder(), kAbove + 1);
  }
  const auto word = [](int row) {
    return dynamic_cast<Sprite&>(
               *FindNode(Format("RechargeCheckView/ph_check_list_%d/img_word", row)))
        .PicturePath();
  };
  EXPECT_EQ(word(1), "res/xui/recharge/img_word_extreme.png");
  EXPECT_EQ(word(2), "res/xui/recharge/img_word_advanced.png");
  EXPECT_FALSE(IsShown("RechargeCheckView/ph_check_list_3"));
  SaveShot("recharge_check");

  Tap(kSixTier);
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([] { return !IsShown("RechargeCheckView/ph_check_list_2"); }, 10));
  EXPECT_EQ(word(1), "res/xui/recharge/img_word_advanced.png");

  Tap("RechargeView/btn_close_window");
  Step(2);
  EXPECT_FALSE(IsShown("RechargeCheckView"));
}

// While the double top-up runs, the confirmation tells the doubled gold, and the server pays it.
TEST_F(RechargeWindowTest, TheDoubleTopUpIsToldInTheConfirmationAndPaidByTheServer) {
  const int64_t gold = Gold();
  Play("route recharge\nuntil RechargeView/\"¥328\"");
  Tap(kSixTier);
  EXPECT_FALSE(Shows("Double top-up is on"));
  Tap("Alert/btn_cancel");
  Play(Format("/gm randact:%d 600\nwait 1", ACTIVITY_TYPE::RAND_CHONGZHI_DOUBLE));
  Tap(kSixTier);
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("Double top-up is on: 120 gold in all."));
  Tap("Alert/btn_ok");
  ASSERT_TRUE(WaitFor([&] { return Gold() == gold + 2 * kSixGold + kSixFirstBonus; }, 10));
}

// The cornucopia is a random activity: it runs in the opening week with the others, and its tab
// goes when it ends.
TEST_F(RechargeWindowTest, TheCornucopiaRunsInTheOpeningWeekOnly) {
  const auto runs = [] {
    return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::RAND_CORNUCOPIA);
  };
  EXPECT_TRUE(runs());
  Play("/gm setopenday:8\nwait 1");
  ASSERT_TRUE(WaitFor([&] { return !runs(); }, 5));
  Play("route recharge\nwait 0.5");
  EXPECT_FALSE(IsShown("RechargeView/tab_2"));
  Play("/gm setopenday:2\nwait 1");
  EXPECT_TRUE(WaitFor(runs, 5));
}

}  // namespace
}  // namespace corvanth

namespace corvanth {
namespace {

bool WearsTip(const Node* tab) {
  return tab &&
         testing::Matches(testing::Contains("res/xui/common/tab_tip.png"))(PicturesUnder(tab));
}

// The opening week runs a race a day: the top-ups on the second, the mounts on the third, the
// spirit pets on the fourth. The tab that a running race concerns wears the bar's tip.
TEST_F(RechargeWindowTest, TheTabOfTheDaysRaceWearsTheBarsTip) {
  constexpr std::string_view kTopUpTab = "RechargeView/tab_1";
  constexpr std::string_view kMountTab = "MountLingChongView/tab_1";
  constexpr std::string_view kPetTab = "MountLingChongView/tab_2";
  struct Day {
    int day;
    bool top_up, mount, pet;
  };
  for (const auto& [day, top_up, mount, pet] :
       {Day{2, true, false, false}, Day{3, false, true, false}, Day{4, false, false, true},
        Day{8, false, false, false}}) {
    SCOPED_TRACE(day);
    Play(Format("/gm setopenday:%d\nwait 1\nroute recharge\nwait 0.5", day));
    ASSERT_TRUE(IsShown(kTopUpTab));
    EXPECT_EQ(WearsTip(FindNode(kTopUpTab)), top_up);
    EXPECT_FALSE(WearsTip(FindNode("RechargeView/tab_3"))) << "one tab only";
    if (day == 2) SaveShot("recharge_top_up_race_tip");
    Play("key escape\nroute mount_lingchong\nwait 0.5");
    ASSERT_TRUE(IsShown(kMountTab));
    EXPECT_EQ(WearsTip(FindNode(kMountTab)), mount);
    EXPECT_EQ(WearsTip(FindNode(kPetTab)), pet);
    if (day == 3) SaveShot("growth_mount_race_tip");
    Play("key escape\nwait 0.5");
  }
}

}  // namespace
}  // namespace corvanth
