#pragma once

#include <cstdint>
#include <string_view>

#include "base/fields.h"
#include "framework/tables/guild_config_table.h"
#include "framework/tables/table.h"
#include "practice/features/social/guild/guild.h"

// What the guild's files share: the numbers of the messages' kinds, the limits, and the ranks of
// the posts.

namespace corvanth::practice::guild_rules {

// What a role was given once, kept with it.
struct GuildRoleState {
  static constexpr std::string_view kSaveName = "guild";
  bool token_given = false;
  FIELDS(token_given)
};

namespace InfoType {
constexpr int kAllGuilds = 1;
constexpr int kApplicants = 2;
constexpr int kMembers = 3;
constexpr int kGuild = 4;
constexpr int kEvents = 5;
}  // namespace InfoType

namespace Notify {
constexpr int kApplyFor = 1;
constexpr int kMemberAdd = 7;
constexpr int kMemberRemove = 8;
}  // namespace Notify

namespace Event {
constexpr int kCreate = 1;
constexpr int kMemberAdd = 2;
constexpr int kMemberQuit = 3;
constexpr int kMemberKick = 4;
constexpr int kAppoint = 5;
constexpr int kTransfer = 7;
constexpr int kDelate = 8;
constexpr int kUnion = 13;
}  // namespace Event

namespace JoinMode {
constexpr int kApproval = 0;
constexpr int kForbid = 1;
constexpr int kAutoPass = 2;
}  // namespace JoinMode

// The experience that carries a guild of that level to the next; 0 at the top level, where the
// guild's bar has no end to show.
int64_t LevelUpExp(const GuildConfigTable& table, int level);

constexpr int kCreateWithCoin = 1;
constexpr int kCreateWithToken = 2;
constexpr int64_t kCreateCoinCost = 500'000;
constexpr int kMaxNameCharacters = 6;
constexpr int kMaxNoticeCharacters = 200;
constexpr int kMaxMailBytes = 1000;
constexpr int kMaxCallIns = 5;
constexpr int kMaxEvents = 60;
constexpr int64_t kDelateAwaySeconds = 3 * 24 * 3600;
constexpr int kRefused = 1;
constexpr int64_t kVeteranGongxian = 1'250;

// A post's rank, 1 highest; a number without a post ranks below every real one.
inline int RankOf(int post) {
  switch (post) {
    case GuildPost::kLeader:
      return 1;
    case GuildPost::kDeputy:
      return 2;
    case GuildPost::kElder:
      return 3;
    case GuildPost::kProtector:
      return 4;
    case GuildPost::kElite:
      return 5;
    case GuildPost::kMember:
      return 6;
    default:
      return 99;
  }
}

inline bool IsRealPost(int post) { return RankOf(post) < 99; }

}  // namespace corvanth::practice::guild_rules
