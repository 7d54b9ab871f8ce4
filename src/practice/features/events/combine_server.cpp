/*
 * Runs the celebration that follows a server merge: which parts are open, what each role may
 * claim, and what the realm has bought and drawn together. Follow works out the state of each part
 * from the calendar's merge time and the time sheet, and the handlers rely on what it stored last.
 * Requests enter through Operate, which refuses closed parts before it picks a handler; the group
 * buy has a message and a check of its own. Most handlers test everything first, then set the
 * mark, hand over the items and end in SendInfo. SendInfo also renews a role's marks when the
 * merge time has changed, so it does more than report.
 */
#include "practice/features/events/combine_server.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/local_time.h"
#include "base/maths.h"
#include "framework/tables/combine_activity_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/recharge.h"
#include "practice/features/events/activities.h"
#include "practice/features/events/calendar.h"
#include "practice/features/inventory/bag.h"
#include "protocol/activity_type.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kDaySeconds = 86400;
// End times are written as hour times 100 plus minute: 2330 / 100 gives 23 and 2330 % 100 gives
// 30.
constexpr int kHhmm = 100;
constexpr int kRecordsKept = 20;
constexpr int kOneDraw = 1;
// Each battle has a flag word of its own in which this one bit is used, so a role claims one
// reward for each battle.
constexpr int kGuildBattleBit = 0;
constexpr int kFirstChargers = 12;  // Roles of the realm with a first top-up, the role aside.
constexpr int64_t kVeteranConsumed = 9000;  // Gold the veteran has spent since the merge.
constexpr int kVeteranGrade1 = 2;           // Its guild's standing in the two guild battles.
constexpr int kVeteranGrade2 = 2;
// Earlier draws of other players, under names that the game lets a player take.
const char* const kDrawers[] = {"LanYue", "ZhouJi", "HaiLi", "QingYu", "Silver"};
// Paired with kDrawers by position, so both lists must have the same length. The values are row
// indexes of the draw sheet counted from 0, like the hit of a real draw.
constexpr int kDrawerPrizes[] = {3, 0, 6, 1, 4};

// The realm's side: the panic buys sold and the draws made.
struct CombineShared {
  static constexpr std::string_view kSaveName = "combine_server";
  // Grows on demand through Slot; a list that ends before a seq means that none of it was sold.
  std::vector<int> panic_sold;  // By seq.
  // Newest first, cut to kRecordsKept after each draw.
  std::vector<FirstRechargeDrawRecord> draws;
  int first_chargers = kFirstChargers;
  FIELDS(panic_sold, draws, first_chargers)

  void Init(Server&) {
    for (size_t k = 0; k < std::size(kDrawers); ++k) {
      draws.push_back({kDrawers[k], kDrawerPrizes[k]});
    }
  }
};

// The role's side, for the merge it was given at.
struct CombineRole {
  static constexpr std::string_view kSaveName = "combine_server_role";
  // Empty for a role that has seen no merge, which equals the calendar's answer on a server never
  // merged, so nothing is renewed there.
  std::optional<int64_t> merge;  // The merge these marks belong to.
  // Bit k stands for the row whose seq is k, here and in the consume and group-buy flags.
  int64_t login_flag = 0;
  int64_t consume_flag = 0;
  int64_t guild_flag1 = 0;
  int64_t guild_flag2 = 0;
  int64_t group_buy_flag = 0;
  // Compared with the tiers but never reduced by a claim.
  int64_t consumed = 0;
  // Looked up in the type column of the battle's sheet, not in its seq.
  int grade1 = 0;
  int grade2 = 0;
  int draws_left = 0;
  // A row index; 0 both before the first draw and after a hit on the first row.
  int last_hit = 0;
  std::vector<int> panic_bought;  // By seq.
  FIELDS(merge, login_flag, consume_flag, guild_flag1, guild_flag2, group_buy_flag, consumed,
         grade1, grade2, draws_left, last_hit, panic_bought)
};

