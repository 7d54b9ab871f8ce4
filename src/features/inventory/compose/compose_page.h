#pragma once

#include <array>

#include "features/common/model_animate.h"
#include "features/inventory/compose/compose_data.h"
#include "features/inventory/compose/compose_item_render.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// One tab of the synthesis window: its recipes, and the chosen one with its materials.
class ComposePage : public TabPage {
 public:
  explicit ComposePage(const ComposeData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void PlaceList();
  void FlushListDataSource();
  // The wanted recipe if it is listed; else the first one, or none.
  void SelectListed(const ComposeRow* wanted, bool or_first);
  void Choose(const ComposeRow* recipe);
  void ShowRecipe();
  void PlayEffect();

  void OnClickCompose();
  void OnClickOneKey();
  void OnClickCount();
  void ReportLack() const;
  bool IsDecomposition() const { return Index() == ComposeType::kDecomposition; }

  const ComposeData& data_;
  const ComposeRow* recipe_ = nullptr;
  int64_t count_ = 1;
  bool is_show_enough_ = false;
  bool picks_first_ = false;  // At the next redraw, if the chosen recipe is not listed.
  std::vector<AccordionGroup<ComposeEntry>> groups_;
  Handle<Accordion<ComposeItemRender>> list_;
  Handle<BaseCell> product_;
  std::array<Handle<BaseCell>, 4> materials_;
  Handle<ModelAnimate> burst_;
  Handle<ModelAnimate> glow_;
};

}  // namespace corvanth
