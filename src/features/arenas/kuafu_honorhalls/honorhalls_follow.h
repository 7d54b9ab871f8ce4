#pragma once

#include <array>

#include "base/handle.h"
#include "features/common/arenas/follow_slide.h"
#include "features/common/items/base_cell.h"
#include "features/hud/mainui_multi_layout.h"
#include "protocol/honour_hall.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class KuafuHonorhallData;
class PushButton;

// A row of the tower's ranking: place, name and either the time the climb took or the layer
// reached. Rows are not chosen.
class HonorhallRankItemRender : public UnmarkedRender<XiuluoTowerRankEntry> {
 protected:
  void OnFlush() override;
};

// The panel at the left of the HUD in the honour hall: the player's layer, kills and rewards on
// one page, the tower's ranking on the other. It slides out of sight, leaving a button at the
// screen's edge that brings it back. It exists from entering the tower to leaving it; while it
// does not, its redraws do nothing.
class HonorhallsFollow {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float kStripHeight = 44;
  static constexpr double kSlideSeconds = 0.3;
  static constexpr float kCellScale = 0.8F;
  static constexpr int kCells = 3;
  enum class Tab { kInfo, kRank };

  explicit HonorhallsFollow(const KuafuHonorhallData& data)
      : data_(data), slide_(Width, kSlideSeconds) {}
  ~HonorhallsFollow();

  // Does nothing while the panel is built.
  void Init();
  void DestroyTaskView();
  bool IsBuilt() const { return slide_.Panel() != nullptr; }

  void FlushInfoList();
  void FlushRankList();
  void SelectTab(Tab tab);
  void OnClickHide();
  void OnClickShow();
  void SetVisible(bool visible);
  bool GetVisible() const;

  Tab ShownTab() const { return tab_; }
  MainuiMultiLayout* Panel() const { return slide_.Panel(); }
  LayoutPanel* InfoPage() const { return info_page_.Get(); }
  LayoutPanel* RankPage() const { return rank_page_.Get(); }
  Node* ShowButton() const { return slide_.ShowButton(); }
  ListView<HonorhallRankItemRender>* RankList() const { return rank_list_.Get(); }

 private:
  void BuildStrip(MainuiMultiLayout& panel);
  void BuildPages(MainuiMultiLayout& panel);

  const KuafuHonorhallData& data_;
  Handle<LayoutPanel> info_page_;
  Handle<LayoutPanel> rank_page_;
  Handle<PushButton> info_tab_;
  Handle<PushButton> rank_tab_;
  Handle<ListView<HonorhallRankItemRender>> rank_list_;
  std::array<Handle<BaseCell>, kCells> layer_cells_;
  std::array<Handle<BaseCell>, kCells> rank_cells_;
  FollowSlide slide_;
  Tab tab_ = Tab::kInfo;
};

}  // namespace corvanth
