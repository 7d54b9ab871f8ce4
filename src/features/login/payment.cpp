#include "features/login/payment.h"

#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "base/token.h"
#include "features/login/channels/agent_adapter.h"
#include "features/login/channels/agent_ms.h"
#include "features/login/channels/channel_table.h"
#include "features/login/login_api.h"
#include "features/login/signing.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/values/vo_store.h"
#include "platform/http_client.h"
#include "platform/sdk_bridge.h"
#include "platform/url.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth::login {
namespace {

constexpr std::string_view kOrderScript = "order.php";
// Where the stand-in of the desktop channel is told to pay; the channel's side is the server's.
constexpr std::string_view kStandInChannelScript = "channel.php";

void OnPayResult(const std::string& answer) {
  const Result<Json> reply = Json::Parse(answer);
  const int64_t ret = reply ? RetOf(*reply) : static_cast<int64_t>(PayAnswer::kRefused);
  // A doubled request of a credited order is no news; the credit itself comes as a record.
  if (ret == static_cast<int64_t>(PayAnswer::kCredited) ||
      ret == static_cast<int64_t>(PayAnswer::kAlreadyCredited)) {
    return;
  }
  SysMsgCtrl::ErrorRemind(Lang("Login", "PayRefused"));
}

std::string Endpoint(const std::string& host, std::string_view script) {
  return Format("%s/%s/%s", host, kDevelopmentChannel, script);
}

// The order that the server opened, as the channel's stand-in is handed it; nothing when the
// server refused or answered for another price.
std::optional<std::string> StandInRecord(const std::string& host, const HttpReply& reply,
                                         PayKind kind, int money) {
  const Result<Json> answer = reply ? Json::Parse(*reply) : Result<Json>(reply.GetError());
  if (!answer || RetOf(*answer) != static_cast<int64_t>(PayAnswer::kCredited)) {
    WarningLog("[Pay] the server opened no order");
    return std::nullopt;
  }
  const std::string id = (*answer)["order_id"].AsString();
  if (!IsPlainOrderId(id) || (*answer)["money"].AsInteger(0) != money) {
    WarningLog("[Pay] the server's order is not the one asked for");
    return std::nullopt;
  }
  // What it charges, as a channel is told; the server pays by its own record of the order.
  const Json::Object order{{"order_id", id}, {"kind", static_cast<int>(kind)}, {"money", money}};
  return Json(Json::Object{{"pay_url", Endpoint(host, kStandInChannelScript)}, {"order", order}})
      .Dump();
}

}  // namespace

std::optional<Token> AskStandInOrder(PayKind kind, int money, int param,
                                     std::function<void(std::optional<std::string>)> done) {
  const std::string host = GLOBAL_CONFIG().settings.pay_host;
  if (host.empty() || !IsSafeHost(host)) {
    WarningLog("The pay endpoint is unset or not https: %s", UrlForLog(host));
    return std::nullopt;
  }
  const Secret& key = VoStore::Account().session_key;
  const RoleVo& role = VoStore::MainRole();
  if (key.Empty() || role.role_id == 0) {
    WarningLog("A payment before the role has entered the game");
    return std::nullopt;
  }
  PayAsk ask{.role_id = role.role_id,
             .server_id = role.server_id,
             .kind = kind,
             .money = money,
             .param = param,
             .time = FloorToInt64(Status::UnixTime())};
  ask.sign = PayAskSign(ask, key.Reveal());
  return HttpClient::Post(Endpoint(host, kOrderScript), ToJson(ask).Dump(),
                          [host, kind, money, done = std::move(done)](const HttpReply& reply) {
                            done(StandInRecord(host, reply, kind, money));
                          });
}

Token HearPayResults() {
  return SdkBridge::Instance().RegisterCallback(SdkBridge::kPayResultCallback, OnPayResult);
}

bool CanPay() { return AgentAdapter::Instance().CanPay(); }

bool PaysRealMoney() { return AgentAdapter::Instance().PaysRealMoney(); }

void InquireSuperVipGift() { AgentMs::Instance().InquireSuperVipGift(); }

bool IsSuperVipGiftOpen() { return AgentMs::Instance().qq_gift_open_flag; }

Token OnSuperVipGiftAnswered(std::function<void()> listener) {
  return AgentMs::Instance().on_gift_answered.Connect(std::move(listener));
}

void Pay(PayKind kind, int money, int param) {
  AgentAdapter& channel = AgentAdapter::Instance();
  switch (kind) {
    case PayKind::kGold:
      channel.Pay(money);
      // Only a top-up is reported as a pay event; gift bags and cards go to the channel alone.
      AgentMs::Instance().ReportPayEvent(money);
      break;
    case PayKind::kCard:
      channel.PayMCard(money);
      break;
    case PayKind::kGift:
      channel.PayGift(money, param);
      break;
  }
}

}  // namespace corvanth::login
