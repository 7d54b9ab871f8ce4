/*
 * Draws a wide map of modules that scrolls sideways, and turns a tap on it into entering a module.
 * InitMapView builds the map and fills map_; until then FlushModule and OnMapTap do nothing. A
 * flush joins each module's configuration row with the role's level and the entry held for it in
 * data_. Scrolling, whether by hand or by the arrow's glide, feeds back into FlushArrow.
 */
#include "features/dungeons/mijing/mi_jing_map_page.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "base/status.h"
#include "base/timers.h"
#include "engine/actions/easing.h"
#include "features/dungeons/mijing/mijing_ctrl.h"
#include "features/dungeons/mijing/mijing_data.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "ui/text/markup.h"
#include "ui/widgets/scroll_view.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

// Used both for the scroll range and for the panel's width, so that the whole map can be reached:
// a view 1000 wide would leave 700 to scroll.
constexpr float kMapWidth = 1700;
constexpr double kScrollSeconds = 0.5;
constexpr int kStatusFontSize = 20;
constexpr int kSpecialRings = 8;

// Module types count from 0 but the layout's node names count from 1, so module 0 is drawn by
// img_map_1.
std::string PictureName(int module_type) { return Format("img_map_%d", module_type + 1); }
std::string TitleName(int module_type) {
  return Format("layout_map_title_name_%d", module_type + 1);
}

std::string StatusText(const std::string& markup, Color color) {
  return HtmlTool::GetHtml(markup, color, kStatusFontSize);
}

// Entries left today: green while there are some, else a red 0.
std::string EntriesLeft(std::string_view label, int left) {
  // A count below zero also reads 0.
  const std::string count =
      left > 0 ? Colored(Format("%d", left), COLOR3B::GREEN) : Colored("0", COLOR3B::RED);
  return StatusText(std::string(label), COLOR3B::WHITE) + count;
}

// What the module's status line says once the role has reached it. Empty until the server has
// told its state.
std::string StatusLine(const MiJingSweepRow& row, const MijingSweepInfo* entry) {
  if (entry == nullptr) return {};
  switch (row.tips_mode) {
    case MiJingTipsMode::kOpenTime:
      return StatusText(Lang("MiJing", "OpenTime"), COLOR3B::WHITE) + row.OpenTime();
    case MiJingTipsMode::kFubenEntries:
      return EntriesLeft(Lang("MiJing", "FubenNum"), entry->day_left_count);
    case MiJingTipsMode::kActivityEntries:
      return EntriesLeft(Lang("MiJing", "ActNum"), entry->day_left_count);
    case MiJingTipsMode::kNothing:
      break;
  }
  return {};
}

}  // namespace

void MiJingMapPage::InitMapView() {
  ScrollView& scroll = Scroll("scroll_mapview_3");
  scroll.SetDirection(ScrollDir::Horizontal);
  scroll.SetBounce(false);
  scroll.SetShowsScrollBar(false);
  scroll.SetInnerLength(kMapWidth);
  auto& map = scroll.Inner().Add<LayoutPanel>();
  map.SetContentSize({kMapWidth, scroll.ContentSize().height});
  map.Build(FindLayout("mijing_ui_cfg", "layout_map_view"));
  map.SetName("layout_map_view");
  // Acting on the end phase alone keeps one touch from entering a module several times as it
  // begins and moves.
  map.SetOnTouch([this](const Touch& touch) {
    if (touch.phase == TouchPhase::kEnded) OnMapTap(touch.location);
  });
  map_ = map;

  OnClick("btn_map_right", [this] { ScrollToEnd(); });
  UntilRelease() += scroll.Scrolled().Connect([this] { FlushArrow(); });
  OnClick("btn_open_saodang", [] { MiJingCtrl::Instance().SaoDangOpen(); });
  OnClick("layout_btn_tejie", [] { FunOpen::Instance().OpenViewByName(GuideModuleName::TeJie); });
}

void MiJingMapPage::OnFlush(const FlushRequests&) {
  for (int k = 0; k < MiJingData::kMaxModules; ++k) FlushModule(k);
  const int rings = MiJingCtrl::Instance().special_rings_activated();
  Text("layout_btn_tejie/lbl_tejie_num").Set(Format("%d/%d", rings, kSpecialRings));
  FlushArrow();
}