// Lengthens the list with zeros until seq fits: with two entries and seq 4 it grows to five. The
// caller must rule out a negative seq, which would index outside the list. A later call that grows
// the same list invalidates the reference, so use it at once.
int& Slot(std::vector<int>& list, int seq) {
  if (static_cast<int>(list.size()) <= seq) list.resize(static_cast<size_t>(seq) + 1, 0);
  return list[static_cast<size_t>(seq)];
}

// The first row with that seq, or null; the pointer leads into the sheet itself, not to a copy.
template <typename Row>
const Row* BySeq(const std::vector<Row>& rows, int seq) {
  const auto row = std::ranges::find(rows, seq, &Row::seq);
  return row == rows.end() ? nullptr : &*row;
}

}  // namespace

CombineServer::CombineServer(Server& server) : Feature(server) {
  On(&CombineServer::Operate);
  On(&CombineServer::FetchGroupBuy);
  On<CSCSAQueryActivityInfo>([this](Player& player) { SendInfo(player); });
  OnGm("merge", [this](Player&, const GmArguments&) {
    // The time must be set before Follow, which reads it back from the calendar.
    Use<Calendar>().SetCombineTime(static_cast<int64_t>(server_.Now()));
    Follow();
  });
  // Stands for top-ups and spending that the practice realm does not count by itself.
  OnGm("csadraws", [this](Player& player, const GmArguments& words) {
    // Replaces the number of draws rather than adding to it; a negative argument becomes 0.
    player.State<CombineRole>().draws_left = std::max(0, words.Int(0));
    SendInfo(player);
  });
  OnGm("csaconsume", [this](Player& player, const GmArguments& words) {
    player.State<CombineRole>().consumed = std::max<int64_t>(0, words.Int64(0));
    SendInfo(player);
  });
  OnGm("firstchargers", [this](Player&, const GmArguments& words) {
    server_.Shared<CombineShared>().first_chargers = std::max(0, words.Int(0));
    // The count belongs to the realm, so everyone online is told.
    for (Player* each : server_.Players()) SendInfo(*each);
  });
}

void CombineServer::OnEnter(Player& player) {
  // Brings the states up to date first, so that the role is not sent those of an earlier moment.
  Follow();
  SendStates(player);
  SendInfo(player);
}

// End times are noticed by asking on every tick; Follow returns before it sends anything when no
// state has changed.
void CombineServer::OnTick(double) { Follow(); }

// Counts local calendar days, 1 on the day of the merge and 0 without one. A merge at 23:50 is on
// day 2 ten minutes later. The added half day rounds: when summer time leaves midnights 82800
// seconds apart, (82800 + 43200) / 86400 is 1, where plain division would give 0 and repeat day 1.
int CombineServer::MergedDay() const {
  const std::optional<int64_t> merge = Use<Calendar>().CombineTime();
  if (!merge) return 0;
  const int64_t days = (LocalMidnight(server_.Now()) - LocalMidnight(static_cast<double>(*merge)) +
                        kDaySeconds / 2) /
                       kDaySeconds;
  return static_cast<int>(days) + 1;
}

bool CombineServer::IsOpen(int sub_type) const {
  const int* state = At(states_, sub_type);
  return state && *state == CSActState::OPEN;
}

