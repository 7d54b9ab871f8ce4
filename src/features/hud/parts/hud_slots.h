#pragma once

#include <map>
#include <memory>

#include "features/hud/hud.h"
#include "features/hud/parts/hud_piece.h"
#include "ui/windows/atlas_set.h"

namespace corvanth {

class MainuiMultiLayout;
class PushButton;

// The reserved places, and the parts that features have put into them.
class HudSlots : public HudPiece {
 public:
  HudSlots();

  void OpenCallback() override;
  void Refresh() override;
  Node& Slot(HudSlot slot) const { return *slots_.at(slot); }
  // The newest that `matches`, or null.
  Node* FindPart(const std::function<bool(Node&)>& matches) const;
  // Slides the task panel back out if the player folded it away, and says whether it did.
  bool ShowFollowArea();

 private:
  void OnResize() override;
  void Build(int id);
  void PlacePart(Node& part, const HudPartSpec& spec) const;
  bool HasShownPart(HudSlot slot) const;
  // A scene's panel that folds by its own buttons, shown or folded.
  bool HasSelfFoldingPart() const;
  bool MayShow(HudSlot slot) const;
  void SlideFollowArea();

  Node& follow_area_;
  PushButton& follow_tab_;
  MainuiMultiLayout& overlay_;
  std::map<HudSlot, Node*> slots_;
  std::map<int, Handle<Node>> parts_;                 // By the id of their registration.
  std::map<int, std::unique_ptr<AtlasSet>> atlases_;  // Of the parts that name any.
};

}  // namespace corvanth
