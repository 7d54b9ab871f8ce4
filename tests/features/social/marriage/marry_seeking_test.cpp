/*
 * Checks the board of marriage seekers, the lover's love value and the requests around them, at
 * two levels. The first fixture pushes server messages by hand and reads back what the marriage
 * data made of them, or looks at the fields of a request sent. The second plays against the
 * practice server: it enters a prepared role, sends real requests, waits for the answers and then
 * reads the same data. A practice test must therefore wait after each request, or it would read
 * the state from before the answer.
 */
#include <optional>
#include <string>
#include <vector>

#include "features/social/marriage/marry_ctrl.h"
#include "features/social/marriage/marry_data.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

// Reduces a board to its names in order, so that a failed comparison prints the order at fault.
std::vector<std::string> Names(const std::vector<MarriageSeekingEntry>& board) {
  std::vector<std::string> names;
  for (const MarriageSeekingEntry& entry : board) names.push_back(entry.gamename);
  return names;
}

class MarrySeekingTest : public ClientTest {};

TEST_F(MarrySeekingTest, TheBoardPutsThoseOnlineFirstThenTheLongestWaiting) {
  struct Case {
    std::vector<MarriageSeekingEntry> board;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{}, {}},
      {{{.gamename = "Late", .is_online = 1, .time_stamp = 300},
        {.gamename = "Away", .is_online = 0, .time_stamp = 100},
        {.gamename = "Early", .is_online = 1, .time_stamp = 200}},
       {"Early", "Late", "Away"}},
      // An offline entry never comes before an online one, however long it has waited.
      {{{.gamename = "Old", .is_online = 0, .time_stamp = 1},
        {.gamename = "New", .is_online = 1, .time_stamp = 900}},
       {"New", "Old"}},
      // Equal waits keep the server's order.
      {{{.gamename = "First", .is_online = 0, .time_stamp = 5},
        {.gamename = "Second", .is_online = 0, .time_stamp = 5}},
       {"First", "Second"}},
  };
  // Each case pushes a whole board, which takes the place of the one before it; the cases share
  // one client and need no reset between them.
  for (const Case& c : cases) {
    Push(SCMarriageSeekingInfo{c.board});
    EXPECT_EQ(Names(MarryData::Instance().GetMarriageSeekingInfo()), c.expected);
  }
}

