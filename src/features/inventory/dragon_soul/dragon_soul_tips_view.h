#pragma once

#include "features/common/attr_list.h"
#include "protocol/dragon_soul.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// What one node of the current grade gives, lit or not.
class RoleBagLongHunAttr : public XuiBaseView {
 public:
  RoleBagLongHunAttr();

  void SetLonghunAttrIndex(int node, Vec2 position);

 private:
  void LoadCallBack(int, int) override;
  void OnFlush(const FlushRequests&, int) override;
  void CloseCallBack(CloseReason) override;

  int node_ = 0;
  Vec2 position_;
  Handle<AttrList> attrs_;
};

// The grade bonus that holds now, and the next one.
class RoleBagLongHunTips : public XuiBaseView {
 public:
  RoleBagLongHunTips();

 private:
  void OnFlush(const FlushRequests&, int) override;
  void ShowBonus(int block, const std::string& heading, const LongHunBonusRow& bonus);
};

}  // namespace corvanth
