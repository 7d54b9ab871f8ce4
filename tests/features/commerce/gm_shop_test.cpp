#include <limits>

#include "base/format.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/commerce/gift_bag_shop/gm_shop_data.h"
#include "features/commerce/recharge/recharge_api.h"
#include "features/commerce/vip_gold_shop/gm_shop2_ctrl.h"
#include "features/commerce/vip_gold_shop/gm_shop2_data.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "platform/sdk_bridge.h"
#include "player/activity/activity_data.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/vip/money_path.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// ---- The VIP gold shop's rules ----

GmShop2Row Goods(int seq, int level, int bracket, int item_id, int limit = 8) {
  return {.seq = seq,
          .vip_limit = level,
          .opengame_day = bracket,
          .limit_times = limit,
          .reward_item = {.item_id = item_id, .num = 1}};
}

// Two brackets whose seq 15 differs, as the shipped table has them, and goods of another level.
TEST(VipGoldShopGoods, EachDayListsTheFirstBracketThatHasNotEnded) {
  const GmShop2Row rows[] = {Goods(14, 21, 7, 26351),        Goods(15, 21, 7, 26321),
                             Goods(16, 22, 7, 26354),        Goods(14, 21, 999, 26351),
                             Goods(15, 21, 999, 23079, 333), Goods(16, 22, 999, 26354)};
  const struct {
    int day;
    std::vector<int> items;
  } cases[] = {{1, {26351, 26321}},   {7, {26351, 26321}}, {8, {26351, 23079}},
               {999, {26351, 23079}}, {1000, {}},          {-2, {26351, 26321}}};
  for (const auto& c : cases) {
    std::vector<int> items;
    for (const GmShop2Row& row : GmShop2Data::GoodsOf(rows, 21, c.day))
      items.push_back(row.reward_item.item_id);
    EXPECT_EQ(items, c.items) << "day " << c.day;
  }
  EXPECT_TRUE(GmShop2Data::GoodsOf(rows, 19, 1).empty());
}

TEST(VipGoldShopGoods, TheMostOfferedIsTheLimitOrWhatTheGoldPaysAndAPriceOfNothingPaysOne) {
  const struct {
    int limit;
    int64_t price;
    int64_t gold;
    int most;
  } cases[] = {
      {0, 1, 5, 1},      // No limit: one at a time.
      {333, 1, 5, 5},    // The gold pays five.
      {12, 1, 100, 12},  // The limit, not what is left of it today.
      {8, 3, 20, 6},     // Whole pieces only.
      {8, 1, 0, 0},      // No gold, no pieces: the server refuses.
      {8, 1, -5, 0},     // A balance below nothing pays nothing.
      {12, 0, 100, 1},   // A free price never divides.
      {12, -4, 100, 1},
  };
  for (const auto& c : cases) {
    GmShop2Row row = Goods(0, 19, 7, 26340, c.limit);
    row.current_price = c.price;
    EXPECT_EQ(GmShop2Data::MostPieces(row, c.gold), c.most)
        << c.limit << " " << c.price << " " << c.gold;
  }
}

// What is left of a day's limit of 12, for the counts that a server may send.
TEST_F(ClientTest, WhatIsLeftOfTheLimitStaysWithinItWhateverTheServerCounts) {
  constexpr int kLimit = 12;
  Push(SCGMShopInfo{.day_buy_times = {5, kLimit, 40, -100, std::numeric_limits<int>::min()}});
  const struct {
    int seq;
    int left;
  } cases[] = {
      {0, 7},      {1, 0},      {2, 0},       {3, kLimit},
      {4, kLimit}, {5, kLimit}, {-1, kLimit}, {COMMON_CONSTS::VIP_SHOP_INDEX_LIMIT, kLimit}};
  const GmShop2Data& data = GmShop2Ctrl::Instance().Data();
  for (const auto& c : cases) {
    EXPECT_EQ(data.GetRemainTimes(Goods(c.seq, 20, 7, 26344, kLimit)), c.left) << c.seq;
  }
  EXPECT_EQ(data.GetRemainTimes(Goods(0, 20, 7, 26344, 0)), std::nullopt);
}

// ---- The VIP gold shop against the practice server ----

constexpr int kSteedCharm = 26344;  // VIP 20, seq 5, twelve a day.
constexpr int kSteedCharmSeq = 5;
constexpr int kRubySeq = 15;  // VIP 21: other goods from day 8.

class VipGoldShopTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran\n/gm setviplevel:20");
    ASSERT_TRUE(WaitFor([] { return RoleData::Vo().vip_level == 20; }, 10));
    ASSERT_TRUE(WaitFor([] { return Data().info.Received(); }, 10));
  }

  static const GmShop2Data& Data() { return GmShop2Ctrl::Instance().Data(); }
  static int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
  static int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }
  static int Bought(int seq) { return Data().GetDayBuyTimesBySeq(seq); }

  // Sends the purchase past the window, and waits for the counts that answer it.
  void Buy(int seq, int count) {
    GmShop2Ctrl::SendGmShopBuy(GM_SHOP_OPERA_TYPE::BUY, seq, count);
    Wait(1);
  }
};

// The VIP 20 tab lists the steed charm at 12 of 12; buying two through the purchase dialog takes
// two gold and shows 10 of 12.
TEST_F(VipGoldShopTest, BuyingVipTwentyGoodsTakesTheGoldAndTheCountDrops) {
  Play("route gm_shop2\nuntil GmShop2View/tab_2\ntap GmShop2View/tab_2");
  const std::vector<std::string> titles = TitlePictures("GmShop2View");
  EXPECT_NE(std::ranges::find(titles, "res/xui/shop/t_gm_shop.png"), titles.end());
  // The tabs wear the common tab plate, the chosen one its lit twin.
  const auto plate = [](int tab) {
    const Node* button = FindNode(Format("GmShop2View/tab_%d", tab));
    return dynamic_cast<const Sprite&>(*button->Children().front()->Children().front())
        .PicturePath();
  };
  EXPECT_EQ(plate(1), ResPath::GetCommon("toggle_115"));
  EXPECT_EQ(plate(2), ResPath::GetCommon("toggle_115_select"));

  const std::string item = "GmShop2View/grid_2/ph_scroll_shop_2";
  ASSERT_THAT(TextOf(item), testing::HasSubstr("Steed Charm"));
  EXPECT_THAT(TextOf(item), testing::HasSubstr("12/12"));
  SaveShot("vip_gold_shop_20");
  const int64_t gold = Gold();
  const int64_t held = Held(kSteedCharm);
  Tap(item);
  ASSERT_TRUE(IsShown("ShopTip"));
  Play("tap ShopTip/btn_plus\ntap ShopTip/btn_buy");
  ASSERT_TRUE(WaitFor([] { return Bought(kSteedCharmSeq) == 2; }, 10));
  Wait(0.5);
  EXPECT_EQ(Gold(), gold - 2);
  EXPECT_EQ(Held(kSteedCharm), held + 2);
  EXPECT_THAT(TextOf(item), testing::HasSubstr("10/12"));
  SaveShot("vip_gold_shop_bought");

  // Sold out for the day: nothing left, in dark red, and the dialog is still offered.
  Buy(kSteedCharmSeq, 10);
  const auto& left = dynamic_cast<Label&>(*FindNode(item + "/lbl_count"));
  EXPECT_EQ(left.Text(), "0/12");
  EXPECT_EQ(left.Style().color, COLOR3B::DARK_RED);
  Tap(item);
  EXPECT_TRUE(IsShown("ShopTip"));
}

// A press on goods above the role's level tells the level instead of offering them.
TEST_F(VipGoldShopTest, GoodsAboveTheVipLevelAreRefusedWithTheLevelsName) {
  Play("route gm_shop2\nuntil GmShop2View/tab_3\ntap GmShop2View/tab_3");
  Tap("GmShop2View/grid_3/ph_scroll_shop_1");
  EXPECT_FALSE(IsShown("ShopTip"));
  EXPECT_TRUE(Shows("Only vip21 and above may buy these goods."));
}

// The server checks each purchase itself: the VIP level, today's limit and the count; each
// refusal leaves the gold and the count as they were, and purchases within the limit all count.
TEST_F(VipGoldShopTest, TheServerChecksTheLevelTheLimitAndTheCount) {
  const struct {
    int seq;
    int count;
    int bought;  // Today's count afterwards.
  } steps[] = {
      {11, 1, 0},                // VIP 21 goods.
      {kSteedCharmSeq, 0, 0},    // Nothing.
      {kSteedCharmSeq, 13, 0},   // Past the limit of 12 at once.
      {kSteedCharmSeq, 12, 12},  // The whole limit.
      {kSteedCharmSeq, 1, 12},   // Sent again: nothing more.
      {40, 1, 0},                // No such goods.
  };
  for (const auto& step : steps) {
    const int64_t gold = Gold();
    const int before = Bought(step.seq);
    Buy(step.seq, step.count);
    EXPECT_EQ(Bought(step.seq), step.bought) << step.seq << " x" << step.count;
    EXPECT_EQ(Gold(), gold - (step.bought - before)) << step.seq << " x" << step.count;
  }
}

