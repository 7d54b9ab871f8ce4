/*
 * Draws a sideways scrolling map from two painting halves, with a button for each place in
 * WORLDCFG that passes its scene id on when clicked. Loading builds the places once; a redraw
 * requests the grounds' monster lists, then writes the counts the model already holds. The place
 * handles run in step with WORLDCFG, so an index means the same place in both.
 */
#include "features/bosses/pages/field_boss_map_view.h"

#include <algorithm>

#include "base/format.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/nodes/sprite.h"
#include "features/bosses/boss_api.h"
#include "features/bosses/boss_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "ui/layout/xui.h"
#include "ui/widgets/button.h"
#include "ui/widgets/scroll_view.h"

namespace corvanth {
namespace {

constexpr double kScrollSeconds = 1;
constexpr std::string_view kLiving = "00ff00";
constexpr std::string_view kNone = "ff0000";

constexpr float kPaintingWidth = 1015;  // Of each of its two halves.

// A button with its picture, the boss mark under it and the count under that.
Handle<LayoutPanel> AddPlace(Node& painting, const FieldMapPlace& place) {
  auto& panel = painting.Add<LayoutPanel>("boss_side_ui_cfg", "layout_field_place");
  panel.SetName(place.button);
  panel.SetAnchor(kAnchorCenter);
  panel.SetPosition({place.x, place.y});
  panel.Button("btn_field_place").SetPicture(ResPath::GetMap(place.picture));
  // The callback outlives this call, so it keeps its own copy of the scene id rather than the
  // reference to the place.
  panel.OnClick("btn_field_place", [scene_id = place.scene_id] { boss::OpenArtice(scene_id); });
  return panel;
}

}  // namespace

BossFieldMapView::BossFieldMapView(BossData& data)
    : XuiBaseView({.name = "BossFieldMapView",
                   .title = Lang("Boss", "FieldMapTitle"),
                   .config_tab = {{"boss_side_ui_cfg", "layout_field_boss_map"}},
                   .texture_path_list = {"res/xui/boss.png", "res/xui/map.png"}}),
      data_(data) {}

// A count of 3 is written in 00ff00 and a count of 0 in ff0000, after the same description.
std::string BossFieldMapView::CountText(int count) {
  return Lang("Boss", "BossCaveDesc") +
         Format("<font color='#%s'>%s</font>", count > 0 ? kLiving : kNone, Format("%d", count));
}

void BossFieldMapView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  ScrollView& map = Scroll("scroll_field_map");
  map.SetDirection(ScrollDir::Horizontal);
  map.SetBounce(false);
  // The inner length is both halves side by side, 2030 in all, and the second half starts at 1015
  // where the first ends.
  map.SetInnerLength(2 * kPaintingWidth);
  Node& painting = map.Inner();
  const Size half{kPaintingWidth, map.ContentSize().height};
  painting.Add<Sprite>(ResPath::GetBigPainting("map_bg", true), half).SetFrame({Vec2{}, half});
  painting.Add<Sprite>(ResPath::GetBigPainting("map_bg_2", true), half)
      .SetFrame({Vec2{kPaintingWidth, 0}, half});
  for (size_t k = 0; k < WORLDCFG.size(); ++k) places_[k] = AddPlace(painting, WORLDCFG[k]);

  Show("btn_map_left", false);
  Show("btn_field_tip", false);
  OnClick("btn_map_right", [this] { ScrollOver(Scroll("scroll_field_map").MaxOffset()); });
  OnClick("btn_map_left", [this] { ScrollOver(0); });
  // One handler keeps the arrows right for drags and glides alike, and the connection ends with
  // the page.
  UntilRelease() += map.Scrolled().Connect([this] { FlushArrows(); });
}

// Each showing asks for the grounds' counts; the map counts what it holds.
void BossFieldMapView::OnFlush(const FlushRequests&, int) {
  for (const YeWaiBossRow& place : data_.GetYeWaiCfg()) {
    boss::SendReqMonsterGeneraterList(place.show_scene_id, ReqBossListType::YEWAI_BOSS_VIEW);
  }
  FlushCounts();
  FlushArrows();
}

void BossFieldMapView::FlushCounts() {
  const std::map<int, int>& counts = data_.GetYeWaiBossNumList();
  for (size_t k = 0; k < WORLDCFG.size(); ++k) {
    if (!places_[k]) continue;
    const auto found = counts.find(WORLDCFG[k].scene_id);
    // A ground missing from the counts is treated as having 0 bosses, which also disables its
    // button.
    const int count = found == counts.end() ? 0 : found->second;
    places_[k]->Rich("rich_field_count").Set(CountText(count));
    places_[k]->Button("btn_field_place").SetEnabled(count > 0);
  }
}

// Glides from where the map stands to `to` within a second.
void BossFieldMapView::ScrollOver(float to) {
  ScrollView& map = Scroll("scroll_field_map");
  const float from = map.Offset();
  const double start = Status::NowTime();
  scrolling_ = GlobalTimerQuest::AddRunQuest(
      [this, from, to, start] {
        // Progress goes by the clock, not by the number of frames: from 0 to 600, a quarter of a
        // second in gives 150. The cap at 1 makes a late frame land exactly on the target.
        const double progress = std::min(1.0, (Status::NowTime() - start) / kScrollSeconds);
        Scroll("scroll_field_map").JumpTo(from + static_cast<float>(progress) * (to - from));
        // This ends the quest from inside its own callback, so it must stay the last statement,
        // with no captured value read after it.
        if (progress >= 1) scrolling_.Reset();
      },
      0);
}

void BossFieldMapView::FlushArrows() {
  const ScrollView& map = Scroll("scroll_field_map");
  // An offset of up to 1 still counts as the left end, so a tiny remainder does not bring the
  // arrow back.
  Show("btn_map_left", map.Offset() > 1);
  Show("btn_map_right", !map.IsAtEnd());
}

}  // namespace corvanth
