#include <algorithm>

#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "protocol/mainui.h"

namespace corvanth::practice {
namespace {

// Monsters drop bound gold for a role, a little at a time, until this much has dropped in all.
constexpr int64_t kBoundGoldAllowance = 666;
constexpr double kBoundGoldChance = 0.25;
constexpr int kMostBoundGoldPerKill = 6;
// The veteran has most of it already: the HUD's count of what is left stands low.
constexpr int64_t kVeteranBoundGoldDropped = 600;
// Bit n: the module preview's reward of entry n is claimed. The veteran has claimed the first two.
constexpr uint64_t kVeteranPreviewFlags = 0b11;
constexpr int kPreviewEntries = 64;

struct HudCountersSave {
  static constexpr std::string_view kSaveName = "hud_counters";
  bool made = false;
  int64_t drop_gold_bind = 0;
  uint64_t fetch_reward_flag = 0;
  FIELDS(made, drop_gold_bind, fetch_reward_flag)
};

// What the HUD counts for a role: the bound gold that kills have dropped and the module preview's
// claimed rewards.
class HudCounters : public Feature {
 public:
  explicit HudCounters(Server& server) : Feature(server) {
    On(&HudCounters::OnPreviewReq);
    scope_ += Use<Combat>().monster_killed.Connect(std::bind_front(&HudCounters::OnKill, this));
  }

  void OnEnter(Player& player) override {
    const HudCountersSave& state = State(player);
    player.Send(SCKillMonsterDropGoldBindInfo{.drop_gold_bind = state.drop_gold_bind});
    player.Send(SCModulePreviewRewardInfo{.fetch_reward_flag = state.fetch_reward_flag});
  }

 private:
  HudCountersSave& State(Player& player) {
    HudCountersSave& state = player.State<HudCountersSave>();
    if (!state.made) {
      state.made = true;
      if (player.role.is_veteran) {
        state.drop_gold_bind = kVeteranBoundGoldDropped;
        state.fetch_reward_flag = kVeteranPreviewFlags;
      }
    }
    return state;
  }

  void OnKill(Player& player, const MonsterKill& kill) {
    HudCountersSave& state = State(player);
    if (!kill.drops || state.drop_gold_bind >= kBoundGoldAllowance) return;
    if (!server_.Rng().Chance(kBoundGoldChance)) return;
    const int64_t amount = std::min<int64_t>(server_.Rng().Int(1, kMostBoundGoldPerKill),
                                             kBoundGoldAllowance - state.drop_gold_bind);
    state.drop_gold_bind += amount;
    Use<Roles>().Give(player, Money::kBindGold, amount);
    player.Send(SCKillMonsterDropGoldBindInfo{.drop_gold_bind = state.drop_gold_bind});
  }

  // Marks the entry; what it pays is the preview window's business, and it has none here.
  void OnPreviewReq(Player& player, const CSModulePreviewReq& request) {
    if (request.seq < 0 || request.seq >= kPreviewEntries) return;
    HudCountersSave& state = State(player);
    state.fetch_reward_flag |= uint64_t{1} << request.seq;
    player.Send(SCModulePreviewRewardInfo{.fetch_reward_flag = state.fetch_reward_flag});
  }
};

}  // namespace

REGISTER_FEATURE(HudCounters);

}  // namespace corvanth::practice