// From day 8 the later bracket is sold: its seq 15 is other goods with another limit, and both the
// dialog and the server take that row.
TEST_F(VipGoldShopTest, FromDayEightASeqNamesTheLaterBracketsGoods) {
  Play("/gm setviplevel:21\n/gm setopenday:8");
  ASSERT_TRUE(WaitFor([] { return TimeCtrl::GetCurOpenServerDay() == 8; }, 10));
  const std::optional<GmShop2Row> goods = Data().GetItemCfgBySeq(kRubySeq);
  ASSERT_TRUE(goods);
  EXPECT_EQ(goods->reward_item.item_id, 23079);
  EXPECT_EQ(goods->limit_times, 333);
  const int64_t held = Held(23079);
  Buy(kRubySeq, 9);
  EXPECT_EQ(Bought(kRubySeq), 9);  // Past the day-7 limit of 8.
  EXPECT_EQ(Held(23079), held + 9);
}

// ---- The gift-bag shop ----

constexpr std::string_view kBuy = "GmShopView/btn_buy";

class GiftBagShopTest : public PracticeTest {
 protected:
  void SetUp() override {
    PracticeTest::SetUp();
    Play("enter veteran");
    ASSERT_TRUE(WaitFor([] { return MoneyPath::Record().Received(); }, 10));
    calls_ = static_cast<DesktopSdk&>(SdkBridge::Instance())
                 .on_call.Connect([this](const std::string& name, const std::string& argument) {
                   if (name == "pay") orders_.push_back(argument);
                 });
  }

  static PushButton& BuyButton() { return *dynamic_cast<PushButton*>(FindNode(kBuy)); }
  static bool EffectShows() {
    const Node* effect = FindNode("GmShopView/btn_buy/img_buy_effect");
    return effect && effect->IsVisible();
  }
  static std::string Caption() {
    const auto* caption = dynamic_cast<Sprite*>(FindNode("GmShopView/img_caption"));
    return caption ? caption->PicturePath() : "";
  }
  static int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }
  static std::string Bag(int seq) { return Format("GmShopView/ph_days_list_%d", seq); }

  std::vector<std::string> orders_;
  Token calls_;
};

// The shop is an open activity from the start, and the gold shop's icon calls for attention once
// the HUD is up. The veteran bought the second bag before: it reads "Bought" without the button's
// shimmer, while the first waits to be bought.
TEST_F(GiftBagShopTest, ABoughtBagShowsItsMarkAndOneToBuyShowsItsPrice) {
  EXPECT_TRUE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::GmShop));
  EXPECT_TRUE(IsShown("btn_gmshop2/effect_attention"));
  Play("route GmShop\nuntil GmShopView/btn_buy");
  EXPECT_THAT(TextOf(kBuy), testing::HasSubstr("Buy now"));
  EXPECT_TRUE(BuyButton().IsEnabled());
  EXPECT_TRUE(EffectShows());
  EXPECT_THAT(TextOf("GmShopView/lbl_price"), testing::HasSubstr("¥6"));
  SaveShot("gift_bag_shop");
  Tap(Bag(2));
  EXPECT_THAT(TextOf(kBuy), testing::HasSubstr("Bought"));
  EXPECT_FALSE(BuyButton().IsEnabled());
  EXPECT_FALSE(EffectShows());
  EXPECT_THAT(Caption(), testing::HasSubstr("img_gmshopsm_2"));
  Tap(Bag(3));
  EXPECT_TRUE(BuyButton().IsEnabled());
  EXPECT_TRUE(EffectShows());
}

