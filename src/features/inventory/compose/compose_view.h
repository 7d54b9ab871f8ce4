#pragma once

#include "features/inventory/compose/compose_data.h"
#include "player/remind/remind_id.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// Of the tabs from 1 on.
inline constexpr std::string_view kComposeRemindIds[] = {
    RemindId::compose_gemstone, RemindId::chuanshuo_tipin, RemindId::compose_suit,
    RemindId::compose_shengqi};

inline constexpr FlushKey<int> kChooseRecipe{"choose_recipe"};

// The synthesis window, with a tab for each type of recipe.
class ComposeView : public TabbedView {
 public:
  explicit ComposeView(const ComposeData& data);

 private:
  void ShowIndexCallBack(int index) override;
};

}  // namespace corvanth
