/*
 * Turns members' donations into guild experience, guild money and personal merit, and lets the
 * leader or deputy spend guild money on a buff line for the members on line. A develop request
 * reaches one of these two paths by its operation type, and both read their figures from the guild
 * config table. A donation is paid for before anything is credited, then may raise the guild by
 * several levels. Merit is reached through one accessor that first clears the day's figure when
 * the day has changed, so code that shows or adds to it should go that way.
 */
#include <string_view>
#include <vector>

#include "framework/tables/guild_config_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "practice/features/social/guild/guild_rules.h"
#include "practice/features/world/world.h"
#include "practice/server.h"
#include "protocol/fight.h"
#include "protocol/role.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
// Gold goes in tens. The gold row of the table is what the donation page offers first, 200 gold,
// and more or less gold yields in proportion, so that the page's figures are the yield.
constexpr int64_t kGoldStep = 10;
constexpr int64_t kGoldOfTheRow = 200;
// Caps tokens as well as gold. It is a multiple of ten, so the largest gold gift loses nothing to
// rounding.
constexpr int64_t kMostDonation = 99'990;
// The inspiration's line in each member's buff list; the client knows it by its effect type.
constexpr int kInspireKey = 3001;
constexpr int kInspireEffectType = 3001;
constexpr int64_t kMillisecondsPerSecond = 1000;

// The rows are told apart by position alone: tokens use the first, and every other kind the
// second, which matches the gold branch in Donate. Null when the table is too short.
const GuildContributeRow* RowOfKind(const GuildConfigTable& table, int kind) {
  const auto& rows = table.contribute;
  const size_t index = kind == GUILD_CONTRIBUTE_TYPE::ITEM ? 0 : 1;
  return index < rows.size() ? &rows[index] : nullptr;
}

const GuildLevelRow* RowOfLevel(const GuildConfigTable& table, int level) {
  for (const GuildLevelRow& row : table.guild_level)
    if (row.level == level) return &row;
  return nullptr;
}

// Experience carries the guild up while the next level has a row.
void RaiseLevel(const GuildConfigTable& table, GuildRecord& guild) {
  // The cost is looked up again after each raise, so one gift can carry several levels. With costs
  // of 100 and 150, a guild at level 1 with 300 experience ends at level 3 with 50 left.
  for (int64_t need = guild_rules::LevelUpExp(table, guild.level); need > 0 && guild.exp >= need;
       need = guild_rules::LevelUpExp(table, guild.level)) {
    guild.exp -= need;
    ++guild.level;
  }
}

}  // namespace

// Returns 0 both for an unknown level and for the last one, where a row exists but no next row
// does. RaiseLevel stops on that 0, so experience at the top level just gathers.
int64_t guild_rules::LevelUpExp(const GuildConfigTable& table, int level) {
  const GuildLevelRow* row = RowOfLevel(table, level);
  return row && RowOfLevel(table, level + 1) ? row->max_exp : 0;
}

void Guild::OnDevelop(Player& player, const CSGuildDevelopOperate& request) {
  GuildRecord* guild = MemberGuild(player);
  if (!guild) return;
  using namespace GUILD_BUILD_OPERA_TYPE;
  if (request.operate_type == GUILD_DEVELOP_CONTRIBUTE)
    return Donate(player, *guild, request.param1, request.param2);
  if (request.operate_type == GUILD_DEVELOP_OPENGUWU) return OpenInspire(player, *guild);
}

