/*
 * Shows the group buy's rewards under tabs made from the buyer counts in the table. InitView
 * derives the tabs from the rows, fills them and selects the first. Selecting a tab stores its
 * count in cur_type_ and calls RefreshView, which fills the reward list for that count and then
 * the tabs again, so that their marks follow the data. A reward's claim button sends its seq to
 * the server.
 */
#include "features/events/server_activity/opening/open_first_group_buying.h"

#include "base/format.h"
#include "base/maths.h"
#include "engine/nodes/animate_sprite.h"
#include "features/common/items/base_cell.h"
#include "features/events/server_activity/server_activity_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr std::string_view kTable = "open_server_activity_ui_cfg";
constexpr int kListOrder = 300;
constexpr int kCellOrder = 100;

}  // namespace

// Keeps the number as well as drawing it, so that OnFlush can set the picture again; 0 means not
// yet set and leaves the picture alone. A count of 10 picks group_10.
void ActGroupBuyingRender::SetRoleNum(int number) {
  role_num_ = number;
  Image("img_title").SetPicture(ResPath::GetOpenserver(Format("group_%d", number)));
}

void ActGroupBuyingRender::CreateChild() {
  // A row may be created already selected; its background is then set here, without waiting for a
  // change of selection.
  if (IsSelect()) Image("img_bg").SetPicture(ResPath::GetOpenserver("group_bg_2"));
}

void ActGroupBuyingRender::OnFlush() {
  if (!HasData()) return;
  if (role_num_ != 0)
    Image("img_title").SetPicture(ResPath::GetOpenserver(Format("group_%d", role_num_)));
  // The tab's own count, whichever tab is chosen.
  Show("img_buy_remind", ServerActivityData::Instance().GetGroupBuyingTitleFlag(GetData()));
}

void ActGroupBuyingRender::OnSelectChange(bool selected) {
  Image("img_bg").SetPicture(ResPath::GetOpenserver(selected ? "group_bg_2" : "group_bg_1"));
}

void ActGroupBuyingListRender::CreateChild() {
  // The placeholders count from 0, so a cell's number is also its index among the reward's items.
  for (int k = 0; k < kCells; ++k) {
    BaseCell& cell = Place<BaseCell>(Format("ph_cell_%d", k));
    cell.SetZOrder(kCellOrder);
    cell.SetIsShowTips(true);
    cells_.emplace_back(cell);
  }
  Node& button = GetNode("btn_lingqu");
  auto& light = button.Add<AnimateSprite>(ResPath::GetEffectAnimPath(kLightEffect));
  light.SetName("img_claim_effect");
  light.SetAnchor(kAnchorCenter);
  // The sprite is anchored at its centre, so half the button's size puts it in the middle: a
  // button of 120 by 50 gives (60, 25).
  light.SetPosition({button.ContentSize().width / 2, button.ContentSize().height / 2});
  light.SetScale(kLightScale);
  light_ = light;
  OnClick("btn_lingqu", [this] { OnClickLingQuCallBack(); });
}

void ActGroupBuyingListRender::OnFlush() {
  if (!HasData()) return;
  const GroupBuyEntry& entry = GetData();
  for (size_t k = 0; k < cells_.size(); ++k) {
    BaseCell* cell = cells_[k].Get();
    if (!cell) continue;
    // Past the last item this is null, so a reward of two items hides the third cell.
    const ItemDataWrapper* item = At(entry.row.reward_item, static_cast<int64_t>(k));
    cell->SetVisible(item != nullptr);
    if (item) cell->SetData({.item_id = item->item_id, .num = item->num, .is_bind = 0});
  }
  Rich("rich_desc").Set(HtmlTool::GetHtml(entry.row.des, COLOR3B::LIGHT_BROWN, kDescSize));
  // The two flags give three looks: neither set leaves the button shown but disabled, effect
  // lights and enables it, and fetched puts the mark in its place.
  if (AnimateSprite* light = light_.Get()) light->SetVisible(entry.effect);
  Button("btn_lingqu").SetEnabled(entry.effect);
  Show("btn_lingqu", !entry.fetched);
  Show("img_lingqu_flag", entry.fetched);
}

