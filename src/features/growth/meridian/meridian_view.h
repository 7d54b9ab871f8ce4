#pragma once

#include "features/growth/meridian/meridian_data.h"
#include "framework/constants/tab_index.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// What the meridian window keeps for its pages while it lives, across closing and rebuilding.
struct MeridianPageState {
  int select_type = MentalityType::_MAXHP;  // The root-bone page's kind.
  int auto_stuff = 0;  // 1 once the material is to be bought; 0 again on every tab shown.
};

// The meridian window: training, root bone and the formation, one page each, with the gold the
// player holds.
class MeridianView : public TabbedView {
 public:
  enum Tab : int {
    JM = TabIndex::TabOf(TabIndex::meridian_jingmai),
    GG = TabIndex::TabOf(TabIndex::meridian_gengu),
    JZ = TabIndex::TabOf(TabIndex::meridian_jiezhen),
  };

  explicit MeridianView(MeridianData& data);

  MeridianPageState& PageState() { return state_; }
  // The title tips of the training, in the form that its titles call for.
  void OpenTrainingTitles();
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;

  MeridianPageState state_;
};

}  // namespace corvanth
