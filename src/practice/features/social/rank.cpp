// The rankings: every list is made on request from the roles that play or were saved and the
// standing crowd. The world level stands just below the veteran's level, so that its experience
// bonus shows only for roles behind it, until a GM sets another.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "practice/features/social/rank.h"

#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/dungeons/sky_tower_state.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/rank_roster.h"
#include "protocol/rank.h"

namespace corvanth::practice {
namespace {

// Server types of the personal lists that the crowd answers.
enum PersonType {
  kPower = 0,
  kLevel = 1,
  kEquip = 2,
  kCharm = 3,
  kMount = 7,
  kWing = 9,
  kMountGrade = 26,
  kFabaoGrade = 27,
  kPetGrade = 28,
  kWingGrade = 29,
  kShenwuGrade = 30,
  kHunting = 38,
  kLingqiGrade = 42,
  kZhanqiGrade = 44,
  kLingyiGrade = 46,
  kTower = 49,
  // The opening week's races, and the spenders of the ranked event.
  kConsumeGold = 15,
  kOgaLevel = 31,
  kOgaMountGrade = 32,
  kOgaPetGrade = 33,
  kOgaDayRecharge = 34,
  kOgaStoneLevel = 35,
  // The merged server's celebration: its top-up ranking, of five players.
  kCsaRechargeTotal = 39,
  // The events hall's daily rankings: the day's top-ups and spending.
  kRaDayChongzhi = 19,
  kRaDayConsume = 20,
};

constexpr size_t kCsaRechargeLines = 5;
// The celebration's top-ups grow by this much gold for each level above the floor: the best
// player stays short of the richest bracket's bar, so that its place is left empty and the players
// fill the lower brackets by what they have topped up, not by where they stand.
constexpr int kCsaRechargeFloorLevel = 440;
constexpr int64_t kCsaRechargePerLevel = 900;

constexpr int64_t kRaceRechargeUnit = 10;  // The top-up race counts ten points to the gold.

constexpr int kMostLines = 100;
constexpr int kWorldLevel = 380;
constexpr int kAdmiresADay = 5;
constexpr int kTeamFight = 1;
// The guild ranking kind that the guild war's territories follow.
constexpr int kGuildWarOrder = 1;

// What a list ranks, for one of the crowd.
std::optional<int64_t> RankerValue(int type, const Ranker& ranker) {
  switch (type) {
    case kPower:
    case kEquip:
      return ranker.capability;
    case kLevel:
      return ranker.level;
    case kCharm:
      return ranker.charm;
    case kMount:
    case kMountGrade:
      return ranker.mount_star;
    case kWing:
    case kWingGrade:
      return ranker.wing_level;
    case kFabaoGrade:
      return ranker.fabao_level;
    case kPetGrade:
      return ranker.pet_star;
    case kShenwuGrade:
      return ranker.shenwu_level;
    case kHunting:
      return ranker.hunting;
    case kLingqiGrade:
      return ranker.lingqi_star;
    case kZhanqiGrade:
      return ranker.fight_mount_star;
    case kLingyiGrade:
      return ranker.lingyi_star;
    case kTower:
      return ranker.tower_floor;
    case kOgaLevel:
      return ranker.level;
    case kOgaMountGrade:
      return ranker.mount_star;
    case kOgaPetGrade:
      return ranker.pet_star;
    case kOgaStoneLevel:
      return ranker.level / 4;
    case kOgaDayRecharge:
      return (ranker.vip_level * 300 + ranker.role_id % 7 * 40) * kRaceRechargeUnit;
    case kConsumeGold:
      return ranker.vip_level * 600 + ranker.level;
    case kCsaRechargeTotal:
      return std::max(0, ranker.level - kCsaRechargeFloorLevel) * kCsaRechargePerLevel;
    case kRaDayChongzhi:
      return ranker.vip_level * 500 + ranker.role_id % 13 * 90;
    case kRaDayConsume:
      return ranker.vip_level * 400 + ranker.level * 3;
    default:
      return std::nullopt;
  }
}

// A played role's lines follow its level, except power and charm, which it has of its own. Its
// charm is small, so it ranks far down the charm list.
std::optional<int64_t> PlayedValue(int type, const RoleVo& vo) {
  switch (type) {
    case kPower:
    case kEquip:
      return vo.capability;
    case kLevel:
      return vo.level;
    case kCharm:
      return vo.all_charm;
    case kHunting:
      return vo.level * 4;
    case kTower:
      return vo.level / 5;
    case kOgaLevel:
      return vo.level;
    case kOgaDayRecharge:
    case kConsumeGold:
    case kCsaRechargeTotal:
    case kRaDayChongzhi:
    case kRaDayConsume:
      return 0;  // What the role has topped up today is counted where the player is known.
    default:
      if (!RankerValue(type, Ranker{})) return std::nullopt;
      return vo.level / 3;
  }
}

}  // namespace

class Rank : public Feature {
 public:
  explicit Rank(Server& server) : Feature(server) {
    On<CSGetPersonRankListReq>([this](Player& player, const CSGetPersonRankListReq& request) {
      player.Send(SCGetPersonRankListAck{.rank_type = request.rank_type,
                                         .rank_list = PersonList(request.rank_type)});
    });
    On<CSGetGuildRankListReq>([this](Player& player, const CSGetGuildRankListReq& request) {
      player.Send(SCGetGuildRankListAck{.rank_type = request.rank_type,
                                        .rank_list = GuildList(player, request.rank_type)});
    });
    On<CSGetCross1V1RankList>([this](Player& player) { player.Send(WeekRecord()); });
    On<CSGetMultiuserChallengeRankList>(
        [this](Player& player, const CSGetMultiuserChallengeRankList& request) {
          player.Send(MultiList(request.rank_type));
        });
    On<CSGetRankRoleEvaluateInfo>([this](Player& player, const CSGetRankRoleEvaluateInfo& ask) {
      player.Send(EvaluateInfo(player, ask.target_uid));
    });
    On<CSRankRoleEvaluateReq>([this](Player& player, const CSRankRoleEvaluateReq& request) {
      Evaluate(player, request);
    });
    // "territories N" keeps only the first N guilds of the guild war's order, so that some
    // territories stand unclaimed; "territories N last" puts the player's guild after N others,
    // so "territories 5 last" leaves it sixth, holding none. "territories" alone gives the whole
    // order back.
    OnGm("territories", [this](Player&, const GmArguments& words) {
      war_order_guilds_.reset();
      war_order_own_last_ = words.Word(1) == "last";
      if (!words.Word(0).empty()) war_order_guilds_ = std::max(0, words.Int(0));
    });
    OnGm("worldlevel", [this](Player&, const GmArguments& words) {
      set_world_level_ = std::max(0, words.Int(0));
      for (Player* player : server_.Players()) player->Send(WorldLevel());
    });
  }

