/*
 * Checks what the client shows and sends during the merged-server celebration, at three depths.
 * Tests on CombineTest push protocol records by hand and read the answers back through Combine(),
 * with no practice server. The HotSellSpin tests step the draw's wheel alone, with two callbacks
 * standing in for the client. Tests on CombinePracticeTest merge the practice realm with a script
 * command, open pages of the hall, tap their nodes and wait for the server's answers. The model
 * and controller are singletons, so order matters: a fixture that changes a config table writes it
 * before the base SetUp, and a test clears the sent log just before the action whose requests it
 * counts.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/content.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/input/touch.h"
#include "engine/nodes/label.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/combine/act_combine_data.h"
#include "features/events/server_activity/combine/act_hot_sell_view.h"
#include "features/events/server_activity/hall/act_common_views.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/inventory/compose/compose_api.h"
#include "features/login/role_names.h"
#include "features/social/rank/rank_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/time_ctrl.h"
#include "player/activity/activity_data.h"
#include "player/activity/server_act_client_id.h"
#include "player/items/item_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/combine_server.h"
#include "protocol/rank.h"
#include "protocol/role_bag.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "support/expected_log.h"
#include "ui/widgets/button.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

using testing::ElementsAre;

// A double because server_time takes it as it is. The integer time fields need the casts seen
// below, since a braced initializer refuses the narrowing from double. It isn't the start of a day
// in itself, so tests that need a clock hour go through TimeCtrl::NowDayTimeStart.
constexpr double kNow = 1'800'000'000;
constexpr std::string_view kHall = "ActOpenServerView";

ServerActivityData& Data() { return ServerActivityData::Instance(); }
// Gives a const view, so a test reading through it can't change the model. GetPanicNextTime, which
// keeps an hour from one call to the next, is called on Data().combine instead.
const ActCombineData& Combine() { return Data().combine; }
// The path starts with the hall's view name, so "btn_goto" becomes "ActOpenServerView/btn_goto".
// Nodes of other windows, such as the name pop-up, are written out in full and don't go through
// here.
std::string Node(std::string_view path) { return std::string(kHall) + "/" + std::string(path); }
int64_t Held(int item_id) { return ItemData::Instance().GetItemNumInBagById(item_id); }

// The list is indexed by the CSActSubType value itself, with one slot for each value below
// TYPE_MAX. A test can therefore end a single sub-activity by writing its slot and pushing the
// list again.
std::vector<int> AllOpen() {
  std::vector<int> states(CSActSubType::TYPE_MAX, CSActState::OPEN);
  states[CSActSubType::REQ_INFO] = CSActState::NO_START;
  return states;
}

// A client on the second day after a merge, with the celebration open.
class CombineTest : public ClientTest {
 protected:
  // Leaves the role record out on purpose: what the model answers before that record is itself
  // under test, so each test that needs one pushes Role() or an edited copy.
  void SetUp() override {
    ClientTest::SetUp();
    // Days count from 1: a start 40 days back gives open day 41, and a merge one day back makes
    // today the second merged day. Role() carries the same 2 in combine_server_days, so change
    // these together.
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - 40 * 86400,
                   .open_days = 41,
                   .server_real_combine_time = static_cast<int64_t>(kNow) - 86400});
    // The celebration has five days still to run, and param_1 repeats the moment of the merge
    // given in the time record above.
    Push(SCActivityStatus{.activity_type = ACTIVITY_TYPE::COMBINE_SERVER,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = static_cast<int64_t>(kNow) + 5 * 86400,
                          .param_1 = static_cast<int64_t>(kNow) - 86400});
    Push(SCCSASubActivityState{.sub_activity_state_list = AllOpen()});
  }

  // The base record that tests copy and then edit; fields not named here keep their default
  // values, so no reward flag is set. The 2500 gold is chosen to lie between tiers: it reaches 500
  // and 2000 but not 8000. The guild's grade 2 is the middle one of three, which leaves a
  // neighbour on either side to check.
  static SCCSARoleInfo Role() {
    return {.csa_guild_battle_reward_type1 = 2,
            .combine_server_days = 2,
            .csa_total_consume_gold_consume_num = 2500,
            .csa_recharge_draw_count = 3};
  }
};

TEST_F(CombineTest, AFlagWordMarksTheRowOfEachBit) {
  EXPECT_FALSE(Combine().FetchedFlags(ServerActClientId::CS_TYPE_CONSUME)) << "before the record";
  EXPECT_EQ(Combine().GetLoginGiftItemRemind(ServerActClientId::CS_LOGIN_REWARD), 0);
  // Each pair is a flag word with the seq of its one set bit. The flag list runs from the highest
  // bit down, so seq s stands at entry kFlagBits - s. For word 2 the entry kFlagBits - 1 must be
  // 1, while the next, kFlagBits - 2, belongs to seq 2 and must be 0. The pair with seq 31 tries
  // the far end of a 32-bit word.
  for (const auto& [word, seq] : {std::pair{1, 0}, {2, 1}, {int64_t{1} << 31, 31}}) {
    SCCSARoleInfo role = Role();
    role.csa_total_consume_fetch_reward_flag = word;
    Push(role);
    const bit::FlagList flags = *Combine().FetchedFlags(ServerActClientId::CS_TYPE_CONSUME);
    EXPECT_EQ(bit::Entry(flags, bit::kFlagBits - seq), 1) << word;
    EXPECT_EQ(bit::Entry(flags, bit::kFlagBits - seq - 1), 0) << word;
  }
}

// The login gift's two red dots follow every role record, so that a claim puts both out.
TEST_F(CombineTest, TheLoginGiftsDotsBothGoOutWithTheClaim) {
  // The level goes in before the record is pushed, because the dots are brought up to date by the
  // record.
  RoleData::Instance().role_vo.level = 400;
  Push(Role());
  Remind& remind = Remind::Instance();
  EXPECT_EQ(remind.GetRemidNum(RemindId::cs_login_gift), 1);
  EXPECT_EQ(remind.GetRemidNum(RemindId::csa_login_gift), 1);
  const std::optional<ActLoginGiftData> gifts =
      Combine().GetActLoginGiftData(ServerActClientId::CS_LOGIN_REWARD);
  ASSERT_TRUE(gifts);
  EXPECT_EQ(gifts->act_id, ServerActClientId::CS_LOGIN_REWARD);
  // Starts from a fresh Role() rather than the earlier record, so the claim flag is the one
  // difference between the two pushes, and the dots can go out for no other reason.
  SCCSARoleInfo claimed = Role();
  claimed.csa_login_gift_fecth_reward_flag = 1 << 2;  // Day 2's gift is seq 2.
  Push(claimed);
  EXPECT_EQ(remind.GetRemidNum(RemindId::cs_login_gift), 0);
  EXPECT_EQ(remind.GetRemidNum(RemindId::csa_login_gift), 0);
}

TEST_F(CombineTest, ConsumptionRowsComeReachableThenBelowThenFetched) {
  SCCSARoleInfo role = Role();
  role.csa_total_consume_fetch_reward_flag = 1;  // Tier 0 (500 gold) fetched.
  Push(role);
  const std::vector<CombineListRow> rows =
      *Combine().GetCommonOneViewData(ServerActClientId::CS_TYPE_CONSUME);
  // Pairs each tier's price with its button text, so that a single comparison checks both the
  // order and the state. With 2500 consumed, 2000 is reachable and comes first. The tiers 8000,
  // 50000 and 200000 follow in rising order with the top-up text, and 500 sinks to the end because
  // bit 0 marks it fetched.
  std::vector<std::pair<int64_t, std::string>> order;
  for (const CombineListRow& row : rows) order.emplace_back(row.need_consume_gold, row.btn_text);
  const std::string claim = Lang("Common", "LingQu");
  const std::string top_up = Lang("Common", "Recharge");
  const std::string claimed = Lang("Common", "YiLingQu");
  EXPECT_THAT(order, ElementsAre(std::pair<int64_t, std::string>{2000, claim},
                                 std::pair<int64_t, std::string>{8000, top_up},
                                 std::pair<int64_t, std::string>{50000, top_up},
                                 std::pair<int64_t, std::string>{200000, top_up},
                                 std::pair<int64_t, std::string>{500, claimed}));
  EXPECT_FALSE(rows.back().btn_enabled);
  // The log may already hold requests from opening the client, so it's emptied to let the count of
  // 1 speak for the button alone.
  Sent().Clear();
  rows.front().btn_click_fun();
  ASSERT_EQ(Sent().Count<CSCSARoleOperaReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCSARoleOperaReq>()->sub_type, CSActSubType::CSA_SUB_TYPE_CONSUME);
  // The parameter is the tier's seq, not its place on the page. The first row shows the 2000 tier,
  // which is seq 1, so a button that sent its row index would give 0 here.
  EXPECT_EQ(Sent().Last<CSCSARoleOperaReq>()->param_1, 1);
}

TEST_F(CombineTest, OnlyTheGuildsOwnGradeMayBeClaimedOnce) {
  // The grade's words are rich markup of the game's own and reach the row as written.
  constexpr std::string_view kMarked = "{wordcolor;ffd86a;Second and third}";
  // The key "2" is the guild grade that Role() carries. The client is already running at this
  // point, so the new file takes effect through the Reload below, which has to come before the
  // rows are built.
  WriteContent("language/OpenServer.json",
               Format(R"({"GuildContendLingquDesc": {"2": "%s"}})", kMarked));
  Language::Instance().Reload();
  Push(Role());
  // Builds the rows anew at each call, so the same lambda serves before and after the claimed
  // record is pushed. Rows taken earlier are copies and would go on showing the old state.
  const auto buttons = [] {
    std::vector<std::string> texts;
    const std::vector<CombineListRow> rows =
        *Combine().GetCommonOneViewData(ServerActClientId::CS_GUILD_BATTLE1);
    for (const CombineListRow& row : rows) texts.push_back(row.btn_text);
    return texts;
  };
  const std::string lacking = Lang("Common", "WEIDACHENG");
  // Three rows for three grades: the guild holds grade 2, so the middle row can be claimed and
  // both neighbours read as not reached. After the claim below only that middle text may change.
  EXPECT_THAT(buttons(), ElementsAre(lacking, Lang("Common", "LingQu"), lacking));
  const std::vector<CombineListRow> rows =
      *Combine().GetCommonOneViewData(ServerActClientId::CS_GUILD_BATTLE1);
  EXPECT_EQ(rows[1].item_text, kMarked);
  EXPECT_TRUE(rows[1].item_text_rich);
  SCCSARoleInfo claimed = Role();
  claimed.csa_guild_battle_reward_flag1 = 1;
  Push(claimed);
  EXPECT_THAT(buttons(), ElementsAre(lacking, Lang("Common", "YiLingQu"), lacking));
}

// Brackets fill by qualification: a player below a bracket's least top-up waits for the next.
TEST_F(CombineTest, RankingBracketsTakeOnlyThoseWhoQualify) {
  // Builds a ranking whose order is the order of the values given, so callers must pass them from
  // highest to lowest. User ids start at 1 and names at P0. The markup in the names shows whether
  // they reach the page exactly as written.
  const auto rank = [](std::vector<int64_t> values) {
    SCGetPersonRankListAck list{.rank_type = PersonRankType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL};
    for (size_t k = 0; k < values.size(); ++k) {
      list.rank_list.push_back({.user_id = static_cast<int64_t>(k) + 1,
                                .user_name = "<b>P" + std::to_string(k) + "</b>",
                                .rank_value = values[k]});
    }
    return list;
  };
  // Fetches the page afresh for each call and returns the names in one bracket, counted from 0.
  // With at(), a missing bracket throws and is not mistaken for an empty one.
  const auto names = [](size_t bracket) {
    std::vector<std::string> list;
    const CombineRankPage page =
        *Combine().GetCommonTreeViewData(ServerActClientId::CS_RECHARGE_RANK);
    for (const CombineRankName& name : page.entries.at(bracket).role_list) {
      list.push_back(name.text_t);
    }
    return list;
  };

  // Brackets: place 1 from 20000, places 2-3 from 8000, places 4-10 from 2000.
  Push(rank({9000, 8500, 1000}));
  // The best player has 9000, short of the 20000 for place 1, so that bracket stays empty rather
  // than taking the best on hand. 9000 and 8500 both pass 8000 and fill places 2 and 3.
  EXPECT_TRUE(names(0).empty());
  EXPECT_THAT(names(1), ElementsAre("<b>P0</b>", "<b>P1</b>"));
  EXPECT_TRUE(names(2).empty()) << "1000 is below every bracket";
  const CombineRankPage page =
      *Combine().GetCommonTreeViewData(ServerActClientId::CS_RECHARGE_RANK);
  // An empty bracket has no names to open, so its third line isn't a button. The label also
  // depends on the bracket's width: a single place uses the text with one number, a span uses the
  // one with first and last.
  EXPECT_FALSE(page.entries[0].item_text_3_is_btn);
  EXPECT_EQ(page.entries[0].lbl_item_text_2, Lang("Activity", "RechargeRankItemText2_1", 1));
  EXPECT_EQ(page.entries[1].lbl_item_text_2, Lang("Activity", "RechargeRankItemText2", 2, 3));
  // Tries the bars and the sizes together. 30000 takes the one first place, so 25000 moves on
  // although it passes 20000, and joins 9000 in the second bracket. 8000 meets the second bar
  // exactly but finds both places taken, and 2000 shows that a value equal to the bar qualifies.
  Push(rank({30000, 25000, 9000, 8000, 2000}));
  EXPECT_THAT(names(0), ElementsAre("<b>P0</b>"));
  EXPECT_THAT(names(1), ElementsAre("<b>P1</b>", "<b>P2</b>"));
  EXPECT_THAT(names(2), ElementsAre("<b>P3</b>", "<b>P4</b>"));
  EXPECT_FALSE(Combine().GetCommonTreeViewData(ServerActClientId::CS_TYPE_CONSUME));
}

// Only this table's own reward sheets are read: no other name reaches the store.
TEST_F(CombineTest, ADaySheetIsNamedOnlyFromTheFixedList) {
  // Both halves of the name must match. The table is accepted with either of two endings,
  // "@ios_auto" or "_auto", and must be followed by exactly one known sheet. The refused names
  // cover a missing sheet, an unknown sheet, another folder, another table and a further path part
  // after a good name.
  const struct {
    std::string_view big_type;
    bool found;
  } cases[] = {{"combineserveractivity@ios_auto/total_consume", true},
               {"combineserveractivity_auto/login_gift", true},
               {"combineserveractivity_auto", false},
               {"combineserveractivity_auto/other", false},
               {"../../settings/total_consume", false},
               {"randactivityconfig_auto/total_consume", false},
               {"combineserveractivity_auto/total_consume/x", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Combine().DaySheetByName(c.big_type) != nullptr, c.found) << c.big_type;
  }
}

TEST_F(CombineTest, SheetDefaultsAndTheWordCollectionsItems) {
  const CombineActivityTable& table = Combine().Table();
  EXPECT_EQ(table.recharge_chou[1].seq, 1) << "an empty row reads the default row";
  EXPECT_EQ(table.recharge_chou[1].reward_item.item_id, 26367);
  EXPECT_EQ(table.collect_word[1].reward_item.item_id, 26323);
  // A set of two words leaves its third slot at 0, so code that walks the slots must take 0 as no
  // item.
  EXPECT_EQ(table.collect_word[1].item_id_3, 0);
  EXPECT_EQ(Combine().GetHotSellCfg(ServerActClientId::CS_RECHARGE_CHOU).size(), 8U)
      << "the eight prizes of the wheel";
  EXPECT_EQ(table.recharge_chou.size(), 8U);
  // The word sets share items, so the list gathers the ids of all rows without repeats. The order
  // is part of the check: ElementsAre compares place by place.
  EXPECT_THAT(Combine().GetActZiTieExchangeRemindList(), ElementsAre(26957, 26958, 26959, 26960))
      << "first seen first; the fifth slot is not counted";
  EXPECT_EQ(Combine().GetCombineServerName(CSActSubType::CSA_SUB_TYPE_CONSUME), "Big Spender");
}

// The word collection's rows hand their own words in; the ranking's first three places are reward
// rows without a button, one item each.
TEST_F(CombineTest, WordRowsHandInAndTheRankingRewardsComeAsThreeRows) {
  const std::optional<std::vector<CombineWordExchangeRow>> words =
      Combine().GetActZiTieExchangeData(ServerActClientId::CS_COLLECT_WORD);
  // The optional is empty for an activity whose sheet has another form, so it must be checked
  // before the rows are reached through it.
  ASSERT_TRUE(words);
  ASSERT_EQ(words->size(), Combine().Table().collect_word.size());
  Sent().Clear();
  words->at(1).btn_click_fun();
  ASSERT_EQ(Sent().Count<CSCSARoleOperaReq>(), 1);
  EXPECT_EQ(Sent().Last<CSCSARoleOperaReq>()->sub_type, CSActSubType::CSA_SUB_TYPE_COLLECT_WORD);
  // Compared with the row's own seq and not with a written number, so the test holds if the sheet
  // is renumbered. Row 1 is used because a seq left at 0 could pass unnoticed on the first row.
  EXPECT_EQ(Sent().Last<CSCSARoleOperaReq>()->param_1, words->at(1).row.seq);
  EXPECT_FALSE(Combine().GetActZiTieExchangeData(ServerActClientId::CS_TYPE_CONSUME))
      << "a sheet of another form";

  const std::vector<ActRewardRecord> places =
      Combine().GetItemDataList(ServerActClientId::CS_RECHARGE_RANK);
  ASSERT_EQ(places.size(), 3U);
  for (int k = 0; k < 3; ++k) {
    const ActRewardRecord& place = places[static_cast<size_t>(k)];
    EXPECT_EQ(place.reward_seq, k);
    EXPECT_EQ(place.btn_name, "") << "the list shows no button";
    EXPECT_EQ(place.is_geted, false);
    EXPECT_FALSE(place.is_can_get);
    // This has to be an assertion that stops the test, because the item checks after the loop read
    // item_list[0] without looking at the size.
    ASSERT_EQ(place.item_list.size(), 1U) << k;
  }
  EXPECT_EQ(places[0].item_list[0].item_id, 28113);
  EXPECT_EQ(places[2].item_list[0].item_id, 28056);
  EXPECT_TRUE(Combine().GetItemDataList(ServerActClientId::CS_TYPE_CONSUME).empty())
      << "no ranking of the consumption";
}

TEST_F(CombineTest, SubActivitiesFinishOneByOneAndTheLastClosesTheCelebration) {
  Push(Role());
  ActivityData& registry = ActivityData::Instance();
  EXPECT_TRUE(Combine().IsSubActivityShown(ServerActClientId::CS_TYPE_CONSUME));
  // Begins from the full open list and ends just one slot, so the checks show that a finished
  // sub-activity hides itself but leaves its neighbours and the celebration open.
  std::vector<int> states = AllOpen();
  states[CSActSubType::CSA_SUB_TYPE_CONSUME] = CSActState::FINISH;
  Push(SCCSASubActivityState{.sub_activity_state_list = states});
  EXPECT_FALSE(Combine().IsSubActivityShown(ServerActClientId::CS_TYPE_CONSUME));
  EXPECT_TRUE(Combine().IsSubActivityShown(ServerActClientId::CS_RECHARGE_CHOU));
  EXPECT_TRUE(registry.GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER));
  // Ends all slots but one, which is left as not started. A sub-activity yet to start must not
  // hold the celebration open: the registry closes although its own status was last pushed as
  // OPEN.
  std::vector<int> over(CSActSubType::TYPE_MAX, CSActState::FINISH);
  over[CSActSubType::CSA_SUB_TYPE_DOUBLE_EXP] = CSActState::NO_START;
  // Declared ahead of the push, because the message is logged as a result of that push.
  const ExpectedLog none_open(
      "BUG ACTIVITY_TYPE.COMBINE_SERVER-->> the merged-server celebration is open, but not one of "
      "its sub-activities is");
  Push(SCCSASubActivityState{.sub_activity_state_list = over});
  EXPECT_FALSE(registry.GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER));
  for (const int id : {ServerActClientId::CS_RECHARGE_CHOU, ServerActClientId::CS_LOGIN_REWARD}) {
    EXPECT_FALSE(Data().IsActOpen(*Data().GetClientActCfg(id))) << id;
  }
}

TEST_F(CombineTest, ADailyActivitysOpeningCountsFromItsMergedDayOrNamesItsStatus) {
  constexpr int kArena = 4;  // Its daily row opens at 19:00.
  // Gives the seconds from now to 19:00 on the day that holds day_time. The day's start comes from
  // TimeCtrl, so the sum holds whatever hour kNow falls on. If now were 08:00, tomorrow's opening
  // would be 35 hours off, or 126000 seconds.
  const auto at_seven = [](int64_t day_time) {
    return TimeCtrl::NowDayTimeStart(static_cast<double>(day_time)) + 19 * 3600 -
           static_cast<int64_t>(kNow);
  };
  // Day 1 is the day of the merge, a day before now; day 3 is tomorrow.
  const int64_t tomorrow = at_seven(static_cast<int64_t>(kNow) + 86400);
  const auto left = Combine().GetCombineActOpenTime(kArena, 3);
  // Checks both that there is an answer and that it's a time and not a text, since std::get throws
  // on the wrong alternative.
  ASSERT_TRUE(left && std::holds_alternative<ActivityLeftTime>(*left));
  const ActivityLeftTime& time = std::get<ActivityLeftTime>(*left);
  // The answer stops at minutes, so the expected seconds are cut down to a whole minute as well.
  // In the 35-hour example the fields would be day 1, hour 11 and min 0.
  EXPECT_EQ(time.day * 86400 + time.hour * 3600 + time.min * 60, tomorrow - tomorrow % 60);

  using Text = std::optional<std::variant<ActivityLeftTime, std::string>>;
  // The opening on merged day 1 is past, so the answer turns from a time to a text. With no status
  // for the activity it reads as ended; the OPEN status pushed next changes the text for the same
  // day.
  EXPECT_EQ(Combine().GetCombineActOpenTime(kArena, 1), Text("Ended")) << "past, no status";
  Push(
      SCActivityStatus{.activity_type = kArena, .status = static_cast<int>(ACTIVITY_STATUS::OPEN)});
  EXPECT_EQ(Combine().GetCombineActOpenTime(kArena, 1), Text("Activity in progress"));
  EXPECT_EQ(Combine().GetCombineActOpenTime(/*no daily row*/ 99999, 3), std::nullopt);
}

