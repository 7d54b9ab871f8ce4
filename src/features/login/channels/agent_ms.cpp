/*
 * Sends event reports, GM messages and gift queries over HTTP, and hands local notifications to
 * the device through the SDK bridge. Event reports and gift queries take their identity from a
 * fresh Sender, sign it together with the time and pass the same time in the query. Gift queries
 * first pass MayQueryGift; their replies set the public flags and then emit a signal, so listeners
 * read the flags rather than the reply. GM messages and gift queries are kept in requests_, while
 * event reports are sent without looking at an answer.
 */
#include "features/login/channels/agent_ms.h"

#include "base/json.h"
#include "base/log.h"
#include "base/maths.h"
#include "base/status.h"
#include "features/login/channels/agent_adapter.h"
#include "features/login/channels/local_push.h"
#include "features/login/signing.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/time_util.h"
#include "framework/values/vo_store.h"
#include "platform/http_client.h"
#include "platform/sdk_bridge.h"
#include "platform/url.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/vip/money_path.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr int kPayEvent = 2;
// Both ids lie outside the weekly reminders' range, which starts at 586000, so cancelling this
// pair by id leaves those reminders alone.
constexpr int kRestBeginsId = 8000000;
constexpr int kRestEndsId = 8000001;
// The two known `ret` values of a gift reply. The super-VIP query treats any other value as an
// error; the day query takes it as not claimable.
constexpr int kGiftOpen = 0;
constexpr int kGiftFetched = 1;

// Who is asking, and when: the values that every signed request carries.
struct Sender {
  // The initializers run at each construction, so a Sender is a snapshot of the moment it is made,
  // except for the role, which is a reference to the live record. The structured bindings below
  // unpack by position, so reordering these members would silently swap values there.
  std::string spid = AgentAdapter::Instance().GetSpid();
  std::string user_id = AgentAdapter::Instance().GetPlatName();
  const RoleVo& role = VoStore::MainRole();
  int64_t time = FloorToInt64(Status::UnixTime());
};

// An empty address is logged and nothing is sent. The signature is taken over the values in the
// order written here, so changing that order changes the signature.
void SendEventReport(const std::string& address, int type, std::optional<int> data) {
  if (address.empty()) return Log("Set the event report address");
  const auto [spid, user_id, role, time] = Sender();
  const int server_id = VoStore::Account().plat_server_id;
  std::string url = WithQuery(address, {{"type", type},
                                        {"spid", spid},
                                        {"user_id", user_id},
                                        {"role_id", role.role_id},
                                        {"server_id", server_id}});
  if (data) url = WithQuery(url, {{"data", *data}});
  const std::string sign =
      Signature({type, spid, user_id, role.role_id, server_id, time}, kReportKey);
  // The time is added after signing but is the very value that was signed; reading the clock again
  // here could give a different second and a signature that no longer matches.
  HttpClient::Report(WithQuery(url, {{"time", time}, {"sign", sign}}));
}

// The server id comes from the role's record here, while event reports take it from the account's.
// The signature is given the role name in URL-encoded form, and WithQuery gets the plain name. A
// query without the name still passes an empty string in that place, so the number and order of
// signed values stay the same.
std::string GiftQueryUrl(const std::string& address, bool with_role_name) {
  const auto [spid, user_id, role, time] = Sender();
  std::string url = WithQuery(address, {{"plat_id", spid},
                                        {"server_id", role.server_id},
                                        {"user_id", user_id},
                                        {"role_id", role.role_id}});
  if (with_role_name) url = WithQuery(url, {{"role_name", role.name}});
  const std::string signed_name = with_role_name ? UrlEncode(role.name) : "";
  const std::string sign =
      Signature({spid, role.server_id, user_id, role.role_id, signed_name, time}, kGiftKey);
  return WithQuery(url, {{"time", time}, {"sign", sign}});
}

// Takes the notification by value because it fills in the title, which the callers leave blank.
void Schedule(LocalNotification notification) {
  notification.title = AgentAdapter::Instance().GetGameName();
  SdkBridge::Instance().Call("call_agent_create_local_notification", ToJson(notification).Dump());
}

bool IsGiftSwitchOn() { return GLOBAL_CONFIG().param_list.switch_list.qqvip_gift; }

}  // namespace

void AgentMs::ReportEvent() const {
  SendEventReport(GLOBAL_CONFIG().param_list.event_url, REPORT_EVENT_LOGIN_GAME, std::nullopt);
}

// The amount travels as the report's `data` parameter, which the login report leaves out.
void AgentMs::ReportPayEvent(int amount) const {
  SendEventReport(GLOBAL_CONFIG().param_list.pay_event_url, kPayEvent, amount);
}

