#pragma once

#include "features/growth/cards/dao_jian_shen_yu_data.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The card groups in a window of their own, with the card tab as its one tab. Nothing in the
// game opens it; the trigram window hosts the same page.
class DaoJianShenYuView : public TabbedView {
 public:
  explicit DaoJianShenYuView(DaoJianShenYuData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
