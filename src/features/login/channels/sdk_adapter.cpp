/*
 * Carries a publishing channel's sign-in, logout, exit, payment and role reports between the game
 * and the SDK. Signing in goes from the SDK's result to a verification request and only then to
 * the caller's callback; uid_ is set on that path and is what account names and orders are built
 * from. Logging out clears uid_ and may restart the game. Payments and reports start from the
 * shared role record, which the derived adapter completes or reshapes through its virtual methods.
 */
#include "features/login/channels/sdk_adapter.h"

#include "base/maths.h"
#include "base/status.h"
#include "base/text.h"
#include "features/login/channels/agent_ms.h"
#include "features/login/login_controller.h"
#include "features/login/login_record.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/restart.h"
#include "framework/values/vo_store.h"
#include "platform/device_bridge.h"
#include "platform/native_bridge.h"
#include "platform/sdk_bridge.h"
#include "platform/url.h"
#include "player/role/role_ctrl.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// This amount buys a pack; any other buys premium currency at a fixed rate.
constexpr int kGoldPackAmount = 18;
// The 64-bit type makes the product in Pay 64-bit too, so a large amount does not overflow an int.
constexpr int64_t kCurrencyPerUnit = 2000;

std::string DeviceClockText() { return std::to_string(FloorToInt64(Status::UnixTime())); }

// The channel files roles under the server's label and name: "S12-Willowmere".
std::string ServerLabel(const AccountVo& account) {
  const std::string number = Format("%d", account.plat_server_id);
  return Lang("Login", "Fu", number) + "-" + account.plat_server_name;
}

void EndGameIf(bool confirmed) {
  if (confirmed) NativeBridge::endGame();
}

}  // namespace

// The row is kept by reference, so it must outlive the adapter, as the rows of the static channel
// table do. The exit dialog is provided from construction on, without waiting for Init.
SdkAdapter::SdkAdapter(const ChannelRow& channel) : channel_(channel) {
  scope_ += DeviceBridge::Instance().OpenExitDialog.Provide([this] { OpenExitDialog(); });
}

void SdkAdapter::Init() {
  // The flag is set in the same step as it is read, so a repeated call neither schedules the
  // reminders nor registers the callback again.
  if (std::exchange(is_init_, true)) return;
  // A replayed login has no sign-in of its own to learn the user from.
  uid_ = ReplaceAll(LoginRecord::Text(LoginRecord::PRVE_ACCOUNT_NAME),
                    Format("%s_", channel_.account_prefix), "");
  AgentMs::Instance().InitLocalPush();
  scope_ += SdkBridge::Instance().RegisterCallback(
      SdkBridge::kLogoutCallback, [this](const std::string&) { LogoutCallback(); });
}

// Uses the account prefix rather than the channel id: user 77 is "kvn_77" on both kvn and kvh.
// Init strips the same prefix from the saved name, so the two must keep the same form.
std::string SdkAdapter::GetPlatName() const {
  return Format("%s_%s", channel_.account_prefix, uid_);
}

// The path takes the channel's own id, so channels that share an account prefix still have
// separate endpoints.
std::string SdkAdapter::Endpoint(std::string_view host, std::string_view script) const {
  return Format("%s/%s/%s", host, channel_.spid, script);
}

void SdkAdapter::Login(LoginDone done) {
  // While a verification is running, a second request is turned away with a notice; otherwise it
  // would replace the callback that the running one is to call.
  if (verification_.Active()) return SysMsgCtrl::ErrorRemind("Checking your login, one moment...");
  login_callback_ = std::move(done);
  sdk_login_ =
      SdkBridge::Instance().Login([this](const std::string& result) { LoginCallback(result); });
}

// A result that is not JSON, or lacks one of the adapter's credential keys, ends the attempt here
// without calling the login callback.
void SdkAdapter::LoginCallback(const std::string& sdk_result) {
  const Result<Json> result = Json::Parse(sdk_result);
  if (!result) return;
  std::string url =
      WithQuery(Endpoint(GLOBAL_CONFIG().settings.verify_host, "login_verify.php"),
                {{"spid", GetSpid()}, {"device", DeviceBridge::Instance().UniqueId()}});
  for (const std::string_view key : CredentialKeys()) {
    if ((*result)[key].IsNull()) return;
    url = WithQuery(url, {{key, (*result)[key].AsString()}});
  }
  verification_ = HttpClient::Get(url, [this](const HttpReply& reply) { OnVerified(reply); });
}

void SdkAdapter::OnVerified(const HttpReply& reply) {
  const std::optional<VerifiedUser> user = VerifiedUser::FromReply(reply);
  // A user record without a uid is refused like one that is missing: taken as it stands, it would
  // sign in as the bare channel prefix, one account shared by every such reply.
  if (!user || user->uid.empty()) return;
  // Must come first, since GetPlatName builds the name from uid_ in the lines below.
  uid_ = user->uid;
  LoginController::SetLoginUserData(GetPlatName(), *user);
  // Called through a copy, so a callback that starts another login, and thereby replaces
  // login_callback_, does not destroy the function while it is running.
  if (const LoginDone done = login_callback_) done(GetPlatName());
  SdkBridge::Instance().ShowFloatButton();
}

