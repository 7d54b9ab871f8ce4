#include <gtest/gtest.h>
#include "base/files.h"
#include "practice/features/character/roles.h"
#include "protocol/vip.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

constexpr double kStart = 1'800'000'000;
constexpr double kDay = 86400;

struct CardCase {
  int64_t topped_up;  // Gold; 300 holds VIP 2 for good.
  int card_type;
  int days;
  int lent_level;
  int lasting_level;
};

// A card lends its level for its days, across a restart; past its end the level is what the
// top-ups hold, in the record and in every right that reads the role's level.
TEST(VipCardTest, ACardsLevelEndsWithItsDaysAndFallsBackToWhatTheTopUpsHold) {
  for (const CardCase& card : {CardCase{0, 1, 7, 1, 0}, CardCase{300, 3, 90, 5, 2}}) {
    SCOPED_TRACE(card.card_type);
    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "save.json";
    const auto level_of = [](Server& server, PracticeBot& bot) {
      return server.Use<Roles>().Vo(*server.FindPlayer(bot.GetRole().role_id)).vip_level;
    };
    {
      const auto server = StartPracticeServer({.save_file = file, .start_unix_time = kStart});
      PracticeBot bot(*server, "newcomer");
      Player& player = *server->FindPlayer(bot.GetRole().role_id);
      ASSERT_TRUE(server->RunGmCommand(player, "addmoney", "3000"));
      if (card.topped_up > 0) {
        ASSERT_TRUE(server->RunGmCommand(player, "addchongzhi", std::to_string(card.topped_up)));
      }
      bot.Send(CSBuyVipTimeCard{.card_type = card.card_type});
      EXPECT_EQ(bot.Last<SCVipInfo>()->vip_level, card.lent_level);
      EXPECT_EQ(bot.Last<SCVipInfo>()->is_temp, 1);
    }
    // The restart comes on the card's last day.
    const auto server = StartPracticeServer(
        {.save_file = file, .start_unix_time = kStart + (card.days - 1) * kDay});
    PracticeBot bot(*server, "newcomer");
    EXPECT_EQ(level_of(*server, bot), card.lent_level) << "a day of the card is left";
    server->Advance(kDay + 1);
    bot.Wait();
    EXPECT_EQ(level_of(*server, bot), card.lasting_level);
    EXPECT_EQ(bot.Last<SCVipInfo>()->vip_level, card.lasting_level);
    EXPECT_EQ(bot.Last<SCVipInfo>()->is_temp, 0);
  }
}

}  // namespace
}  // namespace corvanth::practice