// ---- The recharge draw's wheel ----

struct SpinLog {
  // What a spin reported, in order: the draw requests it made and each way it ended. Keeping the
  // ends as a list lets a test see an end that is reported twice.
  int draws = 0;
  std::vector<HotSellSpin::End> ends;
};

// Both callbacks hold the log by reference, so the log must outlive the spin. The tests declare it
// first, and locals are destroyed in reverse order.
HotSellSpin MakeSpin(SpinLog& log) {
  return HotSellSpin({.send_draw = [&log] { ++log.draws; },
                      .ended = [&log](HotSellSpin::End end) { log.ends.push_back(end); }});
}

// Runs steps until the spin ends or the limit; gives the steps made.
int RunSpin(HotSellSpin& spin, int limit, std::function<void(int step)> each = {}) {
  // The callback, if given, runs after the step and before the test for the end, so it sees the
  // last step too. A return equal to the limit can mean an end on that very step or none at all,
  // so callers that care also look at log.ends.
  for (int step = 1; step <= limit; ++step) {
    spin.Advance();
    if (each) each(step);
    if (!spin.Arrived()) return step;
  }
  return limit;
}

TEST(HotSellSpinTest, ADrawGoesOutOnceAfterSixTurnsAndThePointerStopsOnThePrize) {
  SpinLog log;
  HotSellSpin spin = MakeSpin(log);
  spin.Start();
  // Stops exactly at the step on which the request goes out, so the result can be handed in as if
  // the server had answered at once.
  RunSpin(spin, HotSellSpin::kDrawStep);
  EXPECT_EQ(log.draws, 1);
  spin.SetTarget(3);
  EXPECT_EQ(spin.Steps(), 0) << "the result counts again from 0";
  // 48 steps after the result the count reaches 48 again: no second draw.
  const int steps = RunSpin(spin, 100);
  EXPECT_EQ(log.draws, 1);
  EXPECT_THAT(log.ends, ElementsAre(HotSellSpin::End::kLanded));
  // The wheel has eight prizes, 45 degrees apart, so prize 3, counted from 0, lies at 3 * 45 =
  // 135. The bounds on the steps say that the pointer makes one full turn of 8 after the result
  // and stops within the second.
  EXPECT_EQ(spin.Percent(), 135);
  EXPECT_GT(steps, 8) << "the pointer passes the prize once more";
  EXPECT_LE(steps, 16);
}

