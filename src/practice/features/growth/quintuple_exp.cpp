#include "practice/features/character/roles.h"
#include "practice/features/combat/combat.h"
#include "practice/features/events/activities.h"

namespace corvanth::practice {
namespace {

constexpr int64_t kDefaultMinutes = 30;
constexpr int64_t kSecondsPerMinute = 60;
// Kills give five times their experience: the usual share (as the loot gives it), and four more.
constexpr int64_t kExtraShares = 4;
constexpr int64_t kBaseExp = 20;
constexpr int64_t kExpPerLevel = 9;

// Multiplied experience: opened by hand, it gives each kill its experience again, four times.
class QuintupleExp : public Feature {
 public:
  explicit QuintupleExp(Server& server) : Feature(server) {
    // "quintupleexp:MINUTES", 30 without; 0 closes it.
    OnGm("quintupleexp", [this](Player&, const GmArguments& words) {
      const int64_t minutes = words.Int64(0, kDefaultMinutes);
      Use<Activities>().ForceOpen(ACTIVITY_TYPE::QUINTUPLE_EXP, minutes * kSecondsPerMinute);
    });
    scope_ += Use<Combat>().monster_killed.Connect([this](Player& player, MonsterKill kill) {
      if (!Use<Activities>().IsOpen(ACTIVITY_TYPE::QUINTUPLE_EXP)) return;
      const int64_t extra = (kBaseExp + kExpPerLevel * kill.level) * kExtraShares;
      Use<Roles>().AddExp(player, extra, EXP_ADD_REASON::EXP_ADD_REASON_KILL_MONSTER);
    });
  }
};

}  // namespace

REGISTER_FEATURE(QuintupleExp);

}  // namespace corvanth::practice
