#pragma once

#include "base/handle.h"
#include "features/events/server_activity/hall/act_open_server_view.h"
#include "features/events/server_activity/hall/act_page_host.h"
#include "player/activity/operator_events.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ActCloseBetaData;
class ServerActivityCtrl;
class ServerActivityData;

// The closed test's window: a column of page buttons, by order, and the chosen page beside it.
// Pages are made the first time they are shown and kept until the window is released.
class ActCloseBetaView : public ActHostWindow {
 public:
  static constexpr float kButtonPitch = 75;
  static constexpr float kButtonHeight = 71;

  ActCloseBetaView(ServerActivityCtrl& ctrl, ServerActivityData& data, ActCloseBetaData& beta);
  ~ActCloseBetaView() override;

  void RefreshView(std::string_view flush_param = {});
  // Builds the buttons again now and shows the first page; while closed, at the next show.
  void UpdateBtnList();
  void RefreshButtonRemind();
  // Shows the page of the button at that position, from 1.
  void OnOpenViewType(int index);

  int RemindOf(int index) const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void BuildList();

  ServerActivityCtrl& ctrl_;
  ServerActivityData& data_;
  ActCloseBetaData& beta_;
  Handle<ListView<VersionBtnItem>> buttons_;
  bool btns_change_flag_ = false;
  int cur_btn_index_ = 1;
};

}  // namespace corvanth
