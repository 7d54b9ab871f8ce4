#include "practice/features/commerce/vip.h"

#include "base/format.h"
#include "framework/tables/qifu_table.h"
#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"

namespace corvanth::practice {
namespace {

constexpr int kVeteranVipLevel = 6;
// What the veteran has topped up, as the top-up record says.
constexpr int64_t kVeteranExp = 6480;
constexpr int kFlagBits = 32;
constexpr int64_t kGrantedDays = 365;
constexpr int64_t kSecondsPerDay = 86400;

// The level that the role holds for good (its top-ups', or a GM's), and the higher one that a VIP
// card lends it until the card's end.
struct VipState {
  static constexpr std::string_view kSaveName = "vip";
  int level = 0;
  int64_t end_time = 0;
  int64_t exp = 0;            // Gold topped up.
  uint32_t bought_gifts = 0;  // Bit n-1: the gift bag of level n.
  int card_level = 0;
  int64_t card_end = 0;
  bool cards_apart = false;  // False in saves from before a card's level was kept apart.
  FIELDS(level, end_time, exp, bought_gifts, card_level, card_end, cards_apart)

  void Init(Role& role, Server& server) {
    cards_apart = true;
    if (!role.is_veteran) return;
    level = kVeteranVipLevel;
    exp = kVeteranExp;
    bought_gifts = 0b11;  // Levels 1 and 2.
    end_time = FloorToInt64(server.Now()) + kGrantedDays * kSecondsPerDay;
  }
};

// The level that a lifetime top-up reaches.
int LevelOfExp(const VipTable& table, int64_t exp) {
  int level = 0;
  for (const VipUpLevelRow& row : table.uplevel) {
    if (row.level <= Vip::kMaxVipLevel && exp >= row.need_gold) level = std::max(level, row.level);
  }
  return level;
}

VipState& StateOf(Player& player, const VipTable& table) {
  VipState& state = player.State<VipState>();
  // Those saves kept a card's level as the lasting one, until the VIP's end: what the top-ups did
  // not earn becomes a card's.
  if (!std::exchange(state.cards_apart, true) && state.level > LevelOfExp(table, state.exp)) {
    state.card_level = std::exchange(state.level, LevelOfExp(table, state.exp));
    state.card_end = state.end_time;
  }
  return state;
}

constexpr int64_t kFreePrayerWait = 2 * 3600;
// Of a hundred prayers, how many are blessed twice and three times over.
constexpr int kDoubleChance = 20;
constexpr int kTripleChance = 5;

// The day's prayers. The free coin prayer comes once its second has passed.
struct PrayerState {
  static constexpr std::string_view kSaveName = "prayer";
  int64_t day = 0;
  int coin_times = 0;
  int exp_times = 0;
  int64_t free_time = 0;
  int multiple = 0;
  FIELDS(day, coin_times, exp_times, free_time, multiple)
};

PrayerState& PrayerOf(Player& player, double now) {
  PrayerState& prayer = player.State<PrayerState>();
  const int64_t today = FloorToInt64(now) / kSecondsPerDay;
  if (prayer.day != today) prayer = {.day = today, .free_time = prayer.free_time};
  return prayer;
}

// The same rule as the client's: a number past the rows is lowered by one.
const QiFuCostRow* CostOf(const QiFuTable& table, int number) {
  const auto& rows = table.qifu_cost;
  if (number > std::ssize(rows)) --number;
  return FindIf(rows, [number](const QiFuCostRow& row) {
    return row.min_buy_times <= number && number <= row.max_buy_times;
  });
}

}  // namespace

Vip::Vip(Server& server) : Feature(server) {
  Use<Bag>().AddVeteranKit({{22031, 1}});
  scope_ += Use<Roles>().info_sent.Connect([this](Player& player) { SendInfo(player); });
  scope_ += Use<ItemUse>().effects.Register(
      ItemUseType::kVipCard, [this](Player& player, const ItemConfig& card, int64_t num) {
        Lend(player, ClampToInt(card.param2), card.param1 * num);
        return true;
      });
  // Sets the level held for good, and ends any card's.
  OnGm("setviplevel", [this](Player& player, const GmArguments& words) {
    VipState& state = StateOf(player, Table<VipTable>());
    state.level = std::clamp(words.Int(0), 0, kMaxVipLevel);
    state.card_level = 0;
    state.card_end = 0;
    state.end_time =
        std::max(state.end_time, FloorToInt64(server_.Now()) + kGrantedDays * kSecondsPerDay);
    Follow(player);
  });
  On(&Vip::OnPray);
  On(&Vip::OnBuyCard);
  On(&Vip::OnBuyLevelGift);
}

void Vip::OnEnter(Player& player) { Use<Roles>().Vo(player).vip_level = LevelOf(player); }

// A card's level falls back, at its end, to the level held for good.
void Vip::OnTick(double) {
  for (Player* player : server_.Players()) {
    if (Use<Roles>().Vo(*player).vip_level != LevelOf(*player)) Follow(*player);
  }
}

int Vip::LevelOf(Player& player) {
  const VipState& state = StateOf(player, Table<VipTable>());
  const bool card_runs = FloorToInt64(server_.Now()) < state.card_end;
  return card_runs ? std::max(state.level, state.card_level) : state.level;
}

void Vip::Follow(Player& player) {
  Use<Roles>().Vo(player).vip_level = LevelOf(player);
  SendInfo(player);
}

void Vip::AddExp(Player& player, int64_t gold) {
  VipState& state = StateOf(player, Table<VipTable>());
  state.exp += std::max<int64_t>(gold, 0);
  const int reached = LevelOfExp(Table<VipTable>(), state.exp);
  if (reached > state.level) {
    state.level = reached;
    state.end_time =
        std::max(state.end_time, FloorToInt64(server_.Now()) + kGrantedDays * kSecondsPerDay);
  }
  Follow(player);
}

// A running card's days are added to; its level is the higher of the two cards'.
void Vip::Lend(Player& player, int level, int64_t days) {
  VipState& state = StateOf(player, Table<VipTable>());
  const int64_t now = FloorToInt64(server_.Now());
  if (now >= state.card_end) state.card_level = 0;
  state.card_level = std::clamp(std::max(state.card_level, level), 0, kMaxVipLevel);
  state.card_end = std::max(state.card_end, now) + days * kSecondsPerDay;
  state.end_time = std::max(state.end_time, now) + days * kSecondsPerDay;
  Follow(player);
}

void Vip::SendInfo(Player& player) {
  const VipState& state = StateOf(player, Table<VipTable>());
  const PrayerState& prayer = PrayerOf(player, server_.Now());
  const int level = LevelOf(player);
  player.Send(SCVipInfo{.vip_level = level,
                        .vip_end_time = state.end_time,
                        .is_temp = level > state.level ? 1 : 0,
                        .vip_exp = state.exp,
                        .fetch_level_reward_flag = state.bought_gifts,
                        .obj_id = Use<Roles>().Vo(player).obj_id,
                        .gold_buycoin_times = prayer.coin_times,
                        .gold_buyyuanli_times = prayer.exp_times,
                        .last_free_buycoin_timestamp = prayer.free_time,
                        .qifu_reward_mutiple = prayer.multiple});
}

int Vip::Blessing() {
  const int roll = server_.Rng().Int(1, 100);
  return roll <= kTripleChance ? 3 : roll <= kTripleChance + kDoubleChance ? 2 : 1;
}

void Vip::OnPray(Player& player, const CSQiFuReq& request) {
  PrayerState& prayer = PrayerOf(player, server_.Now());
  const int64_t now = FloorToInt64(server_.Now());
  const bool is_coin = request.qifu_type == WELFARE_QIFU_TYPE::QIFU_TYPE_BUYCOIN;
  const QiFuTable& table = Table<QiFuTable>();
  if (is_coin && now > prayer.free_time) {
    prayer.free_time = now + kFreePrayerWait;
  } else {
    int& made = is_coin ? prayer.coin_times : prayer.exp_times;
    const int allowed = VipRightAt(
        Table<VipTable>(), is_coin ? VipPowerId::pray_coin_times : VipPowerId::pray_exp_times,
        LevelOf(player));
    const QiFuCostRow* cost = CostOf(table, made + 1);
    if (made >= allowed || !cost) return player.Refuse("No prayers of that kind are left today.");
    if (!Use<Roles>().Spend(player, Money::kGold,
                            is_coin ? cost->buy_coin_cost : cost->buy_exp_cost))
      return;
    ++made;
  }
  prayer.multiple = Blessing();
  if (is_coin) {
    const int64_t coin = table.other.empty() ? 0 : table.other.front().qifu_coin_num;
    Use<Roles>().Give(player, Money::kCoin, coin * prayer.multiple);
  } else {
    const auto* reward =
        FindBy(table.qifu_reward, &QiFuRewardRow::level, Use<Roles>().Vo(player).level);
    if (reward) Use<Roles>().AddExp(player, reward->exp * prayer.multiple);
  }
  SendInfo(player);
}

// A card raises the level to its own, if that is higher, and adds its days.
void Vip::OnBuyCard(Player& player, const CSBuyVipTimeCard& request) {
  const auto* card = FindBy(Table<VipTable>().vip_card, &VipCardRow::card_type, request.card_type);
  if (!card) return player.Refuse("No such VIP card.");
  if (!Use<Roles>().Spend(player, Money::kGold, card->price)) return;
  Lend(player, card->min_vip_level, card->days);
  const int64_t days_left =
      (StateOf(player, Table<VipTable>()).card_end - FloorToInt64(server_.Now())) / kSecondsPerDay;
  player.Tell(Format("%s: %d days of VIP %d added, %d days left.", card->name, card->days,
                     LevelOf(player), days_left));
}

// Sold once, to a role that holds the level for good: a card's lent level sells no gift bag.
void Vip::OnBuyLevelGift(Player& player, const CSFetchVipLevelReward& request) {
  VipState& state = StateOf(player, Table<VipTable>());
  const int level = request.level;
  const auto* gift = FindBy(Table<VipTable>().level_reward, &VipLevelRewardRow::level, level);
  if (!gift || level < 1 || level > kFlagBits || level > state.level ||
      (state.bought_gifts & (1u << (level - 1)))) {
    return player.Refuse("That gift bag cannot be bought.");
  }
  if (!Use<Roles>().Spend(player, Money::kGold, gift->cost)) return;
  state.bought_gifts |= 1u << (level - 1);
  for (size_t slot = 0; slot < gift->item_ids.size(); ++slot) {
    const int64_t num = slot < gift->item_nums.size() ? gift->item_nums[slot] : 1;
    const int item = gift->item_ids[slot];
    if (item == Money::kGold || item == Money::kBindGold || item == Money::kCoin) {
      Use<Roles>().Give(player, item, num);
    } else if (item != 0) {
      Use<Bag>().GiveOrKeep(player, item, num);
    }
  }
  SendInfo(player);
}

REGISTER_FEATURE(Vip);

}  // namespace corvanth::practice
