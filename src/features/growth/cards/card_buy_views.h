#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/handle.h"
#include "features/growth/cards/card_cells.h"
#include "features/growth/cards/dao_jian_shen_yu_data.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class AnimateSprite;

// A card of a cell flies to the corner of the screen, shrinking, and is gone.
void StartFly(const CardSumItemRender& cell, const DaoJianShenYuData& data);

// "9999", then ten-thousands, hundred-millions and ten-thousand hundred-millions.
std::string GoldText(int64_t gold);

// The three draws of the current group: bound gold, gold, or ten at once.
class DaoJianShenYuCardBuyView : public XuiBaseView {
 public:
  static constexpr int kGlow = 3042;
  static constexpr double kGlowFrame = 0.1;

  explicit DaoJianShenYuCardBuyView(DaoJianShenYuData& data);
  ~DaoJianShenYuCardBuyView() override;

  // The line under the title; kept until replaced.
  void SetDescribeString(std::string text);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  DaoJianShenYuData& data_;
  std::optional<std::string> describe_;
  Handle<AnimateSprite> glow_;
};

// One card gained, and a button to draw again the same way.
class DaoJianShenYuGiveOneView : public XuiBaseView {
 public:
  explicit DaoJianShenYuGiveOneView(DaoJianShenYuData& data);
  ~DaoJianShenYuGiveOneView() override;

  void SetData(const CardRecord& card, int64_t gained);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void DrawAgain();

  DaoJianShenYuData& data_;
  CardRecord card_;
  int64_t gained_ = 0;
  Handle<CardSumItemRender> cell_;
};

// The cards of a ten draw, the gold left and a button to draw ten again.
class DaoJianShenYuGiveTenView : public XuiBaseView {
 public:
  static constexpr int kCells = 10;

  explicit DaoJianShenYuGiveTenView(DaoJianShenYuData& data);
  ~DaoJianShenYuGiveTenView() override;

  void SetData(std::vector<CardRecord> cards, int64_t gained);
  // Every card flies out and the pop-up closes; no button asks for it.
  void Collect();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void FlyAll();
  void DrawAgain();

  DaoJianShenYuData& data_;
  std::vector<CardRecord> cards_;
  int64_t gained_ = 0;
  Handle<BaseGrid<GiveTenItemRender>> grid_;
};

}  // namespace corvanth
