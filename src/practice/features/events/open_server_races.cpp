/*
 * Fills in the races' part of a role's open-server record and pays the rewards that hang on it.
 * Fill reads the calendar, the rankings and the saved RacesRole, while the fetches and Wed change
 * that state. A fetch checks the claim first, then the table row, then the room in the bag, and
 * sets its flag before it hands over the items. Operate answers for four random activities, two
 * that only report the day's amount and two that report through SendRewards. Wed is reached by the
 * GM command and announces its change through record_changed, since no request is there to be
 * answered.
 */
#include "practice/features/events/open_server_races.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/bit.h"
#include "framework/tables/open_server_race_tables.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/rank.h"
#include "practice/features/social/rank_roster.h"
#include "protocol/activity_type.h"

namespace corvanth::practice {
namespace {

// Both the highest kind that Wed accepts and the number of different kinds that complete the
// lovers' race.
constexpr int kMarryKinds = 3;
constexpr size_t kRosterCouples = 3;  // Couples of the standing crowd who married before the role.
// Whom a GM wedding marries a role that has no partner yet.
constexpr std::string_view kPartner = "Su Wan";
// The guild contention grants a member of a guild the reward of its guild's place.
constexpr int kGuildRewardOfMember = 2;
// Client activity rows' random activities.
constexpr int kConsumeRank = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_CONSUME_RANK;
constexpr int kRechargeGift = ACTIVITY_TYPE::RAND_ACTIVITY_TYPE_TOTAL_CHONGZHI_DAY;
// The daily rankings of gold spent and topped up; each tells the role its own amount of the day.
constexpr int kDayConsumeRank = 2230;
constexpr int kDayChongzhiRank = 2231;

// The rankings that the races are measured on, by race.
std::optional<int> RankingOfRace(int rush_type) {
  switch (rush_type) {
    case RUSH_TYPE::RUSH_TYPE_LEVEL:
      return 31;
    case RUSH_TYPE::RUSH_TYPE_MOUNT:
      return 32;
    case RUSH_TYPE::RUSH_TYPE_LINGCHONG:
      return 33;
    case RUSH_TYPE::RUSH_TYPE_RECHARGE:
      return 34;
    case RUSH_TYPE::RUSH_TYPE_GEM:
      return 35;
    case RUSH_TYPE::RUSH_TYPE_FIGHT_MOUNT:
      return 44;
    // A race without a ranking, such as the 0 of a day without a race, leaves Fill with its
    // defaults.
    default:
      return std::nullopt;
  }
}

// The role's record of the races.
struct RacesRole {
  static constexpr std::string_view kSaveName = "open_server_races";
  // 0 until paid, then 1; the other claimed and given fields work the same way.
  int guild_reward_fetched = 0;
  int64_t marry_kinds = 0;  // Bit k: a wedding of kind k + 1 was held.
  // Counted from 0, while Wed and the title table count from 1. The first wedding sets it and
  // later ones leave it alone.
  int wedding_kind = -1;    // Of the role's own wedding, 0 to 2; -1 unmarried.
  int marry_title_claimed = 0;
  int lover_title_given = 0;
  int recharge_gift_claimed = 0;
  FIELDS(guild_reward_fetched, marry_kinds, wedding_kind, marry_title_claimed, lover_title_given,
         recharge_gift_claimed)
};

}  // namespace

OpenServerRaces::OpenServerRaces(Server& server) : Feature(server) {
  OnGm("wedding", [this](Player& player, const GmArguments& words) { Wed(player, words.Int(0)); });
}

// The race of a single day whose day it is; 0 on a day without one.
int OpenServerRaces::TodayRace() const {
  const int day = Use<Calendar>().OpenDay();
  // Rows that span several days are passed over: on day 3 a row of days 3 to 3 matches, one of
  // days 1 to 7 does not. The first match wins.
  for (const OpenServerRushRow& row : Table<OpenGameRaceTable>().open_server_rush) {
    if (row.open_day_index == day && row.close_day_index == day) return row.rush_type;
  }
  return 0;
}

// Both Fill and FetchGuildReward ask here, so the type shown to the role is the type it can claim.
int OpenServerRaces::GuildRewardType(Player& player) {
  return Use<Roles>().Vo(player).guild_id != 0 ? kGuildRewardOfMember : 0;
}

void OpenServerRaces::Fill(Player& player, SCOpenGameActivityInfo& info) {
  const int race = TodayRace();
  info.oga_today_rush_type = race;
  // These stand when the race has no ranking or the role is not among its lines.
  info.oga_today_rush_rank = -1;
  info.oga_today_rush_value = 0;
  if (const std::optional<int> ranking = RankingOfRace(race)) {
    const std::vector<PersonRankItem> lines = PersonRanking(server_, *ranking);
    for (size_t at = 0; at < lines.size(); ++at) {
      if (lines[at].user_id != player.role.role_id) continue;
      // Places count from 1, so the first line, at index 0, is place 1.
      info.oga_today_rush_rank = static_cast<int>(at) + 1;
      info.oga_today_rush_value = ClampToInt(lines[at].rank_value);
    }
  }
  const RacesRole& state = player.State<RacesRole>();
  info.oga_guild_battle_reward_type = GuildRewardType(player);
  info.oga_guild_battle_reward_flag = state.guild_reward_fetched;
  // The caller's record may already hold couples; without this a second fill would list them
  // twice.
  info.oga_couple_list.clear();
  for (const Ranker& ranker : Rankers()) {
    if (info.oga_couple_list.size() >= kRosterCouples) break;
    const Ranker* spouse = ranker.spouse != 0 ? FindRanker(ranker.spouse) : nullptr;
    // Spouses who name each other both turn up in this loop, so the couple is listed only at the
    // lower id: 12 married to 40 is added at 12 and skipped at 40.
    if (spouse && ranker.role_id < spouse->role_id) {
      info.oga_couple_list.push_back({.names = {ranker.name, spouse->name}});
    }
  }
  // Comes after the cap on roster couples, so a married role is listed even when three are there
  // already, as the fourth.
  if (state.wedding_kind >= 0) {
    // A married role's couple names its partner, as its wedding window does.
    const std::string& lover = Use<Roles>().Vo(player).lover_name;
    info.oga_couple_list.push_back(
        {.names = {player.role.role_name, lover.empty() ? std::string(kPartner) : lover}});
  }
  info.oga_marry_type_record_flag = state.marry_kinds;
  info.oga_marry_reward_flag = state.marry_title_claimed;
}

// Must name the same reward types that Fetch branches on; a type added to one needs adding to the
// other.
bool OpenServerRaces::Fetches(int reward_type) {
  return reward_type == OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_GUILD_BATTLE_REWARD ||
         reward_type == OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_MARRY_TITLE;
}

bool OpenServerRaces::Fetch(Player& player, const CSOpenGameActivityFetchReward& request) {
  if (request.reward_type == OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_GUILD_BATTLE_REWARD) {
    return FetchGuildReward(player, request.param);
  }
  if (request.reward_type == OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_MARRY_TITLE) {
    return FetchMarryTitle(player, request.param);
  }
  // An unknown type gets no refusal message here, unlike the failures inside the two fetches.
  return false;
}

// Only the type granted to the role, once.
bool OpenServerRaces::FetchGuildReward(Player& player, int type) {
  RacesRole& state = player.State<RacesRole>();
  const int granted = GuildRewardType(player);
  // The test for 0 comes first because a role without a guild is granted 0, and a request for type
  // 0 would otherwise count as a match.
  if (granted == 0 || type != granted) {
    player.Refuse("That reward is not yours.");
    return false;
  }
  if (state.guild_reward_fetched != 0) {
    player.Refuse("That reward has been claimed.");
    return false;
  }
  const std::vector<GuildBattleRewardRow>& rows = Table<OpenGameRaceTable>().guild_battle;
  const auto row = std::ranges::find(rows, type, &GuildBattleRewardRow::type);
  if (row == rows.end()) {
    player.Refuse("No such reward.");
    return false;
  }
  // Checked before the flag is set, so a role with a full bag can make room and ask again.
  if (!Use<Bag>().HasRoomFor(player, {row->reward_item})) {
    player.Refuse("Bag full.");
    return false;
  }
  state.guild_reward_fetched = 1;
  Use<Bag>().GiveOrKeep(player, {row->reward_item});
  return true;
}

// The title of the role's own wedding, once, whichever button asked.
bool OpenServerRaces::FetchMarryTitle(Player& player, int kind) {
  RacesRole& state = player.State<RacesRole>();
  if (state.wedding_kind < 0) {
    player.Refuse("Marry first.");
    return false;
  }
  // The kind asked for counts from 0, like wedding_kind.
  if (kind != state.wedding_kind) {
    player.Refuse("That is not the title of your wedding.");
    return false;
  }
  if (state.marry_title_claimed != 0) {
    player.Refuse("That title has been claimed.");
    return false;
  }
  const std::vector<QuanmingMarryRow>& rows = Table<OpenGameRaceTable>().quanming_marry;
  // The table's seq counts from 1, so wedding_kind 0 looks up seq 1 and 2 looks up seq 3.
  const auto row = std::ranges::find(rows, kind + 1, &QuanmingMarryRow::seq);
  if (row == rows.end() || row->reward_item.empty()) {
    player.Refuse("No such title.");
    return false;
  }
  // Only the row's first item is paid; the emptiness test above makes front() valid.
  const std::vector<ItemDataWrapper> title = {row->reward_item.front()};
  if (!Use<Bag>().HasRoomFor(player, title)) {
    player.Refuse("Bag full.");
    return false;
  }
  state.marry_title_claimed = 1;
  Use<Bag>().GiveOrKeep(player, title);
  return true;
}

// A wedding of the kind is held: the record marks it, the couple joins the race's list, and the
// third kind completes the lovers' race, whose title the server hands out once.
void OpenServerRaces::Wed(Player& player, int kind) {
  // The bound also keeps the shift below within bits 0 to 2.
  if (kind < 1 || kind > kMarryKinds) return player.Refuse("A wedding is of kind 1, 2 or 3.");
  RacesRole& state = player.State<RacesRole>();
  // Holding the same kind again sets the same bit, so repeats do not count. Kinds 1 and 3 give 5,
  // and kind 2 then makes it 7, with all three bits set.
  state.marry_kinds |= int64_t{1} << (kind - 1);
  // Decides which title FetchMarryTitle will pay: after kind 2 and then kind 1 it is still 1, the
  // title of kind 2.
  if (state.wedding_kind < 0) state.wedding_kind = kind - 1;
  const std::vector<PerfectLoverRow>& lovers = Table<OpenGameRaceTable>().perfect_lover;
  // With an empty table the flag stays 0, so a later wedding can still hand out the title once a
  // row exists.
  if (bit::d2b1n(state.marry_kinds) >= kMarryKinds && state.lover_title_given == 0 &&
      !lovers.empty()) {
    state.lover_title_given = 1;
    Use<Bag>().GiveOrKeep(player, {lovers.front().reward_item});
  }
  // Emitted last, so that a listener filling the record again finds the new wedding in it.
  record_changed.Emit(player);
}

bool OpenServerRaces::Operate(Player& player, const CSRandActivityOperaReq& request) {
  const int type = request.rand_activity_type;
  if (type == kDayConsumeRank || type == kDayChongzhiRank) {
    // These two types have nothing to claim on request; anything but a query is refused.
    if (request.opera_type != RandActOperaType::QUERY_INFO) {
      player.Refuse("The places' rewards come when the day ends.");
    } else {
      SendTodaysAmount(player, type);
    }
    return true;
  }
  // False tells the caller that the type belongs elsewhere; from here on the result is true, even
  // for a refusal.
  if (type != kConsumeRank && type != kRechargeGift) return false;
  // Queries are answered before IsOpen is asked, so the amounts can still be read after the event
  // has closed.
  if (request.opera_type == RandActOperaType::QUERY_INFO) {
    SendRewards(player, type);
  } else if (request.opera_type != RandActOperaType::FETCH_REWARD) {
    player.Refuse("Not here.");
  } else if (!Use<Activities>().IsOpen(type)) {
    player.Refuse("The event has ended.");
  } else if (type == kConsumeRank) {
    player.Refuse("The bands' rewards come when the event ends.");
  } else if (request.param_1 != 0) {
    // There is a single gift, so only index 0 is valid.
    player.Refuse("No such reward.");
  } else {
    FetchRechargeGift(player);
  }
  return true;
}

// Once the role's top-ups reach the gift's mark, the gift is paid once.
void OpenServerRaces::FetchRechargeGift(Player& player) {
  const std::vector<ChongzhiYouliRow>& rows = Table<RandRankSheets>().chongzhi_youli;
  RacesRole& state = player.State<RacesRole>();
  if (rows.empty()) return player.Refuse("No such reward.");
  if (state.recharge_gift_claimed != 0) return player.Refuse("That gift has been claimed.");
  // Reaching the mark exactly is enough. SendRewards makes the same comparison on the same first
  // row, and the two must stay alike or the client would show a gift that is refused here.
  if (HistoryRecharge(player) < rows.front().chongzhi_edu) {
    return player.Refuse("Your top-ups have not reached the mark.");
  }
  if (!Use<Bag>().HasRoomFor(player, rows.front().RewardItems())) return player.Refuse("Bag full.");
  state.recharge_gift_claimed = 1;
  Use<Bag>().GiveOrKeep(player, rows.front().RewardItems());
  // Sent again after the flag changes, so the client sees the gift as claimed.
  SendRewards(player, kRechargeGift);
}

void OpenServerRaces::SendTodaysAmount(Player& player, int rand_activity_type) {
  // Spending is looked up by the server's open day, while the recharge record carries its own
  // amount for today.
  const int64_t amount = rand_activity_type == kDayConsumeRank
                             ? Roles::SpentOn(player, Use<Calendar>().OpenDay())
                             : RechargeRecord(server_, player).today_recharge;
  player.Send(
      SCRandActivityRewardInfo{.rand_activity_type = rand_activity_type, .cur_value = amount});
}

void OpenServerRaces::SendRewards(Player& player, int rand_activity_type) {
  const RacesRole& state = player.State<RacesRole>();
  if (rand_activity_type == kRechargeGift) {
    const std::vector<ChongzhiYouliRow>& rows = Table<RandRankSheets>().chongzhi_youli;
    const int64_t topped_up = HistoryRecharge(player);
    // An empty table counts as not reached, which also guards front().
    const bool reached = !rows.empty() && topped_up >= rows.front().chongzhi_edu;
    // The flags go by use, not by name: can_reward_flag carries what was claimed, and reward_flag
    // whether the gift can be claimed now. Before the mark they are 0 and 0, once it is reached 0
    // and 1, after the claim 1 and 0.
    player.Send(SCRandActivityRewardInfo{
        .rand_activity_type = kRechargeGift,
        .cur_value = topped_up,
        .can_reward_flag = state.recharge_gift_claimed,
        .reward_flag = reached && state.recharge_gift_claimed == 0 ? 1 : 0});
  } else if (rand_activity_type == kConsumeRank) {
    // Stays 0 for a role that is not in the ranking.
    int64_t spent = 0;
    for (const PersonRankItem& line : PersonRanking(server_, 15)) {
      if (line.user_id == player.role.role_id) spent = line.rank_value;
    }
    player.Send(SCRandActivityRewardInfo{.rand_activity_type = kConsumeRank, .cur_value = spent});
  }
}

REGISTER_FEATURE(OpenServerRaces);

}  // namespace corvanth::practice
