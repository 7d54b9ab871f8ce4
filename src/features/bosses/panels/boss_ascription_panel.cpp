#include "features/bosses/panels/boss_ascription_panel.h"

#include "base/format.h"
#include "base/timers.h"
#include "engine/nodes/label.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/time_ctrl.h"
#include "framework/util/time_util.h"

namespace corvanth {
namespace {

constexpr double kUpdateSeconds = 1;
constexpr int kPlaces = 3;

// The layer's record, or nothing before any layer is chosen.
const SacredBossInfo* ChosenRecord(const BossData& data) {
  const std::optional<int> layer = data.GetShengyuBossBossLayer();
  const std::vector<SacredBossInfo>& records = data.GetShengyuBossBossList();
  if (!layer || *layer < 1 || *layer > static_cast<int>(records.size())) return nullptr;
  return &records[static_cast<size_t>(*layer - 1)];
}

}  // namespace

BossAscriptionPanel::BossAscriptionPanel(const BossData& data)
    : LayoutPanel("boss_scene_ui_cfg", "layout_boss_ascription"), data_(data) {
  SetName("BossAscription");
  for (int column = 1; column <= kPlaces; ++column) {
    Text(Format("lbl_rank_title_%d", column)).SetColor(COLOR3B::DARK_ORANGE);
  }
  OnClick("btn_go", [this] { OnClickGo(); });
  ShengyuAscriptionUpdate();
  // A panel replaced in its HUD slot loses its nodes before it goes itself: it draws no more.
  // The second's step stands still while the follow area has the panel folded away or hidden, and
  // goes on when the area shows it again.
  update_ = GlobalTimerQuest::AddRunQuest(
      [this] {
        if (FindNode("lbl_refresh_time") != nullptr && IsShown()) ShengyuAscriptionUpdate();
      },
      kUpdateSeconds);
}

void BossAscriptionPanel::ShengyuAscriptionUpdate() {
  const SacredBossInfo* record = ChosenRecord(data_);
  const double left =
      record ? static_cast<double>(record->next_flush_time) - TimeCtrl::GetServerTime() : 0;
  if (left <= 0) {
    ShowHurters();
  } else {
    ShowRefreshTime(left);
  }
}

// Names are drawn as plain words, so nothing in them can act as markup.
void BossAscriptionPanel::ShowHurters() {
  Text("lbl_refresh_time").SetColor(COLOR3B::DARK_GREEN);
  Show("lbl_refresh_time", false);
  const std::vector<SacredBossHurter> places = data_.GetSacredBossOwnBossInfoChange();
  for (int row = 1; row <= kPlaces; ++row) {
    const SacredBossHurter& place = places[static_cast<size_t>(row - 1)];
    const bool hurt = place.hurt_per != 0;
    Text(Format("lbl_name_%d", row)).Set(place.user_name);
    Text(Format("lbl_hurt_%d", row)).Set(hurt ? Format("%d%%", place.hurt_per) : "");
    Show(Format("img_rank_%d", row), hurt);
  }
}

void BossAscriptionPanel::ShowRefreshTime(double seconds_left) {
  for (int row = 1; row <= kPlaces; ++row) {
    Show(Format("img_rank_%d", row), false);
    Text(Format("lbl_name_%d", row)).Set("");
    Text(Format("lbl_hurt_%d", row)).Set("");
  }
  Show("lbl_refresh_time");
  Text("lbl_refresh_time")
      .Set(Lang("FuBen", "UpdateCountDown") + " " +
               TimeUtil::FormatSecond(seconds_left, TimeUtil::SecondStyle::kFullClock),
           COLOR3B::DARK_RED);
}

void BossAscriptionPanel::OnClickGo() const {
  const std::optional<int> layer = data_.GetShengyuBossBossLayer();
  if (layer) boss::MoveToSacredBoss(*layer);
}

}  // namespace corvanth