void SdkAdapter::OnClickBackLogin() { SdkBridge::Instance().Logout(); }

// The restart follows from the SDK's report of the logout.
void SdkAdapter::OnClickRestartGame() { SdkBridge::Instance().Logout(); }

// Both logout buttons end up here. With the sign-in view already open the user is only forgotten;
// from anywhere else the game restarts.
void SdkAdapter::LogoutCallback() {
  uid_.clear();
  if (!LoginController::Instance().AgentLoginViewIsOpen()) ReStart();
}

// The answer "true" ends the game at once; after any other answer the game asks with its own
// dialog.
void SdkAdapter::OpenExitDialog() {
  sdk_exit_ = SdkBridge::Instance().Exit([](const std::string& answer) {
    if (answer == "true") return NativeBridge::endGame();
    DeviceBridge::Instance().OpenAlertDialog({"Quit", "Quit the game?", "OK", "Cancel", EndGameIf});
  });
}

// An amount of 18 buys one Gold Pack with the default count of 1. An amount of 30 buys Jade with a
// count of 30 * 2000, sent as the text "60000".
void SdkAdapter::Pay(int amount) {
  if (amount == kGoldPackAmount) return SDK_Pay({amount, "Gold Pack"});
  SDK_Pay({amount, "Jade", std::to_string(amount * kCurrencyPerUnit)});
}

// The price alone tells the cards apart: it is a week card if it equals the adapter's week price,
// and a month card otherwise.
void SdkAdapter::PayMCard(int price) {
  SDK_Pay({price, price == WeekCardPrice() ? "Week Card" : "Month Card"});
}

void SdkAdapter::PayGift(int price, int gift_index) {
  // The gift index reaches the order id only on channels whose row asks for the pass-through part.
  SDK_Pay({.amount = price, .goods_name = "Gift Pack", .pass_through = std::to_string(gift_index)});
}

void SdkAdapter::SDK_Pay(const Order& order) {
  if (uid_.empty()) return SysMsgCtrl::ErrorRemind("No user id: please contact support");
  Json record = RoleRecord();
  record.Set("amount", order.amount);
  record.Set("cpOrderId", OrderId(order));
  record.Set("goodsName", std::string(order.goods_name));
  record.Set("goodsId", std::to_string(order.amount));
  // Runs after the shared fields are set, so the adapter can add to the record or replace a field
  // before it goes out.
  CompletePayRecord(order, record);
  SdkBridge::Instance().Pay(record.Dump());
}

// Server 12, user 77, clock 1700000000 and role 5 give "12_77_1700000000_5_kvb" on kvb. On kvn,
// where the pass-through part is included, an order without a gift gives
// "12_77_1700000000_5_no_kvn".
std::string SdkAdapter::OrderId(const Order& order) const {
  std::vector<std::string> parts = {std::to_string(VoStore::Account().plat_server_id), uid_,
                                    DeviceClockText(), std::to_string(VoStore::MainRole().role_id)};
  if (channel_.order_has_pass_through) parts.push_back(order.pass_through);
  parts.emplace_back(channel_.account_prefix);
  return Join(parts, "_");
}

std::optional<int64_t> SdkAdapter::Gold() {
  if (!RoleCtrl::Instance().GetIsHasRoleData()) return std::nullopt;
  return RoleData::Instance().GetRoleInfo().gold;
}

std::string SdkAdapter::GuildName() {
  const bool known = RoleCtrl::Instance().GetIsHasRoleData();
  const std::string& name = VoStore::MainRole().guild_name;
  return known && !name.empty() ? name : "No guild";
}

// Values go in as text, numbers included. Gold that is not known yet is written as "0", so a
// reader who must tell unknown from empty has to ask Gold() itself.
Json SdkAdapter::RoleRecord() const {
  const AccountVo& account = VoStore::Account();
  const RoleVo& role = VoStore::MainRole();
  return Json::Object{{"uid", uid_},
                      {"serverId", std::to_string(account.plat_server_id)},
                      {"serverName", ServerLabel(account)},
                      {"roleId", std::to_string(role.role_id)},
                      {"roleName", role.name},
                      {"roleLevel", std::to_string(role.level)},
                      {"roleCTime", std::to_string(role.create_time)},
                      {"vip", std::to_string(role.vip_level)},
                      {"roleLevelMTime", DeviceClockText()},
                      {"coinNum", std::to_string(Gold().value_or(0))},
                      {"party_name", GuildName()}};
}

void SdkAdapter::SubmitInfo(ReportKind kind) {
  // Without a role there is nothing to report, and the report is dropped rather than kept for
  // later.
  if (VoStore::MainRole().role_id == 0) return;
  SdkBridge::Instance().Call("send_user_info", RoleReport(kind).Dump());
}

}  // namespace corvanth
