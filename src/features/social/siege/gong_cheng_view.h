#pragma once

#include <array>

#include "base/handle.h"
#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class GongChengData;
class RoleDisplay;
class TitleBoard;

// The siege's own window: the city lord under his title or an empty throne, the day's reward of
// the holding guild with its button, the opening hours, the way into the battle and its rules.
class GongChengView : public XuiBaseView {
 public:
  static constexpr int kCells = 4;
  static constexpr int kCellZ = 100;
  static constexpr double kRewardRecheckSeconds = 0.5;
  static constexpr int kLordTitle = 5001;
  // Redraws only the lord, when his look has come.
  static constexpr std::string_view kChengZhuVo = "chengzhu_vo";

  explicit GongChengView(const GongChengData& data);

  void OnClickDailyReward();
  void OnClickGoWar();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void FlushRewardButton();
  void FlushLord();

  const GongChengData& data_;
  std::array<Handle<BaseCell>, kCells> cell_list_;
  Handle<RoleDisplay> role_model_;
  Handle<TitleBoard> role_name_board_;
  Token reward_btn_timer_quest_;
};

// The holding guild's daily reward on its own: three items and the button that fetches them.
class GongChengRewardView : public XuiBaseView {
 public:
  static constexpr int kCells = 3;
  static constexpr int kCellZ = 999;

  explicit GongChengRewardView(const GongChengData& data);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  const GongChengData& data_;
  std::array<Handle<BaseCell>, kCells> reward_cell_list_;
};

}  // namespace corvanth
