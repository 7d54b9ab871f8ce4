/*
 * Plays the opening week's events through the client, from taps and GM commands to the data that
 * the server's answers change. Taps on the hall's rows and requests sent straight through
 * `ServerActivityCtrl` both end in the shared singletons for activities, role, bag and reminders,
 * which the tests poll with `WaitFor`. The buying and claiming tests follow one order: note a
 * balance or count, act, wait for the change, then ask again and see that nothing more moves.
 * Other tests shift the server's opening day, or start it as already merged, and compare the
 * hall's list of events.
 */
#include <gmock/gmock.h>

#include "base/format.h"

#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// The collector's activity type, which tells whether it is open and which `/gm randact` takes. Its
// entry and rewards in the hall go by another number, 2002; the two can't be swapped.
constexpr int kCollectType = 2073;

// Read afresh at each call, so that a polling lambda sees the balance change.
int64_t Gold() { return RoleData::Instance().GetRoleInfo().gold; }
ServerActivityData& Data() { return ServerActivityData::Instance(); }

TEST_F(PracticeTest, TheOpeningWeekSellsEachGoodOnceAndPaysEachSetOnce) {
  Play("enter veteran");
  // The goods come some time after the entry. `front()` and `back()` below need a list that isn't
  // empty.
  ASSERT_TRUE(WaitFor([] { return !Data().discount.GetPurchaseDiscountData().empty(); }, 5));
  ASSERT_TRUE(WaitFor([] { return Data().GetCacheActRewardData(2002) != nullptr; }, 5));
  Play("tap btn_open_server_act");
  ASSERT_TRUE(
      WaitFor([] { return IsShown("ActOpenServerView/ph_list_view_1/btn_item_operate"); }, 5));

  // The dearest phase comes first: its first good costs 1688 gold.
  const DiscountGoods first = Data().discount.GetPurchaseDiscountData().front();
  // Noted before the tap, since the check is for the exact difference: from 10000 gold, a price of
  // 1688 must leave 8312. `first` is a copy, because the purchase changes the list's order.
  const int64_t gold = Gold();
  Tap("ActOpenServerView/ph_list_view_1/btn_item_operate");
  ASSERT_TRUE(WaitFor([&] { return Gold() == gold - first.price; }, 5));
  // A good that has been bought moves from the front of the list to its end.
  ASSERT_TRUE(
      WaitFor([] { return !Data().discount.GetPurchaseDiscountData().back().is_can_buy; }, 5));
  EXPECT_EQ(Data().discount.GetPurchaseDiscountData().back().seq, first.seq);
  // Asked again behind the button's back, the server refuses and takes nothing.
  ServerActivityCtrl::Instance().DiscountBuyReq(first);
  // A refusal changes nothing that could be polled: `WaitFor` would succeed at once, before a
  // wrong second charge could arrive. Hence a fixed pause, then the check.
  Wait(1);
  EXPECT_EQ(Gold(), gold - first.price);

  // With every glyph in the bag, every tier of the collector can be claimed, once.
  Play("/gm additem:26850 3\n/gm additem:26851 3\n/gm additem:26852 3\n/gm additem:26853 3");
  // Exactly 3, so this counts on the veteran having none of 26853 beforehand.
  ASSERT_TRUE(WaitFor([] { return ItemData::Instance().GetItemNumInBagById(26853) == 3; }, 5));
  Play("tap ActOpenServerView/ph_btn_select_list_2");
  // The reminder counts the tiers that can be claimed now: three before the claim below, two after
  // it.
  ASSERT_TRUE(
      WaitFor([] { return Remind::Instance().GetRemidNum(RemindId::act_collection) == 3; }, 5));
  ASSERT_TRUE(
      WaitFor([] { return IsShown("ActOpenServerView/ph_list_view_1/btn_item_operate"); }, 5));
  // The tiers whose set the bag holds glow, whatever the records say.
  for (const char* row : {"ph_list_view_2", "ph_list_view_3"}) {
    EXPECT_TRUE(IsShown(Format("ActOpenServerView/%s/img_claim_effect", row))) << row;
  }
  // Noted after the glyphs were added and before the claim, which uses up one of this kind.
  const int64_t glyphs = ItemData::Instance().GetItemNumInBagById(26850);
  Tap("ActOpenServerView/ph_list_view_1/btn_item_operate");
  // The window's rows count from 1 and the rewards from 0, so the first row's button claims reward
  // 0.
  ASSERT_TRUE(WaitFor([] { return Data().GetRewardIsGeted(2002, 0) == true; }, 5));
  EXPECT_TRUE(WaitFor(
      [] {
        return TextOf("ActOpenServerView/ph_list_view_1/btn_item_operate") ==
               Lang("Common", "YiLingQu");
      },
      5));
  EXPECT_TRUE(
      WaitFor([&] { return ItemData::Instance().GetItemNumInBagById(26850) == glyphs - 1; }, 5));
  // Sent past the button, so that the server itself has to turn down the second claim.
  ServerActivityCtrl::Instance().SendGetReward(2002, 0);
  Wait(1);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(26850), glyphs - 1) << "claimed once";
  EXPECT_EQ(Remind::Instance().GetRemidNum(RemindId::act_collection), 2);
  SaveShot("server_activity_practice");
}

