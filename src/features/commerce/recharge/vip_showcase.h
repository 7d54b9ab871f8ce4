#pragma once

#include "base/handle.h"

namespace corvanth {

class LayoutNodes;
class ModelAnimate;
class RoleDisplay;
class TitleBadge;
struct VipLevelRewardRow;

// The showcase of a VIP level's main reward. What it plays follows the level of the row: an effect
// for the first levels, then titles, an outfit, a weapon worn by the role, a spirit pet and mounts;
// from level 13 on nothing.
class VipShowcase {
 public:
  enum class Kind { kNone, kEffect, kTitle, kBody, kWeapon, kPet, kMount };

  static Kind KindOf(int level);

  // Makes the displays in the page's node "layout_show".
  void Build(const LayoutNodes& page);
  void Show(const VipLevelRewardRow& row);
  Kind Shown() const { return shown_; }

 private:
  void HideAll();
  void ShowModel(Kind kind, int res_id);

  const LayoutNodes* page_ = nullptr;
  Handle<ModelAnimate> effect_;
  Handle<TitleBadge> title_;
  Handle<ModelAnimate> title_effect_;
  Handle<ModelAnimate> body_;
  Handle<RoleDisplay> role_;    // Made the first time a weapon is shown, then kept.
  Handle<ModelAnimate> model_;  // One spirit pet or mount at a time.
  Kind shown_ = Kind::kNone;
};

}  // namespace corvanth
