/*
 * Shows the welfare dungeons in a grid and sends the enter, sweep and purchase requests for the
 * chosen one. A flush hands the records to the grid and takes up the position remembered by the
 * window; a selection in the grid stores its record in current_ and its position in the window.
 * The enter and sweep buttons work from current_, and turn to the purchase box once the allowed
 * entries are used up. Since the position lives in the window, the choice survives a release of
 * the page.
 */
#include "features/dungeons/daily/daily_welfare_page.h"

#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/ui_folders.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/vip/vip_data.h"
#include "protocol/fuben.h"
#include "ui/controls/alert.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// PageOfPosition relies on positions counting from 0: positions 0 to 2 fall on page 1, and
// position 3 gives (3 + 3) / 3 = 2.
constexpr int kCellsPerPage = 3;
constexpr std::string_view kDoubleHook = "img_fuli_double_hook";
// The chosen dungeon's mark stands a little outside its frame and breathes.
constexpr std::string_view kSelectMark = "img9_120";
// Added once to the whole width and height, so a mark centred on the frame stands out by 5 on each
// side.
constexpr float kSelectMarkMargin = 10;
constexpr float kSelectMarkPulse = 1.05F;
// Growing and shrinking take this long each, so a full pulse lasts one second.
constexpr double kSelectMarkPulseSeconds = 0.5;
constexpr int kSelectMarkZOrder = 999;

// The grid page that shows a position, from 1.
int PageOfPosition(int position) { return (position + kCellsPerPage) / kCellsPerPage; }

}  // namespace

// ---- Cell ----

void DailyRiChangFbTypeRender::CreateChild() {
  reward_ = Place<BaseCell>("ph_cell");
  // A number stands in the title until OnFlush writes the dungeon's name over it.
  Text("text_title").Set(Format("%d", GetIndex()));
}

Node* DailyRiChangFbTypeRender::CreateSelectEffect() {
  const Node* frame = FindNode("img9_frame");
  if (!frame) {
    WarningLog("DailyRiChangFbTypeRender:CreateSelectEffect fail");
    return nullptr;
  }
  const Size size = frame->ContentSize();
  Sprite& mark = Add<Sprite>(ResPath::GetCommon(kSelectMark),
                             Size{size.width + kSelectMarkMargin, size.height + kSelectMarkMargin});
  mark.SetName("img_select_mark");
  // The centre is taken on the screen and converted back to the cell's own coordinates, so it
  // holds even if the frame lies inside another node.
  mark.SetPosition(ConvertFromScreen(frame->BoundsOnScreen().Center()));
  mark.SetZOrder(kSelectMarkZOrder);
  using namespace actions;
  mark.RunAction(RepeatForever(Sequence(
      {ScaleTo(kSelectMarkPulseSeconds, kSelectMarkPulse), ScaleTo(kSelectMarkPulseSeconds, 1)})));
  return &mark;
}

void DailyRiChangFbTypeRender::OnFlush() {
  SetVisible(HasData());
  if (!HasData()) return;
  const WelfareFbRecord& record = GetData();
  const WelfareFbRow* row = data_.GetRiChangGridListDataByIndex(record.fb_index);
  if (!row) return;
  // A row with 2 entries a day and a record with 1 bought allow 3. The sum is made in 64 bits and
  // then clamped, so it cannot wrap.
  const int allowed = ClampToInt(int64_t{row->day_times} + record.vip_buy_times);
  // front() on an empty list is undefined, hence the test. Only the first reward is shown, with
  // its number fixed at 1.
  if (!row->fb_reward.empty()) {
    reward_->SetData(ItemDataWrapper{.item_id = row->fb_reward.front().item_id, .num = 1});
  }
  // Reaching the needed level exactly is enough to unlock.
  const bool unlocked = RoleData::Level() >= row->role_level;
  Show("layout_enter_count", unlocked);
  Show("layout_lock", !unlocked);
  if (unlocked) {
    Label& count = Text("lbl_enter_count");
    count.Set(Format("%d/%d", record.day_times, allowed));
    // With 3 allowed, 2/3 is green and 3/3 is red.
    count.SetColor(record.day_times < allowed ? COLOR3B::GREEN : COLOR3B::RED);
  } else {
    Text("lbl_lock")
        .Set(Lang("Daily", "NeedRoleLevel") + RoleData::GetLevelString(row->role_level));
  }
  Text("text_title").Set(row->fb_name);
}