void Guild::Donate(Player& player, GuildRecord& guild, int kind, int64_t amount) {
  const GuildConfigTable& table = Table<GuildConfigTable>();
  const GuildContributeRow* row = RowOfKind(table, kind);
  if (!row || amount < 1 || amount > kMostDonation) return player.Refuse("That donation is wrong.");
  // The yield of the row times `given`, out of `of_row`.
  int64_t given = amount;
  int64_t of_row = 1;
  if (kind == GUILD_CONTRIBUTE_TYPE::ITEM) {
    const int token = table.other_config.jianshe_item_id;
    if (!Use<Bag>().Take(player, token, amount)) return;
  } else {
    // Only whole tens are taken and counted: 257 becomes 250, while 7 becomes 0 and is refused
    // below.
    given = amount / kGoldStep * kGoldStep;
    of_row = kGoldOfTheRow;
    if (given < kGoldStep) return player.Refuse("Give at least ten gold.");
    if (!Use<Roles>().Spend(player, Money::kGold, given)) return;
  }
  // Multiplies before dividing to keep the proportion: a row figure of 30 for 250 gold gives 7500
  // / 200 = 37, where dividing first would give 30. Tokens divide by 1, so each one earns the full
  // row.
  const auto yield = [&](int64_t per_row) { return per_row * given / of_row; };
  guild.exp += yield(row->add_guild_exp);
  guild.money += yield(row->add_guild_money);
  RaiseLevel(table, guild);

  GuildMerit& merit = MeritToday(player);
  const int64_t merit_gained = yield(row->add_longhun);
  // Each balance comes as a change, so that the client announces the merit gained.
  player.Send(SCMoneyChanges{MONEY_TYTE::BANGGONG, merit.longhun, merit.longhun + merit_gained});
  player.Send(
      SCMoneyChanges{MONEY_TYTE::DAY_LONGHUN, merit.day_longhun, merit.day_longhun + merit_gained});
  // Raised only after both messages, which are built from the old balances.
  merit.longhun += merit_gained;
  merit.day_longhun += merit_gained;
  if (GuildMemberEntry* member = guild.FindMember(player.role.role_id)) {
    member->gongxian += merit_gained;
    member->total_gongxian += merit_gained;
  }
  player.Send(SCAddGuildExpSucc{merit_gained});
  PushMembership(player);
  player.Send(InfoOf(guild));
}

// The leader or deputy spends guild funds on it.
void Guild::OpenInspire(Player& player, GuildRecord& guild) {
  if (!IsLeaderOrDeputy(guild.FindMember(player.role.role_id)->post))
    return player.Refuse("Only the guild leader or the deputy may do that.");
  const GuildLevelRow* row = RowOfLevel(Table<GuildConfigTable>(), guild.level);
  if (!row) return player.Refuse("This guild level has no inspiration.");
  if (guild.money < row->open_guwu_need_money) return player.Refuse("The guild lacks the funds.");
  guild.money -= row->open_guwu_need_money;
  player.Notify("The whole guild is inspired.");
  player.Send(InfoOf(guild));
  // The table's time is in seconds and the effect takes milliseconds, so 600 becomes 600000.
  const FightEffect inspiration{.effect_type = FIGHT_EFFECT_TYPE::STATE,
                                .param_list = {row->guwu_time * kMillisecondsPerSecond},
                                .unique_key = kInspireKey,
                                .client_effect_type = kInspireEffectType,
                                .merge_layer = 1};
  for (const GuildMemberEntry& member : guild.members) {
    if (Player* online = server_.FindPlayer(member.uid)) {
      online->Send(SCEffectInfo{World::ObjectOf(*online).obj_id, inspiration});
    }
  }
}

// The day is counted in whole 86400-second steps of the server clock, and the reset happens on the
// first access of a new day, with no timer. Only the day's figure is cleared; the total stays.
GuildMerit& Guild::MeritToday(Player& player) {
  GuildMerit& merit = player.State<GuildMerit>();
  const int64_t today = static_cast<int64_t>(server_.Now()) / kSecondsPerDay;
  if (merit.day != today) {
    merit.day = today;
    merit.day_longhun = 0;
  }
  return merit;
}

void Guild::PushMerit(Player& player) {
  const GuildMerit& merit = MeritToday(player);
  player.Send(SCAllMoney{.longhun = merit.longhun, .day_longhun = merit.day_longhun});
}

}  // namespace corvanth::practice
