#pragma once

#include "features/hud/hud.h"
#include "features/hud/parts/hud_piece.h"
#include "ui/controls/number_bar.h"
#include "ui/lists/list_view.h"

namespace corvanth {

// The number of the main role's effects in digits beside its word, below the head panel.
class BuffCounter : public HudPiece {
 public:
  BuffCounter();

  void OpenCallback() override;
  void Refresh() override;

 private:
  NumberBar& number_;
};

// An effect, and the frame time at which the list was filled, so that its row may be drawn at any
// moment.
struct ListedBuff {
  HudBuff buff;
  double filled_at = 0;
};

// A row of the list. Rows are not chosen, so none shows a mark when tapped.
class MainuiBuffItem : public UnmarkedRender<ListedBuff> {
 private:
  void OnFlush() override;
  void UpdataNextTime();
};

// The list behind the counter, as it stood when it was opened. A tap beside it closes it.
class MainuiBuff : public HudPiece {
 public:
  static constexpr int kZOrder = 999;  // Over all else of its layer, so that a tap anywhere closes.

  MainuiBuff();
  // Does nothing without an effect to show.
  void BuffOpen();

 private:
  void OnResize() override;

  ListView<MainuiBuffItem>& list_;
};

}  // namespace corvanth
