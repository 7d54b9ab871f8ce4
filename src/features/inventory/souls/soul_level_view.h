#pragma once

#include "features/inventory/souls/soul_data.h"
#include "features/inventory/souls/soul_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// Raises the soul of one slot. The level that it shows is always the server's.
class RoleBagJuHunUpLevel : public XuiBaseView {
 public:
  RoleBagJuHunUpLevel();

  void OpenFor(int slot);

 private:
  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;
  void ShowGain(int place, const SoulRow& soul, const SoulRow* next);

  const SoulData& data_ = SoulData::Instance();
  int level_up_index_ = 0;
  Handle<SoulRender> picture_;
};

// What all the worn souls give together.
class RoleBagJuHunAllAttribute : public XuiBaseView {
 public:
  RoleBagJuHunAllAttribute();

 private:
  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;

  // One for each attribute type that souls give.
  static constexpr int kTotalLines = 16;
};

}  // namespace corvanth
