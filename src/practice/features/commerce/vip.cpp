#include "protocol/vip.h"
#include "protocol/qifu.h"

#include "practice/features/character/roles.h"
#include "practice/features/commerce/vip_rights.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/inventory/item_use.h"

namespace corvanth::practice {
namespace {

constexpr int kMaxVipLevel = 12;
constexpr int kVeteranVipLevel = 6;
constexpr int64_t kGrantedDays = 365;
constexpr int64_t kSecondsPerDay = 86400;

struct VipState {
  static constexpr std::string_view kSaveName = "vip";
  int level = 0;
  int64_t end_time = 0;
  FIELDS(level, end_time)

  void Init(Role& role, Server& server) {
    if (!role.is_veteran) return;
    level = kVeteranVipLevel;
    end_time = FloorToInt64(server.Now()) + kGrantedDays * kSecondsPerDay;
  }
};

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

struct PrayerTable {
  struct Cost {
    int min_buy_times = 0;
    int max_buy_times = 0;
    int64_t buy_coin_cost = 0;
    int64_t buy_exp_cost = 0;
    FIELDS(min_buy_times, max_buy_times, buy_coin_cost, buy_exp_cost)
  };
  struct Reward {
    int level = 0;
    int64_t exp = 0;
    FIELDS(level, exp)
  };
  struct Other {
    int64_t qifu_coin_num = 0;
    FIELDS(qifu_coin_num)
  };
  static constexpr TableName kTable{.name = "vip_auto", .partial = true};
  std::vector<Other> other;
  std::vector<Cost> qifu_cost;
  std::vector<Reward> qifu_reward;
  FIELDS(other, qifu_cost, qifu_reward)
};

// The VIP level, and the cards that raise and extend it. The VIP record also carries prayer.
class Vip : public Feature {
 public:
  explicit Vip(Server& server) : Feature(server) {
    Use<Bag>().AddVeteranKit({{22031, 1}});
    scope_ += Use<Roles>().info_sent.Connect([this](Player& player) { SendInfo(player); });
    scope_ += Use<ItemUse>().effects.Register(
        ItemUseType::kVipCard, [this](Player& player, const ItemConfig& card, int64_t num) {
          Grant(player, std::max(player.State<VipState>().level, ClampToInt(card.param2)),
                card.param1 * num);
          return true;
        });
    OnGm("setviplevel", [this](Player& player, const GmArguments& words) {
      Grant(player, words.Int(0), kGrantedDays);
    });
    On(&Vip::OnPray);
  }

  void OnEnter(Player& player) override {
    Use<Roles>().Vo(player).vip_level = player.State<VipState>().level;
  }

 private:
  void Grant(Player& player, int level, int64_t days) {
    VipState& state = player.State<VipState>();
    Use<Roles>().Vo(player).vip_level = state.level = std::clamp(level, 0, kMaxVipLevel);
    state.end_time = std::max(state.end_time, FloorToInt64(server_.Now())) + days * kSecondsPerDay;
    SendInfo(player);
  }

  void SendInfo(Player& player) {
    const VipState& state = player.State<VipState>();
    const PrayerState& prayer = Prayer(player);
    player.Send(SCVipInfo{.vip_level = state.level,
                          .vip_end_time = state.end_time,
                          .obj_id = Use<Roles>().Vo(player).obj_id,
                          .gold_buycoin_times = prayer.coin_times,
                          .gold_buyyuanli_times = prayer.exp_times,
                          .last_free_buycoin_timestamp = prayer.free_time,
                          .qifu_reward_mutiple = prayer.multiple});
  }

  PrayerState& Prayer(Player& player) {
    PrayerState& prayer = player.State<PrayerState>();
    const int64_t today = FloorToInt64(server_.Now()) / kSecondsPerDay;
    if (prayer.day != today) prayer = {.day = today, .free_time = prayer.free_time};
    return prayer;
  }

  // The same rule as the client's: a number past the rows is lowered by one.
  const PrayerTable::Cost* CostOf(int number) const {
    const auto& rows = Table<PrayerTable>().qifu_cost;
    if (number > std::ssize(rows)) --number;
    return FindIf(rows, [number](const PrayerTable::Cost& row) {
      return row.min_buy_times <= number && number <= row.max_buy_times;
    });
  }

  int Blessing() {
    const int roll = server_.Rng().Int(1, 100);
    return roll <= kTripleChance ? 3 : roll <= kTripleChance + kDoubleChance ? 2 : 1;
  }

  void OnPray(Player& player, const CSQiFuReq& request) {
    PrayerState& prayer = Prayer(player);
    const int64_t now = FloorToInt64(server_.Now());
    const bool is_coin = request.qifu_type == WELFARE_QIFU_TYPE::QIFU_TYPE_BUYCOIN;
    const PrayerTable& table = Table<PrayerTable>();
    if (is_coin && now > prayer.free_time) {
      prayer.free_time = now + kFreePrayerWait;
    } else {
      int& made = is_coin ? prayer.coin_times : prayer.exp_times;
      const int allowed =
          VipRightAt(Table<VipRightsTable>(),
                     is_coin ? VipPowerId::pray_coin_times : VipPowerId::pray_exp_times,
                     player.State<VipState>().level);
      const PrayerTable::Cost* cost = CostOf(made + 1);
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
          FindBy(table.qifu_reward, &PrayerTable::Reward::level, Use<Roles>().Vo(player).level);
      if (reward) Use<Roles>().AddExp(player, reward->exp * prayer.multiple);
    }
    SendInfo(player);
  }
};

}  // namespace

REGISTER_FEATURE(Vip);

}  // namespace corvanth::practice