// Does nothing without an address or while the role id is still 0, and shows the player no message
// in that case.
void AgentMs::ContactGm(std::string_view subject, std::string_view content) {
  const std::string& address = GLOBAL_CONFIG().param_list.gm_report_url;
  const Sender sender;
  if (address.empty() || sender.role.role_id == 0) return;
  const std::string url = WithQuery(address, {{"zone_id", sender.spid},
                                              {"server_id", VoStore::Account().plat_server_id},
                                              {"user_id", sender.user_id},
                                              {"role_id", sender.role.role_id},
                                              {"role_name", sender.role.name},
                                              {"role_level", sender.role.level},
                                              {"role_gold", 0},
                                              {"role_scene", sender.role.scene_id},
                                              {"issue_subject", subject},
                                              {"issue_content", content}});
  requests_ += HttpClient::Get(url, [](const HttpReply& reply) {
    const std::optional<Json> json = ReplyJson(reply);
    // Only a reply that parses and has `ret` 0 counts as sent; a failed request or unreadable
    // reply shows the failure text.
    const bool sent = json && RetOf(*json) == 0;
    SysMsgCtrl::ErrorRemind(Lang("Setting", sent ? "SendSucc" : "SendFail"));
  });
}

void AgentMs::InitLocalPush() const {
  // Clearing has to come first, or it would wipe the reminders scheduled below. It also removes
  // the offline-rest pair, which stays away until InitQuintupleExp runs again.
  SdkBridge::Instance().Call("call_agent_clear_all_notification");
  constexpr int kSunday = 7;
  const CalendarTime now = TimeUtil::ToCalendar(Status::UnixTime());
  const int second =
      now.hour * TimeUtil::kSecondsPerHour + now.min * TimeUtil::kSecondsPerMinute + now.sec;
  // The calendar's Sunday, 7, becomes 0 as WeeklyNotifications expects, and 1 to 6 stay as they
  // are. At 13:30:00 the second argument is 13 * 3600 + 30 * 60 = 48600.
  for (const LocalNotification& reminder : WeeklyNotifications(now.weekday % kSunday, second)) {
    Schedule(reminder);
  }
}

void AgentMs::InitQuintupleExp(int64_t lead_time, const OfflineRestOutlook& rest) const {
  // The plain rule would send the two again and clear nothing, so that once too little rest was
  // left the last pair would stay pending and promise experience that would no longer come; both
  // are taken back first.
  for (const int id : {kRestBeginsId, kRestEndsId}) {
    SdkBridge::Instance().Call("call_agent_cancel_local_notification",
                               Json(Json::Object{{"id", Json(id)}}).Dump());
  }
  // Leaving here, after the cancelling, means that neither notification is pending. Rest exactly
  // as long as the lead time counts as too little.
  if (rest.remaining <= lead_time || rest.exp_per_minute <= 0) return;
  const std::string& name = VoStore::MainRole().role_name;
  const std::string rate = CommonDataManager::ConverExp(rest.exp_per_minute);
  // With a lead time of 60, a start 300 seconds after going offline and 7200 seconds of rest
  // remaining, the first notification comes after 360 seconds and the second after 7200.
  Schedule({.id = kRestBeginsId,
            .content = Lang("Push", "5", name, rate, rest.remaining_text),
            .delay = rest.starts_after + lead_time});
  Schedule({.id = kRestEndsId, .content = Lang("Push", "6", name), .delay = rest.remaining});
}

// Shared gate of both gift queries. A role id of 0 means that no role is known yet, so there is
// nobody to ask for.
bool AgentMs::MayQueryGift(const std::string& address) const {
  return !IS_ON_CROSSSERVER() && IsGiftSwitchOn() && !is_cross_activity_open() &&
         !address.empty() && VoStore::MainRole().role_id != 0;
}

void AgentMs::InquireSuperVipGift() {
  const std::string& address = GLOBAL_CONFIG().param_list.qq_gift_query_url;
  if (!MayQueryGift(address)) return;
  requests_ += HttpClient::Get(GiftQueryUrl(address, false), [this](const HttpReply& reply) {
    // An unreadable reply changes no flag and emits nothing, so listeners keep what they showed
    // before.
    if (const std::optional<Json> json = ReplyJson(reply)) OnGiftReply(*json);
  });
}

// An error code is only logged and leaves the flags from an earlier reply in place, yet the signal
// is still emitted.
void AgentMs::OnGiftReply(const Json& reply) {
  if (RetOf(reply) == kGiftFetched) {
    qq_gift_open_flag = false;
    qq_gift_fetch_flag_uc = true;
  } else if (RetOf(reply) == kGiftOpen) {
    qq_gift_open_flag = true;
  } else {
    WarningLog("InquireSuperVipGift return error:%s", reply["ret"].AsString());
  }
  // Runs after the reply has been applied so that it can overrule it: the switch or the VIP state
  // may have changed while the query was under way.
  if (!MoneyPath::IsSuperVip() || !IsGiftSwitchOn()) qq_gift_open_flag = false;
  on_gift_answered.Emit();
}

void AgentMs::InquireSuperVipDayGift() {
  const std::string& address = GLOBAL_CONFIG().param_list.login_gift_query_url;
  if (!MayQueryGift(address)) return;
  requests_ += HttpClient::Get(GiftQueryUrl(address, true), [this](const HttpReply& reply) {
    const std::optional<Json> json = ReplyJson(reply);
    if (!json) return;
    // Unlike the super-VIP flags, this one is rewritten by every readable reply, so an error code
    // clears it. It must be set before the signal and the reminder, which follow from it.
    qq_day_gift_qurrey_flag_uc = RetOf(*json) == kGiftOpen;
    on_day_gift_answered.Emit();
    Remind::Instance().DoRemind(RemindId::super_vip_day_gift);
  });
}

}  // namespace corvanth