// A prize off the wheel is never met: the spin fails as the result arrives. Without an answer the
// wheel fails at its last step.
TEST(HotSellSpinTest, APrizeOffTheWheelFailsAtOnceAndNoAnswerAtTheLastStep) {
  // Prizes run from 0 to 7, so -1 and 8 are the nearest values outside, and 100 lies far beyond.
  for (const int value : {-1, 8, 100}) {
    SpinLog log;
    HotSellSpin spin = MakeSpin(log);
    spin.Start();
    RunSpin(spin, HotSellSpin::kDrawStep);
    // No step follows this call: SetTarget itself must end the spin, report the failure once and
    // drop the target.
    spin.SetTarget(value);
    EXPECT_FALSE(spin.Spinning()) << value;
    EXPECT_THAT(log.ends, ElementsAre(HotSellSpin::End::kFailed)) << value;
    EXPECT_EQ(spin.Target(), std::nullopt) << value;
  }
  SpinLog log;
  HotSellSpin spin = MakeSpin(log);
  spin.Start();
  // The limit of 2000 is there to keep the test finite should the spin never give up. Equality
  // with kFailStep shows that the wheel stopped by itself and at the agreed step.
  EXPECT_EQ(RunSpin(spin, 2000), HotSellSpin::kFailStep);
  EXPECT_EQ(log.draws, 1) << "not repeated";
  EXPECT_THAT(log.ends, ElementsAre(HotSellSpin::End::kFailed));
}

