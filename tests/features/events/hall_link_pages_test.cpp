/*
 * Drives the pages of the server activity hall with taps and waits, then checks the nodes shown,
 * the requests sent and the records kept. One fixture pushes the server's messages by hand, so a
 * test picks the exact state and order of the replies; its set-up pushes the time, the level and
 * the running activities before a page is opened. The other plays against a practice server that
 * answers requests itself, so gold and bag counts really change. Both take their button lookup and
 * digit reading from one base template.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "base/format.h"
#include "engine/nodes/animate_sprite.h"
#include "features/events/server_activity/draws/act_goldingot_view.h"
#include "features/events/server_activity/draws/act_lucky_rows.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/inventory/compose/compose_api.h"
#include "framework/constants/frame_time.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/recharge.h"
#include "protocol/role_bag.h"
#include "protocol/server_activity.h"
#include "protocol/server_time.h"
#include "protocol/want_money.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

// The pushed times are counted from this one moment, so the opening, the card's purchase and the
// activities' end agree with each other.
constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
constexpr std::string_view kHall = "ActOpenServerView";
// The classify value of the rows that PlaceOf counts.
constexpr int kOpeningWeek = 1;

std::string At(std::string_view node) { return Format("%s/%s", kHall, node); }

ServerActivityData& Data() { return ServerActivityData::Instance(); }

// Both the activity type and the operation must match, because other requests travel in the same
// message and would spoil the count. Each match adds 1.
int DrawsSent(const SentMessages& sent) {
  int draws = 0;
  for (const CSRandActivityOperaReq& request : sent.All<CSRandActivityOperaReq>()) {
    draws += request.rand_activity_type == HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY &&
             request.opera_type == WANT_MONEY_OPERA_TYPE::FETCH_REWARD;
  }
  return draws;
}

// What both fixtures read of the hall's page.
template <typename Base>
class HallPages : public Base {
 protected:
  // Null if the node is absent or is not a PushButton. Tests that dereference the result directly
  // must have the page open first.
  static const PushButton* ButtonAt(std::string_view node) {
    // Base is a template parameter, so its members are found only when they are named through it.
    return dynamic_cast<const PushButton*>(Base::FindNode(At(node)));
  }

  // The digits that the draw page's cells hold, revealed or not ('?').
  static std::string Digits() {
    std::string digits;
    const Node* row = Base::FindNode(At("ph_goldingot_digits"));
    if (!row) return digits;
    for (const auto& child : row->Children()) {
      const auto* cell = dynamic_cast<const LuckyRollRender*>(child.get());
      // Children that are not cells, or are not filled yet, add no character, so the length tells
      // how many cells hold data.
      if (!cell || !cell->HasData()) continue;
      const LuckyRollDigit& digit = cell->GetData();
      // One character stands for one cell, which holds only for numbers from 0 to 9: 7 becomes
      // '7'.
      digits += digit.is_open ? static_cast<char>('0' + digit.number) : '?';
    }
    return digits;
  }
};

// ---- Against pushed records: the opening week's third day, every page's event running ----

class HallLinkPagesTest : public HallPages<ClientTest> {
 protected:
  void SetUp() override {
    HallPages::SetUp();
    Begin();
  }

  // Apart from SetUp because a test that starts the client again has to push the same state a
  // second time.
  void Begin() {
    // The opening day counts as day 1, so a start two days before now makes this day 3.
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - 2 * kDay,
                   .open_days = 3});
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, 70);
    for (const int type : {ACTIVITY_TYPE::OPEN_SERVER, HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY,
                           HallDrawType::RAND_CHAOJI_VIP, HallDrawType::RAND_FISHING,
                           HallDrawType::RAND_MONSTER_DROP, HallDrawType::RAND_MONTH_CARD}) {
      const auto now = static_cast<int64_t>(kNow);
      // The switch and the end both lie four days ahead, so an event does not run out during a
      // test.
      Push(SCActivityStatus{.activity_type = type,
                            .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                            .next_status_switch_time = now + 4 * kDay,
                            .param_1 = now,
                            .param_2 = now + 4 * kDay});
    }
  }

  // A failed assertion in here leaves only this helper; the calling test goes on.
  void OpenAt(int act_id) {
    ServerActivityCtrl::Instance().OpenOpenserverAt(act_id);
    ASSERT_TRUE(WaitFor([] { return IsShown(At("ph_btn_select_list_1")); }, 5));
    Wait(0.2);
  }

  // The total is fixed at 100,000 so that top-ups do not hold a draw back. A test that needs a
  // total below a tier pushes its own record.
  void PushRecord(int reward_state, int won) {
    Push(SCRATotalChongzhiWantMoneyInfo{
        .reward_state = reward_state, .history_chongzhi = 100'000, .get_gold_bind = won});
  }
  // The record comes first and already names the next tier, then the result names the tier that
  // was drawn. PushResult(0, 7) pushes a record with reward_state 1, then a result with
  // reward_state 0, both with 7 won.
  void PushResult(int reward_state, int won) {
    PushRecord(reward_state + 1, won);
    Push(SCRATotalChongzhiWantMoneyDrawResult{.reward_state = reward_state, .get_gold_bind = won});
  }
};

TEST_F(HallLinkPagesTest, ADrawGoesOutOnceForItsTierAndRevealsFourDigits) {
  struct Case {
    int won;
    std::string_view shown;
  };
  // The page has four cells: a larger amount shows the most they hold, none shows below 0.
  const Case cases[] = {{7, "0007"}, {1234, "1234"}, {12345, "9999"}, {-3, "0000"}};
  // Pushed before the page opens, so the page starts with tier 0 as the one to draw for.
  PushRecord(0, 0);
  OpenAt(ServerActClientId::GOLD_INGOT_DRAW);
  EXPECT_EQ(Digits(), "????");
  int tier = 0;
  for (const Case& c : cases) {
    // Cleared in each round, so that the count below covers this round's taps alone.
    Sent().Clear();
    Tap(At("btn_goldingot"));
    EXPECT_FALSE(ButtonAt("btn_goldingot")->IsEnabled()) << c.won;
    // The second tap meets a disabled button and must send nothing.
    Tap(At("btn_goldingot"));
    // Asserted because the next line dereferences the last request, which is empty if none went
    // out.
    ASSERT_EQ(DrawsSent(Sent()), 1) << "one draw while one is out";
    EXPECT_EQ(Sent().Last<CSRandActivityOperaReq>()->param_1, tier) << "the tier drawn for";
    // The amount of the round before must be hidden again by the new draw, not left standing until
    // the result comes.
    EXPECT_EQ(Digits(), "????");
    PushResult(tier, c.won);
    // The button comes back when the reveal is over, so the digits are read only after that.
    ASSERT_TRUE(WaitFor([] { return ButtonAt("btn_goldingot")->IsEnabled(); }, 5)) << c.won;
    EXPECT_EQ(Digits(), c.shown);
    // Keeps step with PushResult, which moved the record on by one: the four rounds draw for tiers
    // 0, 1, 2 and 3.
    ++tier;
  }
  // A result that no draw of this page asked for is not revealed, nor a result told twice.
  PushResult(tier, 4321);
  // The cells still hold the 0000 of the last case, -3. Had the unasked result been revealed, they
  // would read 4321 by now.
  Wait(2);
  EXPECT_EQ(Digits(), "0000");
  EXPECT_TRUE(ButtonAt("btn_goldingot")->IsEnabled());
}

TEST_F(HallLinkPagesTest, AnUnansweredDrawGivesItsButtonBackAndItsLateResultIsStillShown) {
  PushRecord(2, 0);
  OpenAt(ServerActClientId::GOLD_INGOT_DRAW);
  Tap(At("btn_goldingot"));
  // One second short of the limit the button must still be held; the two seconds after that pass
  // the limit by one.
  Wait(ActGoldingotView::kDrawTimeoutSeconds - 1);
  EXPECT_FALSE(ButtonAt("btn_goldingot")->IsEnabled());
  Wait(2);
  EXPECT_TRUE(ButtonAt("btn_goldingot")->IsEnabled());
  // The server paid the draw: its result is revealed though it came after the wait.
  PushResult(2, 55);
  ASSERT_TRUE(WaitFor([] { return ButtonAt("btn_goldingot")->IsEnabled(); }, 5));
  EXPECT_EQ(Digits(), "0055");
  // Once revealed, the same result told again reveals nothing more.
  PushResult(3, 66);
  // The amount pushed here differs from the one shown, so a second reveal would be seen as 0066.
  Wait(2);
  EXPECT_EQ(Digits(), "0055");
}

TEST_F(HallLinkPagesTest, TheReadyLightWaitsForTheTierAndStaysOffWhileAResultIsRevealed) {
  // True only if the light is both visible and playing; a button without a child of that name
  // counts as dark.
  const auto light_on = [] {
    for (const auto& child : FindNode(At("btn_goldingot"))->Children()) {
      const auto* light = dynamic_cast<const AnimateSprite*>(child.get());
      if (light && light->Name() == "img_ready_light")
        return light->IsVisible() && light->IsPlaying();
    }
    return false;
  };
  // Pushed directly, since PushRecord's total would already reach the tier. One short of 60 tests
  // the edge.
  Push(SCRATotalChongzhiWantMoneyInfo{.reward_state = 0, .history_chongzhi = 59});
  OpenAt(ServerActClientId::GOLD_INGOT_DRAW);
  EXPECT_FALSE(light_on()) << "59 of the first tier's 60";
  PushRecord(0, 0);
  EXPECT_TRUE(light_on());
  Tap(At("btn_goldingot"));
  PushResult(0, 25);
  // Only a short step: waiting for the button here would run past the reveal, and with it the
  // state under test.
  Step(2);
  EXPECT_FALSE(light_on()) << "the next tier waits, but the digits are still turning";
  ASSERT_TRUE(WaitFor([] { return ButtonAt("btn_goldingot")->IsEnabled(); }, 5));
  EXPECT_TRUE(light_on());
}

// Both of the draw button's effects turn a frame each tenth of a second.
TEST_F(HallLinkPagesTest, TheDrawButtonsLightAndHintRunAtTheModuleEffectPace) {
  PushRecord(0, 0);
  OpenAt(ServerActClientId::GOLD_INGOT_DRAW);
  for (const std::string_view name : {"img_pointing_hint", "img_ready_light"}) {
    auto* effect = dynamic_cast<AnimateSprite*>(FindNode(At(Format("btn_goldingot/%s", name))));
    ASSERT_NE(effect, nullptr) << name;
    ASSERT_TRUE(effect->IsPlaying()) << name;
    int frames = 0;
    // The callback writes to frames by reference. The token is declared after it and so is
    // destroyed first, while the counter still exists.
    const Token counting = effect->Events().Connect([&frames](AnimateEventType event, int) {
      if (event == AnimateEventType::Update) ++frames;
    });
    Wait(2);
    // Two seconds at a tenth of a second each make 20 frames. One more or less is allowed, as
    // counting may begin in the middle of a frame.
    EXPECT_NEAR(frames, 20, 1) << name;
  }
}

// The bought card's light, lit while today's gold waits, also turns a frame each tenth of a second.
TEST_F(HallLinkPagesTest, TheMonthCardLightRunsAtTheModuleEffectPace) {
  OpenAt(ServerActClientId::MONTH_CARD);
  // Bought a day ago with index 1 next is the state in which today's gold waits; the light is dark
  // or lit by this record.
  Push(SCMonthCardInfo{.active_timestamp = static_cast<int64_t>(kNow) - kDay,
                       .next_reward_day_idx = 1});
  auto* light = dynamic_cast<AnimateSprite*>(FindNode(At("img_card_light")));
  ASSERT_NE(light, nullptr);
  ASSERT_TRUE(light->IsVisible() && light->IsPlaying());
  // The interval that is set and the pace that is measured below are checked apart, since a right
  // setting could still be played at a wrong speed.
  EXPECT_EQ(light->FrameInterval(), FrameTime::ModuleEffect);
  int frames = 0;
  const Token counting = light->Events().Connect([&frames](AnimateEventType event, int) {
    if (event == AnimateEventType::Update) ++frames;
  });
  Wait(2);
  EXPECT_NEAR(frames, 20, 1);
}

TEST_F(HallLinkPagesTest, TheMonthCardButtonFollowsTheCardAndLeadsToTheTopUps) {
  struct Case {
    std::string_view what;
    int64_t active_timestamp;
    int next_reward_day_idx;
    std::string_view caption;  // Field 1 or 2 of the row's button.
    bool enabled;
  };
  const auto yesterday = static_cast<int64_t>(kNow) - kDay;
  // A timestamp of 0 means no card. For a card bought yesterday, index 1 is today's gold still to
  // be taken, and index 2 means that it was taken, which disables the button but keeps its
  // caption.
  const Case cases[] = {
      {"not bought", 0, 0, "Get the Month Card", true},
      {"bought, today's gold waits", yesterday, 1, "Collect Today's Gold", true},
      {"bought, today's gold taken", yesterday, 2, "Collect Today's Gold", false},
  };
  OpenAt(ServerActClientId::MONTH_CARD);
  EXPECT_EQ(TextOf(At("btn_operation")), "Get the Month Card") << "before the server's word";
  for (const Case& c : cases) {
    // The page stays open between the cases, so each push must also refresh the button that is
    // already shown.
    Push(SCMonthCardInfo{.active_timestamp = c.active_timestamp,
                         .next_reward_day_idx = c.next_reward_day_idx});
    EXPECT_EQ(TextOf(At("btn_operation")), c.caption) << c.what;
    EXPECT_EQ(ButtonAt("btn_operation")->IsEnabled(), c.enabled) << c.what;
  }
  // The last case left the button disabled, so today's gold is set waiting again before the tap.
  Push(SCMonthCardInfo{.active_timestamp = yesterday, .next_reward_day_idx = 1});
  Tap(At("btn_operation"));
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView"); }, 5));
  EXPECT_TRUE(IsShown(At("btn_operation"))) << "the hall stays open";
}

TEST_F(HallLinkPagesTest, TheSuperVipPageOffersTheTopUpBelowLevelSevenAndTheContactFrom) {
  struct Case {
    int vip_level;
    std::string line;
    std::string caption;
    bool enabled;
  };
  // 6 and 7 are the two sides of the level at which the page changes.
  const Case cases[] = {
      {6, Lang("Common", "NoShowChaoJiVip"), Lang("Common", "RightOffChaoJi"), true},
      // The desktop channel's row has no contact line.
      {7, "", Lang("Common", "AlreadyChaoJi"), false},
  };
  OpenAt(ServerActClientId::CHAOJI_VIP);
  SaveShot("hall_super_vip");
  EXPECT_EQ(TextOf(At("lbl_remind5")), Lang("OpenServer", "ChaoJiRemain5"));
  for (const Case& c : cases) {
    // The level is written straight into the role data, so the page is then told to refresh by
    // hand.
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::vip_level, c.vip_level);
    ServerActivityCtrl::Instance().UpdataViewAndRemind();
    Step(2);
    EXPECT_EQ(TextOf(At("lbl_qq")), c.line) << c.vip_level;
    EXPECT_EQ(TextOf(At("btn_chaojivip")), c.caption) << c.vip_level;
    EXPECT_EQ(ButtonAt("btn_chaojivip")->IsEnabled(), c.enabled) << c.vip_level;
  }
}

TEST_F(HallLinkPagesTest, TheMonthCardAndSuperVipRoutesOpenTheirPagesOnlyWhileTopUpsAreOn) {
  const struct {
    std::string_view route;
    std::string_view page_node;
  } routes[] = {{"month_card", "btn_operation"}, {"super_vip", "btn_chaojivip"}};
  for (const auto& route : routes) {
    GLOBAL_CONFIG().param_list.switch_list.open_chongzhi = false;
    // The route reports true although no page opens, so the return value does not tell whether the
    // hall is shown.
    EXPECT_EQ(FunOpen::Instance().OpenViewNameByCfg(route.route), true) << route.route;
    Play(Format(R"(until "%s")", Lang("OpenServer", "NotOpenCloseBeta")));
    EXPECT_FALSE(IsShown(kHall)) << route.route << " opens nothing while top-ups are off";

    GLOBAL_CONFIG().param_list.switch_list.open_chongzhi = true;
    FunOpen::Instance().OpenViewNameByCfg(route.route);
    ASSERT_TRUE(WaitFor([&] { return IsShown(At(route.page_node)); }, 5)) << route.route;
    // Closed so that the next route begins without the hall; otherwise its check that nothing
    // opens would see this round's page.
    ServerActivityCtrl::Instance().server_activity_view().Close();
    Step(2);
  }
}

TEST_F(HallLinkPagesTest, TheFishingPageSaysComingSoonAndKeepsTheHallWhileNoPondAnswers) {
  OpenAt(ServerActClientId::FISHING);
  SaveShot("hall_fishing");
  EXPECT_EQ(TextOf(At("btn_operation")), "To the Fish Pond");
  Tap(At("btn_operation"));
  EXPECT_TRUE(Shows(Lang("Common", "JingQingQiDai")));
  EXPECT_TRUE(IsShown(At("btn_operation")));
}

TEST_F(HallLinkPagesTest, ABoxThatNoRecipeMakesIsNeverAskedFor) {
  // No recipe makes item 600, but 600 is the number of the lantern's recipe.
  WriteContent("scripts/config/auto_new/randactivityconfig_auto.json",
               R"({"monster_drop": [{"seq": 0, "add_attr_item_id": 600}]})");
  // The client is started again after the table is written, and the pushed state has to follow
  // once more.
  StartClient();
  Begin();
  OpenAt(ServerActClientId::MONSTER_DROP);
  Sent().Clear();
  Tap(At("btn_zuida"));
  Tap(At("btn_hecheng_lihe"));
  Wait(1);
  // The count must stay at 0 even after the most was chosen: taking the item's number for a
  // recipe's number would send a request here.
  EXPECT_EQ(Sent().Count<CSItemCompose>(), 0);
}

// ---- Against the practice server ----

class HallLinkPagesPracticeTest : public HallPages<PracticeTest> {
 protected:
  // Gives the row's place among the opening week's rows, counted from 1, or 0 if it is not listed.
  // With classify values 1, 2, 1 the third row has place 2, as the second is skipped.
  static int PlaceOf(int act_id) {
    int place = 0;
    for (const ClientActivityRow& row : Data().GetShowOpenActList()) {
      if (row.classify != kOpeningWeek) continue;
      ++place;
      if (row.id == act_id) return place;
    }
    return 0;
  }

  // Waits for the page's node that shows first.
  void OpenAt(int act_id, std::string_view first = "label_title_name") {
    // The list may fill only after the server's messages arrive, so the place is waited for and
    // then read anew.
    ASSERT_TRUE(WaitFor([&] { return PlaceOf(act_id) > 0; }, 5)) << act_id << " is not listed";
    // The place is chosen before the route opens the hall, so that the hall comes up on this page.
    ServerActivityCtrl::Instance().server_activity_view().SelectHandler(PlaceOf(act_id));
    Play("route open_server");
    ASSERT_TRUE(WaitFor([&] { return IsShown(At(first)); }, 5));
    Wait(0.5);
  }

  static int64_t BindGold() { return RoleData::Instance().GetRoleInfo().bind_gold; }
  static int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }
};

TEST_F(HallLinkPagesPracticeTest, TheIngotsPayEachTierOnceHoweverOftenItIsAskedFor) {
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::GOLD_INGOT_DRAW);
  SaveShot("hall_gold_ingots");
  // Read before the tap, as the veteran may already own bound gold; the payment is checked as a
  // difference.
  const int64_t before = BindGold();
  Tap(At("btn_goldingot"));
  // Short enough for the picture to catch the draw still under way.
  Wait(0.4);
  SaveShot("hall_gold_ingots_drawing");
  ASSERT_TRUE(WaitFor([] { return ButtonAt("btn_goldingot")->IsEnabled(); }, 10));
  const SCRATotalChongzhiWantMoneyInfo* record = Data().ingots.GetChongzhiWantmoneyInfo();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->reward_state, 1);
  const int won = record->get_gold_bind;
  // The paid tier is row 0, though the record now says 1. Both ends of its range may be won.
  const WantMoneyTierRow* first = Data().ingots.GetChongzhiWantMnoeyCfg(0);
  ASSERT_NE(first, nullptr);
  EXPECT_GE(won, first->random_min);
  EXPECT_LE(won, first->random_max);
  // Four digits with leading zeros, as the cells show them: 25 is read as 0025.
  EXPECT_EQ(Digits(), Format("%04d", won));
  // Waited for, since the role's gold need not change in the same moment as the digits.
  ASSERT_TRUE(WaitFor([&] { return BindGold() == before + won; }, 5));
  SaveShot("hall_gold_ingots_won");
  // The first tier's draw sent again, twice: nothing more is paid and the tier does not move.
  for (int again = 0; again < 2; ++again) {
    // Sent past the page, whose button would ask for the next tier. A param_1 of 0 names the tier
    // that was already paid.
    ServerActivityCtrl::Instance().SendRandActivityOperaReq(
        {.rand_activity_type = HallDrawType::RAND_TOTAL_CHONGZHI_WANT_MONEY,
         .opera_type = WANT_MONEY_OPERA_TYPE::FETCH_REWARD,
         .param_1 = 0});
  }
  // Leaves time for a wrong payment to arrive before the balance is compared.
  Wait(1.5);
  EXPECT_EQ(BindGold(), before + won);
  EXPECT_EQ(Data().ingots.GetChongzhiWantmoneyInfo()->reward_state, 1);
  EXPECT_EQ(Digits(), Format("%04d", won)) << "no second reveal";
}

TEST_F(HallLinkPagesPracticeTest, TheBeastHuntMakesTheMostCoffersTheBagAllowsThenRefusesAtNone) {
  constexpr int kFang = 51211;
  constexpr int kScale = 51212;
  constexpr int kCoffer = 51213;
  // One coffer takes 5 fangs and 2 scales. 12 fangs are enough for two (12 / 5) and 5 scales also
  // for two (5 / 2), so the most is 2 with some of each left over.
  Play("enter veteran\n/gm additem:51211 12\n/gm additem:51212 5\nwait 2");
  OpenAt(ServerActClientId::MONSTER_DROP, "rich_material1");
  SaveShot("hall_beast_hunt");
  ASSERT_EQ(Held(kFang), 12);
  ASSERT_EQ(Held(kScale), 5);
  // The text is the number held, then the number one coffer needs.
  EXPECT_EQ(TextOf(At("rich_material1")), "12/5");
  EXPECT_EQ(TextOf(At("rich_material2")), "5/2");
  EXPECT_EQ(TextOf(At("lbl_cell3")), "1");
  Tap(At("btn_zuida"));
  EXPECT_EQ(TextOf(At("lbl_cell3")), "2");
  // Coffers held before are counted in, so the check is for exactly two more.
  const int64_t coffers = Held(kCoffer);
  Tap(At("btn_hecheng_lihe"));
  ASSERT_TRUE(WaitFor([&] { return Held(kCoffer) == coffers + 2; }, 5));
  // Two coffers use 10 of the 12 fangs and 4 of the 5 scales, which leaves 2 and 1.
  ASSERT_TRUE(WaitFor([] { return TextOf(At("rich_material1")) == "2/5"; }, 5));
  EXPECT_EQ(TextOf(At("rich_material2")), "1/2");
  EXPECT_EQ(TextOf(At("lbl_cell3")), "1") << "a refresh sets the count back";
  // Nothing left to make: the most is 0, which goes to the server as it stands and is refused.
  Tap(At("btn_zuida"));
  // 2 / 5 and 1 / 2 both round down to 0.
  EXPECT_EQ(TextOf(At("lbl_cell3")), "0");
  // Without this, Last could give the earlier request for two coffers.
  Sent().Clear();
  Tap(At("btn_hecheng_lihe"));
  ASSERT_TRUE(Sent().Last<CSItemCompose>().has_value());
  EXPECT_EQ(Sent().Last<CSItemCompose>()->num, 0);
  EXPECT_TRUE(WaitFor([] { return Shows("You do not have enough materials."); }, 5));
  // A refusal must leave both sides of the trade as they were: no coffer added and no fang taken.
  EXPECT_EQ(Held(kCoffer), coffers + 2);
  EXPECT_EQ(Held(kFang), 2);
  // More than the workshop makes at once is refused in words too, and takes nothing.
  compose::SendComposeReq(compose::GetComposeSeq(kCoffer), 100'001, 0);
  EXPECT_TRUE(WaitFor([] { return Shows("You cannot make that many at once."); }, 5));
  EXPECT_EQ(Held(kFang), 2);
}

TEST_F(HallLinkPagesPracticeTest, TheLinkPagesLeadToTheBoardAndTheTopUps) {
  Play("enter veteran\n/gm molong:1\nwait 2");
  OpenAt(ServerActClientId::MOLONG_LINK);
  SaveShot("hall_dragon_steps");
  Tap(At("btn_operation"));
  ASSERT_TRUE(WaitFor([] { return IsShown("MolongView"); }, 5));
  // Unlike the top-up page, which opens while the hall stays open.
  EXPECT_FALSE(IsShown(kHall)) << "the board's page puts the hall away";
  Play("key back\nwait 1");
  // The hall was put away, so OpenAt selects the page and opens the hall again by its route.
  OpenAt(ServerActClientId::MONTH_CARD);
  SaveShot("hall_month_card");
  Tap(At("btn_operation"));
  ASSERT_TRUE(WaitFor([] { return IsShown("RechargeView"); }, 5));
}

TEST_F(HallLinkPagesPracticeTest, AMonthCardRowWithoutAWindowBuysTheCardFromThePage) {
  WriteContent("scripts/config/auto_new/client_activity_auto.json",
               R"({"client_activity_list": [{"id": 2066, "act_name": "Month Card", "view_type": 56,
                   "classify": 1, "order": 1, "open_type": 2224, "top_btn": "Buy It#Bought#"}]})");
  // Started again so that the client reads the row just written. Its top_btn holds the two
  // captions, split at '#': "Buy It" before the purchase and "Bought" after it.
  StartClient();
  Play("enter veteran\nwait 2");
  OpenAt(ServerActClientId::MONTH_CARD);
  ASSERT_TRUE(WaitFor([] { return TextOf(At("btn_operation")) == "Buy It"; }, 5));
  Tap(At("btn_operation"));
  // The confirmation is optional: it is accepted if it shows within two seconds, and the test goes
  // on without it otherwise.
  if (WaitFor([] { return IsShown("Alert/btn_ok"); }, 2)) Tap("Alert/btn_ok");
  // Bought once the server's record says so, and today's gold waits.
  ASSERT_TRUE(WaitFor([] { return TextOf(At("btn_operation")) == "Bought"; }, 10));
  // Still enabled after the purchase because today's gold can be collected with the same button.
  EXPECT_TRUE(ButtonAt("btn_operation")->IsEnabled());
  EXPECT_FALSE(IsShown("RechargeView"));
}

}  // namespace
}  // namespace corvanth