// ---- Page ----

DailyWelfarePage::DailyWelfarePage(DailyView* view) : view_(*view), data_(view->Data()) {}

// Defined here because the header only declares Alert, and unique_ptr needs the complete type to
// destroy it.
DailyWelfarePage::~DailyWelfarePage() = default;

void DailyWelfarePage::LoadCallBack() {
  grid_ = Place<BaseGrid<DailyRiChangFbTypeRender>>("ph_richang_fbpage");
  grid_->SetRowFactory([this] { return std::make_unique<DailyRiChangFbTypeRender>(data_); });
  grid_->SetRadioBtn(Radio("radio_rc_grid_page"));
  // There is a cell for each table row, but a cell may have no record yet; such a cell must not be
  // chosen.
  grid_->SetSelectFilter(
      [this](const WelfareFbRecord&, int position) { return grid_->GetData(position) != nullptr; });
  grid_->SetSelectCallBack(
      [this](const WelfareFbRecord& record, int position) { OnSelect(record, position); });
  grid_->CreateCells(static_cast<int>(data_.GetRiChangGridListData().size()));
  // The tick has no variable of its own: the hook's visibility is the state that DoubleTicked
  // reads.
  SetDoubleTick(false);
  OnClick("btn_fl_enter", [this] { OnClickEnter(); });
  OnClick("btn_fl_saodang", [this] { OnClickSweep(); });
  OnClick("btn_fuli_double", [this] { SetDoubleTick(!DoubleTicked()); });
  Label& note = Text("lbl_vip_note");
  note.Set(Lang("Daily", "VipCanBuyNum"));
  note.SetColor(COLOR3B::YELLOW);
}

void DailyWelfarePage::OnFlush(const FlushRequests&) {
  const std::vector<WelfareFbRecord>& records = data_.daily_fb_role_info->fb_list;
  grid_->SetDataList(records);
  const int position = view_.cur_fl_index;
  if (const WelfareFbRecord* record = grid_->GetData(position)) {
    // Copied afresh on each flush so that the used and bought entries in current_ follow the new
    // records, even when the position is the same. A position without a record leaves the earlier
    // choice in place.
    current_ = *record;
    grid_->SetSelected(position);
  }
  if (!current_) return;
  // The costs are those of the dungeon chosen, found by its own index, not by its place.
  if (const WelfareFbRow* row = data_.GetRiChangGridListDataByIndex(current_->fb_index)) {
    FlushCosts(*row);
  }
}

void DailyWelfarePage::FlushCosts(const WelfareFbRow& row) {
  Rich("rich_double_tips").Set(Lang("Daily", "FuliFbDoubleTips", row.double_cost_gold));
  Text("lbl_saodang_name").Set(ItemCatalogue::GetItemName(row.auto_stuff_id) + ":");
  const int64_t owned = DailyData::GetItemNumInBag(row.auto_stuff_id);
  Label& count = Text("lbl_saodang_num");
  count.Set(Format("%d/%d", owned, row.auto_stuff_num));
  // Owning exactly the needed number is enough: 3/3 is green, 2/3 red.
  count.SetColor(owned < row.auto_stuff_num ? COLOR3B::RED : COLOR3B::GREEN);
}

void DailyWelfarePage::ReleaseCallBack() {
  buy_alert_.reset();
  current_.reset();
}

