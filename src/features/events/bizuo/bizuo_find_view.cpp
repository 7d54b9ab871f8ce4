/*
 * Shows yesterday's missed work in a modal window and asks the server to find it back. The rows
 * and prices come from the model that BiZuoCtrl owns. A row's button goes through the controller
 * to AskFindOne, the window's own button to OnFindAll, and both send the request only after a
 * dialog is confirmed.
 */
#include "features/events/bizuo/bizuo_find_view.h"

#include "features/events/bizuo/bizuo_ctrl.h"
#include "framework/language.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr float kRowGap = 5;

const BiZuoData& Data() { return BiZuoCtrl::Instance().Data(); }

// A single find sends its type with `find_all` 0; finding everything sends type 0 with `find_all`
// 1.
void SendFindBack(int find_type, int find_all) {
  BiZuoCtrl::SendBiZuoOperate(DAILY_WORK_OPERA_REQ_TYPE::DW_OPERA_REQ_TYPE_FIND_BACK, 0, 0, 0,
                              find_type, find_all);
}

}  // namespace

void FindWorkItemRender::CreateChild() {
  OnClick("btn_find_one",
          [this] { BiZuoCtrl::Instance().FindView().AskFindOne(GetData(), cost_); });
}

void FindWorkItemRender::OnFlush() {
  const BiZuoWorkItem& row = GetData();
  Image("img_icon").SetPicture(WorkPicture("", row.icon));
  Image("img_name").SetPicture(WorkPicture("img_name_", row.res_name));
  Text("lbl_name").Set(row.name);
  // Without a rate row there is no price, so cost_ and both number labels stay as they were.
  if (Data().GetWorkOther().empty()) return;
  cost_ = Data().FindBackCost(row);
  Text("lbl_find_jinyan").Set(Format("%d", row.MissedExp()));
  Text("lbl_find_yuanbao").Set(Format("%d", cost_));
}

BiZuoFindView::BiZuoFindView()
    : XuiBaseView({.title = Lang("BiZuo", "FindTitle"),
                   .config_tab = {{"bizuo_ui_cfg", "layout_find"}},
                   .is_modal = true}) {}

void BiZuoFindView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<FindWorkItemRender>>("ph_find_list");
  list_->SetItemsInterval(kRowGap);
  Show("lbl_daily_tip", false);
  OnClick("btn_find_all", [this] { OnFindAll(); });
}

void BiZuoFindView::ReleaseCallBack() {
  // Both dialogs are made again when next asked for.
  find_one_.reset();
  find_all_.reset();
}

void BiZuoFindView::OnFlush(const FlushRequests&, int) {
  const std::vector<BiZuoWorkItem>& rows = Data().GetFindList();
  list_->SetDataList(rows);
  list_->JumpToIndex(1);
  Show("lbl_daily_tip", rows.empty());
}

void BiZuoFindView::OnFindAll() {
  const int64_t total = Data().GetFindAllYuanBao();
  // Zero means an empty list, or rows that cost nothing.
  if (total == 0) {
    SysMsgCtrl::ErrorRemind(Lang("BiZuo", "ErrorFind"));
    return;
  }
  if (!find_all_) find_all_ = std::make_unique<Alert>();
  find_all_->SetLableString(Lang("BiZuo", "FindAllDes", total));
  find_all_->SetOkFunc([] { SendFindBack(0, 1); });
  find_all_->Open();
}

Alert& BiZuoFindView::CreateAlert1() {
  if (!find_one_) {
    find_one_ = std::make_unique<Alert>();
    find_one_->SetShowCheckBox(true);
  }
  return *find_one_;
}

// The client leaves the gold to the server.
void BiZuoFindView::AskFindOne(const BiZuoWorkItem& row, int64_t cost) {
  Alert& alert = CreateAlert1();
  alert.SetLableString(Lang("BiZuo", "FindOneDes", cost, EscapeMarkup(row.name)));
  // The type is copied, because the list behind `row` may be rebuilt before the player confirms.
  alert.SetOkFunc([type = row.type] { SendFindBack(type, 0); });
  alert.Open();
}

}  // namespace corvanth