  void OnEnter(Player& player) override { player.Send(WorldLevel()); }

 private:
  struct Admiration {
    int admire = 0;
    int contempt = 0;
  };

  SCGetWorldLevelAck WorldLevel() const {
    int top = 0;
    for (const Ranker& ranker : Rankers()) top = std::max(top, ranker.level);
    return {.world_level = set_world_level_.value_or(kWorldLevel), .top_user_level = top};
  }

  // Roles that play now, by their live record, and saved roles by what was saved of them.
  std::vector<RoleVo> PlayedRoles() const {
    std::vector<RoleVo> played;
    std::set<int64_t> seen;
    for (Player* player : server_.Players()) {
      played.push_back(Use<Roles>().Vo(*player));
      seen.insert(played.back().role_id);
    }
    for (const auto& [role_id, role] : server_.Db().Roles()) {
      if (seen.contains(role_id)) continue;
      RoleVo vo;
      vo.role_id = role_id;
      vo.role_name = role.role_name;
      vo.prof = role.prof;
      vo.sex = role.sex;
      vo.camp = role.country;
      vo.level = role.level;
      vo.capability = role.capability;
      played.push_back(vo);
    }
    return played;
  }

 public:
  std::vector<PersonRankItem> PersonList(int type) const { return Ranked(type); }
  std::vector<GuildRankItem> WarOrder(Player& player) const {
    return GuildList(player, kGuildWarOrder);
  }

