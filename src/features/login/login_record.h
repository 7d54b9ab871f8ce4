#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvanth {

struct AccountVo;

// Where the cross-server hop must log in, and under which name.
struct CrossServerRecord {
  int id = 0;
  std::string name;
  std::string ip;
  int port = 0;

  // The form in the data cache: the eleven fields of a server record, joined by "##", unescaped.
  static CrossServerRecord Parse(std::string_view text);
  // None, and logged, when a field holds the separator or the port is not one: the record would
  // not read back as it was written.
  std::optional<std::string> ToText() const;
};

// What a login leaves in the data cache, so that it can be replayed without its screens.
namespace LoginRecord {

inline constexpr std::string_view PRVE_ACCOUNT_NAME = "PRVE_ACCOUNT_NAME";
inline constexpr std::string_view PRVE_SRVER_ID = "PRVE_SRVER_ID";
inline constexpr std::string_view PRVE_PLAT_ACCOUNT_TYPE = "PRVE_PLAT_ACCOUNT_TYPE";
inline constexpr std::string_view PRVE_PLAT_FCM = "PRVE_PLAT_FCM";
inline constexpr std::string_view PRVE_PLAT_LOGIN_TIME = "PRVE_PLAT_LOGIN_TIME";
inline constexpr std::string_view PRVE_PLAT_SESSION_KEY = "PRVE_PLAT_SESSION_KEY";
inline constexpr std::string_view PRVE_PLAT_SERVER_NAME = "PRVE_PLAT_SERVER_NAME";
inline constexpr std::string_view IS_RECONNECT_ING = "IS_RECONNECT_ING";
inline constexpr std::string_view CROSS_SERVER_INFO = "CROSS_SERVER_INFO";
inline constexpr std::string_view CROSS_BEFORE_ID = "CROSS_BEFORE_ID";
inline constexpr std::string_view LAST_SELECT_ROLE = "LAST_SELECT_ROLE";

std::string Text(std::string_view key);
// 0 when the key holds no number.
int64_t Number(std::string_view key);
void Write(std::string_view key, std::string_view text);
void Write(std::string_view key, int64_t number);

// A replay was asked for: the next drop of the game connection starts it.
bool IsReplayAsked();
void AskForReplay();
void EndReplay();
std::optional<CrossServerRecord> CrossServer();

void SaveVerifiedAccount(const AccountVo& account);
// On the way to a cross server the account takes that server's id and name for it.
void RestoreAccount(AccountVo& account);

// The key of an account's last server in the device's persistent store.
std::string LastServerKey(std::string_view plat_name);

}  // namespace LoginRecord
}  // namespace corvanth
