#pragma once

#include "features/character/prestige/xianjie_data.h"
#include "features/common/attr_list.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

// The prestige ranks in the character window: the rank held, the ladder four to a page, and the
// rank chosen on it (the next one until another is tapped) with what it would give.
class XianjiePage : public TabPage {
 public:
  static constexpr int kRanksPerPage = 4;

  explicit XianjiePage(const XianjieData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests&) override;

  void FlushShenjiSkill();
  void DrawCell(RenderNode& cell, const XianjieRow& row) const;
  void SelectXianjieGridHandler(const XianjieRow& row);
  void OnXianjieGridPage(int direction);
  void UpdateRightAttr();
  void UpdateShengwangValue();
  void UpdateHeadImg();
  int CurrentRank() const { return data_.GetShengwangInfo().xianjie_level; }

  const XianjieData& data_;
  int select_xianjie_lv_ = 0;
  Handle<GridScroll<XianjieRow>> xianjie_grid_;
  Handle<AttrList> current_attrs_;
  Handle<AttrList> next_attrs_;
};

}  // namespace corvanth
