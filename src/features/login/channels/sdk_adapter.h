#pragma once

#include "base/json.h"
#include "base/token.h"
#include "features/login/channels/agent_adapter.h"
#include "features/login/channels/channel_table.h"
#include "platform/http_client.h"

namespace corvanth {

// What the publishing channels share: sign-in with verification, logout, exit and orders.
class SdkAdapter : public AgentAdapter {
 public:
  explicit SdkAdapter(const ChannelRow& channel);

  void Init() override;

  std::string GetSpid() const override { return std::string(channel_.spid); }
  std::optional<std::string> GetOpenId() const override { return uid_; }
  std::string GetPlatName() const override;
  std::string GetGameName() const override { return std::string(channel_.game_name); }
  std::string GetLogoResName() const override { return "agentres/logo.png"; }
  bool IsDynamicDownloadRes() const override { return true; }

  void Login(LoginDone done) override;
  void OnClickBackLogin() override;
  void OnClickRestartGame() override;

  bool CanPay() const override { return true; }
  void Pay(int amount) override;
  void PayMCard(int price) override;
  void PayGift(int price, int gift_index) override;

  void ReportOnCreateRole() override { SubmitInfo(ReportKind::kCreated); }
  void SubmitRoleData() override { SubmitInfo(ReportKind::kEntered); }
  void ReportOnRoleLevUp() override { SubmitInfo(ReportKind::kLevelUp); }

 protected:
  enum class ReportKind { kCreated = 0, kEntered = 1, kLevelUp = 2 };

  struct Order {
    int amount = 0;
    std::string_view goods_name;
    Json count = 1;
    std::string pass_through = "no";
  };

  // The keys of the SDK's login result that the verification endpoint wants, in order.
  virtual std::vector<std::string_view> CredentialKeys() const = 0;
  virtual int WeekCardPrice() const = 0;
  virtual void CompletePayRecord(const Order& order, Json& record) const = 0;
  virtual Json RoleReport(ReportKind kind) const = 0;

  // The account and the main role, under the keys of a pay record.
  Json RoleRecord() const;
  // Nothing before the role's information has come.
  static std::optional<int64_t> Gold();
  // "No guild" also before the role's information has come.
  static std::string GuildName();
  // The channel's endpoint of that name on a host from the settings.
  std::string Endpoint(std::string_view host, std::string_view script) const;

 private:
  void LoginCallback(const std::string& sdk_result);
  void OnVerified(const HttpReply& reply);
  void LogoutCallback();
  void OpenExitDialog();
  void SDK_Pay(const Order& order);
  std::string OrderId(const Order& order) const;
  void SubmitInfo(ReportKind kind);

  const ChannelRow& channel_;
  bool is_init_ = false;
  std::string uid_;
  LoginDone login_callback_;
  Token sdk_login_;
  Token verification_;
  Token sdk_exit_;
  Scope scope_;
};

}  // namespace corvanth