 private:
  std::vector<PersonRankItem> Ranked(int type) const {
    std::vector<PersonRankItem> lines;
    for (const Ranker& ranker : Rankers()) {
      const std::optional<int64_t> value = RankerValue(type, ranker);
      if (!value) return {};
      // The role that clients leave out stands only on the power list.
      if (ranker.role_id == kFilteredRankerId && type != kPower) continue;
      const RosterGuild* guild =
          ranker.guild >= 0 ? &RosterGuilds()[static_cast<size_t>(ranker.guild)] : nullptr;
      lines.push_back({.user_id = ranker.role_id,
                       .user_name = ranker.name,
                       .prof = ranker.prof,
                       .sex = ranker.sex,
                       .camp = ranker.camp,
                       .vip_level = ranker.vip_level,
                       .jingjie = ranker.jingjie,
                       .rank_value = *value,
                       .flexible_ll = ranker.capability,
                       .flexible_name = guild ? guild->name : ""});
    }
    for (const RoleVo& vo : PlayedRoles()) {
      std::optional<int64_t> value = PlayedValue(type, vo);
      if (!value) continue;
      Player* player = server_.FindPlayer(vo.role_id);
      if (type == kOgaDayRecharge && player) {
        value = RechargeRecord(server_, *player).today_recharge * kRaceRechargeUnit;
      }
      // A role in play ranks by the floor it has passed.
      if (type == kTower && player) value = player->State<TowerState>().level;
      lines.push_back({.user_id = vo.role_id,
                       .user_name = vo.role_name,
                       .prof = vo.prof,
                       .sex = vo.sex,
                       .camp = vo.camp,
                       .vip_level = vo.vip_level,
                       .rank_value = *value,
                       .flexible_ll = vo.capability,
                       .flexible_name = vo.guild_name,
                       .avatar_key_big = vo.avatar_key_big,
                       .avatar_key_small = vo.avatar_key_small});
    }
    std::ranges::stable_sort(lines, std::greater{}, &PersonRankItem::rank_value);
    if (lines.size() > kMostLines) lines.resize(kMostLines);
    if (type == kCsaRechargeTotal && lines.size() > kCsaRechargeLines) {
      lines.resize(kCsaRechargeLines);
    }
    return lines;
  }

  std::vector<GuildRankItem> GuildList(Player& player, int type) const {
    std::vector<GuildRankItem> lines;
    std::map<int, int> members;
    std::map<int, const Ranker*> leaders;
    for (const Ranker& ranker : Rankers()) {
      if (ranker.guild < 0) continue;
      ++members[ranker.guild];
      if (!leaders.contains(ranker.guild)) leaders[ranker.guild] = &ranker;
    }
    const std::vector<RosterGuild>& guilds = RosterGuilds();
    for (size_t k = 0; k < guilds.size(); ++k) {
      const RosterGuild& guild = guilds[k];
      const int index = static_cast<int>(k);
      const Ranker* leader = leaders[index];
      const int64_t power = leader ? leader->capability * members[index] : 0;
      lines.push_back({.guild_id = guild.guild_id,
                       .guild_name = guild.name,
                       .camp = guild.camp,
                       .level = type == 0 ? guild.level : power,
                       .guild_level = guild.level,
                       .member_count = members[index],
                       .tuan_zhang_uid = leader ? leader->role_id : 0,
                       .tuan_zhang_name = leader ? leader->name : "",
                       .tuan_zhang_prof = leader ? leader->prof : 0});
    }
    // The player's own guild stands last but one, as its own record has it: the level, members and
    // power that the guild's windows show. In the guild war's order it stands first, as the war's
    // final tiers have it, so that it holds the first territory and its reward.
    if (const GuildRecord* own = Use<Guild>().GuildOf(player.role.role_id)) {
      const GuildMemberEntry* leader = own->Leader();
      int64_t power = 0;
      for (const GuildMemberEntry& member : own->members) power += member.capability;
      lines.insert(type == kGuildWarOrder ? lines.begin() : lines.end() - 1,
                   GuildRankItem{.guild_id = own->guild_id,
                                 .guild_name = own->name,
                                 .camp = own->camp,
                                 .level = type == 0 ? own->level : power,
                                 .guild_level = own->level,
                                 .member_count = static_cast<int>(own->members.size()),
                                 .tuan_zhang_uid = leader ? leader->uid : 0,
                                 .tuan_zhang_name = leader ? leader->role_name : "",
                                 .tuan_zhang_prof = leader ? leader->prof : 0});
    }
    if (type != kGuildWarOrder) {
      std::ranges::stable_sort(lines, std::greater{}, &GuildRankItem::level);
    } else {
      ShapeWarOrder(player, lines);
    }
    return lines;
  }