// ---- Against the practice server ----

void OpenAt(int act_id) { ServerActivityCtrl::Instance().OpenOpenserverAt(act_id); }

class CombinePracticeTest : public PracticeTest {
 protected:
  // False also when the path finds no node or a node that isn't a PushButton, since the cast then
  // gives null. That makes it fit for WaitFor while a page is still being built.
  static bool IsEnabled(std::string_view path) {
    const auto* button = dynamic_cast<const PushButton*>(FindNode(path));
    return button && button->IsEnabled();
  }

  // Enters the realm and merges it, which puts the role on merged day 1 and not on day 2 as in
  // CombineTest. The role record and the sub-activity states are separate messages, so the wait
  // asks for both. A failed assertion leaves this helper but not the test that called it, which
  // goes on with the failure recorded.
  void Merge() {
    Play("enter veteran\n/gm merge:");
    ASSERT_TRUE(WaitFor(
        [] {
          return Combine().role_info.Received() && Combine().role_info->combine_server_days == 1 &&
                 Combine().IsSubActivityShown(ServerActClientId::CS_TYPE_CONSUME);
        },
        5));
  }
};

TEST_F(CombinePracticeTest, AConsumptionTierIsPaidOnceHoweverOftenItIsClaimed) {
  Merge();
  OpenAt(ServerActClientId::CS_TYPE_CONSUME);
  const std::string first = Node("ph_list_1/btn_common_item");
  ASSERT_TRUE(WaitFor([&] { return IsShown(first); }, 5));
  SaveShot("combine_consume");
  // Read before the first claim, as the final check is on the difference. The tap claims tier 0
  // through the page; the request sent directly afterwards claims the same tier again without
  // relying on what the button offers by then.
  const int64_t coins = Held(22010);
  Tap(first);
  Sent().Clear();
  ServerActivityCtrl::Instance().SendCSARoleOperaReq(CSActSubType::CSA_SUB_TYPE_CONSUME, 0);
  ASSERT_TRUE(WaitFor(
      [] { return bit::Flag(Combine().role_info->csa_total_consume_fetch_reward_flag, 0); }, 5));
  // The flag says that one claim has been handled. The extra second leaves time for a second
  // payment to arrive, which would otherwise be missed by reading the bag too early.
  Wait(1);
  EXPECT_EQ(Held(22010), coins + 2) << "paid once";
  EXPECT_TRUE(WaitFor(
      [&] { return TextOf(Node("ph_list_1/btn_common_item")) == Lang("Common", "LingQu"); }, 5))
      << "the next reachable tier moves up";
}

