#include "features/login/channels/agent_adapter.h"

#include "features/login/channels/sdk_families.h"
#include "features/login/login_api.h"
#include "features/login/payment.h"
#include "framework/language.h"
#include "framework/restart.h"
#include "framework/values/vo_store.h"
#include "platform/sdk_bridge.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// No SDK: the player types any account name.
class DevelopmentAdapter final : public AgentAdapter {
 public:
  std::string GetSpid() const override { return std::string(kDevelopmentChannel); }
  // An empty id, not none: what it sends where an open id goes is empty too.
  std::optional<std::string> GetOpenId() const override { return std::string(); }
  std::string GetPlatName() const override { return "dev_" + VoStore::Account().plat_name; }
  std::string GetGameName() const override { return "Corvanth"; }
  std::string GetLogoResName() const override { return "res/xui/login/game_left_title.png"; }

  // The development channel was meant to pay nothing and to lack the gift and review operations.
  // It pays instead: the operator opens an order and the operator's stand-in of the channel pays
  // it, so that a recharge on the desktop reaches the server and is credited as on a phone, where
  // otherwise the recharge windows would send nothing at all.
  bool CanPay() const override { return true; }
  bool PaysRealMoney() const override { return false; }
  void Pay(int amount) override { HandOver(PayKind::kGold, amount, 0); }
  void PayMCard(int price) override { HandOver(PayKind::kCard, price, 0); }
  void PayGift(int price, int gift_index) override { HandOver(PayKind::kGift, price, gift_index); }

  // Its players may claim the store-review gift; the store they review is the stand-in's.
  std::optional<bool> IsCanGetGift() const override { return true; }
  void GoGooglePlayCallBack() override { review_ = login::StandInStoreReview(); }

 private:
  void HandOver(PayKind kind, int money, int param) {
    std::optional<Token> asked =
        login::AskStandInOrder(kind, money, param, [](const std::optional<std::string>& order) {
          if (!order) return SysMsgCtrl::ErrorRemind(Lang("Login", "PayRefused"));
          SdkBridge::Instance().Pay(*order);
        });
    if (!asked) return SysMsgCtrl::ErrorRemind(Lang("Login", "PayRefused"));
    orders_ += std::move(*asked);
  }

  Token review_;
  Scope orders_;
};

}  // namespace

std::unique_ptr<AgentAdapter> AgentAdapter::Make(std::string_view spid) {
  const ChannelRow* channel = FindChannel(spid);
  if (!channel) return std::make_unique<DevelopmentAdapter>();
  if (channel->family == ChannelFamily::kFirst)
    return std::make_unique<FirstFamilyAdapter>(*channel);
  return std::make_unique<SecondFamilyAdapter>(*channel);
}

void AgentAdapter::OnClickRestartGame() { ReStart(); }

}  // namespace corvanth
