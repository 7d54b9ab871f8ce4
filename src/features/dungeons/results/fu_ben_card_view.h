#pragma once

#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "engine/nodes/node.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class Label;
class Sprite;

// One reward card of the settlement: an item under a cover. Its item tip opens only while it lies
// face up, and a card never takes a selection.
class FuBenSettlementCardRender : public Node {
 public:
  static constexpr Size kSize{118, 150};

  explicit FuBenSettlementCardRender(const ItemDataWrapper& item);

  // Flips a covered card face up: it narrows to nothing, loses its cover and widens again.
  void Turn();
  // Shows the cover at once, ending any turn.
  void Cover();
  bool IsCovered() const { return covered_; }
  bool IsTurning() const { return turning_; }

 private:
  void SetFaceUp(bool face_up);

  Handle<BaseCell> cell_;
  Handle<Sprite> cover_;
  bool covered_ = true;
  bool turning_ = false;
};

// The settlement of a run: a row of covered reward cards from the roll pool, of which fate turns
// one, the stars of the run and, after a pass, its time and experience. Closing it puts the player
// out of the dungeon ten seconds later.
class FuBenCardView : public XuiBaseView {
 public:
  static constexpr int kCardGap = 5;

  FuBenCardView();

  // A record with reason kTurned while the panel is open turns the chosen card, once an opening.
  void SetFinishData(const FuBenCardFinish& finish);
  const std::vector<Handle<FuBenSettlementCardRender>>& Cards() const { return cards_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void ShowCards();
  void CoverAll();
  void TurnAll();
  void TurnChosen();
  void ResetStars();
  void FlyStar(int k);
  void ShowPassInfo();
  void CloseAction();

  FuBenCardFinish finish_;
  bool turned_ = false;
  std::vector<Handle<FuBenSettlementCardRender>> cards_;
  std::vector<Handle<Sprite>> stars_;
  Token next_star_;
  Token turn_all_;
};

}  // namespace corvanth