// Each sub-activity runs from the merge to its end hour on its end day; the celebration runs
// while any does.
void CombineServer::Follow() {
  const std::optional<int64_t> merge = Use<Calendar>().CombineTime();
  // Indexed by sub type. Parts without a row, or whose row is not switched on, keep this state, as
  // do all of them when there is no merge.
  std::vector<int> states(CSActSubType::TYPE_MAX, CSActState::NO_START);
  int64_t last_end = 0;
  if (merge) {
    const int64_t now = static_cast<int64_t>(server_.Now());
    for (const CombineActTimeRow& row : Table<CombineActivityTable>().activity_time) {
      // The sub type comes from the sheet and is used as an index below, so values outside the
      // list are skipped here.
      if (row.sub_type <= 0 || row.sub_type >= CSActSubType::TYPE_MAX || row.is_open != 1) continue;
      // Day 1 is the day of the merge. With end_day 3 and end_time 2330 the end is the midnight
      // two days after the merge day's, plus 23 * 3600 + 30 * 60 = 84600 seconds.
      const int64_t end = LocalMidnight(static_cast<double>(*merge), row.end_day - 1) +
                          static_cast<int64_t>(row.end_time / kHhmm) * 3600 +
                          static_cast<int64_t>(row.end_time % kHhmm) * 60;
      // The end second itself already counts as finished.
      states[static_cast<size_t>(row.sub_type)] = now < end ? CSActState::OPEN : CSActState::FINISH;
      // Takes ends still to come, so 0 after the loop means that no part is open.
      if (now < end) last_end = std::max(last_end, end);
    }
  }
  if (states == states_) return;
  // Stored before anything is sent, because SendStates reads the member and not the local list.
  states_ = states;
  Activities& activities = Use<Activities>();
  if (last_end > 0) {
    // A positive last_end can only come from the branch above that found a merge, so merge holds a
    // value here.
    activities.OpenBetween(ACTIVITY_TYPE::COMBINE_SERVER, *merge, last_end);
  } else if (activities.IsOpen(ACTIVITY_TYPE::COMBINE_SERVER)) {
    activities.ForceOpen(ACTIVITY_TYPE::COMBINE_SERVER, 0);
  }
  for (Player* player : server_.Players()) {
    SendStates(*player);
    SendInfo(*player);
  }
}

void CombineServer::SendStates(Player& player) const {
  player.Send(SCCSASubActivityState{.sub_activity_state_list = states_});
}

void CombineServer::SendInfo(Player& player) {
  CombineShared& shared = server_.Shared<CombineShared>();
  CombineRole& mine = player.State<CombineRole>();
  const std::optional<int64_t> merge = Use<Calendar>().CombineTime();
  // A new merge starts the role's marks afresh; the veteran comes with a celebration behind it.
  if (mine.merge != merge) {
    // Replaces the whole record, so every mark not named falls back to its default. Storing the
    // new merge time also keeps this branch from running again until the time changes, which is
    // what limits the veteran's items below to one gift for each merge.
    mine = CombineRole{.merge = merge};
    if (merge && player.role.is_veteran) {
      mine.consumed = kVeteranConsumed;
      mine.grade1 = kVeteranGrade1;
      mine.grade2 = kVeteranGrade2;
      const std::vector<CombineOtherRow>& other = Table<CombineActivityTable>().other;
      mine.draws_left = other.empty() ? 0 : other.front().first_recharge_draw_times;
      Use<Bag>().GiveOrKeep(player, {{.item_id = 26957, .num = 6},
                                     {.item_id = 26958, .num = 2},
                                     {.item_id = 26959, .num = 4},
                                     {.item_id = 26960, .num = 2}});
    }
  }
  // The role counts itself once it has topped up: 12 others and its own top-up show as 13.
  SCCSAActivityInfo info{
      .csa_first_charge_person_num = shared.first_chargers + (HistoryRecharge(player) > 0 ? 1 : 0),
      .server_panic_buy_num_list = shared.panic_sold,
      .first_recharge_draw_recoard_count = static_cast<int>(shared.draws.size()),
      .first_recharge_draw_record_list = shared.draws};
  SCCSARoleInfo role{.csa_guild_battle_reward_type1 = mine.grade1,
                     .csa_guild_battle_reward_type2 = mine.grade2,
                     .csa_guild_battle_reward_flag1 = mine.guild_flag1,
                     .csa_guild_battle_reward_flag2 = mine.guild_flag2,
                     .csa_login_gift_fecth_reward_flag = mine.login_flag,
                     .csa_total_consume_fetch_reward_flag = mine.consume_flag,
                     .csa_panic_buy_time_list = mine.panic_bought,
                     .combine_server_days = MergedDay(),
                     .csa_total_consume_gold_consume_num = mine.consumed,
                     .csa_first_chongzhi_groupbuy_fetch_flag = mine.group_buy_flag,
                     .csa_recharge_draw_count = mine.draws_left,
                     .csa_recharge_draw_hit_index = mine.last_hit};
  // Runs before both sends so that what it fills in still goes out; with no function set the
  // messages go as they are.
  if (fill_lucky_buy) fill_lucky_buy(player, info, role);
  player.Send(info);
  player.Send(role);
}