// A bracket's names are behind a green line of text that swells under the finger. Nobody reaches
// the first bracket's bar, so its place stays empty and the best two fill the second.
TEST_F(CombinePracticeTest, ABracketsNamesLineIsGreenTextThatSwellsUnderTheFingerAndOpensThem) {
  Merge();
  OpenAt(ServerActClientId::CS_RECHARGE_RANK);
  const std::string line = Node("ph_list_2/lbl_item_text_3");
  ASSERT_TRUE(WaitFor([&] { return IsShown(line); }, 5));
  SaveShot("combine_recharge_rank");
  // The line is hidden where the bracket holds no names, so there is nothing to tap in the first
  // row.
  EXPECT_FALSE(IsShown(Node("ph_list_1/lbl_item_text_3")));
  const std::optional<CombineRankPage> page =
      Combine().GetCommonTreeViewData(ServerActClientId::CS_RECHARGE_RANK);
  ASSERT_TRUE(page && page->entries.size() == 3);
  // Reads the same ranking through the general rank API, so the expected names come from the
  // server's data and needn't be written here. At least two lines are required before the first
  // two are used.
  const std::vector<RankLine> ranking =
      RankApi::Lines({RankKind::Person, PersonRankType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL});
  ASSERT_GE(ranking.size(), 2U);
  EXPECT_THAT(page->entries[1].role_list,
              ElementsAre(testing::Field(&CombineRankName::text_t, ranking[0].user_name),
                          testing::Field(&CombineRankName::text_t, ranking[1].user_name)));
  auto* names = dynamic_cast<Label*>(FindNode(line));
  ASSERT_NE(names, nullptr);
  EXPECT_EQ(names->Text(), Lang("Activity", "RechargeRankItemText3"));
  EXPECT_EQ(names->Style().color, COLOR3B::DARK_GREEN);
  EXPECT_EQ(names->Style().size, 20);
  const Vec2 centre = names->BoundsOnScreen().Center();
  // Touches are handed to the label directly so that its scale can be read between the phases; a
  // Tap would run through them all. The finger goes down on the words, then moves 400 to the side,
  // off them.
  names->HandleTouch({.phase = TouchPhase::kBegan, .location = centre});
  EXPECT_FLOAT_EQ(names->Scale().x, 1.05F);
  names->HandleTouch({.phase = TouchPhase::kMoved, .location = centre + Vec2{400, 0}});
  EXPECT_FLOAT_EQ(names->Scale().x, 1) << "off the words, it settles";
  // Closes the hand-made touch, so that the Tap below starts from a clean state and opens the list
  // by itself.
  names->HandleTouch({.phase = TouchPhase::kCancelled, .location = centre});
  Tap(line);
  ASSERT_TRUE(WaitFor([] { return IsShown("ActCommonTreeListView/lbl_text_t_1"); }, 5));
  EXPECT_FLOAT_EQ(names->Scale().x, 1);
  EXPECT_FALSE(TextOf("ActCommonTreeListView/lbl_text_t_1").empty());
}

// The picture page paints its sub-activity and leads there; the name pop-up shows at most six
// names and blanks the rows that a shorter list leaves.
TEST_F(CombinePracticeTest, ThePicturePageLeadsOnAndTheNameListShowsSixNames) {
  Merge();
  OpenAt(ServerActClientId::CS_TYPE_DOUBLE_EXP);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("btn_goto")); }, 5));
  SaveShot("combine_double_exp");
  EXPECT_EQ(TextOf(Node("btn_goto")), Lang("Boss", "GoToKillBtn"));
  // The page has no picture of its own by default that would do: the path must be the one ResPath
  // builds from this sub-activity's name.
  const auto* painting = dynamic_cast<const Sprite*>(FindNode(Node("img_text_pos")));
  ASSERT_NE(painting, nullptr);
  EXPECT_EQ(painting->PicturePath(), ResPath::GetOpenserver("cs_type_double_exp_bg"));

  ActCommonTreeListView& names = ServerActivityCtrl::Instance().CombineNameList();
  std::vector<CombineRankName> eight;
  for (int k = 1; k <= 8; ++k) eight.push_back({Format("Hero %d", k), Format("%d", k * 100)});
  struct Case {
    std::vector<CombineRankName> names;
    std::vector<std::string> shown;
  };
  // The order of the cases matters. The eight names fill all six rows first, so the two names that
  // follow must blank rows 3 to 6, which would otherwise still show Hero 3 to Hero 6.
  const Case cases[] = {{eight, {"Hero 1", "Hero 2", "Hero 3", "Hero 4", "Hero 5", "Hero 6"}},
                        {{{"Ada", "10"}, {"Bo", "20"}}, {"Ada", "Bo", "", "", "", ""}}};
  for (const Case& c : cases) {
    names.SetData(c.names, {"Name", "Topped up"});
    names.Open();
    ASSERT_TRUE(WaitFor([] { return IsShown("ActCommonTreeListView/lbl_text_t_1"); }, 5));
    Wait(0.2);
    std::vector<std::string> shown;
    for (int k = 1; k <= ActCommonTreeListView::kRows; ++k)
      shown.push_back(TextOf(Format("ActCommonTreeListView/lbl_text_t_%d", k)));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(TextOf("ActCommonTreeListView/lbl_top_2"), "Topped up");
    EXPECT_EQ(FindNode("ActCommonTreeListView/lbl_text_t_7"), nullptr);
    SaveShot(Format("combine_names_%d", static_cast<int>(c.names.size())));
    names.Close();
    // Gives the window time to go, so that the wait at the top of the next pass sees the new
    // opening and not the old window.
    Wait(0.5);
  }
}

