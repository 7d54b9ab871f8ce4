#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class AgentLoginView;
class CombineSelectRoleView;
class LoginView;
class RoleCreateView;

// The login's screens, and their stops on the tour. The sign-in screens are made afresh when the
// player starts over; the role choice is made once.
class LoginWindows {
 public:
  LoginWindows();
  ~LoginWindows();

  // Makes them all, the first time.
  void Make();
  // New sign-in screens in place of the old.
  void MakeSignInViews();

  LoginView& Login() { return *login_; }
  const LoginView& Login() const { return *login_; }
  RoleCreateView& RoleCreate() { return *role_create_; }
  CombineSelectRoleView& RoleSelect() { return *role_select_; }
  AgentLoginView& AgentLogin() { return *agent_login_; }
  const AgentLoginView& AgentLogin() const { return *agent_login_; }

  void OpenRoleCreate();
  void OpenRoleSelect();
  // The server list or the role creation is up: a wait for the server shows over them.
  bool IsChoosingServerOrRole() const;

 private:
  void AddTourStops();

  std::unique_ptr<LoginView> login_;
  std::unique_ptr<RoleCreateView> role_create_;
  std::unique_ptr<CombineSelectRoleView> role_select_;
  std::unique_ptr<AgentLoginView> agent_login_;
  Scope tour_stops_;
};

}  // namespace corvanth
