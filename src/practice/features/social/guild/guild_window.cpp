#include "practice/features/character/day_counters.h"
#include "practice/features/inventory/bag.h"
#include "practice/features/social/guild/guild.h"
#include "protocol/guild_red_pocket.h"

namespace corvanth::practice {
namespace {

// The welfare of a day: construction tokens to donate.
constexpr int kWelfareItem = 28601;
constexpr int kWelfareCount = 2;
// The kind of guild notice that calls the members together.
constexpr int kRallyNotice = 9;

}  // namespace

// What the guild window's front page asks of the server: the daily welfare and the rally call.
// Both act on the sender's own guild.
class GuildWindow : public Feature {
 public:
  explicit GuildWindow(Server& server) : Feature(server) {
    On(&GuildWindow::OnDayReward);
    On(&GuildWindow::OnCallUp);
  }

 private:
  void OnDayReward(Player& player, const CSGuildDayReward&) {
    if (Use<Guild>().GuildOf(player.role.role_id) == nullptr)
      return player.Refuse("You have no guild.");
    DayCounters& counters = Use<DayCounters>();
    if (counters.Get(player, DAYCOUNT_ID_GUILD_DAY_REWARD) > 0) {
      return player.Refuse("Today's welfare is taken.");
    }
    if (!Use<Bag>().Give(player, kWelfareItem, kWelfareCount)) return;
    counters.Set(player, DAYCOUNT_ID_GUILD_DAY_REWARD, 1);
  }

  void OnCallUp(Player& player, const CSGuildCallUpOperate&) {
    GuildRecord* guild = Use<Guild>().GuildOf(player.role.role_id);
    if (guild == nullptr) return player.Refuse("You have no guild.");
    Use<Guild>().NotifyMembers(*guild, kRallyNotice);
  }
};

REGISTER_FEATURE(GuildWindow);

}  // namespace corvanth::practice
