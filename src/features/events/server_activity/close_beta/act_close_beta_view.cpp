/*
 * Shows the sorted activity rows as a column of buttons and hands the chosen row to the page host,
 * which puts its page in the panel beside them. A choice made by a tap and one made by code end
 * the same way: the list marks the button, its callback runs OnOpenViewType, and that shows the
 * page. A change to the button list that comes while the window cannot draw it is kept as a flag,
 * which the next load or show settles.
 */
#include "features/events/server_activity/close_beta/act_close_beta_view.h"

#include "features/events/server_activity/close_beta/act_close_beta_data.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "player/remind/remind.h"
#include "protocol/server_activity.h"

namespace corvanth {
namespace {

constexpr std::string_view kTable = "rand_border_ui_cfg";
constexpr int kButtonsOrder = 100;
constexpr std::string_view kTitlePicture = "t_open_server3";
constexpr std::string_view kTitleLabel = "img_close_beta_title";
// Held this far in from the right edge, so that the close button over the frame's corner stays
// whole on the screen.
constexpr float kRightMargin = 16;

}  // namespace

ActCloseBetaView::ActCloseBetaView(ServerActivityCtrl& ctrl, ServerActivityData& data,
                                   ActCloseBetaData& beta)
    : ActHostWindow({.name = "ActCloseBetaView",
                     .view_name = std::string(GuideModuleName::FcActivity),
                     .config_tab = {{.table = std::string(kTable), .record = 1}},
                     .texture_path_list = {"res/xui/openserver.png", "res/xui/recharge.png",
                                           "res/xui/actroller.png", "res/xui/firstrecharge.png",
                                           "res/xui/rank.png"},
                     .is_modal = true,
                     .align = {1, 0.5},
                     .offset = {-kRightMargin, 0}},
                    kTable),
      ctrl_(ctrl),
      data_(data),
      beta_(beta) {}

ActCloseBetaView::~ActCloseBetaView() = default;

void ActCloseBetaView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  // The title is the window's word picture, where the plate's heading stands.
  const Node& heading = GetNode(kTitleLabel);
  CreateTopTitle(ResPath::GetOpenserver(kTitlePicture), heading.BoundsInParent().Center(),
                 heading.Parent());
  Show(kTitleLabel, false);
  // BuildList below reads the current rows, so a rebuild still owed, such as the one
  // ReleaseCallBack leaves, is settled here and not done again at the show.
  btns_change_flag_ = false;
  BuildList();
  OnOpenViewType(1);
}

void ActCloseBetaView::BuildList() {
  // The list is placed once for each load; later calls only give it new rows. ReleaseCallBack
  // empties the handle, so the next load places a list again.
  if (!buttons_) {
    auto& list = Place<ListView<VersionBtnItem>>("scroll_btnlist_1");
    list.SetTemplate(RowTemplate("ph_fc_btn_render"));
    list.SetZOrder(kButtonsOrder);
    // 75 - 71 leaves a gap of 4 between buttons.
    list.SetItemsInterval(kButtonPitch - kButtonHeight);
    list.SetSelectCallBack([this](const ClientActivityRow&, int index) { OnOpenViewType(index); });
    buttons_ = list;
  }
  buttons_->SetDataList(beta_.GetShowOpenActList(true));
  buttons_->JumpToIndex(1);
  RefreshButtonRemind();
}

void ActCloseBetaView::OnOpenViewType(int index) {
  cur_btn_index_ = index;
  const std::vector<ClientActivityRow> rows = beta_.GetShowOpenActList(true);
  // With no rows even index 1 is out of range, so an empty list shows no page.
  if (index < 1 || index > static_cast<int>(rows.size()) || !buttons_) return;
  // Marking the button reports back here, with the button marked.
  if (buttons_->GetSelectIndex() != index) return buttons_->SelectIndex(index);
  // Buttons count from 1 and rows from 0: button 3 shows rows[2]. That holds because BuildList
  // fills the column from the same sorted call.
  pages_.Show(rows[static_cast<size_t>(index - 1)], *this, GetNode("layout_activity_panel"));
}

void ActCloseBetaView::ShowIndexCallBack(int) {
  if (btns_change_flag_ && buttons_) {
    btns_change_flag_ = false;
    BuildList();
    OnOpenViewType(1);
  }
  RefreshView();
  RefreshButtonRemind();
}

void ActCloseBetaView::OpenCallBack() {
  ctrl_.SendCloseBetaActivityOperaReq({.opera_type = CBA_OPERA_TYPE::REQ_INFO});
  // The celebrity titles' holders, which the title page hosted here shows.
  ServerActivityCtrl::Instance().SendGetTitleOwnerInfo();
  // The listener lasts until the window closes; ShowIndexCallBack refreshes the dots at the next
  // show, which covers changes in between.
  UntilClose() += Remind::Instance().NotifyOneRemindChange(
      [this](const std::string&, int) { RefreshButtonRemind(); });
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

void ActCloseBetaView::UpdateBtnList() {
  // An open window may still be loading, with no list to fill, so it waits like a closed one.
  if (!IsOpen() || !IsLoaded()) {
    btns_change_flag_ = true;
    return;
  }
  BuildList();
  OnOpenViewType(1);
}

void ActCloseBetaView::RefreshView(std::string_view flush_param) { pages_.Refresh(flush_param); }

void ActCloseBetaView::RefreshButtonRemind() {
  if (!buttons_) return;
  for (VersionBtnItem* button : buttons_->GetItems()) button->FlushRemind();
}

int ActCloseBetaView::RemindOf(int index) const {
  const VersionBtnItem* button = buttons_ ? buttons_->GetItemAt(index) : nullptr;
  return button ? button->RemindNum() : 0;
}

void ActCloseBetaView::CloseCallBack(CloseReason) {
  data_.CleanUpFinishAct();
  data_.CleanActCloseType();
}

void ActCloseBetaView::ReleaseCallBack() {
  pages_.Clear();
  // An empty handle makes RefreshButtonRemind do nothing and RemindOf answer 0 until the next
  // load.
  buttons_ = {};
  btns_change_flag_ = true;
}

}  // namespace corvanth