void ActGroupBuyingListRender::OnClickLingQuCallBack() const {
  if (!HasData()) return;
  ServerActivityCtrl::Instance().SendOpenGameActivityFetchReward(
      OPEN_SERVER_REWARD_TYPE::REWARD_TYPE_FIRST_CHONGZHI_GROUP_BUY, GetData().row.seq);
}

OpenFirstGroupBuying::OpenFirstGroupBuying(const OperatorPageArgs& args) : ActBaseViewTwo(args) {
  LoadView(kTable, kLayout);
}

// Compares each row with the last count taken, so the table's order matters: 10, 10, 20, 10 gives
// the tabs 10, 20, 10. The starting -1 must not be a real count, or leading rows that carry it
// would make no tab.
std::vector<int> OpenFirstGroupBuying::TabsOf(const std::vector<GroupBuyRow>& rows) {
  std::vector<int> tabs;
  int previous = -1;
  for (const GroupBuyRow& row : rows) {
    if (row.groupbuy_active_need_person == previous) continue;
    previous = row.groupbuy_active_need_person;
    tabs.push_back(previous);
  }
  return tabs;
}

void OpenFirstGroupBuying::InitView() {
  data_.SetGroupBuyingClickRemind(1);
  auto& tabs = Place<ListView<ActGroupBuyingRender>>("ph_title_list");
  tabs.SetItemsInterval(kTabInterval);
  tabs.SetZOrder(kListOrder);
  tabs.SetSelectCallBack([this](const int&, int position) { GroupTitleSelectCallBack(position); });
  tabs_ = tabs;
  auto& rewards = Place<ListView<ActGroupBuyingListRender>>("ph_list");
  rewards.SetItemsInterval(kRowInterval);
  rewards.SetZOrder(kListOrder);
  rewards_ = rewards;
  data_list_ = data_.GetGroupBuyReward();
  // The front() below needs at least one tab. Without rows tab_list_ stays empty, which also keeps
  // RefreshView from filling the tabs.
  if (data_list_.empty()) return;
  tab_list_ = TabsOf(data_list_);
  cur_type_ = tab_list_.front();
  FlushTabs();
  // Selected last, because the callback looks its position up in tab_list_ and must find it
  // filled.
  tabs.SelectIndex(1);
}

// The rows are reused: each gets its count again after every fill.
void OpenFirstGroupBuying::FlushTabs() {
  ListView<ActGroupBuyingRender>* tabs = tabs_.Get();
  if (!tabs) return;
  tabs->SetDataList(tab_list_);
  for (size_t k = 0; k < tab_list_.size(); ++k) {
    // List places count from 1 and tab_list_ from 0; a row that the list does not give is passed
    // over.
    if (ActGroupBuyingRender* row = tabs->GetItemAt(static_cast<int>(k) + 1)) {
      row->SetRoleNum(tab_list_[k]);
    }
  }
}

void OpenFirstGroupBuying::GroupTitleSelectCallBack(int position) {
  // Position 1 is the first entry. A position outside the list gives null and keeps the count
  // chosen before.
  const int* need = At(tab_list_, position - 1);
  if (!need) return;
  cur_type_ = *need;
  RefreshView({});
}

void OpenFirstGroupBuying::RefreshView(std::string_view flush_param) {
  if (flush_param == kChangeIndex) RefreshTopDesc();
  // The line with the server's count waits for its data; the rewards below are filled without it.
  if (const SCOpenGameActivityInfo* info = data_.GetOpenServerData()) {
    Text("lbl_first_charges")
        .Set(Lang("OpenServer", "FirstChargePersons", info->oga_first_charge_person_num));
  }
  if (ListView<ActGroupBuyingListRender>* rewards = rewards_.Get()) {
    rewards->SetDataList(data_.GetCurrentActivityDataList(cur_type_));
  }
  if (!tab_list_.empty()) FlushTabs();
}

}  // namespace corvanth
