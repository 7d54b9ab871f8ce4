#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/handle.h"
#include "protocol/gong_cheng.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class GongChengData;
class ModelAnimate;

// Asks before one good is bought, in the tab's own dialog, made on first use. Confirming buys the
// good asked about last, one at a time.
void AskToBuyGongChengGoods(std::unique_ptr<Alert>& dialog, const GczShopGoods& goods);

// A shape or a weapon of the shop: its painting with its monster standing in it, what it does,
// and its cost against what the bag holds.
class GongChengWeaponRender : public UnmarkedRender<GczShopGoods> {
 public:
  static constexpr float kMonsterBelowPicture = 90;
  static constexpr double kMonsterFrameSeconds = 0.4;
  static constexpr float kMonsterScale = 1.2f;
  static constexpr int kDescFontSize = 20;

  // The buy button selects the row in its list.
  explicit GongChengWeaponRender(std::function<void(int index)> on_buy)
      : on_buy_(std::move(on_buy)) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  std::function<void(int index)> on_buy_;
  Handle<ModelAnimate> monster_;
};

// The shapes' rows are drawn as the weapons' are.
using GongChengChangeShapRender = GongChengWeaponRender;

// The shapes' tab and the weapons' tab: a row of goods, each with its buy button.
class GongChengShopGoodsPage : public TabPage {
 public:
  static constexpr float kRowGap = 7;

  explicit GongChengShopGoodsPage(const GongChengData& data);
  ~GongChengShopGoodsPage() override;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;
  bool IsShapes() const;

  const GongChengData& data_;
  Handle<ListView<GongChengWeaponRender>> list_;
  // Each tab asks in a dialog of its own.
  std::unique_ptr<Alert> gongcheng_buy_change_alert_;
  std::unique_ptr<Alert> gongcheng_buy_weapon_alert_;
};

}  // namespace corvanth
