#pragma once

#include <array>

#include "base/handle.h"
#include "features/growth/cards/card_cells.h"
#include "features/growth/cards/dao_jian_shen_yu_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;

// The card tab: the four groups with their open state and power, the current group's
// combinations, and the buttons to the card-group and buy pop-ups.
class DaoJianShenYuPage : public TabPage {
 public:
  static constexpr int kBuyGlow = 3092;
  static constexpr double kBuyGlowFrame = 0.15;

  explicit DaoJianShenYuPage(DaoJianShenYuData& data) : data_(data) {}

  // What a tap on selector i (1 to 4) does.
  void OnSelectGroup(int index);
  bool IsGlowShown(int group) const;

 private:
  void LoadCallBack() override { InitDaoJianShenYu(); }
  void OnFlush(const FlushRequests&) override { FlushDaoJianShenYu(); }
  void ReleaseCallBack() override { DeleteDaoJianShenYu(); }

  void InitDaoJianShenYu();
  void FlushDaoJianShenYu();
  void DeleteDaoJianShenYu();
  void FlushGlows();

  DaoJianShenYuData& data_;
  Handle<ListView<CardSelectItemRender>> selectors_;
  Handle<ListView<CardJoinItemRender>> joins_;
  std::array<Handle<AnimateSprite>, DaoJianShenYuData::kGroups> glows_;
};

}  // namespace corvanth