void CombineServer::Operate(Player& player, const CSCSARoleOperaReq& request) {
  // Answered ahead of the open check, so a role can still read its marks after a part has ended.
  if (request.sub_type == CSActSubType::REQ_INFO) return SendInfo(player);
  // The lucky buy takes its own purchases.
  if (request.sub_type == CSActSubType::CSA_SUB_TYPE_LIMIT_BUY) return;
  // The handlers below do not check this again, so a new case is covered as long as it stays under
  // this line.
  if (!IsOpen(request.sub_type)) return player.Refuse("That part of the reunion is over.");
  switch (request.sub_type) {
    case CSActSubType::CSA_SUB_TYPE_LOGIN_REWARD:
      return FetchLoginGift(player);
    case CSActSubType::CSA_SUB_TYPE_CONSUME:
      return FetchConsume(player, request.param_1);
    case CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE1:
    case CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE2:
      return FetchGuildBattle(player, request.sub_type, request.param_1);
    case CSActSubType::CSA_SUB_TYPE_COLLECT_WORD:
      return CollectWord(player, request.param_1);
    case CSActSubType::CSA_SUB_TYPE_PANIC_BUY:
      return PanicBuy(player, request.param_1);
    case CSActSubType::CSA_SUB_TYPE_RECHARGE_CHOU:
      if (request.param_1 != kOneDraw) return player.Refuse("One draw at a time.");
      return RechargeDraw(player);
    default:
      return player.Refuse("Nothing to take there.");
  }
}

void CombineServer::FetchLoginGift(Player& player) {
  CombineRole& mine = player.State<CombineRole>();
  const std::vector<CombineOtherRow>& other = Table<CombineActivityTable>().other;
  // An empty sheet sets no level limit.
  if (!other.empty() && player.role.level < other.front().login_gift_need_level) {
    return player.Refuse("Your level is too low for the reunion gifts.");
  }
  const std::vector<CombineRewardRow>& gifts = Table<CombineActivityTable>().login_gift;
  // The day alone picks the gift, as the request names none; a gift missed on its day cannot be
  // fetched later.
  const auto today = std::ranges::find(gifts, MergedDay(), &CombineRewardRow::combine_days);
  // The seq becomes a shift count below, so it must lie between 0 and 31.
  if (today == gifts.end() || today->seq < 0 || today->seq >= 32) {
    return player.Refuse("No gift waits today.");
  }
  if (HasBit(static_cast<uint64_t>(mine.login_flag), today->seq)) {
    return player.Refuse("Today's gift has been claimed.");
  }
  // Asked before the mark is set, so a full bag leaves the gift to be claimed later.
  if (!Use<Bag>().HasRoomFor(player, today->reward_item)) return player.Refuse("Bag full.");
  mine.login_flag |= int64_t{1} << today->seq;
  Use<Bag>().GiveOrKeep(player, today->reward_item);
  SendInfo(player);
}