TEST_F(MarrySeekingTest, TheLoversValueIsZeroUntilToldAndKeptThroughAMessageWithoutIt) {
  EXPECT_EQ(MarryData::Instance().GetMateQyValue(), 0);
  // The value lies above 2147483647, so it would be spoilt by any signed 32-bit step on its way
  // from the message to the getter.
  Push(SCQingyuanMateValueSend{.mate_qingyuan_value = 4'000'000'000});
  EXPECT_EQ(MarryData::Instance().GetMateQyValue(), 4'000'000'000);
  // A message that leaves the field out differs from one that says 0: the first keeps the old
  // value, the second, below, replaces it.
  Push(SCQingyuanMateValueSend{});
  EXPECT_EQ(MarryData::Instance().GetMateQyValue(), 4'000'000'000);
  Push(SCQingyuanMateValueSend{.mate_qingyuan_value = 0});
  EXPECT_EQ(MarryData::Instance().GetMateQyValue(), 0);
}

TEST_F(MarrySeekingTest, TheRequestsCarryWhatTheyAreGiven) {
  MarryCtrl::SendMarriageSeekingInfo(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT, "Hi");
  const std::optional<CSMarriageSeekingInfo> seeking = Sent().Last<CSMarriageSeekingInfo>();
  ASSERT_TRUE(seeking);
  EXPECT_EQ(seeking->type, MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT);
  EXPECT_EQ(seeking->marriage_seeking_notice, "Hi");
  // With no notice given the request carries an empty one, so merely asking for the board needs no
  // text.
  MarryCtrl::SendMarriageSeekingInfo(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INFO);
  EXPECT_EQ(Sent().Last<CSMarriageSeekingInfo>()->marriage_seeking_notice, "");

  MarryCtrl::SendTakeOffEquip(3);
  ASSERT_TRUE(Sent().Last<CSQingyuanTakeOffEquip>());
  EXPECT_EQ(Sent().Last<CSQingyuanTakeOffEquip>()->equip_index, 3);
}

class MarrySeekingPracticeTest : public PracticeTest {
 protected:
  static std::vector<MarriageSeekingEntry> Board() {
    return MarryData::Instance().GetMarriageSeekingInfo();
  }
  // The wait gives the practice server time to answer before the caller reads the board.
  void Ask(int type, const std::string& notice = "") {
    MarryCtrl::SendMarriageSeekingInfo(type, notice);
    Wait(1);
  }
};

// The veteran is married: he may read the board and his wife's love value, not join the board.
TEST_F(MarrySeekingPracticeTest, AMarriedRoleReadsTheBoardButStaysOffIt) {
  Play("enter veteran");
  // The insertion is tried first, so the board read next would show the veteran's name had it been
  // accepted.
  Ask(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT, "Still looking");
  Ask(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INFO);
  EXPECT_EQ(Names(Board()), (std::vector<std::string>{"Sorrel", "Halden"}));

  MarryCtrl::SendQingyuanMateValueQuery();
  Wait(1);
  EXPECT_GT(MarryData::Instance().GetMateQyValue(), 0);
}

TEST_F(MarrySeekingPracticeTest, ASingleRolesNoticeIsTrimmedCutAndReplacedByItsNext) {
  Play("enter newcomer\nwait 1");
  Ask(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT, "   ");
  // A refusal sends no board at all, which is why the test asks whether one was received and not
  // whether it is empty.
  EXPECT_FALSE(MarryData::Instance().seeking_board.Received()) << "an empty notice is refused";

  Ask(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT, "First thoughts");
  Ask(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT, "  Second thoughts  ");
  const std::vector<MarriageSeekingEntry> board = Board();
  const std::string me = RoleData::Vo().role_name;
  // The role appears once although it posted twice: the second notice took the place of the first,
  // with its outer spaces gone.
  EXPECT_EQ(Names(board), (std::vector<std::string>{"Sorrel", me, "Halden"}));
  EXPECT_EQ(board[1].is_online, 1);
  EXPECT_EQ(board[1].marriage_seeking_notice, "Second thoughts");

  // The first character takes three bytes in UTF-8, so the notice has 41 characters in 43 bytes.
  // Cutting to 30 characters leaves that one and 29 of the x; a cut by bytes would leave only 27
  // of them.
  Ask(MarriageSeekingType::MARRIAGE_SEEKING_TYPE_INSERT, "\xe5\xaf\xbb" + std::string(40, 'x'));
  EXPECT_EQ(Board()[1].marriage_seeking_notice, "\xe5\xaf\xbb" + std::string(29, 'x'))
      << "kept to its first thirty characters";
}

TEST_F(MarrySeekingPracticeTest, BuyingAnEntryTakesTheGoldOnceAndCountsIt) {
  Play("enter veteran");
  MarryCtrl::SendQingyuanReqInfo();
  Wait(1);
  // Copied, not referenced, because the purchase changes the record in place; the request above
  // must have been answered, or there would be no record to copy.
  const SCQingyuanInfo before = *MarryData::Instance().fb_info;
  const RoleInfo gold = RoleData::Instance().GetRoleInfo();
  MarryCtrl::SendQingyuanBuyJoinTimes();
  Wait(1);
  const SCQingyuanInfo& after = *MarryData::Instance().fb_info;
  EXPECT_EQ(after.buy_fb_join_times, before.buy_fb_join_times + 1);
  EXPECT_EQ(after.self_buy_jion_fb_times, before.self_buy_jion_fb_times + 1);
  const RoleInfo& now = RoleData::Instance().GetRoleInfo();
  // Both kinds of gold are added up, so the check holds whichever of them pays.
  EXPECT_LT(now.gold + now.bind_gold, gold.gold + gold.bind_gold);
}

}  // namespace
}  // namespace corvanth