// A row keeps the cells of the longest list it has shown and hides those a shorter list leaves.
TEST_F(CombinePracticeTest, ARowKeepsItsCellsAndHidesThoseAShorterListLeaves) {
  Merge();
  OpenAt(ServerActClientId::CS_TYPE_CONSUME);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_list_1/btn_common_item")); }, 5));
  auto* row = dynamic_cast<ActCommonOneItemRender*>(FindNode(Node("ph_list_1")));
  ASSERT_NE(row, nullptr);
  // Collects the item ids of the cells that can be seen anywhere under the row. A hidden node is
  // skipped with all its children, and the walk doesn't go inside a cell. The ids are sorted, so
  // the expected lists are in rising order whatever the order of the nodes.
  const auto shown = [&] {
    std::vector<int> items;
    // A std::function because the lambda calls itself by name. The type is written corvanth::Node
    // since the helper function Node above hides the class's plain name.
    const std::function<void(const corvanth::Node&)> walk = [&](const corvanth::Node& node) {
      for (const auto& child : node.Children()) {
        if (!child->IsVisible()) continue;
        if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) {
          items.push_back(cell->GetData().item_id);
        } else {
          walk(*child);
        }
      }
    };
    walk(*row);
    std::ranges::sort(items);
    return items;
  };
  // Starts from the row's present data and replaces the items alone, so the price, texts and
  // button stay as the page set them.
  const auto show = [&](std::vector<int> ids) {
    CombineListRow data = row->GetData();
    data.item_data_list.clear();
    for (const int id : ids) data.item_data_list.push_back({.item_id = id, .num = 1});
    row->SetData(std::move(data));
    Wait(0.1);
  };
  // The longest list sets how many cells exist: five items make five cells, three items leave the
  // count at five with two hidden, and five again must show all without making a sixth.
  show({26320, 26323, 26364, 28056, 28854});
  EXPECT_EQ(row->Cells().Made(), 5);
  show({26320, 26323, 26364});
  EXPECT_EQ(row->Cells().Made(), 5) << "kept";
  EXPECT_THAT(shown(), ElementsAre(26320, 26323, 26364)) << "the last two hidden";
  show({26320, 26323, 26364, 28056, 28854});
  EXPECT_EQ(row->Cells().Made(), 5);
  EXPECT_THAT(shown(), ElementsAre(26320, 26323, 26364, 28056, 28854));
}

TEST_F(CombinePracticeTest, TheRechargeDrawSpinsToThePrizeAndCountsDown) {
  Merge();
  OpenAt(ServerActClientId::CS_RECHARGE_CHOU);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("lbl_golds")); }, 5));
  EXPECT_EQ(TextOf(Node("lbl_golds")), "5");
  EXPECT_TRUE(IsShown(Node("hot_sell_item_1")));
  // The earlier winners read as players' names: none that signing up would refuse.
  for (int row = 1; row <= 5; ++row) {
    const std::string name = TextOf(Node(Format("ph_winner_list_%d/lbl_winner_name", row)));
    EXPECT_FALSE(name.empty()) << row;
    EXPECT_EQ(RoleNameRefusal(name), std::nullopt) << name;
  }
  SaveShot("combine_recharge_draw");
  Sent().Clear();
  Tap(Node("btn_begin"));
  // The wait is long because the request doesn't go out with the tap: the wheel first makes its
  // six turns, and the result comes after that.
  ASSERT_TRUE(WaitFor([] { return Combine().combine_roll_result.has_value(); }, 30));
  EXPECT_EQ(Sent().Count<CSCSARoleOperaReq>(), 1);
  ASSERT_TRUE(WaitFor([] { return TextOf(Node("lbl_golds")) == "4"; }, 5));
  const std::string winner = Node("ph_winner_list_1/lbl_winner_name");
  EXPECT_TRUE(WaitFor([&] { return TextOf(winner) == RoleData::Vo().role_name; }, 5));
  // The button comes back when the spin is over, so this is the sign that the pointer has landed
  // and the chosen prize can be looked up.
  ASSERT_TRUE(WaitFor([] { return IsEnabled(Node("btn_begin")); }, 30));
  const int hit = *Combine().combine_roll_result;
  // The result counts prizes from 0 and the nodes count from 1, so a result of 3 is lit on
  // hot_sell_item_4.
  EXPECT_TRUE(IsShown(Node("hot_sell_item_" + std::to_string(hit + 1) + "/img_select_effect")));
  SaveShot("combine_recharge_draw_landed");

  // The skip box ticks from its words as from the box itself, and each tap flips it.
  Tap(Node("layout_hook"));
  EXPECT_TRUE(IsShown(Node("img_hide_hook")));
  Tap(Node("btn_hide_checkbox"));
  EXPECT_FALSE(IsShown(Node("img_hide_hook")));
}

TEST_F(CombinePracticeTest, ExchangeGroupBuyAndWordsWork) {
  Merge();
  OpenAt(ServerActClientId::CS_COLLECT_WORD);
  (void)WaitFor([] { return TextOf(Node("material_txt1")) == "6/2"; }, 5);
  ASSERT_EQ(TextOf(Node("material_txt1")), "6/2");
  SaveShot("combine_exchange");
  Sent().Clear();
  EXPECT_EQ(compose::ComposeMaxNum(51201), 2);
  // The first button raises the number to the most that can be made, and the second sends the
  // request. Without the first tap the number of 2 below wouldn't be reached by way of the page.
  Tap(Node("btn_zuida"));
  Tap(Node("btn_hecheng_lihe"));
  ASSERT_TRUE(Sent().Last<CSItemCompose>());
  EXPECT_EQ(Sent().Last<CSItemCompose>()->num, 2) << "the most that the seals allow";
  EXPECT_TRUE(WaitFor([] { return Held(51201) == 2; }, 5));

  // The word collection takes its seals: the set of seq 0 is 26957 and 26958.
  const int64_t seals = Held(26958);
  ServerActivityCtrl::Instance().SendCSARoleOperaReq(CSActSubType::CSA_SUB_TYPE_COLLECT_WORD, 0);
  ASSERT_TRUE(WaitFor([&] { return Held(26958) == seals - 1; }, 5));

  EXPECT_EQ(Combine().GetGroupBuyReward().size(), 4U) << "the merged day's rewards";
  EXPECT_TRUE(Data().IsActOpen(*Data().GetClientActCfg(ServerActClientId::CS_GROUP_BUY)));
  // Closes the hall and waits before opening it at another page, so that the checks below meet a
  // freshly opened page.
  ServerActivityCtrl::Instance().server_activity_view().Close();
  Wait(1);
  OpenAt(ServerActClientId::CS_GROUP_BUY);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("img_heading")); }, 5));
  const auto* painting = dynamic_cast<const Sprite*>(FindNode(Node("img_page_painting")));
  ASSERT_NE(painting, nullptr);
  EXPECT_EQ(painting->PicturePath(), "res/xui/painting/openserve_bg_6.png")
      << "the merged servers' group buying has its own painting";
  EXPECT_THAT(TextOf(Node("rich_text_one")), testing::HasSubstr("Today ends in"))
      << "the time line stands where the first buy writes its description";
  EXPECT_EQ(TextOf(Node("rich_text_two")), "");
  SaveShot("combine_group_buy");
}

TEST_F(CombinePracticeTest, TheCelebrationClosesWhenItsLastSubActivityHasEnded) {
  Merge();
  SaveShot("combine_hall");
  // Moves the realm on to its eighth merged day. No status is pushed by hand here: the states that
  // the server sends have to bring the closing about.
  Play("/gm mergeday:8");
  EXPECT_TRUE(WaitFor(
      [] { return !ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER); },
      5));
  EXPECT_FALSE(Combine().IsSubActivityShown(ServerActClientId::CS_RECHARGE_CHOU));
}

