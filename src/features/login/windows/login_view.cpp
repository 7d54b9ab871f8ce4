/*
 * Runs the window that stands behind the login, from a verified account to the request for a
 * connection. ShowFace decides which of the window's panels are seen. OnLoginPlatSucc fills
 * choice_, which the server panel draws and changes and from which OnLoginConfirm and, in a
 * replay, ConnectToRecordedServer take a server; both end in DoLogin. The server and loading
 * panels are built over this window's nodes in LoadCallBack and dropped in ReleaseCallBack, so
 * code that may run outside that span first checks IsLoaded or the optional.
 */
#include "features/login/windows/login_view.h"

#include "base/log.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/nodes/sprite.h"
#include "features/login/login_controller.h"
#include "features/login/login_record.h"
#include "framework/audio/audio_manager.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "framework/values/vo_store.h"
#include "platform/key_value_store.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/render_unit.h"
#include "ui/windows/zorders.h"
#include "world/effects/particle_effects.h"

namespace corvanth {
namespace {

// Both ends are included, so Decorate adds six animations.
constexpr int kFirstDecoration = 30;
constexpr int kLastDecoration = 35;
constexpr char kParticleAtlas[] = "res/xui/ps.png";
// The decorations stand at this point of the default background, in its own pixels.
constexpr Vec2 kDecorationPoint{640, 360};

LoginController& Login() { return LoginController::Instance(); }

bool IsAnyConnectionInUse() { return ConnectionKeeper::IsAnyConnectionInUse(); }

}  // namespace

LoginView::LoginView()
    : LoginScreenView("login_ui_cfg", "layout_login_window", {"res/xui/login.png"},
                      COMMON_CONSTS::ZORDER_LOGIN, false) {}

void LoginView::LoadCallBack(int, int) {
  // Decorate runs only when UseChannelBackdrop returns false. FitBackdrop has to follow it,
  // because it positions the animations that Decorate adds.
  if (!UseChannelBackdrop("agentres/login_bg.jpg")) Decorate();
  FitBackdrop();
  Image("img_logo").SetPicture(ResPath::GetLogoPath());
  PlaceLogo();
  // The flag is set before Close, so that whatever closing runs already finds HasFinishedLoading
  // true.
  loading_.emplace(*this, [this] {
    has_finished_loading_ = true;
    Close();
  });
  // Choosing a server and closing the panel both lead back to the button panel, and ShowBtnView
  // redraws the label with the new choice.
  servers_.emplace(*this, choice_, [this] { ShowBtnView(true); });
  OnClick("layout_chosen_server", [this] { ShowBtnView(false); });
  OnClick("btn_return", [this] { OnLoginBack(); });
  OnClick("btn_enter", [this] { OnLoginConfirm(); });
  SetLoginVisible(false);
  CreateTopTitle(ResPath::GetLogin("title"));
  AudioManager::Instance().PlayMusic(ResPath::GetAudioBgResPath(AudioBg::LoginView));
}

void LoginView::Decorate() {
  Node& host = GetNode("layout_decorations");
  for (int id = kFirstDecoration; id <= kLastDecoration; ++id) {
    host.Add<AnimateSprite>(ResPath::GetDecorationAnimPath(id));
  }
  const std::string atlas[] = {kParticleAtlas};
  particle_atlas_.AsyncLoad(atlas, [this](bool loaded) {
    // The atlas may arrive after the root node has gone, and then, as after a failed load, no
    // particles are played.
    if (!loaded || !GetRootNode()) return;
    particles_ = LoginSeams::Instance().play_particles(Scene_Effect_11.name, *GetRootNode());
  });
}

// Centred, and stretched along each side that is shorter than the screen's, never shrunk: a
// wider screen widens the picture rather than cutting its sky and ground away.
void LoginView::FitBackdrop() {
  Sprite& backdrop = Image("img_backdrop");
  const Size screen = HandleRenderUnit().GetSize();
  const Size picture = backdrop.PictureSize();
  // A 1280 by 720 picture on a 1560 by 720 screen is shown at 1560 by 720 from x 0. On a 1024 by
  // 768 screen it is shown at 1280 by 768 from x 512 - 640 = -128, so 128 pixels fall off each
  // side.
  const Size shown{std::max(picture.width, screen.width), std::max(picture.height, screen.height)};
  backdrop.SetFit(Sprite::Fit::kStretch);
  const Rect frame{screen.width / 2 - shown.width / 2, screen.height / 2 - shown.height / 2,
                   shown.width, shown.height};
  backdrop.SetFrame(frame);
  // The scaling below divides by the picture's size, so without a picture the decorations stay
  // where they are. With a 1280 by 720 picture shown 1560 wide, the point's x becomes 640 * 1560 /
  // 1280 = 780.
  if (picture.Empty()) return;
  // The decorations keep to their point of the picture however it was stretched.
  const Vec2 point = frame.Corner() + Vec2{kDecorationPoint.x * shown.width / picture.width,
                                           kDecorationPoint.y * shown.height / picture.height};
  for (const auto& decoration : GetNode("layout_decorations").Children()) {
    decoration->SetPosition(point);
  }
}

void LoginView::PlaceLogo() {
  const std::optional<Vec2> position = AgentAdapter::Instance().GetLoginViewLogoPosition();
  // Without a position from the channel the logo keeps its present place.
  if (position) GetNode("img_logo").SetPosition(*position);
}

void LoginView::ResizeCallBack() {
  LoginScreenView::ResizeCallBack();
  FitBackdrop();
  PlaceLogo();
}

void LoginView::CloseCallBack(CloseReason) { Login().AgentLoginViewClose(false); }

void LoginView::ReleaseCallBack() {
  // The particles go before the atlas they are drawn from; OpenLoading keeps the same order.
  particles_.Reset();
  particle_atlas_.Release();
  servers_.reset();
  loading_.reset();
}

void LoginView::ShowFace(Face face) {
  // Returning here leaves face_ unchanged, so IsOfferingServers goes on answering for the last
  // face set.
  if (!IsLoaded()) return;
  face_ = face;
  Show("img_logo", face == Face::kCover || face == Face::kButtons);
  Show("layout_xuanfu_btn", face == Face::kButtons);
  Show("layout_bg", face == Face::kServers);
  Show("layout_loading", face == Face::kLoading);
  // servers_ is used unchecked, so kButtons must not be asked for before LoadCallBack has built
  // the panel.
  if (face == Face::kButtons) servers_->Refresh();
}

void LoginView::SetChooseBtnVisible(bool show) {
  if (IsLoaded()) Show("layout_xuanfu_btn", show);
}

void LoginView::SetChooseServerVisible(bool show) {
  if (!IsLoaded()) return;
  Show("layout_bg", show);
  SetLogoVisible(!show);
}

// Switches between two faces without going through ShowFace, so face_ is set by hand. The loading
// panel is not touched and must already be hidden.
void LoginView::ShowBtnView(bool show) {
  if (!IsLoaded()) return;
  face_ = show ? Face::kButtons : Face::kServers;
  SetChooseBtnVisible(show);
  SetChooseServerVisible(!show);
  if (servers_ && choice_.GetServerInfoNum() > 0) servers_->Refresh();
}

void LoginView::SetLogoVisible(bool show) {
  if (IsLoaded()) Show("img_logo", show);
}

// The channel's own login view takes the opposite state: it is closed when the buttons show and
// opened over the cover. Both ways end the time under a role window, so GetIsInSelectServerView
// can be true again.
void LoginView::SetLoginVisible(bool show) {
  if (show) {
    Login().AgentLoginViewClose(true);
  } else {
    Login().AgentLoginViewOpen(true);
  }
  is_under_role_window_ = false;
  ShowFace(show ? Face::kButtons : Face::kCover);
}

void LoginView::ShowServerChoice() {
  SetLoginVisible(true);
  if (servers_) servers_->Reload();
}

void LoginView::MakeWayForRoleWindow() {
  is_under_role_window_ = true;
  ShowFace(Face::kBare);
}

void LoginView::OpenLoading() {
  if (!IsLoaded()) Open();
  has_finished_loading_ = false;
  // The particles are given up for as long as the window stays loaded: only LoadCallBack starts
  // them again, through Decorate.
  particles_.Reset();
  particle_atlas_.Release();
  Login().AgentLoginViewClose(true);
  ShowFace(Face::kLoading);
  if (loading_) loading_->OpenLoading();
}

void LoginView::OnLoginPlatSucc() {
  if (!IsLoaded()) return;
  DebugLog("Login::LoadServerList ");
  const std::string plat_name = AgentAdapter::Instance().GetPlatName();
  choice_.Load(GLOBAL_CONFIG().server_info,
               VoStore::Account().plat_account_type == PLAT_ACCOUNT_TYPE_TEST,
               DeviceStore::Instance().Get(LoginRecord::LastServerKey(plat_name)));
  // The list is loaded before this branch because ConnectToRecordedServer looks its server up in
  // it. A replay skips the server choice and its probe step.
  if (ConnectionKeeper::GetIsReConnectIng()) return ConnectToRecordedServer();
  MainProber::Instance().Step(MainProber::STEP_SERVER_SHOW_LIST);
  ShowServerChoice();
}

// Takes the same path as a fresh sign-in. It connects by itself only while GetIsReConnectIng is
// true; otherwise OnLoginPlatSucc puts the server choice in place of the loading panel.
void LoginView::Reconnect() {
  has_finished_loading_ = false;
  ShowFace(Face::kLoading);
  OnLoginPlatSucc();
}

void LoginView::ConnectToRecordedServer() {
  // While the channel's view is open, failed connects are not counted and the replay would hang.
  Login().AgentLoginViewClose(true);
  // A recorded cross server comes first and brings its own address, so the server list is not
  // asked.
  if (const auto cross = LoginRecord::CrossServer()) return DoLogin(cross->ip, cross->port);
  // The last login stands in only when no server id is recorded. A recorded id that the list does
  // not have gives null, and the reconnect fails rather than going to another server.
  const ServerListEntry* target =
      LoginRecord::Text(LoginRecord::PRVE_SRVER_ID).empty()
          ? choice_.LastLogin()
          : choice_.FindServer(ClampToInt(LoginRecord::Number(LoginRecord::PRVE_SRVER_ID)));
  if (!target) return Login().Connections().ReconnectFail();
  DoLogin(target->ip, target->port);
}

void LoginView::OnLoginConfirm() {
  const ServerListEntry* server = choice_.Chosen();
  AccountVo& account = VoStore::Account();
  if (!server || !account.plat_is_verify) return;
  // Only common accounts can be refused by the server's state; the other account types go straight
  // on.
  if (account.plat_account_type == PLAT_ACCOUNT_TYPE_COMMON) {
    const auto refusal = ServerRefusal(*server, GLOBAL_CONFIG().EstimatedServerTime());
    if (refusal) return SysMsgCtrl::ErrorRemind(*refusal);
  }
  // The ids and the record are written before DoLogin, which reports plat_server_id, and a later
  // replay reads the record to find this server again.
  account.plat_server_id = server->id;
  account.real_server_id = server->id;
  account.plat_server_name = server->name;
  LoginRecord::Write(LoginRecord::PRVE_SRVER_ID, server->id);
  MainProber::Instance().Step(MainProber::STEP_CLICK_CONFIRM_LOGIN,
                              {account.plat_name, server->id, server->ip, server->port});
  DoLogin(server->ip, server->port);
  DebugLog("Login::OnLoginConfirm ip:%s , port:%d, name:%s, server_id:%d", server->ip, server->port,
           account.plat_name, server->id);
}

void LoginView::DoLogin(const std::string& address, int port) {
  // A second tap while a connection is in use ends here without a message, as does an entry with
  // no address or port.
  if (address.empty() || port == 0 || IsAnyConnectionInUse()) return;
  const AccountVo& account = VoStore::Account();
  MainProber& prober = MainProber::Instance();
  prober.Step(MainProber::STEP_SERVER_LOGIN_BEG,
              {account.plat_name, account.plat_server_id, address, port});
  // Set before Step2, which reports it.
  prober.server_id = account.plat_server_id;
  prober.Step2(MainProber::Milestone::kConnecting, {prober.user_id, prober.server_id});
  Login().Connections().ConnectToLoginServer(address, port);
}

void LoginView::OnLoginBack() {
  const LoginState state = Login().GetLoginState();
  // Going back is ignored while a role is being created or the game is loading, so the connection
  // is not cut in the middle of either.
  if (state == LOGIN_STATE_CREATE_ROLE || state == LOGIN_STATE_LOADING) return;
  Login().RemoveConnectingEffect();
  SetLoginVisible(false);
  GameNet::Instance().DisconnectLoginServer();
  AgentAdapter::Instance().OnClickBackLogin();
}

}  // namespace corvanth