void CombineServer::FetchConsume(Player& player, int seq) {
  CombineRole& mine = player.State<CombineRole>();
  const CombineRewardRow* tier = BySeq(Table<CombineActivityTable>().total_consume, seq);
  if (!tier || seq < 0 || seq >= 32) return player.Refuse("No such tier.");
  if (HasBit(static_cast<uint64_t>(mine.consume_flag), seq)) return player.Refuse("Claimed.");
  // Tiers do not use up the gold: with 9000 spent, tiers at 5000 and 8000 can both be claimed, in
  // either order.
  if (mine.consumed < tier->need_consume_gold) return player.Refuse("Spend more gold first.");
  if (!Use<Bag>().HasRoomFor(player, tier->reward_item)) return player.Refuse("Bag full.");
  mine.consume_flag |= int64_t{1} << seq;
  Use<Bag>().GiveOrKeep(player, tier->reward_item);
  SendInfo(player);
}

void CombineServer::FetchGuildBattle(Player& player, int sub_type, int seq) {
  CombineRole& mine = player.State<CombineRole>();
  const bool first = sub_type == CSActSubType::CSA_SUB_TYPE_GUILD_BATTLE1;
  const CombineActivityTable& table = Table<CombineActivityTable>();
  const std::vector<CombineItemRow>& sheet = first ? table.guild_battle1 : table.guild_battle2;
  const int grade = first ? mine.grade1 : mine.grade2;
  // A reference, so that setting the bit below changes the role's record.
  int64_t& flag = first ? mine.guild_flag1 : mine.guild_flag2;
  const auto row = std::ranges::find(sheet, grade, &CombineItemRow::type);
  // The grade decides the row and the request must name that same row, so a role cannot ask for
  // the reward of another grade.
  if (row == sheet.end() || row->seq != seq)
    return player.Refuse("Your guild earned no such reward.");
  if (HasBit(static_cast<uint64_t>(flag), kGuildBattleBit)) return player.Refuse("Claimed.");
  if (!Use<Bag>().HasRoomFor(player, {row->reward_item})) return player.Refuse("Bag full.");
  flag |= int64_t{1} << kGuildBattleBit;
  Use<Bag>().GiveOrKeep(player, {row->reward_item});
  SendInfo(player);
}

// The set is handed in whole, or not at all.
void CombineServer::CollectWord(Player& player, int seq) {
  // No mark is kept for a set: it can be handed in again while the role has the pieces and the
  // room.
  const CombineItemRow* row = BySeq(Table<CombineActivityTable>().collect_word, seq);
  if (!row) return player.Refuse("No such set.");
  const std::vector<int> ids = {row->item_id_1, row->item_id_2, row->item_id_3,
                                row->item_id_4, row->item_id_5, row->item_id_6};
  Bag& bag = Use<Bag>();
  // Looks without taking, so a missing piece is found before the bag is touched. An id of 0 is an
  // empty place in the set and is skipped.
  for (const int id : ids) {
    if (id != 0 && Bag::Count(player, id) < 1)
      return player.Refuse("A seal of the set is missing.");
  }
  // The pieces are still in the bag at this point, so the slots they would free do not count as
  // room.
  if (!bag.HasRoomFor(player, {row->reward_item})) return player.Refuse("Bag full.");
  for (const int id : ids) {
    if (id != 0 && !bag.Take(player, id, 1)) return player.Refuse("A seal of the set is missing.");
  }
  bag.GiveOrKeep(player, {row->reward_item});
  SendInfo(player);
}

void CombineServer::PanicBuy(Player& player, int seq) {
  CombineRole& mine = player.State<CombineRole>();
  const CombineRewardRow* row = BySeq(Table<CombineActivityTable>().panic_buy, seq);
  if (!row || seq < 0 || seq >= 32) return player.Refuse("No such goods.");
  // The limit holds for each role; the realm's total is counted below but limits nothing here.
  if (Slot(mine.panic_bought, seq) >= row->limit) return player.Refuse("You bought your share.");
  if (!Use<Bag>().HasRoomFor(player, row->reward_item)) return player.Refuse("Bag full.");
  // Paying is the last step that can fail. Nothing has been counted yet, so a failed payment
  // leaves both counts as they were.
  if (!Use<Roles>().Spend(player, Money::kGold, row->gold_price)) return;
  ++Slot(mine.panic_bought, seq);
  ++Slot(server_.Shared<CombineShared>().panic_sold, seq);
  Use<Bag>().GiveOrKeep(player, row->reward_item);
  SendInfo(player);
}

