#include <gtest/gtest.h>
#include "base/files.h"
#include "practice/features/inventory/bag.h"
#include "protocol/combine_server.h"
#include "protocol/server_time.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr double kStart = 1'800'000'000;  // A Friday morning.
constexpr double kHour = 3600;
constexpr int kVeteranKitItem = 26957;  // Among what the veteran's celebration comes with.

struct Visit {
  std::optional<int64_t> merge;
  int64_t login_flag = 0;
  int64_t kit = 0;
};

// The veteran enters a realm started as merged `days_ago` days before `start`, and claims the day's
// login gift.
Visit Enter(const std::filesystem::path& file, double start, int days_ago) {
  const auto server = StartPracticeServer(
      {.save_file = file, .start_unix_time = start, .merged_days_ago = days_ago});
  PracticeBot bot(*server, "veteran");
  bot.Send(CSCSARoleOperaReq{.sub_type = CSActSubType::CSA_SUB_TYPE_LOGIN_REWARD});
  const std::optional<SCCSARoleInfo> role = bot.Last<SCCSARoleInfo>();
  return {.merge = bot.Last<SCTimeAck>()->server_real_combine_time,
          .login_flag = role ? role->csa_login_gift_fecth_reward_flag : 0,
          .kit = Bag::Count(*server->FindPlayer(bot.GetRole().role_id), kVeteranKitItem)};
}

// A restart on the same day finds the merge that it saved, and pays nothing of the celebration
// again; a merge of another day is a new one, whose marks start afresh.
TEST(MergedRealmStartTest, ARestartKeepsItsMergeAndOnlyANewMergeStartsTheMarksAfresh) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "save.json";
  const Visit first = Enter(file, kStart, 1);
  ASSERT_TRUE(first.merge.has_value());
  ASSERT_NE(first.login_flag, 0) << "the day's login gift was claimed";
  ASSERT_GT(first.kit, 0);

  const Visit again = Enter(file, kStart + kHour, 1);
  EXPECT_EQ(again.merge, first.merge);
  EXPECT_EQ(again.login_flag, first.login_flag) << "claimed once, and still marked";
  EXPECT_EQ(again.kit, first.kit) << "the veteran's kit is not handed out again";

  const Visit merged_anew = Enter(file, kStart + 2 * kHour, 3);
  EXPECT_NE(merged_anew.merge, first.merge);
  EXPECT_GT(merged_anew.kit, first.kit) << "a new merge's celebration comes with its kit";
}

}  // namespace
}  // namespace corvanth::practice