  void ShapeWarOrder(Player& player, std::vector<GuildRankItem>& lines) const {
    const GuildRecord* own = Use<Guild>().GuildOf(player.role.role_id);
    const auto own_line = [&](const GuildRankItem& line) {
      return own != nullptr && line.guild_id == own->guild_id;
    };
    std::optional<GuildRankItem> kept_own;
    if (war_order_own_last_) {
      const auto found = std::ranges::find_if(lines, own_line);
      if (found != lines.end()) {
        kept_own = *found;
        lines.erase(found);
      }
    }
    if (war_order_guilds_ && lines.size() > static_cast<size_t>(*war_order_guilds_)) {
      lines.resize(static_cast<size_t>(*war_order_guilds_));
    }
    if (kept_own) lines.push_back(*kept_own);
  }

  SCCross1V1RankList WeekRecord() const {
    SCCross1V1RankList record;
    for (const Ranker& ranker : Rankers()) {
      if (ranker.role_id == kFilteredRankerId) continue;
      record.kf_1v1_show_rank.push_back({.role_id = ranker.role_id,
                                         .role_name = ranker.name,
                                         .prof = ranker.prof,
                                         .score = ranker.charm / 3,
                                         .level = ranker.level});
    }
    return record;
  }

  SCMultiuserChallengeRankList MultiList(int type) const {
    SCMultiuserChallengeRankList list{.rank_type = type};
    for (const Ranker& ranker : Rankers()) {
      if (ranker.role_id == kFilteredRankerId) continue;
      list.rank_list.push_back({.role_id = ranker.role_id,
                                .role_name = ranker.name,
                                .rank_value = type == kTeamFight ? ranker.hunting : ranker.level});
    }
    return list;
  }

  SCRankRoleEvaluateInfo EvaluateInfo(Player& player, int64_t target) {
    const Admiration& counts = admiration_[target];
    const std::set<int64_t>& admired = admired_by_[player.role.role_id];
    return {.target_uid = target,
            .admire_num = counts.admire,
            .contempt_num = counts.contempt,
            .can_admire_num = kAdmiresADay - static_cast<int>(admired.size()),
            .rank_uid_list = {admired.begin(), admired.end()}};
  }

  // One admiration or scorn for each role a player judges, and so many a day in all.
  void Evaluate(Player& player, const CSRankRoleEvaluateReq& request) {
    std::set<int64_t>& judged = admired_by_[player.role.role_id];
    if (request.target_uid == player.role.role_id)
      return player.Refuse("You cannot judge yourself.");
    if (judged.contains(request.target_uid)) return player.Refuse("You have judged them already.");
    if (static_cast<int>(judged.size()) >= kAdmiresADay)
      return player.Refuse("No judgements left today.");
    judged.insert(request.target_uid);
    Admiration& counts = admiration_[request.target_uid];
    ++(request.is_admire != 0 ? counts.admire : counts.contempt);
    player.Send(EvaluateInfo(player, request.target_uid));
  }

  std::optional<int> set_world_level_;
  // What the console left of the guild war's order: how many guilds, and the player's own last.
  std::optional<int> war_order_guilds_;
  bool war_order_own_last_ = false;
  std::map<int64_t, Admiration> admiration_;
  std::map<int64_t, std::set<int64_t>> admired_by_;
};

REGISTER_FEATURE(Rank);

std::vector<PersonRankItem> PersonRanking(Server& server, int rank_type) {
  return server.Use<Rank>().PersonList(rank_type);
}

std::vector<GuildRankItem> GuildWarOrder(Server& server, Player& player) {
  return server.Use<Rank>().WarOrder(player);
}

}  // namespace corvanth::practice
