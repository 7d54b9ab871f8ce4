#pragma once

#include "features/growth/meridian/meridian_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The keeper's panel for handing in carried essence: the commits made today, the time allowed to
// carry it, the share of the reward that this commit pays and the tiers of that share.
class MeridianCommitView : public XuiBaseView {
 public:
  explicit MeridianCommitView(const MeridianData& data);

  // The share paid by the commit after those counted today, in per cent.
  int NextShare() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;
  void ShowTiers();

  const MeridianData& data_;
};

}  // namespace corvanth