// A draw costs one of the draws that top-ups earned; the prize is one of the first eight rows.
void CombineServer::RechargeDraw(Player& player) {
  CombineRole& mine = player.State<CombineRole>();
  if (mine.draws_left <= 0) return player.Refuse("Top up to earn a draw.");
  const std::vector<CombineItemRow>& sheet = Table<CombineActivityTable>().recharge_chou;
  // A shorter sheet offers fewer prizes: five rows give hits from 0 to 4.
  const int prizes = static_cast<int>(std::min<size_t>(sheet.size(), 8));
  if (prizes == 0) return player.Refuse("The wheel is empty.");
  const int hit = server_.Rng().Int(0, prizes - 1);
  const ItemDataWrapper prize = sheet[static_cast<size_t>(hit)].reward_item;
  // A refusal here costs no draw, since the count goes down after it.
  if (!Use<Bag>().HasRoomFor(player, {prize})) return player.Refuse("Bag full.");
  --mine.draws_left;
  mine.last_hit = hit;
  Use<Bag>().GiveOrKeep(player, {prize}, PUT_REASON_TYPE::PUT_REASON_LUCKYROLL);
  std::vector<FirstRechargeDrawRecord>& draws = server_.Shared<CombineShared>().draws;
  draws.insert(draws.begin(), {player.role.role_name, hit});
  // Once the list is full, each new record at the front pushes the oldest off the end.
  if (draws.size() > kRecordsKept) draws.resize(kRecordsKept);
  player.Send(SCCSARollResult{.ret_seq = hit});
  // The list of draws is shared, so everyone online gets the new record.
  for (Player* each : server_.Players()) SendInfo(*each);
}

// A group-buy reward of the day, once enough of the realm have made a first top-up and the role
// itself has topped up.
void CombineServer::FetchGroupBuy(Player& player, const CSCSAGroupBuyFetch& request) {
  CombineRole& mine = player.State<CombineRole>();
  // This request does not pass through Operate, so it is checked here, against the celebration as
  // a whole.
  if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::COMBINE_SERVER)) {
    return player.Refuse("The reunion is over.");
  }
  const std::vector<CombineRewardRow>& sheet =
      Table<CombineActivityTable>().csa_firstchongzhi_groupbuy;
  // Both the seq and today's day must match, so a row of another day is refused even when its seq
  // is right.
  const auto row = std::ranges::find_if(sheet, [&](const CombineRewardRow& each) {
    return each.seq == request.seq && each.combine_server_day == MergedDay();
  });
  if (row == sheet.end() || request.seq < 0 || request.seq >= 32)
    return player.Refuse("No such reward.");
  if (HasBit(static_cast<uint64_t>(mine.group_buy_flag), request.seq))
    return player.Refuse("Claimed.");
  if (HistoryRecharge(player) <= 0) return player.Refuse("Top up first.");
  // The added one is the role itself, whose top-up the check above has proved: 12 others make 13
  // buyers, enough for a row that needs 13.
  const int buyers = server_.Shared<CombineShared>().first_chargers + 1;
  if (buyers < row->groupbuy_active_need_person) return player.Refuse("Not enough buyers yet.");
  if (!Use<Bag>().HasRoomFor(player, row->reward_item)) return player.Refuse("Bag full.");
  mine.group_buy_flag |= int64_t{1} << request.seq;
  Use<Bag>().GiveOrKeep(player, row->reward_item);
  SendInfo(player);
}

REGISTER_FEATURE(CombineServer);

}  // namespace corvanth::practice
