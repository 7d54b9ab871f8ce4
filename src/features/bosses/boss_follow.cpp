#include "features/bosses/boss_follow.h"

#include "base/format.h"
#include "base/timers.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr double kRefreshSeconds = 1;

}  // namespace

std::string BossNameWithLevel(std::string_view name, int level) {
  return Format("%s Lv.%d", name, level);
}

void BossFollowRender::OnFlush() {
  if (!HasData()) return;
  const BossListRow& entry = GetData();
  Text("lbl_boss_name").Set(BossNameWithLevel(entry.boss_name, entry.boss_level));
  RefreshRemainTime();
}

void BossFollowRender::RefreshRemainTime() {
  if (!HasData()) return;
  const std::optional<int64_t> back_at =
      BossData::Instance().GetNextRefreshTime(GetData().boss_id());
  const double left = back_at ? static_cast<double>(*back_at) - TimeCtrl::GetServerTime() : 0;
  if (left > 0) {
    // The theme's red, as the other short or waiting figures of our lists: the palette's deep red
    // sinks into the dark row.
    Text("lbl_boss_time").Set(TimeUtil::FormatSecond(left), Theme::GetColor("red"));
  } else {
    Text("lbl_boss_time").Set(Lang("Boss", "Refreshed"), COLOR3B::GREEN);
  }
}

BossFollowPanel::BossFollowPanel(std::vector<BossListRow> entries, Select on_select)
    : LayoutPanel("boss_ui_cfg", "layout_boss_follow") {
  SetName("BossFollow");
  // The list scrolls under a finger, where a list of a fixed page would stand still: a
  // cross-server layer's crystals, elite monster and bosses outgrow the rows our plate holds, and
  // the bosses past the last row could not be reached.
  list_ = Place<ListView<BossFollowRender>>("ph_boss_list");
  list_->SetSelectCallBack(
      [on_select = std::move(on_select)](const BossListRow& entry, int) { on_select(entry); });
  SetEntries(std::move(entries));
  refresh_ = GlobalTimerQuest::AddRunQuest([this] { RefreshRemainTime(); }, kRefreshSeconds);
}

void BossFollowPanel::SetEntries(std::vector<BossListRow> entries) {
  list_->SetDataList(std::move(entries));
}

void BossFollowPanel::RefreshRemainTime() {
  for (BossFollowRender* item : list_->GetItems()) item->RefreshRemainTime();
}

}  // namespace corvanth
