#pragma once

#include <optional>

#include "base/handle.h"
#include "features/growth/fashion/appearance_item_render.h"
#include "features/growth/fashion/fashion_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AttrList;
class BaseCell;
class ModelAnimate;
class NumberBar;
class RoleDisplay;

// One kind of fashion in the looks window: the list, a preview on the hero or as an animation,
// the stars, the attributes and power, what the next level costs, advance and wear.
class FashionUpgradePage : public TabPage {
 public:
  FashionUpgradePage(FashionData& data, int kind) : data_(data), appearance_index_(kind) {}

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void InitJinJieStatics();
  void ClearJinJieData();
  void OnFlushFashion();
  void OnClickProductHandler(const FashionEntry& entry);
  void OnFlushFashionData();
  void OnFlushGradeFashion();
  void FlushStuffNum();
  void FlushSuiPianCell(int64_t held, int64_t needed);
  void UpdataUpGradeView();
  void FlushUseButton();
  void OnClickBtnUpgrade();
  void OnClickBtnSave();
  void SetUpGradeCapability(int64_t power);

  struct Levels {
    int level = 0;
    int top = 0;
  };
  Levels LevelsOf(const FashionEntry& entry) const;
  bool IsActivated(const FashionEntry& entry) const;

  FashionData& data_;
  int appearance_index_;
  std::optional<FashionEntry> item_;
  int fashion_id_ = 0;
  int fashion_level_ = 0;
  int title_id_ = 0;

  Handle<ListView<AppearanceItemRender>> list_;
  Handle<ModelAnimate> preview_;
  Handle<RoleDisplay> role_model_;
  Handle<NumberBar> power_;
  Handle<BaseCell> stuff_cell_;
  Handle<AttrList> attributes_;
};

}  // namespace corvanth