TEST_F(PracticeTest, AnAtlasExchangeAsksForItsExchangeThenClaimsAndPaysOnce) {
  Play("enter veteran\n/gm additem:22000 16\ntap btn_open_server_act");
  Play("tap ActOpenServerView/ph_btn_select_list_3");
  Play("until ActOpenServerView/ph_list_view_1/rich_instruction2 Exchanges left: 1");
  // Forgets the requests sent by the entry and by opening the page, leaving those of the tap
  // alone.
  Sent().Clear();
  Tap("ActOpenServerView/ph_list_view_1/btn_item_operate");
  Play("until ActOpenServerView/ph_list_view_1/rich_instruction2 Exchanges left: 0");
  std::vector<int> operations;
  for (const CSRandActivityOperaReq& request : Sent().All<CSRandActivityOperaReq>()) {
    operations.push_back(request.opera_type);
  }
  // Checks number and order at once: a claim ahead of its exchange fails, and so does a second
  // exchange.
  EXPECT_THAT(operations,
              testing::ElementsAre(RandActOperaType::EXCHANGE, RandActOperaType::FETCH_REWARD));
  // With none left the tap only has the views drawn again before its claim.
  Sent().Clear();
  Tap("ActOpenServerView/ph_list_view_1/btn_item_operate");
  Wait(1);
  // An assertion, since the next line dereferences the last request and needs one to be there.
  ASSERT_EQ(Sent().Count<CSRandActivityOperaReq>(), 1);
  EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->opera_type, RandActOperaType::FETCH_REWARD);
}

TEST_F(PracticeTest, ADayJumpPastTheOpeningWeekEndsItsEvents) {
  Play("enter veteran");
  // Seen open first; otherwise the wait for its end after the jump could pass without anything
  // having ended.
  ASSERT_TRUE(WaitFor([] { return ActivityData::Instance().GetActivityIsOpen(kCollectType); }, 5));
  ASSERT_FALSE(Data().GetShowOpenActList().empty());
  Play("/gm setopenday:9");
  ASSERT_TRUE(WaitFor([] { return !ActivityData::Instance().GetActivityIsOpen(kCollectType); }, 5));
  EXPECT_FALSE(ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER));
  // Only the collector runs again, opened by hand, beside the store-review gift of every day,
  // the standings of the battlefields and the titles, which outlast the week, and the stepping
  // board, which opens on the eighth day.
  Play("/gm randact:2073 3600");
  ASSERT_TRUE(WaitFor([] { return ActivityData::Instance().GetActivityIsOpen(kCollectType); }, 5));
  std::vector<int> ids;
  for (const ClientActivityRow& row : Data().GetShowOpenActList()) ids.push_back(row.id);
  // The whole list in any order: an opening event that outlived the jump would fail here as an
  // extra id.
  EXPECT_THAT(ids, testing::UnorderedElementsAre(2002, ServerActClientId::STORE_REVIEW_GIFT,
                                                 ServerActClientId::BATTLE_ZHENGBA,
                                                 ServerActClientId::CELEBRITY_TITLE,
                                                 ServerActClientId::MOLONG_LINK));
  Play("/gm mergeday:2");
  EXPECT_TRUE(WaitFor([] { return TimeCtrl::GetServerRealCombineTime().has_value(); }, 5));
}

// A realm started as merged the day before: the celebration's buttons stand in the events hall
// that the HUD opens, from the first entry, with no GM command.
class MergedRealmTest : public ClientTest {
 protected:
  // Runs before the test's body, so the realm is already merged when the veteran enters.
  MergedRealmTest() { StartServer(/*merged_days_ago=*/1); }
};

