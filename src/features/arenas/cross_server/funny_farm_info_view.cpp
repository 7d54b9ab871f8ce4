#include "features/arenas/cross_server/funny_farm_info_view.h"

#include "base/format.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "framework/tables/pending/cross_leisure_tables.h"

namespace corvanth {
namespace {

// Below the HUD's head panel, at the left edge.
constexpr float kFromLeft = 10;
constexpr float kFromTop = 190;
constexpr int kHundred = 100;

// A time of day written as HHMM, such as 1230, read as "12:30".
std::string HourMinute(int hhmm) { return Format("%02d:%02d", hhmm / kHundred, hhmm % kHundred); }

}  // namespace

FunnyFarmInfoView::FunnyFarmInfoView()
    : XuiBaseView({.name = "FunnyFarmInfoView",
                   .config_tab = {{"cross_farm_ui_cfg", "layout_farm_info"}},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = {0, 1},
                   .offset = {kFromLeft, -kFromTop}}) {}

void FunnyFarmInfoView::OnFlush(const FlushRequests&, int) {
  const Table<FunnyFarmTable> table;
  const FunnyFarmOtherRow& other = table->other;
  Text("lbl_soil_count").Set(Format("%d", other.role_own_soil_max_count));
  Text("lbl_double_time")
      .Set(Lang("CrossFarm", "DoubleTime", HourMinute(other.double_score_begin_time),
                HourMinute(other.double_score_end_time)));
  // The farm's table ships no rules text of its own; an operator's that holds one wins.
  Text("lbl_content").Set(other.content.empty() ? Lang("CrossFarm", "Rules") : other.content);
}

}  // namespace corvanth
