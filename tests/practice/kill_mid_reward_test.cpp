// A practice server killed with SIGKILL the moment it has answered a love box, a red packet, a
// share of a guild's packet or the couple dungeon's reward, round after round on one save: what
// each restart finds holds everything that was answered, paid once. CORVANTH_KILL_ROUNDS sets the
// rounds of each (3 unless told).

#include <algorithm>
#include <array>
#include <atomic>
#include <iostream>

#include <gtest/gtest.h>
#include "base/files.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/marriage/marry_state.h"
#include "practice/features/social/society.h"
#include "protocol/fuben.h"
#include "protocol/guild.h"
#include "protocol/guild_red_pocket.h"
#include "protocol/marry.h"
#include "protocol/marry_dungeon.h"
#include "protocol/marry_love_box.h"
#include "protocol/red_envelope.h"
#include "support/killed_child.h"
#include "support/practice_bot.h"

namespace corvanth::practice {
namespace {

namespace Operate = GUILD_RED_POCKET_OPERATE_TYPE;

constexpr double kStart = 1'800'000'000;
constexpr double kDay = 86'400;
constexpr double kBoxSeconds = 30 * kDay;
constexpr int64_t kBoxPrice = 198;
constexpr int kBoxGift = 26905;
constexpr int64_t kBoxGifts = 2;
constexpr int64_t kPacketGold = 10;
// The two rewards of the couple dungeon each hold two of one of these.
constexpr std::array<int, 2> kGroveRewards = {22012, 22011};
constexpr int64_t kGroveReward = 2;
constexpr double kBotDecides = 9;  // The friend bot chooses her mark within this.
constexpr double kFirstSave = 1.5;

struct Answered {
  std::atomic<int> count = 0;
  int packet = 0;
};

class KillMidRewardTest : public testing::Test {
 protected:
  std::unique_ptr<Server> Start(double time) {
    return StartPracticeServer({.save_file = file_, .start_unix_time = time});
  }

  static Player& Of(Server& server, const PracticeBot& bot) {
    return *server.FindPlayer(bot.GetRole().role_id);
  }

