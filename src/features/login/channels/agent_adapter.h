#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "base/singleton.h"

namespace corvanth {

// The active publishing channel: the only code that names it or talks to its SDK. An operation
// that a channel lacks keeps the neutral form given here.
class AgentAdapter : public Singleton<AgentAdapter> {
 public:
  using LoginDone = std::function<void(const std::string& plat_name)>;

  // The development channel's adapter for any id that is not a publishing channel's.
  static std::unique_ptr<AgentAdapter> Make(std::string_view spid);
  virtual ~AgentAdapter() = default;

  // Only the first call has an effect.
  virtual void Init() {}

  // ---- Names ----
  virtual std::string GetSpid() const = 0;
  // Nothing from a channel without accounts of its own.
  virtual std::optional<std::string> GetOpenId() const = 0;
  // The account's name, unique over all channels.
  virtual std::string GetPlatName() const = 0;
  virtual std::string GetGameName() const = 0;
  virtual std::string GetLogoResName() const = 0;
  virtual std::string GetLoadingbgName() const { return {}; }
  virtual std::optional<Vec2> GetLoginViewLogoPosition() const { return std::nullopt; }
  virtual bool IsDynamicDownloadRes() const { return false; }

  // ---- Signing in and out ----
  virtual void Login(LoginDone) {}
  virtual void OnClickBackLogin() {}
  virtual void OnClickRestartGame();
  virtual void SetAccountInfoToSdk() {}
  virtual void GoInServer(int /*server_id*/) {}
  virtual void OnFirstEnterGameScene() {}

  // ---- Payment, in units of real money. Only the game server tells the outcome. ----
  // A channel without payments keeps the neutral forms below, which do nothing.
  virtual bool CanPay() const { return false; }
  virtual bool PaysRealMoney() const { return true; }
  virtual void Pay(int /*amount*/) {}
  virtual void PayMCard(int /*price*/) {}
  virtual void PayGift(int /*price*/, int /*gift_index*/) {}

  // ---- Role reports. They read the account's and the main role's records. ----
  virtual void ReportOnCreateRole() {}
  virtual void SubmitRoleData() {}
  virtual void ReportOnRoleLevUp() {}
  virtual void SubmitRoleInfoAck() {}

  // ---- The store-review gift ----
  virtual std::optional<bool> IsCanGetGift() const { return std::nullopt; }
  virtual void GoGooglePlayCallBack() {}
};

}  // namespace corvanth
