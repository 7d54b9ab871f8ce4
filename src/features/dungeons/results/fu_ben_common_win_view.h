#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/results/result_seams.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;
class Sprite;

// One reward cell of a list; shows its item when the item id is above 0.
class CommonListItemRender : public BaseCell {
 public:
  void SetItem(const ItemDataWrapper& item);
};

// The shared panel of a cleared dungeon: up to six rewards, experience and coin, stars that fly
// into place and a close count-down; after a sweep, a button that sweeps once more. Kinds add their
// own rules (the sweep row, a second currency, a record badge) through
// dungeon::RegisterCommonWinRule.
class FuBenCommonWinView : public XuiBaseView {
 public:
  static constexpr const char* kCountDownKey = "common_fb_close_timer";
  static constexpr int kMaxCells = 6;

  using RuleLookup = std::function<const CommonWinRule*(int scene_type)>;
  explicit FuBenCommonWinView(RuleLookup rules);

  // Opens the panel, or redraws it on the next frame when it is open already.
  void SetCommonWinData(const CommonWinData& data);
  const CommonWinData& Data() const { return data_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  const CommonWinRule* Rule() const;
  void ApplyOpening();
  void ShowValues();
  void StartCountDown();
  void ShowCells();
  void ApplyRedraw();
  void ShowSweepCost(const CommonWinRedraw::SweepCost& cost);
  void ShowRecordBadge(int64_t percent);
  void ShowSkill();

  void ResetStars();
  void PlayStars(int count);
  Sprite& StarPicture(int index);

  void CloseAction();
  void FlySkillIcon();
  void AgainAction();

  RuleLookup rules_;
  CommonWinData data_;
  std::vector<Handle<CommonListItemRender>> cells_;
  std::vector<Handle<Sprite>> stars_;
  int star_index_ = 0;
  Handle<NumberBar> record_number_;
  Handle<Node> skill_flight_;
};

}  // namespace corvanth
