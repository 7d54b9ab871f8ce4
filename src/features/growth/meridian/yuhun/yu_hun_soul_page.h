#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/growth/meridian/yuhun/yu_hun_data.h"
#include "framework/constants/tab_index.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// A mitama with its stars.
class YuHunItemRender : public BaseRender<YuHunEntry> {
 public:
  static constexpr int kStars = 6;

 protected:
  void OnFlush() override;
};

// A spirit's cell: its word over a looping glow, and its level in green digits.
class YuHunSoulItemRender : public BaseRender<YuHunSpirit> {
 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  Node* CreateSelectEffect() override { return nullptr; }

 private:
  Handle<NumberBar> level_;
};

// The soul page: the mitama with their stars; the chosen one's five spirits, its power and the
// gain of raising the chosen spirit, and what raising costs.
class YuHunSoulPage : public TabPage {
 public:
  static constexpr int kTab = TabIndex::TabOf(TabIndex::meridian_yuhun_soul);
  static constexpr int kMaterials = 3;
  static constexpr int kTopStars = 6;

  explicit YuHunSoulPage(YuHunData& data) : data_(data) {}

  void SelectHunItemCallBack(int spirit);
  void OnClickBtnUpgrade();

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void OnSelectYuHunlist(const YuHunEntry& entry);
  void FlushSpiritLevel();
  void FlushCap();
  void FlushConsumeItem();
  std::optional<YuHunEntry> Selected() const;

  YuHunData& data_;
  std::optional<int> yuhun_seq_;
  std::optional<int> hun_seq_;
  Handle<ListView<YuHunItemRender>> list_;
  std::array<Handle<BaseCell>, kMaterials> upgrade_list_;
  std::array<Handle<YuHunSoulItemRender>, YuHunData::kSpirits> spirits_;
};

}  // namespace corvanth
