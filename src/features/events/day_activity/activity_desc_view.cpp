/*
 * Describes one daily activity and sends the request to enter it. SetActivityData stores the row
 * and opens the window; the flush then draws the level data, entry counts and drops and, once the
 * status is known, the scores and countdown. EntryKindOf ties an activity type to its VIP right,
 * entry table and request, so the counts, the ticket and the enter button rest on the same choice.
 * For a type without a kind the counts are 0 and the enter button does nothing.
 */
#include "features/events/day_activity/activity_desc_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "features/common/items/base_cell.h"
#include "features/events/activity/daily_activity_protocols.h"
#include "features/events/daily_activity/daily_activity_data.h"
#include "features/events/day_activity/daily_act_countdown.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/items/item_catalogue.h"
#include "player/items/item_data.h"
#include "player/vip/vip_data.h"
#include "ui/controls/desc_tip.h"

namespace corvanth {
namespace {

constexpr int kCellsZ = 100;
// One above the cells, so the label is drawn over them.
constexpr int kCellsLabelZ = 101;

template <typename Sheet>
DailyEntryOtherRow FirstRow() {
  // Returns a copy, since the table object is local to this call. An empty table gives a default
  // row instead of a read past its end.
  const Table<Sheet> table;
  return table->other_cfg.empty() ? DailyEntryOtherRow{} : table->other_cfg.front();
}

void SendPlazaEntry(int is_buy_times) {
  DailyActivityProtocols::SendEnterYaoShouGuangChang(is_buy_times);
}

// Drop ids come as text. Text that is no number, and numbers of 0 or below, mean no item.
std::optional<int> ItemIdOf(const std::string& field) {
  const std::optional<int> item_id = ParseInt(field);
  return item_id && *item_id > 0 ? item_id : std::nullopt;
}

}  // namespace

// Entries past the free ones count as bought. With 3 used, 2 free and an allowance of 4, bought is
// 1, free_left is 2 + 1 - 3 = 0 and buys_left is 3. With 1 used, bought is 0, free_left 1 and
// buys_left 4. The clamps keep the results from going negative, as when the allowance is smaller
// than what was already bought.
DailyEntryCounts DailyEntryCounts::Of(int used, int free_times, int vip_allowance) {
  const int bought = std::max(used - free_times, 0);
  return {.bought = bought,
          .free_left = std::max(free_times + bought - used, 0),
          .buys_left = std::max(vip_allowance - bought, 0)};
}

ActivityDescView::ActivityDescView()
    : XuiBaseView({.title = Lang("DayActivity", "DescTitle"),
                   .config_tab = {{"day_activity_ui_cfg", "layout_daily_desc"}},
                   .is_modal = true,
                   .background_opacity = 0}) {}

std::optional<ActivityDescView::EntryKind> ActivityDescView::EntryKindOf(int act_type) {
  if (act_type == Day_Act_Type::YaoShouPlaza) {
    return EntryKind{VipPowerId::buy_enter_yaoshouplaza, FirstRow<YaoShouGuangChangEntryTable>(),
                     &SendPlazaEntry};
  }
  if (act_type == Day_Act_Type::SuoYaoTa) {
    return EntryKind{VipPowerId::buy_enter_suoyaota, FirstRow<SuoYaoTaEntryTable>(),
                     &DailyActivityProtocols::SendEnterSuoYaoTa};
  }
  return std::nullopt;
}

void ActivityDescView::SetActivityData(const DailyActShowRow& row) {
  // Stored before Open, so that what opening draws finds the new row.
  row_ = row;
  Open();
}

DailyEntryCounts ActivityDescView::Counts() const {
  const std::optional<EntryKind> kind = row_ ? EntryKindOf(row_->act_type) : std::nullopt;
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  if (!kind || !daily) return DailyEntryCounts::Of(0, 0, 0);
  return DailyEntryCounts::Of(daily->GetEnterCount(row_->act_type), kind->table.free_join_times,
                              VipPower::GetParam(kind->right));
}

// ---- Callbacks ----

void ActivityDescView::LoadCallBack(int, int loaded_times) {
  // Cells and handlers are set up on the first load only; a later one would place the cells a
  // second time.
  if (loaded_times > 1) return;
  CreateTopTitle(ResPath::GetWord("t_open_server2"));
  for (size_t i = 0; i < cells_.size(); ++i) {
    cells_[i] = Place<BaseCell>(Format("ph_daily_cell_%d", i + 1));
    cells_[i]->SetZOrder(kCellsZ);
  }
  Text("text_reward_cell_str").SetZOrder(kCellsLabelZ);
  OnClick("btn_enter_activity", [this] { OnClickEnter(); });
  OnClick("btn_return", [this] { Close(); });
  OnClick("btn_desc_tips", [this] { OnOpenTips(); });
}

void ActivityDescView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ActivityDescView::OnFlush(const FlushRequests&, int) { OnFlushDailyFbView(); }

// Lets go of the countdown while the window is closed. The next flush that finds a status starts
// another.
void ActivityDescView::CloseCallBack(CloseReason) { countdown_.Reset(); }

void ActivityDescView::ReleaseCallBack() {
  cells_ = {};
  confirm_.Close();
}

// ---- Redraw ----

void ActivityDescView::OnFlushDailyFbView() {
  const DailyActivityData* daily = DailyActivityData::TryInstance();
  const DailyActLevelRow* level =
      row_ && daily ? daily->GetLevelCfgByType(row_->act_type) : nullptr;
  // Without a row, the activity data or a level entry, the window keeps what it last showed.
  if (!level) return;
  Text("text_daily_open_level").Set(level->show_level);
  Text("text_daily_capacity").Set(level->capability);
  Text("text_daily_activity_name").Set(row_->act_name);

  const std::optional<EntryKind> kind = EntryKindOf(row_->act_type);
  FlushTicket(kind ? kind->table.juanzhou_itemid : 0);
  const DailyEntryCounts counts = Counts();
  Text("text_daily_count").Set(Format("%d", counts.free_left));
  Text("text_daily_buy").Set(Format("%d", counts.buys_left));

  const std::string drops[] = {level->drop_item_1, level->drop_item_2, level->drop_item_3,
                               level->drop_item_4};
  for (size_t i = 0; i < cells_.size(); ++i) {
    const std::optional<int> item_id = ItemIdOf(drops[i]);
    item_id ? cells_[i]->SetData({.item_id = *item_id, .num = 1}) : cells_[i]->ClearData();
  }
  // The label takes the colour of the first drop's item, or white when that drop has no valid id
  // or the catalogue does not know it.
  const ItemConfig* first = ItemIdOf(level->drop_item_1)
                                ? ItemCatalogue::GetItemConfig(*ItemIdOf(level->drop_item_1))
                                : nullptr;
  Text("text_reward_cell_str")
      .Set(level->s_drop_item_1, first ? ITEM_COLOR[first->color] : COLOR3B::WHITE);

  const DailyActStatus* status = daily->GetDailyActStatus(row_->act_type);
  // Level, counts and drops do not need the status and are drawn by now; only the times and scores
  // wait for it.
  if (!status) return;
  const DailyActCountdown countdown = CountdownOf(*status);
  Text("text_time_dec").Set(countdown.label);
  Text("text_open_time").SetColor(countdown.color);
  FlushScores(*status);
  const Handle<Label> time = Text("text_open_time");
  countdown_ = RunDailyCountdown(kCountDownKey, countdown.target, [time](const std::string& left) {
    if (time) time->Set(left);
  });
}

void ActivityDescView::FlushTicket(int item_id) {
  // One ticket in the bag is enough for green. An item id of 0, passed for an activity without a
  // kind, empties the text.
  const bool held = item_id > 0 && ItemData::Instance().GetItemNumInBagById(item_id) >= 1;
  Text("text_daily_daoju")
      .Set(item_id > 0 ? ItemCatalogue::GetItemName(item_id) : std::string(),
           held ? COLOR3B::GREEN : COLOR3B::RED);
}

void ActivityDescView::FlushScores(const DailyActStatus& status) {
  // A missing or zero uid means nobody holds the top score: the name shows the placeholder and the
  // score stays blank. The player's own score falls back to 0.
  const bool has_holder = status.quanfu_topscore_uid.value_or(0) != 0;
  Text("text_daily_first_name")
      .Set(has_holder ? status.quanfu_topscore_name.value_or("") : Lang("Common", "ZanWu"));
  Text("text_daily_first_time")
      .Set(has_holder ? Format("%d", status.quanfu_topscore.value_or(0)) : std::string());
  Text("text_daily_my_time").Set(Format("%d", status.syt_max_score.value_or(0)));
}

// ---- Taps ----

// A free entry goes at once; past the free ones the VIP level must allow one more purchase, and
// the player confirms its price.
void ActivityDescView::OnClickEnter() {
  const std::optional<EntryKind> kind = row_ ? EntryKindOf(row_->act_type) : std::nullopt;
  if (!kind) return;
  const DailyEntryCounts counts = Counts();
  if (counts.free_left > 0) {
    kind->send(0);
    return;
  }
  // Asks for the right to the next purchase, not the last: with 1 entry bought, the VIP level must
  // allow 2.
  if (!VipPower::GetHasPower(kind->right, /*prompt=*/true, counts.bought + 1)) return;
  confirm_.SetLableString(Lang("Activity", "NoEnterCount", kind->table.buy_times_cost));
  // Captures the function pointer by value, because kind ends with this call and the player
  // confirms later.
  confirm_.SetOkFunc([send = kind->send] { send(1); });
  confirm_.Open();
}

void ActivityDescView::OnOpenTips() {
  // Without a row the tips of type 1 are shown. The type completes both keys: 1 gives
  // DailyActAfterTips1 and DailyActTips1.
  const int act_type = row_ ? row_->act_type : 1;
  DescTip::SetContent(Lang("Activity", Format("DailyActAfterTips%d", act_type)),
                      Lang("Activity", Format("DailyActTips%d", act_type)));
}

}  // namespace corvanth
