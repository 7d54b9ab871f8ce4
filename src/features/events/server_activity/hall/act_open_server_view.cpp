#include "features/events/server_activity/hall/act_open_server_view.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/format.h"
#include "base/log.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "features/events/server_activity/server_activity_data.h"
#include "features/growth/advance/advanced_api.h"
#include "features/social/rank/rank_api.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "player/activity/activity_data.h"
#include "player/activity/operator_events.h"
#include "player/remind/remind.h"
#include "protocol/activity_type.h"
#include "protocol/server_activity.h"
#include "ui/render_unit.h"

namespace corvanth {
namespace {

constexpr std::string_view kTable = "serveractivity_ui_cfg";
constexpr int kListOrder = 100;

bool IsOpenServerOpen() {
  return ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::OPEN_SERVER);
}

bool SameButtons(const std::vector<ClientActivityRow>& shown,
                 const std::vector<ClientActivityRow>& rows) {
  return std::ranges::equal(shown, rows, {}, &ClientActivityRow::id, &ClientActivityRow::id);
}

}  // namespace

void VersionBtnItem::OnFlush() {
  if (!HasData()) return SetVisible(false);
  SetVisible(true);
  Text("lbl_act_name").Set(GetData().act_name);
  FlushRemind();
}

// The plain rule reads the count of the row's reminder id alone. Events that share one reminder
// (the lucky rolls) would then each show the sum of all, so an event that claims apart gives its
// own count. A grouped build also counts here, as every button is drawn: the plain rule leaves a
// reused button the count of the event it showed before.
void VersionBtnItem::FlushRemind() {
  const OperatorEventKind* kind =
      HasData() ? OperatorEvents::Instance().kinds.Find(GetData().id) : nullptr;
  if (kind && kind->remind_num) {
    remind_num_ = kind->remind_num();
  } else {
    // The hall's rule leaves a button of a row without a reminder as it was; a button is reused
    // for another row when the list is rebuilt, and would keep the dot of the event it showed
    // before, so such a row shows none.
    const std::string& id = HasData() ? GetData().remind_id : std::string();
    const Remind::RemindVo* vo = id.empty() ? nullptr : Remind::Instance().GetRemindVo(id);
    remind_num_ = vo ? vo->num : 0;
  }
  Show("img_remind", remind_num_ > 0);
  Text("lbl_remind_num").Set(Format("%d", remind_num_));
}

ActOpenServerView::ActOpenServerView(ServerActivityCtrl& ctrl, ServerActivityData& data)
    : ActHostWindow(
          {.name = "ActOpenServerView",
           .view_name = std::string(GuideModuleName::OpenServer),
           .config_tab = {{.table = std::string(kTable), .record = 1},
                          {.table = std::string(kTable), .record = 2}},
           .texture_path_list = {"res/xui/openserver.png", "res/xui/recharge.png",
                                 "res/xui/actroller.png", "res/xui/firstrecharge.png",
                                 "res/xui/rank.png", "res/xui/open_server_competition.png",
                                 "res/xui/marry.png", "res/xui/sevendaysrebate.png"},
           .is_modal = true,
           .align = {1, 0.5}},
          kTable),
      ctrl_(ctrl),
      data_(data) {}

ActOpenServerView::~ActOpenServerView() = default;

void ActOpenServerView::LoadCallBack(int, int loaded_times) {
  FitScreen();
  if (loaded_times != 1) return;
  BuildList(true);
  if (!IsOpen()) return;  // No rows: the build closed the hall.
  if (ActivityData::Instance().GetActivityIsOpen(ACTIVITY_TYPE::COMBINE_SERVER)) {
    const std::optional<RankKey> key =
        RankApi::KeyOfClientType(RankClientType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL);
    if (key) RankApi::AskList(*key);
  }
  SelectKept();
}

// The plain rule scales the root about its middle by the screen's width over the panel's. The
// banner stands beside the panel and the hall keeps to the right, so on a screen narrower than
// both the button column would be cut off at the left edge, scaled or not. The hall is shrunk
// instead just enough to leave the same margin on its left as on its right, its right edge staying
// where it was laid out.
void ActOpenServerView::FitScreen() {
  Node& root = *GetRootNode();
  const Rect panel = GetNode("layout_open_activity_panel").BoundsInParent();
  const Rect banner = GetNode("layout_activity_pic").BoundsInParent();
  const float left = std::min(panel.x, banner.x);
  const float right = std::max(panel.Right(), banner.Right());
  const float pivot = root.ContentSize().width * root.Anchor().x;
  // Where the hall's right edge stands on the screen now.
  const float right_on_screen = root.Position().x + (right - pivot) * root.Scale().x;
  const float margin = std::max(0.0F, HandleRenderUnit().GetWidth() - right_on_screen);
  const float room = right_on_screen - margin;
  const float scale = right > left && room > 0 ? std::min(1.0F, room / (right - left)) : 1.0F;
  root.SetScale(scale);
  root.SetPosition({right_on_screen - (right - pivot) * scale, root.Position().y});
}

