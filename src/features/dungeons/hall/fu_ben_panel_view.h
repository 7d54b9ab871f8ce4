#pragma once

#include <optional>
#include <string_view>

#include "features/dungeons/hall/fuben_tab_type.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

class FuBenPanelData;

// The dungeon hall: a page for each dungeon kind that the player enters alone or with a party.
// The hall itself draws the copper tab; the other kinds plug their pages in through TabRegistry.
class FuBenPanelView : public TabbedView {
 public:
  explicit FuBenPanelView(FuBenPanelData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;

  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);
  // A control of a plugged-in page, once that page is built.
  std::optional<GuideTarget> PageButton(int index, std::string_view name) const;

  FuBenPanelData& data_;
};

}  // namespace corvanth
