/*
 * Shows one of two sign-in forms, both of which end in LoginController's LoginPlatSucc with a
 * name. Whether FindChannel knows the adapter's id decides the form, and the same test is made
 * again at each step, from choosing the layout to handling the login button. With a channel the
 * SDK supplies the name; without one it comes from the edit box.
 */
#include "features/login/windows/agent_login_view.h"

#include "base/format.h"
#include "features/login/channels/channel_table.h"
#include "features/login/login_controller.h"
#include "features/login/windows/login_view.h"
#include "framework/constants/colors.h"
#include "framework/global_config.h"
#include "framework/language.h"
#include "platform/key_value_store.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/zorders.h"

namespace corvanth {
namespace {

constexpr std::string_view kLastAccountKey = "last_account";
// Counted in bytes, so fewer than 50 multi-byte characters can already reach it.
constexpr size_t kMaxAccountBytes = 50;

// Null on the development channel.
const ChannelRow* ActiveChannel() { return FindChannel(AgentAdapter::Instance().GetSpid()); }

}  // namespace

AgentLoginView::AgentLoginView()
    : LoginScreenView("login_ui_cfg", ActiveChannel() ? "layout_sdk_form" : "layout_dev_form",
                      {"res/xui/login.png"}, COMMON_CONSTS::ZORDER_AGENT_LOGIN) {}

void AgentLoginView::LoadCallBack(int, int) {
  OnClick("layout_btn_login", [this] { OnClickBtnLogin(); });
  ActiveChannel() ? LoadSdkForm() : LoadDevelopmentForm();
}

// LoadCallBack calls this only with an active channel, so the row is used without a null test.
void AgentLoginView::LoadSdkForm() {
  if (ActiveChannel()->shows_publication) ShowPublication();
  // Init comes before the login request, which starts at once without waiting for a tap; the
  // button serves to ask again.
  AgentAdapter::Instance().Init();
  OnClickBtnLogin();
}

void AgentLoginView::ShowPublication() {
  const PublicationInfo& info = GLOBAL_CONFIG().settings.publication;
  const auto line = [this](int number, std::string_view label, const std::string& value) {
    Text(Format("lbl_publication_%d", number))
        .Set("        " + std::string(label) + value, COLOR3B::WHITE);
  };
  line(1, "Rights holder: ", info.rights_holder);
  line(2, "Publisher: ", info.publisher);
  line(3, "Approval no.: ", info.approval_number);
  line(4, "Publication no.: ", info.publication_number);
}

void AgentLoginView::LoadDevelopmentForm() {
  EditBox& account = Edit("edit_idinput_1");
  account.SetFontSize(LOGIN_FONT_SIZE);
  account.SetText(DeviceStore::Instance().Get(kLastAccountKey));
  account.SetSelectsAllOnFocus(true);
  account.SetOnEnter([this] { OnClickBtnLogin(); });
  EditBox& password = Edit("edit_passwordinput_1");
  password.SetFontSize(LOGIN_FONT_SIZE);
  password.SetText(GLOBAL_CONFIG().settings.password_placeholder);
}

void AgentLoginView::OnClickBtnLogin() {
  if (!ActiveChannel()) return SignInWithTypedName();
  // The callback captures nothing of this window, so it does not need the window to be still
  // there.
  AgentAdapter::Instance().Login(
      [](const std::string& plat_name) { LoginController::Instance().LoginPlatSucc(plat_name); });
}

void AgentLoginView::SignInWithTypedName() {
  EditBox& box = Edit("edit_idinput_1");
  const std::string account = box.GetText();
  if (account.empty() || account.size() > kMaxAccountBytes) {
    return SysMsgCtrl::ErrorRemind(Lang("Login", "IdErro"));
  }
  box.EndEditing();
  // Stored before the sign-in goes on, so the next LoadDevelopmentForm can fill the box with this
  // name.
  DeviceStore::Instance().Set(kLastAccountKey, account);
  LoginController::Instance().LoginPlatSucc(account);
}

}  // namespace corvanth
