/*
 * Owns the login screens, opens them and registers each as a stop on the tour. Make must run
 * before the accessors and the open methods, which dereference the screens unchecked.
 */
#include "features/login/login_windows.h"

#include "features/login/windows/agent_login_view.h"
#include "features/login/windows/combine_select_role_view.h"
#include "features/login/windows/login_view.h"
#include "features/login/windows/role_create_view.h"
#include "ui/windows/tour.h"

namespace corvanth {

// Defined here, where the screen classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete one.
LoginWindows::LoginWindows() = default;
LoginWindows::~LoginWindows() = default;

void LoginWindows::Make() {
  // Comes first because MakeSignInViews ends in AddTourStops, which dereferences the role choice.
  role_select_ = std::make_unique<CombineSelectRoleView>();
  MakeSignInViews();
}

void LoginWindows::MakeSignInViews() {
  login_ = std::make_unique<LoginView>();
  role_create_ = std::make_unique<RoleCreateView>();
  agent_login_ = std::make_unique<AgentLoginView>();
  AddTourStops();
}

void LoginWindows::AddTourStops() {
  // Wraps a stop so that the login screen, at its server choice, is opened beneath the screen
  // shown.
  const auto over_backdrop = [this](auto show) {
    return [this, show] {
      login_->Open();
      login_->ShowServerChoice();
      show();
    };
  };
  // Drops the stops added for the previous screens, so that a second call does not list each
  // screen twice.
  tour_stops_.Clear();
  tour_stops_ += Tour::Add(*login_, over_backdrop([] {}));
  tour_stops_ += Tour::Add(*role_create_, over_backdrop([this] { OpenRoleCreate(); }));
  tour_stops_ += Tour::Add(*role_select_, over_backdrop([this] { OpenRoleSelect(); }));
  tour_stops_ += Tour::Add(*agent_login_, [this] {
    login_->Open();
    agent_login_->Open();
  });
}

void LoginWindows::OpenRoleCreate() {
  role_create_->Open();
  role_create_->OpenRoleCreate();
}

void LoginWindows::OpenRoleSelect() {
  role_select_->Open();
  role_select_->OpenRoleSelect();
}

bool LoginWindows::IsChoosingServerOrRole() const {
  return login_->GetIsInSelectServerView() || role_create_->IsOpen();
}

}  // namespace corvanth