// The bag is paid through the channel; the server grants it once and marks it, and the shop then
// shows it bought. The same order posted again, or a new order for it, grants nothing more.
TEST_F(GiftBagShopTest, ABagBoughtOnceIsGrantedOnceHoweverOftenItIsPaid) {
  constexpr int kFirstBag = 28730;
  const int64_t held = Held(kFirstBag);
  Play("route GmShop\nuntil GmShopView/btn_buy");
  Tap(kBuy);
  EXPECT_TRUE(orders_.empty()) << "nothing is paid before the player agrees";
  EXPECT_THAT(TextOf("Alert"), testing::HasSubstr("¥6"));
  SaveShot("gift_bag_confirm");
  Tap("Alert/btn_ok");
  EXPECT_FALSE(IsShown("Alert")) << "asked once";
  ASSERT_TRUE(WaitFor([] { return GmShopData::IsBought(1); }, 10));
  ASSERT_EQ(orders_.size(), 1u);
  EXPECT_THAT(orders_[0], testing::HasSubstr("\"kind\":2"));
  Wait(1);
  EXPECT_EQ(Held(kFirstBag), held + 1);
  EXPECT_THAT(TextOf(kBuy), testing::HasSubstr("Bought"));
  EXPECT_FALSE(EffectShows());

  // A copy: the order is told to the listener, which adds to the list it came from.
  const std::string again = orders_.front();
  SdkBridge::Instance().Pay(again);
  recharge::Pay(PayKind::kGift, 6, 1);
  Wait(3);
  // The copy reached the channel; no new order opens for a bag already bought.
  EXPECT_EQ(orders_.size(), 2u);
  EXPECT_EQ(Held(kFirstBag), held + 1);
  EXPECT_TRUE(GmShopData::IsBought(1));
}

// A gift bag is paid with real money: on a cross server or with top-ups off it is refused as a
// top-up is, before any question and without reaching the channel.
TEST_F(GiftBagShopTest, OnACrossServerOrWithTopUpsOffTheBagIsRefused) {
  Play("route GmShop\nuntil GmShopView/btn_buy");
  const struct {
    int bag;
    bool cross_server;
    bool recharge_on;
    std::string_view refusal;
  } cases[] = {{1, true, true, "You cannot top up on a cross server."},
               {3, false, false, "Top-ups are not open during the closed test."}};
  GlobalConfig& config = GLOBAL_CONFIG();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    config.is_on_cross_server = c.cross_server;
    config.param_list.switch_list.open_chongzhi = c.recharge_on;
    Tap(Bag(c.bag));
    Tap(kBuy);
    Step();
    EXPECT_TRUE(Shows(c.refusal));
    EXPECT_FALSE(IsShown("Alert"));
    Wait(1);
  }
  config.is_on_cross_server = false;
  config.param_list.switch_list.open_chongzhi = true;
  EXPECT_TRUE(orders_.empty());
  // Back on the home server with top-ups on, the same bag is asked and paid.
  Tap(Bag(1));
  Tap(kBuy);
  Step();
  ASSERT_TRUE(IsShown("Alert"));
  Tap("Alert/btn_ok");
  EXPECT_TRUE(WaitFor([&] { return orders_.size() == 1; }, 5));
}

// The strip shows what a bag holds: a gift inside by its own icon, else the first content; a bag
// with nothing to show takes the table's picture.
TEST_F(GiftBagShopTest, TheStripShowsAnInnerGiftsIconOrTheFirstContent) {
  const ItemConfig* hamper = ItemData::GetItemConfig(28004);
  ASSERT_TRUE(hamper);
  EXPECT_EQ(GmShopData::StripItemPicture(9, 28738), hamper->icon_id);
  EXPECT_EQ(GmShopData::StripItemPicture(1, 28730), 26344);
  EXPECT_EQ(GmShopData::StripItemPicture(3, 26290), 26351);  // Not a gift: nothing inside.
  EXPECT_EQ(GmShopData::StripItemPicture(11, 26290), std::nullopt);
}

// The chosen bag lasts while the window is built; a window built again starts at the first.
TEST_F(GiftBagShopTest, TheChosenBagLastsUntilTheWindowIsReleased) {
  Play("route GmShop\nuntil GmShopView/btn_buy");
  Tap(Bag(4));
  EXPECT_THAT(Caption(), testing::HasSubstr("img_gmshopsm_6"));
  Play("tap GmShopView/btn_close_window\nwait 1\nroute GmShop\nuntil GmShopView/btn_buy");
  EXPECT_THAT(Caption(), testing::HasSubstr("img_gmshopsm_6"));
  Play("tap GmShopView/btn_close_window\nwait 70\nroute GmShop\nuntil GmShopView/btn_buy");
  EXPECT_THAT(Caption(), testing::HasSubstr("img_gmshopsm_5"));
}

}  // namespace
}  // namespace corvanth