void ActOpenServerView::ShowIndexCallBack(int) {
  ctrl_.SendOpenGameActivityInfoReq();
  ctrl_.SendRollMoneyOperaReq(RollMoneyEnum::ROLL_MONEY_OPERA_TYPE_QUERY);
  if (btns_change_flag_) UpdateBtnList();
  RefreshView();
  RefreshButtonRemind();
  if (btn_select_list_) {
    if (const ClientActivityRow* row = btn_select_list_->GetSelectData()) RefreshSmallEle(row->id);
  }
}

void ActOpenServerView::OpenCallBack() {
  if (btns_change_flag_ && IsLoaded()) UpdateBtnList();
  // The counts are final only after a mirror's listeners have run, so the buttons follow them.
  UntilClose() += Remind::Instance().NotifyOneRemindChange(
      [this](const std::string&, int) { RefreshButtonRemind(); });
  AudioManager::Instance().PlayOpenCloseUiEffect();
}

void ActOpenServerView::UpdateBtnList() {
  if (!IsOpen()) {
    btns_change_flag_ = true;
    return;
  }
  // Set while the hall was closed: it opens afresh, at its first button or the one asked for.
  const bool fresh = std::exchange(btns_change_flag_, false);
  if (!IsLoaded()) return;  // The load builds the list.
  BuildList(fresh);
}

// The grouped list while the open-server event runs, else every running event.
void ActOpenServerView::BuildList(bool fresh) {
  std::vector<ClientActivityRow> rows = data_.GetShowOpenActList();
  const bool grouped = IsOpenServerOpen();
  if (grouped) {
    std::erase_if(rows, [this](const ClientActivityRow& row) { return row.classify != classify_; });
    data_list_classify_ = rows;
  }
  if (!btn_select_list_) {
    auto& list = Place<ListView<VersionBtnItem>>("ph_btn_select_list");
    list.SetZOrder(kListOrder);
    list.SetItemsInterval(kButtonSpacing);
    list.SetSelectCallBack([this](const ClientActivityRow&, int index) { OnOpenViewType(index); });
    btn_select_list_ = list;
  }
  const bool empty = rows.empty();
  // The plain rule scrolls to the top and chooses the kept position at every build. Choosing
  // asks the server for the event records, and their answer (a sale's record) builds the list
  // again, so the same buttons while the hall shows keep their scroll and their page, and the
  // page redraws from the answer instead.
  const bool same = !fresh && SameButtons(btn_select_list_->GetDataList(), rows);
  btn_select_list_->SetDataList(std::move(rows));
  if (!same) btn_select_list_->JumpToIndex(1);
  if (!grouped) RefreshButtonRemind();
  if (empty) return Close(CloseReason::kSystem);
  if (!same) SelectKept();
}

void ActOpenServerView::SelectKept() {
  if (btn_select_list_ && btn_select_list_->GetData(select_index_)) {
    btn_select_list_->SelectIndex(select_index_);
  }
}

void ActOpenServerView::OnOpenViewType(int index) {
  if (!btn_select_list_) return;
  ctrl_.SendOpenGameActivityInfoReq();
  const ClientActivityRow* selected = btn_select_list_->GetSelectData();
  if (!selected) return;
  const ClientActivityRow row = *selected;
  select_index_ = index;
  if (!pages_.Show(row, *this, GetNode("layout_view_content"))) return;
  RefreshSmallEle(row.id);
}

void ActOpenServerView::RefreshSmallEle(int act_id) {
  const ClientActivityRow* row = data_.GetClientActCfg(act_id);
  const bool shown = row && !row->picture.empty();
  Show("layout_activity_pic", shown);
  if (!shown) return;
  Image("img_acticity_pic")
      .SetPicture(ResPath::GetBigPainting("activity_right_bg_" + row->picture));
  Image("img_word_pic").SetPicture(ResPath::GetOpenserver(Format("img_word_activity_%d", act_id)));
}

std::string ActOpenServerView::GetCurAdvancedActName() const {
  const int kind = data_.GetOpenServerAdvancedType();
  return kind < 0 ? std::string() : advanced::LineName(kind);
}

void ActOpenServerView::RefreshView(std::string_view flush_param) { pages_.Refresh(flush_param); }

void ActOpenServerView::RefreshButtonRemind() {
  if (!btn_select_list_) return;
  for (VersionBtnItem* button : btn_select_list_->GetItems()) button->FlushRemind();
}

int ActOpenServerView::RemindOf(int index) const {
  const VersionBtnItem* button = btn_select_list_ ? btn_select_list_->GetItemAt(index) : nullptr;
  return button ? button->RemindNum() : 0;
}

void ActOpenServerView::CloseCallBack(CloseReason) {
  data_.CleanUpFinishAct();
  data_.CleanActCloseType();
  btns_change_flag_ = true;
  data_list_classify_.clear();
}

void ActOpenServerView::ReleaseCallBack() {
  pages_.Clear();
  btn_select_list_ = {};
  select_index_ = 1;
}

}  // namespace corvanth
