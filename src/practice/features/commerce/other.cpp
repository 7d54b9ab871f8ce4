#include <map>
#include <string>

#include "platform/digests.h"
#include "practice/feature.h"
#include "practice/features/inventory/bag.h"
#include "protocol/agent_promote.h"
#include "protocol/operate_result.h"

namespace corvanth::practice {
namespace {

// What a redeemed promotion code brings its redeemer.
constexpr int kPromotionGift = 29902;
// 64 bits drawn by the system: too many to guess, short enough to type.
constexpr int kPromoteCodeBytes = 8;

// The codes that the server has issued, with their owners, and those that have been redeemed.
struct PromoteCodes {
  static constexpr std::string_view kSaveName = "agent_promote";
  std::map<std::string, int64_t> owners;
  std::map<std::string, int64_t> redeemed_by;
  FIELDS(owners, redeemed_by)
};

// A role's own code, issued on its first ask.
struct PromoteCode {
  static constexpr std::string_view kSaveName = "agent_promote";
  std::string code;
  FIELDS(code)
};

// The generic operation result, which the features that run automatic upgrades send themselves.
// `/gm operateresult:OPERATE RESULT PARAM1` sends any one, as a step of some run would.
//
// Promotion codes: each role gets one random code, the first time that it asks. The public
// account's redemption stands behind `/gm promote:CODE`, which redeems the code for the sender:
// a code that the server never issued, the sender's own or one already redeemed is refused, and
// the gift goes out once per code.
class Other : public Feature {
 public:
  explicit Other(Server& server) : Feature(server) {
    OnGm("operateresult", [](Player& player, const GmArguments& words) {
      player.Send(SCOperateResult{.operate = static_cast<MODULE_OPERATE_TYPE>(words.Int(0)),
                                  .result = words.Int(1),
                                  .param1 = words.Int(2)});
    });
    On<CSAgentPromoteCodeReq>(
        [this](Player& player) { player.Send(SCAgentPromoteCode{.code = CodeOf(player)}); });
    OnGm("promote",
         [this](Player& player, const GmArguments& words) { Redeem(player, words.Word(0)); });
  }

 private:
  const std::string& CodeOf(Player& player) {
    PromoteCode& own = player.State<PromoteCode>();
    if (!own.code.empty()) return own.code;
    PromoteCodes& codes = server_.Shared<PromoteCodes>();
    std::string code;
    do {
      code = SecureRandomHex(kPromoteCodeBytes);
    } while (codes.owners.contains(code));
    codes.owners[code] = player.role.role_id;
    own.code = code;
    return own.code;
  }

  void Redeem(Player& player, const std::string& code) {
    PromoteCodes& codes = server_.Shared<PromoteCodes>();
    const auto owner = codes.owners.find(code);
    if (owner == codes.owners.end()) return player.Refuse("That reward code does not exist.");
    if (owner->second == player.role.role_id) {
      return player.Refuse("Your own reward code brings you nothing.");
    }
    if (codes.redeemed_by.contains(code)) {
      return player.Refuse("That reward code has already been used.");
    }
    if (!Use<Bag>().Give(player, kPromotionGift, 1)) return;
    codes.redeemed_by[code] = player.role.role_id;
    player.Notify("Reward code accepted: the gift is in your bag.");
  }
};

}  // namespace

REGISTER_FEATURE(Other);

}  // namespace corvanth::practice
