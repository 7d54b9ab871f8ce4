#include "practice/features/growth/fashion_suit.h"

#include <gmock/gmock.h>

#include "practice/features/inventory/bag.h"
#include "protocol/appearance_suit.h"
#include "protocol/fashion.h"
#include "protocol/role.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr int kToken = 33297;
// Offer 4 costs two tokens and gives the golden halo. The veteran has all of the first suit but
// its dress, whose patterns are in the bag.
constexpr int kHaloOffer = 4;
constexpr int kHalo = 24161;
constexpr int kDressIndex = 2;

class PracticeFashionSuitTest : public testing::Test {
 protected:
  void Enter(std::string_view account) {
    bot_.emplace(*server_, account);
    bot_->Send(CSAllInfoReq{});
  }

  Player& Me() { return *server_->FindPlayer(bot_->GetRole().role_id); }
  void Exchange(int seq) {
    bot_->Send(CSShiZhuangSuitOperaReq{
        .opera_type = SHIZHUANG_SUIT_OPERA_TYPE::SHIZHUANG_SUIT_OPERA_TYPE_EXCHANGE,
        .param_1 = seq,
        .param_2 = 1});
  }
  int ActiveOf(int suit_id) {
    const std::optional<SCShiZhuangSuitAllInfo> info = bot_->Last<SCShiZhuangSuitAllInfo>();
    for (const auto& suit : info->suit_active_info_list) {
      if (suit.suit_id == suit_id) return suit.active_num;
    }
    return 0;
  }

  std::unique_ptr<Server> server_ = StartPracticeServer();
  std::optional<PracticeBot> bot_;
};

TEST_F(PracticeFashionSuitTest, TheVeteranHasThreeOfFourAndAnExchangeTakesTheTokens) {
  Enter("veteran");
  ASSERT_TRUE(bot_->Last<SCShiZhuangSuitAllInfo>());
  EXPECT_EQ(ActiveOf(1), 3);
  EXPECT_EQ(ActiveOf(2), 3);
  ASSERT_TRUE(server_->Use<Bag>().Give(Me(), kToken, 6));
  const int64_t tokens = Bag::Count(Me(), kToken);

  // Tokens go only for a piece that reaches the bag, which needs the piece's item row.
  const bool known = server_->Use<Bag>().FindItem(kHalo) != nullptr;
  Exchange(kHaloOffer);
  EXPECT_EQ(Bag::Count(Me(), kToken), known ? tokens - 2 : tokens);
  EXPECT_EQ(Bag::Count(Me(), kHalo), known ? 1 : 0);
  // A piece counts for its suits once it is activated: the dress is the first suit's last.
  bot_->Send(CSShizhuangOperate{.operate = SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL,
                                .param1 = SHIZHUANG_TYPE::BODY,
                                .param2 = kDressIndex});
  bot_->Wait();
  EXPECT_EQ(ActiveOf(1), 4);
}

TEST_F(PracticeFashionSuitTest, AnExchangeThatTheTokensDoNotCoverTakesNothing) {
  Enter("newcomer");
  EXPECT_EQ(ActiveOf(1), 0);
  Exchange(kHaloOffer);
  Exchange(99);
  EXPECT_EQ(Bag::Count(Me(), kHalo), 0);
  EXPECT_EQ(Bag::Count(Me(), kToken), 0);
}

TEST(PracticeFashionTest, AKindThatNoPieceHasNeitherGrowsTheAnswerNorIsSent) {
  const std::unique_ptr<Server> server = StartPracticeServer();
  PracticeBot bot(*server, "veteran");
  bot.Send(CSShizhuangOperate{
      .operate = SHIZHUANG_OPERATE::SHIZHUANG_USE, .param1 = SHIZHUANG_TYPE::BODY, .param2 = 0});
  const size_t kinds = bot.Last<SCShizhuangInfo>()->item_list.size();
  ASSERT_GT(kinds, 0u);
  for (const int kind : {-1, 99, 4096, 1 << 30}) {
    for (const int operate :
         {SHIZHUANG_OPERATE::SHIZHUANG_USE, SHIZHUANG_OPERATE::SHIZHUANG_UPLEVEL}) {
      bot.Send(CSShizhuangOperate{.operate = operate, .param1 = kind, .param2 = 0});
      EXPECT_EQ(bot.Last<SCShizhuangInfo>()->item_list.size(), kinds) << kind;
      EXPECT_FALSE(bot.Last<SCShizhuangInfo>()->item_list.contains(kind));
    }
  }
}

}  // namespace
}  // namespace corvanth::practice
