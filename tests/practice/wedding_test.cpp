/*
 * Drives a banquet and its booking with bots whose requests go to an in-process server, then
 * checks the last messages each bot received. Replies are mostly read from the bot that made the
 * request, but a notice caused by another bot, or an event raised directly on the server, needs a
 * Wait first. The steps of each test build on one another: booking comes before the start, the
 * start gives the banquet's index, and that index is needed to join the hall where gathers are
 * counted.
 */
#include <gmock/gmock.h>

#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/world/harvest.h"
#include "practice/features/world/world.h"
#include "protocol/marry.h"
#include "protocol/system.h"
#include "protocol/wedding.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kHall = 6120;
constexpr int kFood = 301;
constexpr int kRedBag = 302;

class PracticeWeddingTest : public testing::Test {
 protected:
  // googletest builds a new fixture for each test, so a booking or banquet from one test is not
  // there in the next.
  std::unique_ptr<Server> server_ = StartPracticeServer();

  Player& PlayerOf(PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  static void Opera(PracticeBot& bot, int type, int64_t param1 = 0) {
    bot.Send(CSMarryHunyanOpera{.opera_type = type, .param1 = param1});
  }
  // Emits the harvest signal itself, so no gatherable object has to stand in the scene and no
  // gathering time passes. The single Wait after the loop lets the bot receive what all the emits
  // caused.
  void Gather(PracticeBot& bot, int gather_id, int times) {
    for (int k = 0; k < times; ++k) server_->Use<Harvest>().gathered.Emit(PlayerOf(bot), gather_id);
    bot.Wait();
  }
};

// Only the married start a banquet; whoever names it joins its hall, where food and red bags are
// counted up to their limits and only the couple may call the bow.
TEST_F(PracticeWeddingTest, TheMarriedHoldTheBanquetWhereGathersAreCountedToTheirLimits) {
  PracticeBot stranger(*server_, "rook");
  stranger.Send(CSGMCommand{"weddingstart", ""});
  Opera(stranger, HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_INFO);
  ASSERT_TRUE(stranger.Last<SCHunYanCurWeddingAllInfo>());
  // A role_id of 0 in the reply means that no banquet is being held.
  EXPECT_EQ(stranger.Last<SCHunYanCurWeddingAllInfo>()->role_id, 0) << "no banquet for the unwed";

  PracticeBot veteran(*server_, "veteran");
  veteran.Send(CSGMCommand{"weddingstart", ""});
  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_INFO);
  EXPECT_EQ(veteran.Last<SCHunYanCurWeddingAllInfo>()->role_id, 0) << "no banquet unbooked";
  // Books slot 0. The same start command that did nothing just before now opens a banquet, so the
  // booking is the only thing that changed.
  veteran.Send(CSQingYuanOperaReq{
      .opera_type = QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE, .param1 = 0});
  veteran.Send(CSGMCommand{"weddingstart", ""});
  // The notice comes from the veteran's command and not from a request of this bot, so it has to
  // wait before looking.
  stranger.Wait();
  ASSERT_TRUE(stranger.Last<SCQingYuanAllInfo>());
  EXPECT_EQ(stranger.Last<SCQingYuanAllInfo>()->info_type,
            QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_WEDDING_BEGIN_NOTICE);
  // Taken as a copy, because the index is still needed after newer messages have reached the bot.
  const SCHunYanCurWeddingAllInfo banquet = *veteran.Last<SCHunYanCurWeddingAllInfo>();
  EXPECT_EQ(banquet.role_id, veteran.GetRole().role_id);
  EXPECT_EQ(banquet.lover_role_name, "Linnet");

