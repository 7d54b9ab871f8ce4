/*
 * Checks the marriage rules of MarryData against the shipped tables: who may propose to whom,
 * which intimacy level a number falls in, how wedding slots are ordered and printed, and how a
 * kind of marriage is found. The fixture makes the player an unmarried role at the level limit;
 * the tests change the role, the clock or the booking word and read the answer back from the
 * singleton. The booking test must read the unset state before it sets the word.
 */
#include <string>
#include <vector>

#include "features/social/marriage/marry_data.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "player/role/role_data.h"
#include "support/client_fixture.h"

namespace corvanth {
namespace {

constexpr int kLimit = 80;  // The shipped marriage level.

class MarryDataTest : public ClientTest {
 protected:
  // Id 10, sex 1 and no lover make a role that passes its own checks, so a proposal case is
  // refused just for what it changes.
  void SetUp() override {
    StartClient();
    RoleData& role = RoleData::Instance();
    role.SetMainRoleVoValue(&RoleVo::role_id, 10);
    role.SetMainRoleVoValue(&RoleVo::sex, 1);
    role.SetMainRoleVoValue(&RoleVo::level, kLimit);
    role.SetMainRoleVoValue(&RoleVo::lover_uid, 0);
  }
  static MarryData& Data() { return MarryData::Instance(); }
};

TEST_F(MarryDataTest, AProposalIsCheckedForLevelFirstThenSexThenMarriageThenSelf) {
  // The text is the friend's name on success and the refusal otherwise, so the allowed case
  // without a gamename expects an empty text.
  struct Case {
    int my_level;
    int64_t my_lover;
    FriendInfo target;
    bool level_met;
    bool allowed;
    std::string expected;
  };
  const std::string level_text = RoleData::GetLevelString(kLimit);
  const FriendInfo fit{.user_id = 20, .gamename = "Wren", .sex = 0, .level = kLimit};
  const Case cases[] = {
      {kLimit, 0, fit, false, true, "Wren"},
      {kLimit - 1, 0, fit, false, false, Lang("Marry", "MarryMyLevelLimit", level_text)},
      // Too low and of the same sex: the level speaks first.
      {kLimit,
       0,
       {.user_id = 20, .sex = 1, .level = 5},
       false,
       false,
       Lang("Marry", "MarryLoverLevelLimit", level_text)},
      // The flag takes the friend's level as met.
      {kLimit, 0, {.user_id = 20, .sex = 0, .level = 5}, true, true, ""},
      {kLimit,
       0,
       {.user_id = 20, .sex = 1, .level = kLimit},
       false,
       false,
       Lang("Marry", "MarrySexLimit")},
      {kLimit, 30, fit, false, false, Lang("Marry", "MarryOnlyLimit")},
      {kLimit,
       0,
       {.user_id = 10, .sex = 0, .level = kLimit},
       false,
       false,
       Lang("Marry", "MarrySelfLimit")},
  };
  for (const Case& c : cases) {
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::level, c.my_level);
    RoleData::Instance().SetMainRoleVoValue(&RoleVo::lover_uid, c.my_lover);
    const MarryCheck check = Data().CheckCanMarry(&c.target, c.level_met);
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(check.text, c.expected);
    EXPECT_EQ(check.allowed, c.allowed);
  }
  EXPECT_EQ(Data().CheckCanMarry(nullptr, false).text, Lang("Marry", "MarryNoLoverTips"));
}

// The pairs sit on both sides of a threshold: 998 is still level 0 and 999 is level 1. From 199999
// on, the top level 10 holds however large the number.
TEST_F(MarryDataTest, AnIntimacyFallsInTheLevelWhoseThresholdItHasReached) {
  const std::pair<int, int> cases[] = {{0, 0},      {998, 0},     {999, 1},       {1999, 2},
                                       {199998, 9}, {199999, 10}, {5'000'000, 10}};
  for (const auto& [intimacy, level] : cases) {
    const IntimacyLevelRow* row = Data().GetIntimacyLevelByIntimacy(intimacy);
    ASSERT_NE(row, nullptr) << intimacy;
    EXPECT_EQ(row->buff_level, level) << intimacy;
  }
  EXPECT_EQ(Data().GetIntimacyLevelByIntimacy(998)->buff_name, "Strangers");
  EXPECT_EQ(Data().GetIntimacyLevelByIntimacy(-1), nullptr) << "below the first row";
}

TEST_F(MarryDataTest, TheBookingListPutsOpenSlotsFirstThenBookedFreeAndUnknown) {
  // The shipped slots close for booking at 9:50, 11:20, 12:50 ... 20:20. At 12:00 seq 0 and 1
  // have closed.
  CalendarTime noon = TimeUtil::ToCalendar(1'800'000'000);
  // Moves the clock to 12:00:00 of the same day in whatever zone applies: from 15:20:10 the shift
  // is ((12 - 15) * 60 - 20) * 60 - 10 = -12010 seconds.
  TimeCtrl::SetServerTime(1'800'000'000 + ((12 - noon.hour) * 60 - noon.min) * 60 - noon.sec);
  std::vector<YuYueSlot> slots = Data().GetMarryYuYueCfg();
  ASSERT_EQ(slots.size(), 8U);
  EXPECT_EQ(Data().GetYuYueListInfo(0), -1) << "before the server's word";
  EXPECT_EQ(slots.front().row.seq, 2);
  EXPECT_EQ(slots.back().row.seq, 1);

  // Slot 5 is open and booked, 2, 3, 4, 6 and 7 are open and free, 1 is closed but booked, and 0
  // is closed and free, which gives the order expected below.
  Data().SetYuYueListInfo((1 << 5) | (1 << 1));
  slots = Data().GetMarryYuYueCfg();
  std::vector<int> order;
  for (const YuYueSlot& slot : slots) order.push_back(slot.row.seq);
  EXPECT_THAT(order, testing::ElementsAre(5, 2, 3, 4, 6, 7, 1, 0));
  EXPECT_EQ(Data().GetYuYueListInfo(5), 1);
  EXPECT_EQ(Data().GetYuYueListInfo(40), 0) << "a bit beyond the word is not booked";
}

TEST_F(MarryDataTest, ASlotReadsItsHoursWithoutALeadingZeroAndTwoDigitMinutes) {
  // Times are hour * 100 + minute, so 900 splits into 9 and 00, and 1305 into 13 and 05.
  EXPECT_EQ(MarryData::FormatSlot({.begin_time = 900, .end_time = 1030}), "9:00-10:30");
  EXPECT_EQ(MarryData::FormatSlot({.begin_time = 1200, .end_time = 1305}), "12:00-13:05");
  ASSERT_NE(Data().GetYuYueTime(3), nullptr);
  EXPECT_EQ(MarryData::FormatSlot(*Data().GetYuYueTime(3)), "14:30-15:30");
  EXPECT_EQ(Data().GetYuYueTime(99), nullptr);
}

TEST_F(MarryDataTest, TheKindsOfMarriageResolveByTypeAndByTheirRewards) {
  ASSERT_FALSE(Data().GetMarryCfg().empty());
  // The row must stay a reference: the lookup is compared by address, and a copy would have
  // another one.
  for (const MarryTypeRow& row : Data().GetMarryCfg()) {
    EXPECT_EQ(Data().GetOneMarryCfgByType(row.marry_type), &row);
    EXPECT_EQ(Data().GetMarryTypeById(row.reward_item.item_id), row.marry_type);
  }
  EXPECT_EQ(Data().GetOneMarryCfgByType(-1), nullptr);
  EXPECT_EQ(Data().GetMarryTypeById(1), 0);
}

}  // namespace
}  // namespace corvanth