// On a realm not merged yet, the tour's stop for a page of the celebration brings the merge that
// the page needs, shows that page rather than the opening week's or a neighbour's, and takes the
// merge away after. The group buy is listed only once the day's rewards have come in.
TEST_F(CombinePracticeTest, ATourStopBringsTheMergeItsPageNeedsAndTakesItAway) {
  Play("enter veteran");
  const auto merged = [] {
    return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER);
  };
  // Each stop is paired with a sign that tells its page from similar ones. For the group buy the
  // sign is the time line, because the opening week's first buy writes its description in the same
  // node.
  const std::vector<std::pair<std::string, std::function<bool()>>> stops = {
      {"ActCombineConsumePage", [] { return IsShown(Node("ph_list_1/btn_common_item")); }},
      {"ActHeFuGroupBuyingPage",
       [] { return TextOf(Node("rich_text_one")).find("Today ends in") != std::string::npos; }},
  };
  for (const auto& [name, shows_its_page] : stops) {
    // Holds on the first pass because the realm is unmerged, and on later ones because the stop
    // before has taken its merge away. Without that, a stop could pass on a merge it never
    // brought.
    ASSERT_FALSE(merged()) << name;
    const Tour::Stop* stop = Tour::Instance().Find(name);
    ASSERT_NE(stop, nullptr) << name;
    stop->open();
    Wait(2);
    EXPECT_TRUE(shows_its_page()) << name;
    EXPECT_TRUE(merged()) << name;
    stop->close();
    EXPECT_TRUE(WaitFor([&] { return !merged(); }, 5))
        << name << ": the stops after it find no merge";
  }
}

// An exchange whose prize no recipe makes: 600 is no recipe's product, but it is the number of
// the lantern's recipe, which a sent prize id would name.
class CombineUnmadePrizeTest : public CombinePracticeTest {
 protected:
  // Used both to find the table in the shipped folder and to write the changed copy, so the copy
  // takes the place of the same table.
  static constexpr std::string_view kTable =
      "scripts/config/auto_new/combineserveractivity_auto.json";
  static constexpr std::string_view kPrize = R"({"item_id": 51201,)";

  // Changes the text of the shipped table and writes the result before the base SetUp, so the
  // client starts with the changed prize. The search takes the first match and the replacement
  // keeps the trailing comma, so the rest of the row stays valid JSON.
  void SetUp() override {
    Result<std::string> text = ReadFile(ContentRoot::ShippedFolder() / kTable);
    ASSERT_TRUE(text) << text.Message();
    const size_t at = text->find(kPrize);
    ASSERT_NE(at, std::string::npos) << "the exchange's prize has moved";
    text->replace(at, kPrize.size(), R"({"item_id": 600,)");
    WriteContent(kTable, *text);
    CombinePracticeTest::SetUp();
  }
};

TEST_F(CombineUnmadePrizeTest, AnExchangePrizeThatNoRecipeMakesIsNeverAskedFor) {
  Merge();
  OpenAt(ServerActClientId::CS_COLLECT_WORD);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("btn_hecheng_lihe")); }, 5));
  Sent().Clear();
  Tap(Node("btn_zuida"));
  Tap(Node("btn_hecheng_lihe"));
  // Nothing should be sent, and there is no event to wait for, so a fixed second gives a late
  // request the chance to show up before the count.
  Wait(1);
  EXPECT_EQ(Sent().Count<CSItemCompose>(), 0);
}

// A tier whose list is longer than the row's places shows every item, the later ones further
// along the same line.
class CombineLongRowTest : public CombinePracticeTest {
 protected:
  static constexpr std::string_view kTable =
      "scripts/config/auto_new/combineserveractivity_auto.json";
  // Ends just after the opening bracket of the tier's items. Text inserted there comes ahead of
  // the tier's own items, which is why kMoreItems ends in a comma.
  static constexpr std::string_view kFirstTier =
      R"({"seq": 0, "need_consume_gold": 500, "reward_item": [)";
  // Four more, ahead of the tier's own two.
  static constexpr std::string_view kMoreItems =
      R"({"item_id": 28056, "num": 1, "is_bind": 1}, {"item_id": 26323, "num": 1, "is_bind": 1},
         {"item_id": 28854, "num": 1, "is_bind": 1}, {"item_id": 26364, "num": 1, "is_bind": 1}, )";

  // Inserts into the shipped text and writes the copy before the base SetUp, as the client has to
  // load the longer tier from the start. If the tier's text can't be found, the test stops here
  // and not later with a puzzling cell count.
  void SetUp() override {
    Result<std::string> text = ReadFile(ContentRoot::ShippedFolder() / kTable);
    ASSERT_TRUE(text) << text.Message();
    const size_t at = text->find(kFirstTier);
    ASSERT_NE(at, std::string::npos) << "the first consumption tier has moved";
    text->insert(at + kFirstTier.size(), kMoreItems);
    WriteContent(kTable, *text);
    CombinePracticeTest::SetUp();
  }

  // Gathers the visible cells under a node in the order of the tree, without entering a hidden
  // node or a cell. It hands back the cells themselves, as the caller needs their bounds as well
  // as their items.
  static void ShownCells(const corvanth::Node& node, std::vector<const BaseCell*>& cells) {
    for (const auto& child : node.Children()) {
      if (!child->IsVisible()) continue;
      if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) {
        cells.push_back(cell);
      } else {
        ShownCells(*child, cells);
      }
    }
  }
};

TEST_F(CombineLongRowTest, ATierOfSixItemsShowsAllSixInOneEvenLine) {
  Merge();
  OpenAt(ServerActClientId::CS_TYPE_CONSUME);
  ASSERT_TRUE(WaitFor([] { return IsShown(Node("ph_list_1/btn_common_item")); }, 5));
  std::vector<const BaseCell*> cells;
  ShownCells(*FindNode(Node("ph_list_1")), cells);
  // Sorted from left to right by place on the screen, so the item order checked below is what a
  // player reads, not the order in which nodes were added.
  std::ranges::sort(cells, {}, [](const BaseCell* cell) { return cell->BoundsOnScreen().x; });
  std::vector<int> items;
  for (const BaseCell* cell : cells) items.push_back(cell->GetData().item_id);
  EXPECT_THAT(items, ElementsAre(28056, 26323, 28854, 26364, 22010, 26320));
  ASSERT_EQ(cells.size(), 6U);
  // The distance between the first two cells is the measure for the rest. It must exceed a cell's
  // width, and each later gap may differ from it by at most 0.5, with all cells at the same
  // height.
  const float pitch = cells[1]->BoundsOnScreen().x - cells[0]->BoundsOnScreen().x;
  EXPECT_GT(pitch, cells[0]->BoundsOnScreen().width) << "cells do not overlap";
  for (size_t k = 2; k < cells.size(); ++k) {
    EXPECT_NEAR(cells[k]->BoundsOnScreen().x - cells[k - 1]->BoundsOnScreen().x, pitch, 0.5) << k;
    EXPECT_FLOAT_EQ(cells[k]->BoundsOnScreen().y, cells[0]->BoundsOnScreen().y) << k;
  }
  SaveShot("combine_long_tier");
}