TEST_F(MergedRealmTest, TheHallThatTheHudOpensListsTheCelebrationsButtons) {
  Play("enter veteran");
  ASSERT_TRUE(WaitFor([] { return TimeCtrl::GetServerRealCombineTime().has_value(); }, 5));
  Play("tap btn_open_server_act");
  ASSERT_TRUE(WaitFor([] { return IsShown("ActOpenServerView"); }, 5));
  std::vector<int> ids;
  for (const ClientActivityRow& row : Data().GetShowOpenActList()) ids.push_back(row.id);
  for (const int id : {ServerActClientId::CS_COLLECT_WORD, ServerActClientId::CS_TYPE_CONSUME,
                       ServerActClientId::CS_TYPE_DOUBLE_EXP, ServerActClientId::CS_GUILD_BATTLE1,
                       ServerActClientId::CS_LIMIT_BUY, ServerActClientId::CS_RECHARGE_RANK,
                       ServerActClientId::CS_RECHARGE_CHOU, ServerActClientId::CS_GROUP_BUY}) {
    // Asks only that each id is present; the hall may list other events beside them.
    EXPECT_THAT(ids, testing::Contains(id));
  }
}

TEST_F(PracticeTest, TheEquipmentChestsOpenByLevelAndTheExchangeTakesItsPieceOnce) {
  Play("enter veteran\n/gm setrolelevel:50");
  ASSERT_TRUE(WaitFor([] { return RoleData::Vo().level == 50; }, 5));
  // Once the first chest can be claimed, the new level has reached the reward data, so the refusal
  // of the second chest below is a real answer and not a stale one.
  ASSERT_TRUE(
      WaitFor([] { return Data().GetRewardIsCanGet(ServerActClientId::EQUIP_JIFEN, 0); }, 5));
  EXPECT_FALSE(Data().GetRewardIsCanGet(ServerActClientId::EQUIP_JIFEN, 1));
  const int64_t blades = ItemData::Instance().GetItemNumInBagById(5105);
  ServerActivityCtrl::Instance().SendGetReward(ServerActClientId::EQUIP_JIFEN, 1);
  Wait(1);
  EXPECT_EQ(Data().GetRewardIsGeted(ServerActClientId::EQUIP_JIFEN, 1), false) << "below its level";

  Play("/gm setrolelevel:60");
  ASSERT_TRUE(
      WaitFor([] { return Data().GetRewardIsCanGet(ServerActClientId::EQUIP_JIFEN, 1); }, 5));
  // Both requests leave without a wait for the first one's answer. A chest paid twice would show
  // as `blades + 2`.
  for (int ask = 0; ask < 2; ++ask)
    ServerActivityCtrl::Instance().SendGetReward(ServerActClientId::EQUIP_JIFEN, 1);
  ASSERT_TRUE(WaitFor(
      [] { return Data().GetRewardIsGeted(ServerActClientId::EQUIP_JIFEN, 1) == true; }, 5));
  Wait(1);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(5105), blades + 1) << "paid once";

  Play("/gm additem:503 1");
  ASSERT_TRUE(WaitFor([] { return ItemData::Instance().GetItemNumInBagById(503) > 0; }, 5));
  // As the hall asks at each switch of its pages.
  ServerActivityCtrl::Instance().SendOpenGameActivityInfoReq();
  ASSERT_TRUE(
      WaitFor([] { return Data().GetRewardIsCanGet(ServerActClientId::EQUIP_EXCHANGE, 0); }, 5));
  // Counted once the added piece has arrived. The exchange takes a piece where the chest gave one,
  // so the count must fall by one, not two, after both requests.
  const int64_t helms = ItemData::Instance().GetItemNumInBagById(503);
  for (int ask = 0; ask < 2; ++ask)
    ServerActivityCtrl::Instance().SendGetReward(ServerActClientId::EQUIP_EXCHANGE, 0);
  ASSERT_TRUE(WaitFor(
      [] { return Data().GetRewardIsGeted(ServerActClientId::EQUIP_EXCHANGE, 0) == true; }, 5));
  Wait(1);
  EXPECT_EQ(ItemData::Instance().GetItemNumInBagById(503), helms - 1) << "taken once";
  EXPECT_EQ(Data().GetCurrentValue(ServerActClientId::EQUIP_EXCHANGE), 1);
}

}  // namespace
}  // namespace corvanth
