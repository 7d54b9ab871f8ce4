/*
 * Shows the day's standing in a window that leaves the scene playable, being neither modal nor
 * closed to touches passing through. A flush takes a copy of the values and writes those that are
 * known.
 */
#include "features/arenas/kuafu_allday_map/kuafu_allday_map_info_view.h"

#include <optional>

#include "features/arenas/kuafu_allday_map/kuafu_allday_map_data.h"

namespace corvanth {
namespace {

// Against the left edge, a little above the middle.
constexpr Vec2 kAlign = {0, 0.5};
constexpr Vec2 kAboveMiddle = {0, 60};

// Takes the int counts and the int64_t scores alike, as std::to_string has an overload for each. A
// known 0 is written as 0; only an absent value leaves the label untouched.
template <typename T>
void SetIfKnown(Label& label, const std::optional<T>& value) {
  if (value) label.Set(std::to_string(*value));
}

}  // namespace

KuafuAllDayMapInfoView::KuafuAllDayMapInfoView(const KuafuAllDayMapData& data)
    : XuiBaseView({.name = "KuafuAllDayMapInfoView",
                   .config_tab = {{"kuafu_allday_map_ui_cfg", "layout_kfboss_info"}},
                   .is_modal = false,
                   .can_penetrate = true,
                   .align = kAlign,
                   .offset = kAboveMiddle,
                   .is_async_load = false}),
      data_(data) {}

void KuafuAllDayMapInfoView::OnFlush(const FlushRequests&, int) {
  // The copy also carries the revives left, which this window does not show.
  const KuafuAllDayMapData::ScenePlayerInfo info = data_.GetCrossBossScenePlayerInfo();
  SetIfKnown(Text("label_jifen"), info.today_score);
  SetIfKnown(Text("label_remain_get_times"), info.today_gathers_left);
  SetIfKnown(Text("label_cur_honor_info"), info.today_honor);
  SetIfKnown(Text("label_cur_elite_honor_info"), info.today_elite_honor);
}

}  // namespace corvanth
