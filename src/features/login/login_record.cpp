/*
 * Keeps the values of a login as text in the native data cache and rebuilds an account from them.
 * Reads and writes pass through Text and Write, with numbers stored as decimal text.
 * SaveVerifiedAccount writes five of the seven values that RestoreAccount reads; the account name
 * and server id are not among them. A cross-server record, while one is stored, overrides those
 * two.
 */
#include "features/login/login_record.h"

#include "base/log.h"
#include "base/maths.h"
#include "base/text.h"
#include "framework/values/vo_store.h"
#include "platform/native_bridge.h"

namespace corvanth {

CrossServerRecord CrossServerRecord::Parse(std::string_view text) {
  constexpr size_t kFieldsUsed = 4;
  std::vector<std::string> fields = Split(text, "##");
  // Pads a short text with empty fields and drops those past the fourth, so the indexing below
  // stays in range: "7##East" gives id 7, name "East", an empty ip and port 0.
  fields.resize(kFieldsUsed);
  return {ParseInt(fields[0]).value_or(0), fields[1], fields[2], ParseInt(fields[3]).value_or(0)};
}

std::optional<std::string> CrossServerRecord::ToText() const {
  constexpr std::string_view kSeparator = "##";
  constexpr int kLastPort = 65535;
  // A name "a##b" would read back as name "a" and ip "b", with the port lost.
  const bool holds_separator =
      name.find(kSeparator) != std::string::npos || ip.find(kSeparator) != std::string::npos;
  if (holds_separator || port < 1 || port > kLastPort) {
    ErrorLog("[Login] refused a cross-server record for server %d at %s:%d", id, ip, port);
    return std::nullopt;
  }
  // Parse reads the first four fields only; the zeros and the repeated name just fill the record
  // up to its eleven.
  return Format("%d##%s##%s##%d##0##0##0##0##0##%s##0", id, name, ip, port, name);
}

namespace LoginRecord {

std::string Text(std::string_view key) { return NativeBridge::getDataCache(key); }

int64_t Number(std::string_view key) { return ParseInt64(Text(key)).value_or(0); }

void Write(std::string_view key, std::string_view text) { NativeBridge::setDataCache(key, text); }

void Write(std::string_view key, int64_t number) { Write(key, std::to_string(number)); }

bool IsReplayAsked() { return Text(IS_RECONNECT_ING) == "true"; }

void AskForReplay() { Write(IS_RECONNECT_ING, "true"); }

void EndReplay() {
  // Both keys go together: a record left behind would still replace the server id and name in the
  // next RestoreAccount.
  Write(IS_RECONNECT_ING, "false");
  Write(CROSS_SERVER_INFO, "");
}

std::optional<CrossServerRecord> CrossServer() {
  const std::string text = Text(CROSS_SERVER_INFO);
  // Only empty text means no record; other text is parsed, with 0 or empty for what it lacks.
  if (text.empty()) return std::nullopt;
  return CrossServerRecord::Parse(text);
}

void SaveVerifiedAccount(const AccountVo& account) {
  Write(PRVE_PLAT_ACCOUNT_TYPE, account.plat_account_type);
  Write(PRVE_PLAT_FCM, account.plat_fcm);
  Write(PRVE_PLAT_LOGIN_TIME, account.plat_login_time);
  Write(PRVE_PLAT_SESSION_KEY, account.plat_session_key.Reveal());
  Write(PRVE_PLAT_SERVER_NAME, account.plat_server_name);
}

void RestoreAccount(AccountVo& account) {
  account.plat_name = Text(PRVE_ACCOUNT_NAME);
  account.plat_server_id = ClampToInt(Number(PRVE_SRVER_ID));
  account.plat_account_type = ClampToInt(Number(PRVE_PLAT_ACCOUNT_TYPE));
  account.plat_fcm = ClampToInt(Number(PRVE_PLAT_FCM));
  account.plat_login_time = Number(PRVE_PLAT_LOGIN_TIME);
  account.plat_session_key = Secret(Text(PRVE_PLAT_SESSION_KEY));
  account.plat_server_name = Text(PRVE_PLAT_SERVER_NAME);
  // Must follow the plain reads above, which would otherwise overwrite the cross server's id and
  // name.
  if (const auto cross = CrossServer()) {
    account.plat_server_id = cross->id;
    account.plat_name = cross->name;
  }
}

std::string LastServerKey(std::string_view plat_name) {
  return Format("%slast_login_server", plat_name);
}

}  // namespace LoginRecord
}  // namespace corvanth
