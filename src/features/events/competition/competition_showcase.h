#pragma once

#include <map>

#include "base/geometry.h"
#include "base/handle.h"

namespace corvanth {

class LayoutNodes;
class ModelAnimate;
class Node;
class RoleDisplay;
class TitleBadge;
struct BipinRankRow;

// The prize of a ranking, shown by its kind: an effect for the total power (one per base
// profession), the role's figure with a halo, an outfit or footprints, a title, a mount or wings.
// One kind shows at a time; the others are hidden.
class CompetitionShowcase {
 public:
  // Makes the displays in the page's node "layout_model".
  void Build(const LayoutNodes& page);
  void Show(int type, const BipinRankRow& row);

 private:
  void HideAll();
  void Place(Node& node, const BipinRankRow& row, Vec2 offset = {});
  void ShowAnimation(ModelAnimate& animation, int res_id, const BipinRankRow& row);
  void ShowFigure(int type, int res_id, const BipinRankRow& row);

  const LayoutNodes* page_ = nullptr;
  Handle<ModelAnimate> effect_;
  Handle<ModelAnimate> mount_;
  Handle<ModelAnimate> wing_;
  Handle<TitleBadge> title_;
  Handle<RoleDisplay> role_;  // Made the first time a figure shows, then dressed for each kind.
  Handle<ModelAnimate> lighting_;
  std::map<const Node*, Vec2> homes_;  // Where each display stood when first shown.
};

}  // namespace corvanth
