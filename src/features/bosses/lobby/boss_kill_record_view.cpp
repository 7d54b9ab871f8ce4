/*
 * Shows the kills of one boss as rows of time and killer. Each redraw picks one source of records
 * by the sacred flag and the boss chosen in the lobby, hands it to the list, and each row formats
 * its own kill. The list handle is set on loading and dropped on release, and a redraw without it
 * does nothing.
 */
#include "features/bosses/lobby/boss_kill_record_view.h"

#include "features/bosses/boss_data.h"
#include "framework/language.h"
#include "framework/util/time_util.h"
#include "ui/text/markup.h"

namespace corvanth {

void KillRender::OnFlush() {
  const BossKillRecord& kill = GetData();
  const std::string time =
      TimeUtil::FormatTable2HMS(TimeUtil::ToCalendar(static_cast<double>(kill.kill_boss_time)));
  Rich("rich_kill_time").Set(Lang("Boss", "KillRecordTime", time));
  // Names are the players' own words.
  Rich("rich_kill_name").Set(Lang("Boss", "KillRecordName", EscapeMarkup(kill.last_killer_name)));
}

BossKillRecordView::BossKillRecordView(BossData& data)
    : XuiBaseView({.title = Lang("Boss", "KillRecordTitle"),
                   .config_tab = {{"boss_lobby_ui_cfg", "layout_kill_record"}},
                   .texture_path_list = {"res/xui/boss.png"},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

BossKillRecordView::~BossKillRecordView() = default;

void BossKillRecordView::LoadCallBack(int, int) {
  list_ = Place<ListView<KillRender>>("ph_kill_list");
}

const std::vector<BossKillRecord>* BossKillRecordView::Records() const {
  const std::vector<BossKillRecord>* records = nullptr;
  // The sacred mode is tested first, so a boss still chosen in the lobby cannot take its place.
  if (sacred_) {
    records = &sacred_kills_;
  } else if (const BossRefreshInfo* live =
                 data_.GetBossRefreshInfoByBossId(data_.GetCurSelectBossID().boss_id)) {
    records = &live->kill_vo;
  } else {
    records = &data_.GetCrossBossBossKillRecord();
  }
  return records->empty() ? nullptr : records;
}

void BossKillRecordView::OnFlush(const FlushRequests&, int) {
  if (!list_) return;
  if (const std::vector<BossKillRecord>* records = Records()) list_->SetDataList(*records);
  // Asks the list rather than the records just picked, so the label matches the rows on screen
  // even when the old ones were kept.
  Show("lbl_no_kill", list_->GetDataList().empty());
}

// The kept sacred kills stay; only the mode ends, so it has to be set again before each sacred
// opening.
void BossKillRecordView::CloseCallBack(CloseReason) { sacred_ = false; }

void BossKillRecordView::ReleaseCallBack() { list_ = {}; }

}  // namespace corvanth