void MiJingMapPage::FlushModule(int module_type) const {
  Node* picture = map_ ? map_->FindNode(PictureName(module_type)) : nullptr;
  Node* title = map_ ? map_->FindNode(TitleName(module_type)) : nullptr;
  // A module the layout has no picture or title for is skipped, so the loop may run over more
  // modules than are drawn.
  if (picture == nullptr || title == nullptr) return;
  const MiJingSweepRow* row = data_.SetMijingSweepCfgByType(module_type);
  picture->SetVisible(row != nullptr);
  title->SetVisible(row != nullptr);
  if (row == nullptr) return;
  const int number = module_type + 1;
  map_->Text(Format("lbl_map_name_%d", number)).Set(row->module_name);
  const int level = RoleData::Level();
  std::string status;
  // With an open level of 60, a role of level 59 sees the title and a red line naming 60, but no
  // picture; at 60 the picture stays and the status line takes over.
  if (level < row->open_level) {
    status = StatusText(Format("%d", row->open_level) + Lang("MiJing", "LevelOpen"), COLOR3B::RED);
    picture->SetVisible(false);
  } else {
    status = StatusLine(*row, data_.GetMijingSweepInfoByIndex(module_type));
  }
  const std::string status_name = Format("rich_open_time_%d", number);
  map_->Rich(status_name).Set(status);
  // An empty status, from a missing entry or a row that has nothing to tell, hides the line.
  map_->Show(status_name, !status.empty());
  map_->Show(Format("img_map_remind_%d", number), data_.HasEntriesLeft(*row, level));
  // Comes last, once the texts and the visibility of the parts are settled.
  map_->Arrange(TitleName(module_type));
}

// The arrow shows only while the map stands at its left edge.
void MiJingMapPage::FlushArrow() {
  Show("btn_map_right", Scroll("scroll_mapview_3").Offset() <= 0);
}

// Glides to the right end, slowing as it arrives.
void MiJingMapPage::ScrollToEnd() {
  // The glide starts from where the map stands now, so pressing the arrow again midway goes on
  // from there and replaces the running quest.
  const float from = Scroll("scroll_mapview_3").Offset();
  const double start = Status::NowTime();
  scrolling_ = GlobalTimerQuest::AddRunQuest(
      [this, from, start] {
        ScrollView& scroll = Scroll("scroll_mapview_3");
        // Capped at 1, so a late step can't overshoot. Starting at 0 with a maximum of 1000, 0.25
        // s gives a progress of 0.5, which the sine curve eases to about 0.71, placing the map
        // near 707.
        const double progress = std::min(1.0, (Status::NowTime() - start) / kScrollSeconds);
        const auto eased = static_cast<float>(easing::SineOut(progress));
        scroll.JumpTo(from + eased * (scroll.MaxOffset() - from));
        // Kept as the last statement, so that nothing captured is used once the quest running this
        // callback has been dropped.
        if (progress >= 1) scrolling_.Reset();
      },
      0);
}

// The first module whose picture's box holds the point, and whose region of the click mask the
// point falls in, is the one tapped. Elsewhere the tap does nothing.
void MiJingMapPage::OnMapTap(Vec2 point) {
  if (!map_) return;
  // The mask is looked up by tile in the map's own space, while the box test below compares the
  // untouched screen point.
  const TilePos tile = RenderUnit::WorldToLogic(map_->ConvertFromScreen(point));
  const int mask_value = data_.GetPointInfoByLogicPos(tile);
  if (mask_value == 0) return;
  for (int k = 0; k < MiJingData::kMaxModules; ++k) {
    const Node* picture = map_->FindNode(PictureName(k));
    if (picture == nullptr || !picture->BoundsOnScreen().Contains(point)) continue;
    const MiJingSweepRow* row = data_.SetMijingSweepCfgByType(k);
    // Boxes may overlap. If two hold the point and the mask reads 3, the one whose row has
    // info_type 3 wins, even when the other comes first in the loop.
    if (row == nullptr || row->info_type != mask_value) continue;
    // The window closes when EnterModule returns true; otherwise the map stays open. Either way no
    // further module is tried.
    if (MiJingCtrl::Instance().EnterModule(*row)) Window().Close();
    return;
  }
}

}  // namespace corvanth
