#pragma once

#include "features/common/attr_list.h"
#include "features/common/model_animate.h"
#include "features/inventory/dragon_soul/dragon_soul_data.h"
#include "ui/controls/number_bar.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The dragon-soul tab: the grade's eight nodes as a constellation, and what the next one costs.
class DragonSoulPage : public TabPage {
 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  // Nodes count from 1.
  Node& Star(int node) const;
  void JoinToPrevious(int node);
  ModelAnimate& AddEffect(int node);
  void MoveToNextNode(Node& effect) const;
  void LightNodes(int count);
  void ShowCost();
  void OnClickLevelUpLongHun();

  const DragonSoulData& data_ = DragonSoulData::Instance();
  Handle<AttrList> attrs_;
  Handle<NumberBar> capability_;
  Handle<NumberBar> grade_;
  std::array<Handle<ModelAnimate>, DragonSoulData::kNodeCount> glows_;
  Handle<ModelAnimate> marker_;
  Handle<ModelAnimate> burst_;
};

}  // namespace corvanth
