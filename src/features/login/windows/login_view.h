#pragma once

#include <optional>
#include <string>

#include "features/login/server_choice.h"
#include "features/login/windows/loading_panel.h"
#include "features/login/windows/login_screen_view.h"
#include "features/login/windows/server_panel.h"
#include "ui/windows/atlas_set.h"

namespace corvanth {

inline constexpr int LOGIN_FONT_SIZE = 35;  // Of the development channel's sign-in boxes.

// The window behind the whole login: backdrop and logo, the server choice, the loading panel.
class LoginView : public LoginScreenView {
 public:
  LoginView();

  // The account is verified: shows the chosen server, or in a replay connects to the recorded one.
  void OnLoginPlatSucc();
  void Reconnect();
  // True shows the button panel; false leaves the cover, under the channel's login view.
  void SetLoginVisible(bool show);
  // The button panel again, with the server panel on its first tab.
  void ShowServerChoice();
  // Leaves only the backdrop.
  void MakeWayForRoleWindow();
  // Each does nothing until the layout is there.
  void SetChooseBtnVisible(bool show);
  // The logo gives way to the server panel.
  void SetChooseServerVisible(bool show);
  // The button panel takes `show`, the server panel the opposite.
  void ShowBtnView(bool show);
  void SetLogoVisible(bool show);
  bool GetIsInSelectServerView() const { return IsLoaded() && !is_under_role_window_; }
  bool IsOfferingServers() const { return face_ == Face::kButtons || face_ == Face::kServers; }

  void OpenLoading();
  bool GetIsLoadingFinish() const { return loading_ && loading_->GetIsLoadingFinish(); }
  bool HasFinishedLoading() const { return has_finished_loading_; }

 private:
  enum class Face { kCover, kButtons, kServers, kLoading, kBare };

  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { SetLoginVisible(false); }
  void CloseCallBack(CloseReason) override;
  void ReleaseCallBack() override;
  void ResizeCallBack() override;

  void Decorate();
  void FitBackdrop();
  void PlaceLogo();
  void ShowFace(Face face);
  void ConnectToRecordedServer();
  void OnLoginConfirm();
  void OnLoginBack();
  static void DoLogin(const std::string& address, int port);

  ServerChoice choice_;
  std::optional<ServerPanel> servers_;
  std::optional<LoadingPanel> loading_;
  Face face_ = Face::kCover;
  bool is_under_role_window_ = false;
  bool has_finished_loading_ = false;
  // The petals of the default background are drawn from this atlas, so they wait for it.
  AtlasSet particle_atlas_;
  Token particles_;
};

}  // namespace corvanth