  // A newcomer old enough to wed the friend bot, with gold to spare, married to her once.
  static void MarryTheBot(Server& server, PracticeBot& bot) {
    Player& player = Of(server, bot);
    if (player.State<MarryState>().lover_uid != 0) return;
    server.Use<Roles>().SetLevel(player, 80);
    server.Use<Roles>().Give(player, Money::kGold, 100'000);
    server.Use<Society>().SetIntimacy(bot.GetRole().role_id, Society::kPenFriendId, 999);
    bot.Send(CSMarryReq{.marry_type = 1, .target_uid = Society::kPenFriendId});
    ASSERT_EQ(player.State<MarryState>().lover_uid, Society::kPenFriendId);
  }

  static int64_t GroveRewards(Player& player) {
    return Bag::Count(player, kGroveRewards[0]) + Bag::Count(player, kGroveRewards[1]);
  }

  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.Path() / "save.json";
};

// Asked of the friend bot, a box is paid once and its reward had once, and both are kept once
// told. Each round starts after the last box has run out.
TEST_F(KillMidRewardTest, ALoveBoxAndItsRewardOutliveAKillOnceAnswered) {
  int answered = 0, kept = 0, lost = 0, twice = 0;
  for (int round = 0; round < KillRounds(); ++round) {
    const double time = kStart + round * (kBoxSeconds + kDay);
    int64_t gold = 0, gifts = 0;
    {
      const auto server = Start(time);
      PracticeBot groom(*server, "groom");
      MarryTheBot(*server, groom);
      gold = Roles::Balance(Of(*server, groom), Money::kGold);
      gifts = Bag::Count(Of(*server, groom), kBoxGift);
    }
    Answered* shared = SharedWithChild<Answered>();
    KillWhen(shared->count, 1 + round % 2, [&] {
      const auto server = Start(time);
      PracticeBot groom(*server, "groom");
      groom.Wait(kFirstSave);
      groom.Send(CSLoveboxBuyReq{.opera_type = 1});
      if (groom.Last<SCLoveboxBuyInfo>()->lovebox_buy_flag != 1) GiveUp();
      ++shared->count;
      groom.Send(CSLoveboxFetchReward{BAOXIA_TYPE::BUY_GET});
      if (groom.Last<SCLoveboxFetchReward>()->fetch_lovebox_buy_reward_flag != 1) GiveUp();
      ++shared->count;
      HoldUntilKilled();
    });
    const auto server = Start(time);
    PracticeBot groom(*server, "groom");
    Player& player = Of(*server, groom);
    const int64_t paid = gold - Roles::Balance(player, Money::kGold);
    const int64_t got = Bag::Count(player, kBoxGift) - gifts;
    const bool owns = groom.Last<SCLoveboxBuyInfo>()->lovebox_buy_flag == 1;
    const int told = shared->count;
    EXPECT_EQ(paid, owns ? kBoxPrice : 0) << "round " << round;
    // Killed at once after the box's answer, the claim may have gone through or not.
    EXPECT_TRUE(got == kBoxGifts || (told < 2 && got == 0)) << "round " << round << ": " << got;
    EXPECT_TRUE(owns) << "round " << round << " lost a box it answered";
    // Asked again, nothing more is paid or had.
    groom.Send(CSLoveboxBuyReq{.opera_type = 1});
    groom.Send(CSLoveboxFetchReward{BAOXIA_TYPE::BUY_GET});
    const int64_t more = Bag::Count(player, kBoxGift) - gifts - kBoxGifts;
    twice += (gold - Roles::Balance(player, Money::kGold) > kBoxPrice) + (more > 0);
    answered += told;
    kept += (owns ? 1 : 0) + (got > 0 ? 1 : 0);
    lost += (owns ? 0 : 1) + (told >= 2 && got == 0 ? 1 : 0);
    munmap(shared, sizeof(Answered));
  }
  EXPECT_EQ(twice, 0);
  std::cout << "love boxes: " << KillRounds() << " kills, " << answered << " answers (boxes and "
            << "rewards), " << kept << " found after the restarts, " << lost << " lost, " << twice
            << " had twice\n";
}

// A packet made and a share grabbed: the maker pays once and the grabber's share is kept once
// told. Each round has a maker of its own.
TEST_F(KillMidRewardTest, ARedPacketAndAGrabbedShareOutliveAKillOnceAnswered) {
  int answered = 0, lost = 0, twice = 0;
  for (int round = 0; round < KillRounds(); ++round) {
    const double time = kStart + round;
    const std::string maker_name = "maker" + std::to_string(round);
    int64_t maker_gold = 0, grabber_gold = 0;
    {
      const auto server = Start(time);
      PracticeBot maker(*server, maker_name);
      PracticeBot grabber(*server, "grabber");
      server->Use<Roles>().Give(Of(*server, maker), Money::kGold, kPacketGold);
      maker_gold = Roles::Balance(Of(*server, maker), Money::kGold);
      grabber_gold = Roles::Balance(Of(*server, grabber), Money::kGold);
    }
    Answered* shared = SharedWithChild<Answered>();
    KillWhen(shared->count, 1 + round % 2, [&] {
      const auto server = Start(time);
      PracticeBot maker(*server, maker_name);
      PracticeBot grabber(*server, "grabber");
      grabber.Wait(kFirstSave);
      maker.Send(CSRedPaperCreateReq{RED_PAPER_TYPE::RED_PAPER_TYPE_COMMON, kPacketGold, 1});
      grabber.Wait();
      if (!grabber.Last<SCRedPaperDetailInfo>()) GiveUp();
      shared->packet = grabber.Last<SCRedPaperDetailInfo>()->id;
      ++shared->count;
      grabber.Send(CSRedPaperFetchReq{shared->packet});
      if (grabber.Last<SCRedPaperFetchResult>()->fetch_gold != kPacketGold) GiveUp();
      ++shared->count;
      HoldUntilKilled();
    });
    const auto server = Start(time);
    PracticeBot maker(*server, maker_name);
    PracticeBot grabber(*server, "grabber");
    const int64_t paid = maker_gold - Roles::Balance(Of(*server, maker), Money::kGold);
    const int64_t got = Roles::Balance(Of(*server, grabber), Money::kGold) - grabber_gold;
    const int told = shared->count;
    EXPECT_EQ(paid, kPacketGold) << "round " << round << " lost a packet it answered";
    EXPECT_TRUE(got == kPacketGold || (told < 2 && got == 0)) << "round " << round << ": " << got;
    grabber.Send(CSRedPaperFetchReq{shared->packet});
    const int64_t in_all = Roles::Balance(Of(*server, grabber), Money::kGold) - grabber_gold;
    EXPECT_EQ(in_all, kPacketGold) << "round " << round << ": the share is had once";
    answered += told;
    lost += (paid != kPacketGold) + (told >= 2 && got == 0);
    twice += in_all > kPacketGold;
    munmap(shared, sizeof(Answered));
  }
  std::cout << "red packets: " << KillRounds() << " kills, " << answered << " answers (packets "
            << "and grabs), " << lost << " lost, " << twice << " had twice\n";
}

// A member's share of the guild's packet is kept once told, and had once.
TEST_F(KillMidRewardTest, AShareOfAGuildsPacketOutlivesAKillOnceAnswered) {
  int answered = 0, lost = 0, twice = 0;
  const auto bound_gold = [](Server& server, const PracticeBot& bot) {
    return Roles::Balance(Of(server, bot), Money::kBindGold);
  };
  for (int round = 0; round < KillRounds(); ++round) {
    const double time = kStart + round;
    int64_t gold = 0;
    Answered* shared = SharedWithChild<Answered>();
    {
      const auto server = Start(time);
      PracticeBot veteran(*server, "veteran");
      PracticeBot member(*server, "member");
      const int64_t member_id = member.GetRole().role_id;
      if (!server->Use<Guild>().GuildOf(member_id)) {
        member.Send(CSApplyForJoinGuild{Guild::kVeteranGuild});
        veteran.Send(CSApplyForJoinGuildAck{.result = 0, .count = 1, .list = {member_id}});
      }
      ASSERT_TRUE(server->RunGmCommand(Of(*server, veteran), "redpocket", "2"));
      veteran.Wait();
      const std::vector<GuildRedPocketEntry> list =
          veteran.Last<SCGuildRedPocketListInfo>()->red_pocket_list;
      // The packet just granted: the veteran's own, still to hand out, of the level asked for.
      // The guild's other packets, seeded with the first list, come after it.
      const auto granted = std::ranges::find_if(list, [&](const GuildRedPocketEntry& entry) {
        return entry.owner_role_id == veteran.GetRole().role_id && entry.level == 2 &&
               entry.status == GUILD_RED_POCKET_STATUS::UN_DISTRIBUTED;
      });
      ASSERT_NE(granted, list.end());
      shared->packet = granted->id;
      veteran.Send(
          CSGuildRedPocketOperate{Operate::GUILD_RED_POCKET_OPERATE_DISTRIBUTE, shared->packet, 2});
      gold = bound_gold(*server, member);
    }
    const CSGuildRedPocketOperate grab{Operate::GUILD_RED_POCKET_OPERATE_GET_POCKET,
                                       shared->packet};
    KillWhen(shared->count, 1, [&] {
      const auto server = Start(time);
      PracticeBot member(*server, "member");
      member.Wait(kFirstSave);
      member.Send(grab);
      if (bound_gold(*server, member) <= gold) GiveUp();
      ++shared->count;
      HoldUntilKilled();
    });
    const auto server = Start(time);
    PracticeBot member(*server, "member");
    const int64_t got = bound_gold(*server, member) - gold;
    EXPECT_GT(got, 0) << "round " << round << " lost a share it answered";
    member.Send(grab);
    EXPECT_EQ(bound_gold(*server, member) - gold, got) << "round " << round << ": had once";
    answered += shared->count;
    lost += got <= 0;
    twice += got > 0 && bound_gold(*server, member) - gold != got;
    munmap(shared, sizeof(Answered));
  }
  std::cout << "guild packets: " << KillRounds() << " kills, " << answered << " shares answered, "
            << lost << " lost, " << twice << " had twice\n";
}

// The couple dungeon's reward is kept once told, so the day's entry that it spent is never spent
// for nothing. Each round is a day of its own.
TEST_F(KillMidRewardTest, TheCoupleDungeonsRewardOutlivesAKillOnceAnswered) {
  int answered = 0, lost = 0;
  for (int round = 0; round < KillRounds(); ++round) {
    const double time = kStart + round * kDay;
    int64_t rewards = 0;
    {
      const auto server = Start(time);
      PracticeBot groom(*server, "groom");
      MarryTheBot(*server, groom);
      rewards = GroveRewards(Of(*server, groom));
    }
    Answered* shared = SharedWithChild<Answered>();
    KillWhen(shared->count, 1, [&] {
      const auto server = Start(time);
      PracticeBot groom(*server, "groom");
      groom.Wait(kFirstSave);
      groom.Send(CSEnterFB{.fb_type = FBCT_QINGYUAN});
      if (!server->RunGmCommand(Of(*server, groom), "qyfbclear", "")) GiveUp();
      groom.Wait(kBotDecides);
      const std::optional<SCQingyuanFBInfo> passed = groom.Last<SCQingyuanFBInfo>();
      if (!passed || passed->rand_num_list.empty()) GiveUp();
      groom.Send(CSQingYuanFBChooseInfo{passed->rand_num_list.front()});
      if (groom.Last<SCQingyuanFBInfo>()->is_choose_finish != 1) GiveUp();
      ++shared->count;
      HoldUntilKilled();
    });
    const auto server = Start(time);
    PracticeBot groom(*server, "groom");
    const int64_t got = GroveRewards(Of(*server, groom)) - rewards;
    const int entered = groom.Last<SCQingyuanInfo>()->join_fb_times;
    EXPECT_EQ(got, kGroveReward) << "round " << round << " lost a reward it answered";
    EXPECT_EQ(entered, 1) << "round " << round;
    answered += shared->count;
    lost += got != kGroveReward;
    munmap(shared, sizeof(Answered));
  }
  std::cout << "couple dungeon: " << KillRounds() << " kills, " << answered << " rewards answered, "
            << lost << " lost\n";
}

}  // namespace
}  // namespace corvanth::practice
