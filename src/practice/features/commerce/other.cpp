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
// The sign key is 32 hex digits.
constexpr int kSignKeyBytes = 16;

// The promotion codes that have been redeemed, with their redeemers.
struct PromoteCodes {
  static constexpr std::string_view kSaveName = "agent_promote";
  std::map<std::string, int64_t> redeemed_by;
  FIELDS(redeemed_by)
};

// The generic operation result, which the features that run automatic upgrades send themselves.
// `/gm operateresult:OPERATE RESULT PARAM1` sends any one, as a step of some run would.
//
// Promotion codes: the client signs each role's code with the key that this server hands it in
// the settings. The public account's redemption stands behind `/gm promote:CODE`, which redeems
// the code for the sender: a malformed or forged code, the sender's own or one already redeemed
// is refused, and the gift goes out once per code.
class Other : public Feature {
 public:
  explicit Other(Server& server) : Feature(server), sign_key_(SecureRandomHex(kSignKeyBytes)) {
    OnGm("operateresult", [](Player& player, const GmArguments& words) {
      player.Send(SCOperateResult{.operate = static_cast<MODULE_OPERATE_TYPE>(words.Int(0)),
                                  .result = words.Int(1),
                                  .param1 = words.Int(2)});
    });
    OnGm("promote",
         [this](Player& player, const GmArguments& words) { Redeem(player, words.Word(0)); });
  }

  void FillSettings(ClientSettings& settings) override {
    settings.sign_keys[std::string(PromoteCode::kSignKeyName)] = sign_key_;
  }

 private:
  void Redeem(Player& player, const std::string& code) {
    if (!PromoteCode::IsSigned(code, sign_key_.Reveal())) {
      return player.Refuse("That reward code does not exist.");
    }
    if (PromoteCode::Parse(code)->role_id == player.role.role_id) {
      return player.Refuse("Your own reward code brings you nothing.");
    }
    PromoteCodes& codes = server_.Shared<PromoteCodes>();
    if (codes.redeemed_by.contains(code)) {
      return player.Refuse("That reward code has already been used.");
    }
    if (!Use<Bag>().Give(player, kPromotionGift, 1)) return;
    codes.redeemed_by[code] = player.role.role_id;
    player.Notify("Reward code accepted: the gift is in your bag.");
  }

  const Secret sign_key_;
};

}  // namespace

REGISTER_FEATURE(Other);

}  // namespace corvanth::practice
