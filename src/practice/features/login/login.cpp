/*
 * Takes a client from an account name to a role in the world. On the login port it lists or
 * creates roles, then OnRoleReq issues a key for the chosen role along with the game port.
 * OnEnterGame trades that key for entry, and the key then stays with the player so that other
 * features can check requests against it. Every login step checks the account anew through
 * IsSignedIn, as no signed-in state is kept on the session.
 */
#include "practice/features/login/login.h"

#include "platform/digests.h"
#include "platform/native_bridge.h"
#include "platform/tcp.h"
#include "protocol/connection.h"

namespace corvanth::practice {
namespace {

// Random bytes, written as hexadecimal, so a key is 32 characters long.
constexpr int kKeyBytes = 16;
constexpr int kMaxNameUnits = 12;
constexpr int kProfessions = 4;

Secret NewKey() { return Secret(SecureRandomHex(kKeyBytes)); }

// The key that a player entered the game with.
struct GameKey {
  Secret key;
};

// "kvb_77": only its channel can vouch for it.
bool IsChannelAccount(std::string_view account) {
  // The first underscore must be at index 3: "kvb_77" matches, while "kv_77" and "kvb7_1" do not.
  return account.starts_with("kv") && account.find('_') == 3;
}

}  // namespace

bool Login::IsGoodName(std::string_view name) {
  // The unsigned type matters: bytes of multi-byte UTF-8 characters are 128 or more, and as
  // negative signed values they would count as control characters. The space itself is refused
  // too.
  const auto is_control = [](unsigned char c) { return c <= ' '; };
  return !name.empty() && IsValidUtf8(name) && std::ranges::none_of(name, is_control) &&
         NativeBridge::utf8FontCount(name) <= kMaxNameUnits;
}

Login::Login(Server& server) : Feature(server) {
  On(&Login::OnLoginReq);
  On(&Login::OnCreateRole);
  On(&Login::OnRoleReq);
  On(&Login::OnEnterGame);
  OnGm("busy", [](Player& player, const GmArguments&) { player.Send(SCServerBusy{}); });
}

std::string Login::IssueChannelKey(const std::string& account) {
  // An account that already has a key gets the same one back, so verifying again does not
  // invalidate a login under way.
  return channel_keys_.PutIfNone(account, NewKey).Reveal();
}

bool Login::IsSignedIn(const Session& session, const std::string& account,
                       const Secret& key) const {
  if (session.GetPort() != Port::kLogin || account.empty() || account == "banned") return false;
  const Secret* issued = channel_keys_.Find(account);
  // An issued key must match exactly. Without one, a channel account is refused, since only its
  // channel's verification issues keys, and an ordinary account passes.
  return issued ? IsSameSecret(key.Reveal(), issued->Reveal()) : !IsChannelAccount(account);
}

void Login::OnLoginReq(Session& session, const CSLoginReq& request) {
  const std::string& account = request.plat_name;
  if (!IsSignedIn(session, account, request.key)) {
    return session.Send(SCRoleListAck{.result = account == "banned" ? LoginResult::kForbidden
                                                                    : LoginResult::kBadSession});
  }
  if (account == "busy") {
    // The flag starts false and flips first, so the first request is turned away and the second
    // goes on. It is shared by all sessions.
    was_busy_ = !was_busy_;
    if (was_busy_) return session.Send(SCServerBusy{});
  }
  if (account == Database::kVeteranAccount) {
    // Has to come before the roles are listed, so that the veteran's role is there on the first
    // login.
    server_.Db().EnsureVeteran(account, FloorToInt64(server_.Now()));
  }

  SCRoleListAck ack;
  for (const Role* role : server_.Db().RolesOf(account)) ack.role_list.push_back(*role);
  ack.count = static_cast<int>(ack.role_list.size());
  ack.result = ack.count > 0 ? LoginResult::kSuccess : LoginResult::kNoRole;
  session.Send(CountProfessions());
  // A realm merged from others lists one's roles in the merged form.
  if (!server_.MergedDaysAgo()) return session.Send(ack);
  session.Send(SCMergeRoleListAck{.result = LoginResult::kSuccess,
                                  .count = ack.count,
                                  .combine_role_list = std::move(ack.role_list)});
}

SCProfNumInfo Login::CountProfessions() const {
  std::map<int, int> counts;
  // The last digit of prof is the base profession: 12 counts towards 2. Professions that nobody
  // plays come out as 0.
  for (const auto& [id, role] : server_.Db().Roles()) ++counts[role.prof % 10];
  return {counts[1], counts[2], counts[3], counts[4]};
}

// The first failing check decides the answer: a taken name is reported as such even when the
// account has no role slot left. Nothing is changed here.
int Login::CreationResult(const Session& session, const CSCreateRoleReq& request) const {
  if (!IsSignedIn(session, request.plat_name, request.key) || request.prof < 1 ||
      request.prof > kProfessions || request.sex < 0 || request.sex > 1) {
    return CreateRoleResult::kRefused;
  }
  if (!IsGoodName(request.role_name)) return CreateRoleResult::kBadName;
  if (server_.Db().FindRoleByName(request.role_name)) return CreateRoleResult::kNameTaken;
  if (std::ssize(server_.Db().RolesOf(request.plat_name)) >= kMaxRoles) {
    return CreateRoleResult::kTooManyRoles;
  }
  return CreateRoleResult::kSuccess;
}

void Login::OnCreateRole(Session& session, const CSCreateRoleReq& request) {
  const int result = CreationResult(session, request);
  if (result != CreateRoleResult::kSuccess) return session.Send(SCCreateRoleAck{.result = result});
  const Role& role =
      server_.Db().CreateRole(request.plat_name, {.role_name = request.role_name,
                                                  .avatar = request.avatar,
                                                  .sex = request.sex,
                                                  .prof = request.prof,
                                                  .create_time = FloorToInt64(server_.Now())});
  session.Send(SCCreateRoleAck{.role_id = role.role_id,
                               .role_name = role.role_name,
                               .avatar = role.avatar,
                               .sex = role.sex,
                               .prof = role.prof,
                               .level = role.level,
                               .create_time = role.create_time});
}

void Login::OnRoleReq(Session& session, const CSRoleReq& request) {
  SCLoginAck ack{.role_id = request.role_id, .server_time = FloorToInt64(server_.Now())};
  Role* role = server_.Db().FindRole(request.role_id);
  // The failing branches fill in only the result, so the address and key go out just for a role
  // that belongs to the signed-in account.
  if (!IsSignedIn(session, request.plat_name, request.key)) {
    ack.result = LoginResult::kBadSession;
  } else if (!role || role->account != request.plat_name) {
    ack.result = LoginResult::kNoSuchRole;
  } else {
    ack.gs_hostname = kLoopbackAddress;
    ack.gs_port = server_.GamePort();
    ack.time = ack.server_time;
    // Keeps a key that is still unused, so asking twice before entering gives the same key and the
    // first answer stays valid.
    ack.key = session_keys_.try_emplace(role->role_id, NewKey()).first->second;
    ack.scene_id = ack.last_scene_id = scene_of(*role);
  }
  session.Send(ack);
}

void Login::OnEnterGame(Session& session, const CSUserEnterGSReq& request) {
  const Secret* key = Find(session_keys_, request.role_id);
  // Entry needs the game port, a session without a player yet, and the key issued for this very
  // role.
  if (session.GetPort() != Port::kGame || session.GetPlayer() || !key ||
      !IsSameSecret(request.key.Reveal(), key->Reveal())) {
    return session.Send(SCUserEnterGSAck{.result = EnterGameResult::kBadSession});
  }
  // The role still stands in the world for an earlier connection, such as a device that has not
  // noticed its network went: that one is let go, and this one is told to try again in a moment
  // with the same key, by when the role has left.
  if (Player* earlier = server_.FindPlayer(request.role_id)) {
    earlier->Send(SCChangeThread{});
    earlier->session.Close();
    // Returns before the key is erased, which is what lets the client try again with it.
    return session.Send(SCUserEnterGSAck{.result = EnterGameResult::kStillOnline});
  }
  // Copied first, because the pointer leads into the map entry that the next line destroys.
  // Erasing makes the key good for one entry; another needs a new OnRoleReq.
  const Secret used = *key;
  session_keys_.erase(request.role_id);
  session.Send(SCUserEnterGSAck{});
  server_.Enter(session, *server_.Db().FindRole(request.role_id)).Temporary<GameKey>().key = used;
}

bool Login::HoldsGameKey(int64_t role_id, std::string_view key) const {
  Player* player = server_.FindPlayer(role_id);
  // An empty key is refused outright, so it cannot match a player whose own key has not been
  // stored yet.
  if (!player || key.empty()) return false;
  return IsSameSecret(key, player->Temporary<GameKey>().key.Reveal());
}

const Secret* Login::GameKeyOf(int64_t role_id) const {
  Player* player = server_.FindPlayer(role_id);
  if (!player) return nullptr;
  const Secret& key = player->Temporary<GameKey>().key;
  // The pointer leads into the player's temporary data, so use it at once and do not keep it past
  // the player's stay.
  return key.Empty() ? nullptr : &key;
}

REGISTER_FEATURE(Login);

}  // namespace corvanth::practice
