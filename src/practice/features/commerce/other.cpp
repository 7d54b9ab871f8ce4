#include "practice/feature.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

// The generic operation result, which the features that run automatic upgrades send themselves.
// `/gm operateresult:OPERATE RESULT PARAM1` sends any one, as a step of some run would.
class Other : public Feature {
 public:
  explicit Other(Server& server) : Feature(server) {
    OnGm("operateresult", [](Player& player, const GmArguments& words) {
      player.Send(SCOperateResult{.operate = static_cast<MODULE_OPERATE_TYPE>(words.Int(0)),
                                  .result = words.Int(1),
                                  .param1 = words.Int(2)});
    });
  }
};

}  // namespace

REGISTER_FEATURE(Other);

}  // namespace corvanth::practice