void DailyWelfarePage::OnSelect(const WelfareFbRecord& record, int position) {
  if (!grid_->GetData(position)) return;
  current_ = record;
  view_.cur_fl_index = position;
  // The double reward costs gold, so a tick does not carry over to the next selection.
  SetDoubleTick(false);
}

void DailyWelfarePage::SelectByPosition(int position) {
  if (!grid_) return;
  grid_->SelectIndex(position);
  grid_->ChangeToPage(PageOfPosition(position));
}

void DailyWelfarePage::ForgetBuyAnswer() {
  if (buy_alert_) buy_alert_->ClearCheckHook();
}

bool DailyWelfarePage::DoubleTicked() const { return GetNode(kDoubleHook).IsVisible(); }

void DailyWelfarePage::SetDoubleTick(bool ticked) { Show(kDoubleHook, ticked); }

std::optional<int> DailyWelfarePage::AllowedEntries() const {
  if (!current_) return std::nullopt;
  const WelfareFbRow* row = data_.GetRiChangGridListDataByIndex(current_->fb_index);
  if (!row) return std::nullopt;
  // A negative number of bought entries counts as none, so it cannot lower the day's own entries.
  return ClampToInt(int64_t{row->day_times} + std::max(0, current_->vip_buy_times));
}

// Call this only after AllowedEntries has given a value, as both click handlers do: the result is
// dereferenced untested. With 3 allowed and 3 used it is true, with 2 used false.
bool DailyWelfarePage::NoneLeft() const { return *AllowedEntries() <= current_->day_times; }

void DailyWelfarePage::OnClickEnter() {
  if (!AllowedEntries()) return;
  if (NoneLeft()) return BuyExtra(true);
  SendEnter();
}

void DailyWelfarePage::OnClickSweep() {
  if (!AllowedEntries()) return;
  // After this purchase nothing is swept; the player presses the button again to use the new
  // entry.
  if (NoneLeft()) return BuyExtra(false);
  // The sweep names the dungeon by its own index, as enter and buy do, not by its place in the
  // grid: once the two differ, the place would sweep another dungeon than the one chosen.
  DailyCtrl::SendDailyFbSaodang(current_->fb_index, QuickBuy::GetAutoBuyFlag(), DoubleTicked());
}

void DailyWelfarePage::SendEnter() const {
  if (!current_) return;
  // The tick is read at the moment of sending, so after a purchase it is the one showing when the
  // player confirmed.
  dungeon::SendEnterFB(FBCT_WELFAREFB, current_->fb_index, DoubleTicked() ? 1 : 0);
}

void DailyWelfarePage::BuyExtra(bool enter_after) {
  const int vip_level = VipData::GetRoleVipLevel();
  const int limit = VipPower::GetParam(VipPowerId::daily_fuli);
  const int bought = current_->vip_buy_times;
  // Asks about the purchase to come, not those made: with 2 bought, it asks for the third.
  if (!VipPower::GetHasPower(VipPowerId::daily_fuli, true, bought + 1)) return;
  const int remaining = limit - bought;
  if (remaining <= 0) return SysMsgCtrl::ErrorRemind(Lang("Common", "HasNoCount"));
  // The box starts unticked: one purchase must not silence the next unless the player asks.
  if (!buy_alert_) {
    buy_alert_ = std::make_unique<Alert>(AlertOptions{.has_check_box = true, .is_checked = false});
  }
  buy_alert_->SetLableString(Lang("FuBen", "Vip", vip_level, remaining));
  // Set again each time, because the box is reused while enter_after may differ between clicks.
  // The answer comes later than the click, so current_ is tested again.
  buy_alert_->SetOkFunc([this, enter_after] {
    if (!current_) return;
    DailyCtrl::SendDailyExtraBuy(current_->fb_index);
    // Sent after the purchase, since this entry depends on the extra one just bought.
    if (enter_after) SendEnter();
  });
  buy_alert_->Open();
}

}  // namespace corvanth
