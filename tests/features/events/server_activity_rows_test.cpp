/*
 * Builds the shared rows of the events hall one by one and checks what they draw from the records
 * given to them. The fixture opens the hall on a running event and hides its page; each row is
 * then made from the hall's template inside the content area, filled by SetData and read back
 * through its nodes. Rank rows also need the pushed spenders' list, and race rows the pushed open
 * day, so those go in before the record is set. Several tests set a row twice or more, since
 * leftovers of the previous record are what a reused row can get wrong.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/draws/act_lucky_rows.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/ranks/act_rank_rows.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/social/rank/rank_api.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/server_act_client_id.h"
#include "player/role/role_data.h"
#include "protocol/activity.h"
#include "protocol/activity_type.h"
#include "protocol/rank.h"
#include "protocol/server_time.h"
#include "support/client_fixture.h"
#include "ui/widgets/button.h"

namespace corvanth {
namespace {

constexpr double kNow = 1'800'000'000;
constexpr int64_t kDay = 86400;
// The id given both to the main role and to the second spender, which is how a rank row knows that
// this holder is the player.
constexpr int64_t kMainRole = 77;
constexpr int kRankAct = ServerActClientId::RAND_DAILY_CONSUME_RANK;
constexpr int kCollectType = 2073;  // The glyph collector's random activity.

// The shared rows of the events hall, each built from the hall's own row template inside its
// content area, as the pages that use them build them.
class ActRowsTest : public ClientTest {
 protected:
  // The order matters: the event must be open before the hall is, and the hall's page must exist
  // before it can be hidden. A failed assertion in here keeps the test's body from running.
  void SetUp() override {
    ClientTest::SetUp();
    SetDay(1);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::role_id, kMainRole);
    // An event that runs keeps the hall open; its page is put aside for the rows.
    Push(SCActivityStatus{.activity_type = kCollectType,
                          .status = static_cast<int>(ACTIVITY_STATUS::OPEN),
                          .next_status_switch_time = static_cast<int64_t>(kNow) + kDay});
    ServerActivityCtrl::Instance().OpenOpenserverView();
    ASSERT_TRUE(WaitFor([] { return Hall().GetCurView() != nullptr; }, 5));
    Hall().GetCurView()->SetVisible(false);
  }

  // Keeps the start time and the day number in step: day 1 starts at kNow, and day 4 started three
  // days before it.
  void SetDay(int day) {
    Push(SCTimeAck{.server_time = kNow,
                   .server_real_start_time = static_cast<int64_t>(kNow) - (day - 1) * kDay,
                   .open_days = day});
  }

  static ActOpenServerView& Hall() { return ServerActivityCtrl::Instance().server_activity_view(); }

  // The row is created inside the hall's content node, so the caller gets only a reference to it.
  // The index counts places from 1, while a record's seq counts from 0, and callers pass seq + 1.
  // Without a position the row lies at the content's corner, where several rows overlap; tests
  // that draw them side by side pass one.
  template <typename Row>
  static Row& MakeRow(std::string_view row_template, int index, Vec2 at = {}) {
    Node& content = Hall().GetNode("layout_view_content");
    auto& row = content.Add<Row>();
    row.SetUiConfig(Hall().RowTemplate(row_template));
    row.SetIndex(index);
    row.SetAnchor(kAnchorBottomLeft);
    row.SetPosition(at);
    return row;
  }

  // The day's biggest spenders: a name written to look like markup, then the main role.
  void PushSpenders() {
    // The list runs from the first place down. The main role is second with 900, which is 100
    // short of the first. Camp 9 is there as a camp that has no colour of its own.
    Push(SCGetPersonRankListAck{
        .rank_type = PersonRankType::RaDayConsumeNum,
        .rank_list = {{.user_id = 5, .user_name = "<b>Vex</b>", .camp = 2, .rank_value = 1000},
                      {.user_id = kMainRole, .user_name = "Me", .camp = 1, .rank_value = 900},
                      {.user_id = 9, .user_name = "Ash", .camp = 9, .rank_value = 400}}});
  }

  // A text that the row made itself, beside its layout's nodes.
  static std::string MadeText(const Node& row, std::string_view name) {
    // A missing node gives "(none)", so an expected empty text also proves that the node is there.
    const Node* node = row.FindByName(name);
    return node ? node->ShownText() : "(none)";
  }

  // A record of the spenders' rank event for the tier with this seq. The instruction holds two
  // lines parted by "@": "Top" goes to the first text and "Second" to the other. The claim fields
  // are left at their defaults for tests to set.
  static ActRewardRecord Tier(int seq, std::string instruction = "Top@Second") {
    return {.act_id = kRankAct,
            .reward_seq = seq,
            .instruction = std::move(instruction),
            .btn_name = "Claim",
            .item_list = {{.item_id = 22000, .num = 2}, {.item_id = 28000, .num = 1}}};
  }
};

TEST_F(ActRowsTest, RankRowsNameTheHoldersOfTheFirstPlacesAndTheMainRolesGap) {
  PushSpenders();
  std::vector<ActRewardListRenderB*> rows;
  for (int seq = 0; seq < 4; ++seq) {
    rows.push_back(&MakeRow<ActRewardListRenderB>("ph_rewardlist_render", seq + 1));
    rows.back()->SetData(Tier(seq));
  }
  // Both lambdas look the node up again at each call, so they also serve after a row has been
  // given another record.
  const auto name = [&](int k) { return MadeText(*rows[k], "rich_holder_name"); };
  const auto gap = [&](int k) { return MadeText(*rows[k], "rich_holder_gap"); };
  // The name has the form of a tag, and it must come out as plain characters instead of being read
  // as one.
  EXPECT_EQ(name(0), "<b>Vex</b>") << "another player's name shows as written";
  EXPECT_EQ(gap(0), "") << "not the main role";
  EXPECT_EQ(name(1), "Me");
  // The two values are the place ahead, 1, and the amount missing to it, 1000 - 900 = 100.
  EXPECT_EQ(gap(1), Lang("OpenServer", "OffValue", 1, 100));
  EXPECT_EQ(name(2), "Ash") << "a camp without a colour is white";
  EXPECT_EQ(gap(2), "");
  EXPECT_EQ(rows[0]->Rich("rich_instruction2").ShownText(), "Second");
  for (ActRewardListRenderB* row : rows) {
    auto* claim = dynamic_cast<PushButton*>(&row->GetNode("btn_item_operate"));
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(claim->Caption().Style().size, 32) << "claims speak up";
  }

  // A reused row of a later place keeps its lines; an empty place clears them.
  rows[1]->SetData(Tier(5));
  EXPECT_EQ(name(1), "Me");
  // Now the second place has no holder. Setting its record again must blank both lines instead of
  // leaving the last holder on show.
  Push(SCGetPersonRankListAck{.rank_type = PersonRankType::RaDayConsumeNum});
  rows[1]->SetData(Tier(1));
  EXPECT_EQ(name(1), "");
  EXPECT_EQ(gap(1), "");

  // Without a caption the row has no button and no glow, whatever the server allows.
  ActRewardRecord bare = Tier(0);
  bare.btn_name.clear();
  bare.is_can_get = true;
  rows[0]->SetData(bare);
  EXPECT_FALSE(rows[0]->GetNode("btn_item_operate").IsVisible());
  EXPECT_EQ(rows[0]->FindByName("img_claim_effect"), nullptr);
}

// A reward row is reused for other tiers: each record sets the caption, the state, the glow and
// the cumulative top-up's exchange beside its two tiers of 500 and 2000 gold.
TEST_F(ActRowsTest, AReusedRewardRowTakesItsButtonGlowAndExchangeFromEachRecord) {
  auto& row = MakeRow<ActRewardListRender>("ph_rewardlist_render", 1);
  // The claimed state is optional: true or false is the server's word, and no value means that it
  // has said nothing.
  const auto tier = [](int gold, std::optional<bool> claimed, bool claimable) {
    return ActRewardRecord{.act_id = ServerActClientId::TOTAL_CHONGZHI,
                           .is_geted = claimed,
                           .is_can_get = claimable,
                           .instruction = "Top up@more",
                           .btn_name = "Claim",
                           .item_list = {{.item_id = 22000, .num = 1}},
                           .need_chongzhi = gold};
  };
  // A cast to a reference throws when the node is no PushButton, so nothing below runs on a wrong
  // node.
  auto& claim = dynamic_cast<PushButton&>(row.GetNode("btn_item_operate"));
  // False both when the glow was never made and when it is hidden, as a reused row may do either.
  const auto glows = [&row] {
    const Node* glow = row.FindByName("img_claim_effect");
    return glow && glow->IsVisible();
  };
  // Looks for the button itself and not its visibility, so a row that goes to a tier without
  // exchange has to remove it.
  const auto exchange = [&row] { return row.FindByName("btn_add_up_recharge") != nullptr; };

  row.SetData(tier(500, true, false));
  EXPECT_EQ(claim.Caption().ShownText(), Lang("Common", "YiLingQu"));
  EXPECT_FALSE(claim.IsEnabled());
  EXPECT_FALSE(glows());
  EXPECT_TRUE(exchange());
  // Everything the claimed tier had set must turn round: the caption, the disabled button and the
  // missing glow. The tier of 1000 also loses the exchange.
  row.SetData(tier(1000, false, true));
  EXPECT_EQ(claim.Caption().ShownText(), "Claim");
  EXPECT_TRUE(claim.IsEnabled());
  EXPECT_TRUE(glows()) << "a row first drawn as received glows once its tier can be claimed";
  EXPECT_FALSE(exchange()) << "1000 offers no exchange";
  // With no claimed state the button keeps what the record before had set, which was enabled. The
  // glow depends on the claimable flag and goes out.
  row.SetData(tier(2000, std::nullopt, false));
  EXPECT_TRUE(claim.IsEnabled()) << "no word from the server leaves the button as it was";
  EXPECT_FALSE(glows());
  ASSERT_TRUE(exchange());
  Tap("btn_add_up_recharge");
  EXPECT_TRUE(WaitFor([] { return IsShown("ActAddUpRechargeView"); }, 2));
}

TEST_F(ActRowsTest, PlaceRowsAndDailyRankTiersShowTheirPlaces) {
  PushSpenders();
  // The shipped tiers end at places 1, 2, 3, 10 and 20.
  const std::vector<RandRewardRow>* tiers =
      ServerActivityData::Instance().GetActRewardListByActId(kRankAct);
  ASSERT_NE(tiers, nullptr);
  std::vector<std::string> places;
  // A tier runs from the place after the previous tier's end to its own end: the fourth, after 3
  // and up to 10, is "4-10". When both are the same, one number is shown. Seq 5 is past the last
  // tier and gives an empty text.
  for (int seq = 0; seq < 6; ++seq) {
    places.push_back(ActDailyRankWelfareRender::PlaceText(*tiers, seq));
  }
  EXPECT_THAT(places, testing::ElementsAre("1", "2", "3", "4-10", "11-20", ""));
  // The range also appears right after the first tier: the end at 1 makes the next one start at 2.
  const std::vector<RandRewardRow> spread = {{.rank = 1}, {.rank = 3}, {.rank = 10}};
  EXPECT_EQ(ActDailyRankWelfareRender::PlaceText(spread, 1), "2-3");

  // Both tags are replaced, the first by the tier's places and the second by the gold it asks for.
  // This row shows nothing of what follows the "@".
  auto& tier = MakeRow<ActDailyRankWelfareRender>("ph_list_render_ranking", 4);
  tier.SetData(Tier(3,
                    "Places <limit_value_1></limit_value_1>, from <limit_value_2></limit_value_2>"
                    " gold@unused"));
  EXPECT_EQ(tier.Rich("rich_instruction").ShownText(), "Places 4-10, from 800 gold");
  auto& first = MakeRow<ActDailyRankWelfareRender>("ph_list_render_ranking", 1);
  first.SetData(Tier(0));
  EXPECT_EQ(MadeText(first, "rich_holder_name"), "<b>Vex</b>");

  auto& place = MakeRow<ActRightListRanking>("ph_ranking_itemrender", 2);
  place.SetData(Tier(1));
  EXPECT_EQ(place.Rich("rich_off_value").ShownText(), Lang("OpenServer", "Ranking", "II"));
  EXPECT_EQ(place.Rich("rich_role_name").ShownText(), "Me");
  // The same row now stands for a place past the three spenders, and the "II" written before must
  // go.
  place.SetData(Tier(7));
  EXPECT_EQ(place.Rich("rich_off_value").ShownText(), "") << "no holder";

  // This kind of row also uses only the part of the instruction before the "@".
  auto& plain = MakeRow<ActRewardListRanking>("ph_list_render_ranking", 1);
  plain.SetData(Tier(0));
  EXPECT_EQ(plain.Rich("rich_instruction").ShownText(), "Top");
}

TEST_F(ActRowsTest, ARaceRowShowsTheLineOfTheOpeningWeeksDay) {
  auto& row = MakeRow<ActSprintListRender>("ph_rewardlist_render", 1);
  struct Case {
    int day;
    std::string line;
  };
  // The instruction has one line for each day, parted by "&". Day 1 takes the first; day 4 is past
  // the third and shows nothing instead of repeating the last. The day is pushed before the record
  // is set, so the row is filled with the new day in place.
  for (const Case& c : {Case{1, "Day one"}, Case{2, "Day two"}, Case{4, ""}}) {
    SetDay(c.day);
    row.SetData(Tier(0, "Day one&Day two&Day three"));
    EXPECT_EQ(row.Rich("rich_instruction").ShownText(), c.line) << c.day;
  }
  // An instruction without "&" is split at the "@" as in the other reward rows, and the claimable
  // state brings the glow.
  ActRewardRecord claimable = Tier(0, "Plain@Below");
  claimable.is_can_get = true;
  claimable.is_geted = false;
  row.SetData(claimable);
  EXPECT_EQ(row.Rich("rich_instruction2").ShownText(), "Below");
  const Node* effect = row.FindByName("img_claim_effect");
  ASSERT_NE(effect, nullptr);
  const Node& button = row.GetNode("btn_item_operate");
  EXPECT_EQ(effect->Position().y, button.ContentSize().height / 2) << "centred on the button";
}

TEST_F(ActRowsTest, ALuckyDigitFlipsOnlyWhenTheRowSawItUnrevealed) {
  auto& digit = MakeRow<LuckyRollRender>("ph_luckynum", 1, {40, 300});
  int rolled = 0;
  digit.CreateRollEndCallBack([&](LuckyRollRender&) { ++rolled; });
  // Gives an empty string until the row has made its picture, so an early look fails the
  // comparison instead of reading a null node.
  const auto picture = [&] {
    const Node* node = digit.FindByName("img_roll_digit");
    return node ? static_cast<const Sprite*>(node)->PicturePath() : std::string();
  };

  // The first record already holds a revealed digit. The row has not seen it hidden, so the
  // picture is set without a flip.
  digit.SetData({.is_open = true, .number = 7});
  EXPECT_EQ(picture(), ResPath::GetOpenServerActivity("roll_num_7")) << "shown at once";
  EXPECT_EQ(digit.FindByName("img_roll_digit")->Tag(), 99);
  EXPECT_FALSE(digit.IsRolling());
  EXPECT_FALSE(digit.GetNode("img_question_mark").IsVisible());

  // Going back to hidden makes the row ready to flip at the next reveal. The glow marks the digit
  // that can be rolled now.
  digit.SetData({.is_open = false, .has_oppertunity = true});
  EXPECT_TRUE(digit.GetNode("img_question_mark").IsVisible());
  EXPECT_FALSE(digit.GetNode("scroll_luckynum_1").IsVisible());
  ASSERT_NE(digit.FindByName("img_roll_glow"), nullptr);
  EXPECT_TRUE(digit.FindByName("img_roll_glow")->IsVisible());
  // When the chance is gone the glow is hidden, not removed, so it can still be found by name.
  digit.SetData({.is_open = false, .has_oppertunity = false});
  EXPECT_FALSE(digit.FindByName("img_roll_glow")->IsVisible());

  // This time the row has seen the digit hidden, so it flips. It starts from the question mark,
  // has the number on after 0.4 seconds while still turning, and calls back once by 0.8 seconds.
  digit.SetData({.is_open = true, .number = 3});
  EXPECT_TRUE(digit.IsRolling());
  EXPECT_EQ(picture(), ResPath::GetOpenServerActivity("q_mark"));
  Wait(0.4);
  EXPECT_EQ(picture(), ResPath::GetOpenServerActivity("roll_num_3")) << "after the first half";
  EXPECT_EQ(rolled, 0);
  Wait(0.4);
  EXPECT_EQ(rolled, 1);
  EXPECT_FALSE(digit.IsRolling());
  digit.SetData({.is_open = true, .number = 3});
  // As long as the whole flip took above, so a second one would have ended and raised the count.
  Wait(0.8);
  EXPECT_EQ(rolled, 1) << "a digit seen revealed does not flip again";
}

TEST_F(ActRowsTest, TheLotteryAndWelfareCellsShowTheirPrizes) {
  auto& step = MakeRow<ActDailyOnlineLotteryTimeRender>("ph_online_lottery_time", 1);
  step.SetData({.online_time_limit = 30});
  EXPECT_EQ(step.Text("lbl_time").Text(), "30" + Lang("OpenServer", "MinuteTime"));

  auto& prize = MakeRow<ActDailyOnlineLotteryItemRender>("ph_online_lottery_item", 1, {20, 20});
  prize.SetData({.item_id = 22000, .num = 3});
  EXPECT_EQ(prize.ContentSize().width, ActDailyOnlineLotteryItemRender::kSize.width);
  // The mark is looked for after the selection, and its order of 0 keeps it behind the prize
  // instead of covering it.
  prize.SetSelect(true);
  ASSERT_NE(prize.FindByName("img_select_effect"), nullptr);
  EXPECT_EQ(prize.FindByName("img_select_effect")->ZOrder(), 0) << "under the cell";

  auto& welfare = MakeRow<ActMorrowWelfareRender>("ph_welfare_item_render", 1, {200, 20});
  welfare.SetData({.item_id = 28000, .num = 1, .is_bind = 1});
  bool shows_prize = false;
  // The cell is a direct child without a known name, so it is found by its type. HasData is asked
  // first, so the item is read only from a filled cell.
  for (const auto& child : welfare.Children()) {
    if (const auto* cell = dynamic_cast<const BaseCell*>(child.get())) {
      shows_prize = cell->HasData() && cell->GetData().item_id == 28000;
    }
  }
  EXPECT_TRUE(shows_prize);
}

// Checks no values itself: it lays one or more rows of each kind out in the content area and saves
// a picture of them together.
TEST_F(ActRowsTest, TheSharedRowsSideBySide) {
  PushSpenders();
  for (int seq = 0; seq < 2; ++seq) {
    ActRewardRecord tier =
        Tier(seq, Format("Place %d@<font color='#c8b48a'>Spend more</font>", seq + 1));
    // The first row is drawn as already received and the second as claimable, so both states of
    // the button are in the picture.
    tier.is_can_get = seq == 1;
    tier.is_geted = seq == 0;
    // The rows are stacked downwards, at heights of 470 and 330.
    MakeRow<ActRewardListRenderB>("ph_rewardlist_render", seq + 1, {0, 470.0F - seq * 140})
        .SetData(tier);
  }
  MakeRow<ActDailyRankWelfareRender>("ph_list_render_ranking", 1, {0, 200})
      .SetData(Tier(0,
                    "Place <limit_value_1></limit_value_1>: "
                    "<limit_value_2></limit_value_2> gold"));
  MakeRow<ActRightListRanking>("ph_ranking_itemrender", 2, {440, 140}).SetData(Tier(1));
  for (int k = 0; k < 4; ++k) {
    // The first two digits are revealed, as 2 and 5, the third can be rolled and the fourth is
    // plain. The last two numbers come out as 8 and 11, but they belong to hidden digits. The step
    // of 72 puts them at 20, 92, 164 and 236.
    MakeRow<LuckyRollRender>("ph_luckynum", k + 1, {20.0F + k * 72, 20})
        .SetData({.is_open = k < 2, .number = 3 * k + 2, .has_oppertunity = k == 2});
  }
  MakeRow<ActDailyOnlineLotteryItemRender>("ph_online_lottery_item", 1, {330, 10})
      .SetData({.item_id = 28000, .num = 1});
  MakeRow<ActDailyOnlineLotteryTimeRender>("ph_online_lottery_time", 1, {500, 50})
      .SetData({.online_time_limit = 30});
  MakeRow<ActMorrowWelfareRender>("ph_welfare_item_render", 1, {640, 20})
      .SetData({.item_id = 22000, .num = 5});
  // Leaves the rows a moment to be drawn before the picture is taken.
  Wait(0.3);
  SaveShot("server_activity_rows");
}

}  // namespace
}  // namespace corvanth
