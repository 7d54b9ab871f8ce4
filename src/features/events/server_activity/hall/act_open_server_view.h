#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/handle.h"
#include "features/events/server_activity/hall/act_page_host.h"
#include "framework/tables/server_activity_tables.h"
#include "player/activity/operator_events.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ServerActivityCtrl;
class ServerActivityData;

// One button of the events hall: the client activity row it stands for and its red dot.
class VersionBtnItem : public BaseRender<ClientActivityRow> {
 public:
  // Lights the dot by the reminder that the button's own row names; a row that names none has
  // nothing to claim, whatever the button showed for the row it held before.
  void FlushRemind();
  int RemindNum() const { return remind_num_; }

 private:
  void OnFlush() override;

  int remind_num_ = 0;
};

// The events hall: a column of buttons, one per running event, and the page of the chosen one
// beside its banner. A page is built the first time its button is chosen and kept, hidden or
// shown, until the hall is released; switching between pages builds nothing again.
class ActOpenServerView : public ActHostWindow {
 public:
  static constexpr float kButtonSpacing = -6;  // Neighbouring buttons overlap.

  ActOpenServerView(ServerActivityCtrl& ctrl, ServerActivityData& data);
  ~ActOpenServerView() override;

  // The group that the list shows while the open-server event runs.
  void GetOpenServerBtnIndex(int classify) { classify_ = classify; }
  // The position, from 1, that the next build of the list selects.
  void SelectHandler(int index) { select_index_ = index; }
  void UpdateBtnList();
  void RefreshView(std::string_view flush_param = {});
  void RefreshButtonRemind();
  // The name of the advancement kind that today's race is run on; empty for none.
  std::string GetCurAdvancedActName() const;
  int SelectIndex() const { return select_index_; }
  // The red dot's count on the button at that position, from 1; 0 without one.
  int RemindOf(int index) const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void FitScreen();
  // Afresh: at the top, with the kept button chosen again.
  void BuildList(bool fresh);
  void OnOpenViewType(int index);
  void RefreshSmallEle(int act_id);
  void SelectKept();

  ServerActivityCtrl& ctrl_;
  ServerActivityData& data_;
  int select_index_ = 1;
  int classify_ = 1;
  std::vector<ClientActivityRow> data_list_classify_;
  bool btns_change_flag_ = false;
  Handle<ListView<VersionBtnItem>> btn_select_list_;
};

}  // namespace corvanth
