#pragma once

#include <vector>

#include "base/handle.h"
#include "features/social/marriage/fairy_tree/fairy_tree_data.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;

// What the tree yields while the player is online: coin and bound gold ready to fetch, the gift
// and its count-down, and raising the tree's level with its material.
class FairyTreeLevelPage : public TabPage {
 public:
  static constexpr std::string_view kLeftTimeKey = "FairyTreeLeftTime";

  explicit FairyTreeLevelPage(FairyTreeData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void StartGiftCountDown(const FairyTreeLevelRow& row);
  void CompleteRollerTime();
  void FlushYields(const FairyTreeLevelRow& row, std::string_view prefix);
  void FlushNextLevel(const FairyTreeLevelRow& row);

  FairyTreeData& data_;
  Handle<BaseCell> gift_cell_;
  Handle<BaseCell> stuff_cell_;
  Handle<AnimateSprite> onekey_effect_;
  std::vector<Handle<AnimateSprite>> coin_effect_list_;
};

}  // namespace corvanth
