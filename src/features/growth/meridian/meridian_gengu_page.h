#pragma once

#include <array>
#include <map>
#include <optional>

#include "base/handle.h"
#include "features/growth/meridian/meridian_data.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AnimateSprite;
class BaseCell;
struct MeridianPageState;

// The root-bone page: one kind at a time is raised a level with its material and, from level 1,
// an optional charm that keeps a failure from costing a level; ten lights show the progress
// within the tier of ten levels.
class MeridianGenguPage : public TabPage {
 public:
  static constexpr int kLights = 10;

  MeridianGenguPage(MeridianData& data, MeridianPageState& state) : data_(data), state_(state) {}

  void SelectKind(int kind);
  void OnClickProtectedItem();
  void OnClickUpGengu();
  bool IsProtected() const { return is_protected_; }
  // Whether the last redraw played the success effect.
  bool PlayedSuccess() const { return played_success_; }

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;
  void ReleaseCallBack() override;
  void SetBaoHuFuVisible(bool on);
  void FlushCounts(const GenguProperty& property);
  void FlushKinds();
  void FlushLights(int level);
  void SetSuccessEffect();
  void OnClickJingjie();

  MeridianData& data_;
  MeridianPageState& state_;
  std::map<int, bool> bhf_select_list_;
  bool is_protected_ = false;
  std::optional<int> old_level_;
  bool played_success_ = false;
  Handle<BaseCell> stuff_cell_;
  Handle<BaseCell> luck_cell_;
  std::array<Handle<AnimateSprite>, kLights> longtime_effect_t_;
  Handle<AnimateSprite> success_effect_;
};

}  // namespace corvanth
