#include <gmock/gmock.h>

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
  std::unique_ptr<Server> server_ = StartPracticeServer();

  Player& PlayerOf(PracticeBot& bot) { return *server_->FindPlayer(bot.GetRole().role_id); }
  static void Opera(PracticeBot& bot, int type, int64_t param1 = 0) {
    bot.Send(CSMarryHunyanOpera{.opera_type = type, .param1 = param1});
  }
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
  EXPECT_EQ(stranger.Last<SCHunYanCurWeddingAllInfo>()->role_id, 0) << "no banquet for the unwed";

  PracticeBot veteran(*server_, "veteran");
  veteran.Send(CSGMCommand{"weddingstart", ""});
  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_GET_WEDDING_INFO);
  EXPECT_EQ(veteran.Last<SCHunYanCurWeddingAllInfo>()->role_id, 0) << "no banquet unbooked";
  veteran.Send(CSQingYuanOperaReq{
      .opera_type = QINGYUAN_OPERA_TYPE::QINGYUAN_OPERA_TYPE_WEDDING_YUYUE, .param1 = 0});
  veteran.Send(CSGMCommand{"weddingstart", ""});
  stranger.Wait();
  ASSERT_TRUE(stranger.Last<SCQingYuanAllInfo>());
  EXPECT_EQ(stranger.Last<SCQingYuanAllInfo>()->info_type,
            QINGYUAN_INFO_TYPE::QINGYUAN_INFO_TYPE_WEDDING_BEGIN_NOTICE);
  const SCHunYanCurWeddingAllInfo banquet = *veteran.Last<SCHunYanCurWeddingAllInfo>();
  EXPECT_EQ(banquet.role_id, veteran.GetRole().role_id);
  EXPECT_EQ(banquet.lover_role_name, "Linnet");

  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN, banquet.wedding_index + 1);
  EXPECT_NE(World::PlaceOf(PlayerOf(veteran)).SceneId(), kHall) << "no such banquet";
  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN, banquet.wedding_index);
  ASSERT_EQ(World::PlaceOf(PlayerOf(veteran)).SceneId(), kHall);
  Opera(stranger, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_JOIN, banquet.wedding_index);

  Gather(veteran, kFood, 12);
  Gather(veteran, kRedBag, 5);
  const SCWeddingRoleInfo record = *veteran.Last<SCWeddingRoleInfo>();
  EXPECT_EQ(std::tuple(record.has_gather_num, record.has_gather_red_bag), std::tuple(10, 3));
  EXPECT_GT(record.total_exp, 0);
  EXPECT_GT(record.wedding_liveness, 0);

  Opera(stranger, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_BAITANG_REQ);
  EXPECT_EQ(stranger.Last<SCWeddingRoleInfo>()->is_baitang, 0) << "a guest does not bow";
  Opera(veteran, HUNYAN_OPERA_TYPE::HUNYAN_OPERA_TYPE_BAITANG_REQ);
  EXPECT_EQ(veteran.Last<SCWeddingRoleInfo>()->is_baitang, 1);
}

}  // namespace
}  // namespace corvanth::practice
