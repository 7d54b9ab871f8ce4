/*
 * Walks the login screens with a Driver: sign in, enter the server, pick or create a role, then
 * wait for the world. Each step runs only if the one before it succeeded, and the first error is
 * what the caller gets.
 */
#include "app/script/enter_step.h"

#include "app/script/node_query.h"
#include "features/login/login_controller.h"
#include "ui/widgets/edit_box.h"
#include "world/scene/map_loading.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr std::string_view kAccountBox = "AgentLoginView/edit_idinput_1";
constexpr std::string_view kEnterServer = "LoginView/btn_enter";
constexpr std::string_view kEnterWithRole = "CombineSelectRoleView/btn_enter";
constexpr std::string_view kCreateRole = "RoleCreateView/btn_enter";
constexpr int kNameTries = 5;
constexpr double kCreationPatience = 2;

bool IsInGame() {
  // TryInstance comes first, so that Instance is not called before a LoginController exists.
  return LoginController::TryInstance() && LoginController::Instance().IsInGame() &&
         Scene::Instance().HasMainRole() && !MapLoading::Instance().IsOpen();
}

bool WaitForEither(Driver& driver, std::string_view first, std::string_view second) {
  return driver.WaitFor([&] { return FindShownNode(first) || FindShownNode(second); });
}

Result<> SignIn(Driver& driver, std::string_view account) {
  if (!WaitForEither(driver, kAccountBox, kEnterServer)) return Fail("no login screen came");
  auto* box = dynamic_cast<EditBox*>(FindShownNode(kAccountBox));
  // No account box means that the server button ended the wait: the sign-in is already done, which
  // counts as success.
  if (!box) return {};
  // Emptied so that an account name already in the box does not mix with the typed one.
  box->SetText("");
  if (Result<> tapped = driver.Tap(kAccountBox); !tapped) return tapped;
  driver.Type(account);
  return driver.Tap("AgentLoginView/layout_btn_login");
}

// The random name may be taken already.
Result<> CreateRole(Driver& driver) {
  for (int tries = 0; tries < kNameTries; ++tries) {
    if (Result<> tapped = driver.Tap(kCreateRole); !tapped) return tapped;
    // The button going away within two seconds is the sign of success; if it stays, another random
    // name is drawn.
    if (driver.UntilGone(kCreateRole, kCreationPatience)) return {};
    if (Result<> tapped = driver.Tap("RoleCreateView/btn_random"); !tapped) return tapped;
  }
  return Fail("the server would not create a role");
}

Result<> ChooseRole(Driver& driver) {
  if (!WaitForEither(driver, kEnterWithRole, kCreateRole)) return Fail("no role list came");
  // The creation screen wins if both buttons are shown.
  return FindShownNode(kCreateRole) ? CreateRole(driver) : driver.Tap(kEnterWithRole);
}

}  // namespace

Result<> Enter(Driver& driver, std::string_view account) {
  if (account.empty()) return Fail("expected an account name");
  Result<> done = SignIn(driver, account);
  if (done) done = driver.Tap(kEnterServer);
  if (done) done = ChooseRole(driver);
  if (done && !driver.WaitFor(IsInGame)) return Fail("the game was not entered");
  // What the server pushes on entry reaches the windows.
  if (done) driver.Step(3);
  return done;
}

}  // namespace corvanth
