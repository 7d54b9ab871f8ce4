#pragma once

#include <map>
#include <string>

#include "base/seam.h"
#include "practice/core/bounded_secrets.h"
#include "practice/feature.h"
#include "protocol/login.h"

namespace corvanth::practice {

// Role lists, role creation, and the keys that let a role onto the game connection. Three accounts
// are special: "veteran" has the rich role, "busy" is turned away every other time, and "banned"
// always.
class Login : public Feature {
 public:
  static constexpr int kMaxRoles = 3;

  explicit Login(Server& server);

  // Whether a role may bear it, if no other does.
  static bool IsGoodName(std::string_view name);

  // The key of a verified channel account, which every login request of it must then carry.
  std::string IssueChannelKey(const std::string& account);

  // Whether the role is in the game under this key, the one that it entered with. The web
  // endpoints take it as the proof of who is asking.
  bool HoldsGameKey(int64_t role_id, std::string_view key) const;
  // That key, to check a signature made with it; null while the role is not in the game.
  const Secret* GameKeyOf(int64_t role_id) const;

  // The scene that a role will find itself in.
  Seam<int(Role&)> scene_of{"scene_of"};

 private:
  void OnLoginReq(Session& session, const CSLoginReq& request);
  void OnCreateRole(Session& session, const CSCreateRoleReq& request);
  void OnRoleReq(Session& session, const CSRoleReq& request);
  void OnEnterGame(Session& session, const CSUserEnterGSReq& request);

  bool IsSignedIn(const Session& session, const std::string& account, const Secret& key) const;
  int CreationResult(const Session& session, const CSCreateRoleReq& request) const;
  SCProfNumInfo CountProfessions() const;

  // The newest verified channel accounts'; one signed out of it signs in through its channel again.
  static constexpr size_t kMostChannelKeys = 4096;
  BoundedSecrets channel_keys_{kMostChannelKeys};
  // By role id. Each opens one game connection.
  std::map<int64_t, Secret> session_keys_;
  bool was_busy_ = false;
};

}  // namespace corvanth::practice
