#include "protocol/vip.h"

#include "practice/features/character/roles.h"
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

// The VIP level, and the cards that raise and extend it.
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
    player.Send(SCVipInfo{.vip_level = state.level, .vip_end_time = state.end_time});
  }
};

}  // namespace

REGISTER_FEATURE(Vip);

}  // namespace corvanth::practice
