#pragma once

#include "ui/windows/tabbed_view.h"

namespace corvanth {

class GongChengData;

// The siege quartermaster: shapes to take, siege weapons and siege skills, each bought for an item.
class GongChengNpcShopView : public TabbedView {
 public:
  explicit GongChengNpcShopView(const GongChengData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
};

}  // namespace corvanth
