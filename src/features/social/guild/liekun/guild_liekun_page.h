#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/color.h"
#include "base/handle.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class GuildData;
class LayoutNodes;
struct Touch;

// Fills a scroll area with a description in HTML-like markup: anchored at its top left, 10 in from
// the left and 20 narrower than the area, which grows to hold it and is scrolled to the top.
void ShowLieKunDescription(const LayoutNodes& nodes, std::string_view scroll, std::string_view rich,
                           std::string_view markup, Color color);

// The cross-server hunting ground's page of the guild window: the five zones with the hunters in
// each, a zone to choose, the rewards for taking part, the activity's description and the way to
// the cross server. The chosen zone lasts until the window lets go of its nodes.
class GuildLieKunPage : public TabPage {
 public:
  explicit GuildLieKunPage(GuildData& data) : data_(data) {}

  std::optional<int> SelectedZone() const { return select_zone_; }
  // A touch on the zone area, at a point of the screen.
  void OnClickLieKunBtnHandler(const Touch& touch);
  void OnClickGoToLieKun();
  void OnClickLieKunViewTips();
  void OnClickMonstrList();

 private:
  void LoadCallBack() override { InitLieKunView(); }
  void OnFlush(const FlushRequests&) override { OnFlushLieKunView(); }
  void ReleaseCallBack() override { DeleteLieKunView(); }

  void InitLieKunView();
  void OnFlushLieKunView();
  void DeleteLieKunView();
  void ShowSelectedZone();

  GuildData& data_;
  std::array<Handle<BaseCell>, 2> reward_cells_;
  std::string shown_desc_;  // The description last drawn.
  std::optional<int> select_zone_;
};

}  // namespace corvanth