// The panic buying has no page of its own; a client row names its sheet here, and the ranking
// table gains a row for it of one item and five places.
class CombinePanicTest : public CombineTest {
 protected:
  // Both rows are written before the base SetUp so that the client loads them. The ranking row
  // names five places but carries an item for the first alone; the check of the three places at
  // the end of the test rests on that difference.
  void SetUp() override {
    Insert("scripts/config/auto_new/client_activity_auto.json", R"("client_activity_list": [)",
           R"({"id": 2105, "open_type": 1028, "get_type": 7, "big_type": "panic_buy",
               "item_desc": "Place <limit_value_1>0</limit_value_1> of the first <limit_value_2>0</limit_value_2>"},)");
    Insert("scripts/config/auto_new/combineserveractivity_auto.json", R"("rank_reward": [)",
           R"({"sub_type": 7, "rank_limit": 5,
               "reward_item_1": {"item_id": 28056, "num": 2, "is_bind": 1}},)");
    CombineTest::SetUp();
  }

  // Puts a row directly after the first match of the given text, so the row must bring its own
  // trailing comma. Each call starts from the shipped file, so a second insert into the same path
  // would lose the first one's row.
  void Insert(std::string_view path, std::string_view after, std::string_view row) {
    Result<std::string> text = ReadFile(ContentRoot::ShippedFolder() / path);
    ASSERT_TRUE(text) << text.Message();
    const size_t at = text->find(after);
    ASSERT_NE(at, std::string::npos) << path;
    text->insert(at + after.size(), row);
    WriteContent(path, *text);
  }

  // The open day of the server, on the second day after the merge.
  void SetOpenDay(int day) {
    // Day 1 is the start day itself, hence day - 1: open day 25 means a start 24 days back. The
    // merge time is repeated unchanged, because the record is sent as a whole.
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - (day - 1) * 86400,
                   .open_days = day,
                   .server_real_combine_time = static_cast<int64_t>(kNow) - 86400});
  }

  static std::vector<int> Seqs(const auto& rows) {
    std::vector<int> seqs;
    for (const auto& row : rows) {
      // Serves two kinds of rows: those that wrap their sheet row in a member named row, such as
      // the goods with their counts, and plain sheet rows. The choice is made at compile time for
      // each type, so neither kind needs the other's member.
      if constexpr (requires { row.row; }) {
        seqs.push_back(row.row.seq);
      } else {
        seqs.push_back(row.seq);
      }
    }
    return seqs;
  }
};

TEST_F(CombinePanicTest, TheGoodsOfTheDayAndBatchComeWithTheirCountsAndTheirHour) {
  constexpr int kPanic = ServerActClientId::CS_PANIC_BUY;
  SetOpenDay(41);
  EXPECT_EQ(Combine().GetMaxPanicDay(kPanic), std::nullopt) << "40 days since the merge: past 30";
  SetOpenDay(25);
  EXPECT_EQ(Combine().GetMaxPanicDay(kPanic), 30);
  EXPECT_TRUE(Combine().GetPanicBuyCfg(kPanic).empty()) << "no server record yet";
  EXPECT_EQ(Data().combine.GetPanicNextTime(true), 0);

  SCCSARoleInfo role = Role();
  // The role's list is shorter than the goods on purpose. Goods 0 finds its count of 1, and goods
  // 1 has no entry and must come back without a count rather than with a made-up 0. The server's
  // list covers both, with 5 and 7.
  role.csa_panic_buy_time_list = {1};
  Push(role);
  Push(SCCSAActivityInfo{.panic_buy_batch = 0, .server_panic_buy_num_list = {5, 7}});
  const std::vector<CombinePanicBuyRow> goods = Combine().GetPanicBuyCfg(kPanic);
  EXPECT_THAT(Seqs(goods), ElementsAre(0, 1));
  EXPECT_EQ(goods[0].role_buy_time, 1);
  EXPECT_EQ(goods[0].all_buy_time, 5);
  EXPECT_EQ(goods[1].role_buy_time, std::nullopt) << "past the role's list";
  EXPECT_EQ(goods[1].all_buy_time, 7);
  // Batch 0 is on sale with goods 0 and 1, so the next batch is the one holding goods 2.
  EXPECT_THAT(Seqs(Combine().GetPanicNextCfg(kPanic)), ElementsAre(2));

  const int64_t today = TimeCtrl::NowDayTimeStart(kNow);
  // Passing true works the hour out anew and keeps it; a call without it returns the kept hour. So
  // after the move to batch 1 the plain call still gives 10:00, and the next call with true gives
  // 20:30. For batch 5 the answer is 0, but the kept 20:30 isn't overwritten. The checks depend on
  // this order of calls.
  EXPECT_EQ(Data().combine.GetPanicNextTime(true), today + 10 * 3600);
  Push(SCCSAActivityInfo{.panic_buy_batch = 1});
  EXPECT_EQ(Data().combine.GetPanicNextTime(), today + 10 * 3600) << "kept until asked again";
  EXPECT_EQ(Data().combine.GetPanicNextTime(true), today + 20 * 3600 + 30 * 60);
  EXPECT_TRUE(Combine().GetPanicNextCfg(kPanic).empty()) << "no batch after the last";
  Push(SCCSAActivityInfo{.panic_buy_batch = 5});
  EXPECT_EQ(Data().combine.GetPanicNextTime(true), 0) << "a batch without its hour";
  EXPECT_EQ(Data().combine.GetPanicNextTime(), today + 20 * 3600 + 30 * 60) << "and the kept one";

  const std::vector<ActRewardRecord> places = Combine().GetItemDataList(kPanic);
  ASSERT_EQ(places.size(), 3U) << "three places, though the ranking names five";
  // Index 1 is the second place, so the first number in the text becomes 2. The second number is
  // the ranking's limit of 5, not the three places listed.
  EXPECT_EQ(places[1].instruction,
            "Place <limit_value_1>2</limit_value_1> of the first "
            "<limit_value_2>5</limit_value_2>");
  EXPECT_EQ(places[0].item_list.size(), 1U);
  EXPECT_TRUE(places[1].item_list.empty()) << "a place without its item";
}

// The operator activity's kind of the role's common information is handed to its model whole; the
// other kinds belong to other features.
TEST_F(CombineTest, TheOperatorActivitysCommonInformationReachesItsModelWhole) {
  using enum SC_COMMON_INFO_TYPE;
  // A kind that belongs to another feature comes first, with other values, so the checks after the
  // second push show that nothing of it was taken over.
  Push(SCCommonInfo{.info_type = SCIT_JINGHUA_HUSONG_INFO, .param1 = 4, .param2 = 1800});
  EXPECT_FALSE(Data().GetServerSystemInfo());
  Push(SCCommonInfo{.info_type = SCIT_RAND_ACT_ZHUANFU_INFO, .param1 = 7, .param2 = 9});
  ASSERT_TRUE(Data().GetServerSystemInfo());
  EXPECT_EQ(Data().GetServerSystemInfo()->param1, 7);
  EXPECT_EQ(Data().GetServerSystemInfo()->param2, 9);
}

}  // namespace
}  // namespace corvanth
