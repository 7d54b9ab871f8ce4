// The cross boss map's side of the cross server: its warning that it is about to shut down, and
// the purchase of revives there, which it does not sell.

#include "protocol/kuafu_allday_map.h"
#include "practice/feature.h"

namespace corvanth::practice {
namespace {

constexpr int kShutdownSeconds = 300;

}  // namespace

class KuafuAllDayMap : public Feature {
 public:
  explicit KuafuAllDayMap(Server& server) : Feature(server) {
    // "allday:shutdown [SECONDS]" warns that the cross server goes down so soon.
    OnGm("allday", [](Player& player, const GmArguments& words) {
      if (words.Word(0) != "shutdown") return player.Refuse("allday takes shutdown.");
      player.Send(SCServerShutdownNotify{.remain_second = words.Int(1, kShutdownSeconds)});
    });
    On<CSCrossBossBuyReliveTimes>(
        [](Player& player) { player.Refuse("Revives are not sold on this map."); });
  }
};

REGISTER_FEATURE(KuafuAllDayMap);

}  // namespace corvanth::practice