  // An index one past the running banquet must leave the player where he is. This goes first,
  // since after a real join the place would prove nothing.
  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN, banquet.wedding_index + 1);
  EXPECT_NE(World::PlaceOf(PlayerOf(veteran)).SceneId(), kHall) << "no such banquet";
  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN, banquet.wedding_index);
  ASSERT_EQ(World::PlaceOf(PlayerOf(veteran)).SceneId(), kHall);
  Opera(stranger, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN, banquet.wedding_index);

  // Two more than the limit: of 12 gathers the record counts 10.
  Gather(veteran, kFood, 12);
  EXPECT_EQ(veteran.Last<SCWeddingRoleInfo>()->is_in_red_bag_fulsh_time, 1) << "bags come at once";
  // Two bags leave the turn open. Of the next three only one more counts, so 2 + 3 gathers end as
  // 3 in the record, and the flag drops to 0.
  Gather(veteran, kRedBag, 2);
  EXPECT_EQ(veteran.Last<SCWeddingRoleInfo>()->is_in_red_bag_fulsh_time, 1);
  Gather(veteran, kRedBag, 3);
  const SCWeddingRoleInfo record = *veteran.Last<SCWeddingRoleInfo>();
  EXPECT_EQ(std::tuple(record.has_gather_num, record.has_gather_red_bag), std::tuple(10, 3));
  EXPECT_EQ(record.is_in_red_bag_fulsh_time, 0) << "the turn's bags are all taken";
  EXPECT_GT(record.total_exp, 0);
  EXPECT_GT(record.wedding_liveness, 0);

  Opera(stranger, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_BAITANG_REQ);
  EXPECT_EQ(stranger.Last<SCWeddingRoleInfo>()->is_baitang, 0) << "a guest does not bow";
  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_BAITANG_REQ);
  EXPECT_EQ(veteran.Last<SCWeddingRoleInfo>()->is_baitang, 1);
}

// The spouse's booking waits for the player's word: the slots are asked again and the question
// names the slot; only a yes to the slot asked books it, and an answer is taken once.
TEST_F(PracticeWeddingTest, TheSpousesBookingWaitsForThePlayersYes) {
  namespace Info = QINGYUAN_INFO_TYPE;
  PracticeBot stranger(*server_, "rook");
  // Drops whatever the login brought, so that a message found below can only follow the command.
  stranger.Clear();
  stranger.Send(CSGMCommand{"weddingask", ""});
  EXPECT_FALSE(stranger.Last<SCQingYuanAllInfo>()) << "nobody asks the unwed";

  PracticeBot veteran(*server_, "veteran");
  // A reference into the player's state, so each check below reads the current value without
  // another lookup. It is -1 while no slot is booked.
  const int& booked = PlayerOf(veteran).State<MarryState>().booked_seq;
  // Clears the inbox before asking, so the result holds just this command's messages, in the order
  // they came, as pairs of info type and first parameter. An empty list means that no question was
  // put.
  const auto ask = [&](std::string_view slot) {
    veteran.Clear();
    veteran.Send(CSGMCommand{"weddingask", std::string(slot)});
    std::vector<std::pair<int, int>> asked;
    for (const SCQingYuanAllInfo& info : veteran.All<SCQingYuanAllInfo>()) {
      asked.emplace_back(info.info_type, info.param_ch1);
    }
    return asked;
  };
  const auto answer = [&](int slot, int yes) {
    veteran.Send(CSQingYuanOperaReq{
        .opera_type = QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE_RESULT,
        .param1 = slot,
        .param2 = yes});
  };
  using Asked = std::vector<std::pair<int, int>>;
  EXPECT_EQ(ask(""), (Asked{{Info::QINGYUAN_INFO_TYPE_YUYUE_POPUP, 0},
                            {Info::QINGYUAN_INFO_TYPE_YUYUE_RET, 0}}))
      << "the first open slot";
  // The no closes the question, so the yes to the same slot that follows finds nothing open and
  // books nothing.
  answer(0, 0);
  answer(0, 1);
  EXPECT_EQ(booked, -1) << "a no is the answer; the later yes answers nothing";

  EXPECT_EQ(ask("2"), (Asked{{Info::QINGYUAN_INFO_TYPE_YUYUE_POPUP, 0},
                             {Info::QINGYUAN_INFO_TYPE_YUYUE_RET, 2}}));
  // A yes to slot 3 while slot 2 is asked neither books nor uses up the question: the yes to slot
  // 2 right after it still counts.
  answer(3, 1);
  EXPECT_EQ(booked, -1) << "a yes to another slot";
  answer(2, 1);
  EXPECT_EQ(booked, 2);
  EXPECT_EQ(veteran.Last<SCQingYuanAllInfo>()->info_type, Info::QINGYUAN_INFO_TYPE_YUYUE_SUCC);
  EXPECT_EQ(ask(""), Asked{}) << "booked already";
}

}  // namespace
}  // namespace corvanth::practice
