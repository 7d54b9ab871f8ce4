#pragma once

#include <memory>

#include "base/handle.h"
#include "protocol/gong_cheng.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class BaseCell;
class GongChengData;
class RadioButton;

// A siege skill of the shop: its icon, name, what it does and its cost. An empty cell is hidden.
class GongChengSkillItemRender : public BaseRender<GczShopGoods> {
 public:
  static constexpr int kCellZ = 99;

 private:
  void CreateChild() override;
  void OnFlush() override;

  Handle<BaseCell> cell_;
};

// The skills' tab: pages of three by three skills, turned by the toggles under them.
class GongChengShopSkillPage : public TabPage {
 public:
  static constexpr int kCells = 18;
  static constexpr int kPerPage = 9;
  static constexpr int kToggles = 5;
  static constexpr float kToggleSpacing = 35;
  static constexpr int kGridZ = 100;

  explicit GongChengShopSkillPage(const GongChengData& data);
  ~GongChengShopSkillPage() override;

  static int PageCount() { return (kCells + kPerPage - 1) / kPerPage; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;
  void SetUpPageToggles();

  const GongChengData& data_;
  Handle<BaseGrid<GongChengSkillItemRender>> grid_;
  Handle<RadioButton> pages_;
  std::unique_ptr<Alert> gongcheng_buy_skill_alert_;
};

}  // namespace corvanth
