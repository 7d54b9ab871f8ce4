#pragma once

#include <array>
#include <optional>

#include "base/handle.h"
#include "features/growth/bagua/bagua_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class AttrList;
class ModelAnimate;
class NumberBar;

// One board on its page: its type, and its record when the server has described it.
struct BaguaBoardEntry {
  int bagua_type = 0;
  std::optional<BaguaBoard> board;
};

// A board of eight slots round the deduce button, each with its piece and red dot.
class GuaPanItemRender : public BaseRender<BaguaBoardEntry> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickSlot(int slot);
  void OnClickDingGua();
  void DingGua() const;

  std::array<Handle<ModelAnimate>, BaguaData::kSlotCount> effect_;
  Handle<ModelAnimate> bg_effct_;
};

// The board tab: the three boards a page each, and the shown board's attributes, effect sums,
// skill and power. From here pieces go into slots, and a full board is deduced.
class BaguaBoardPage : public TabPage {
 public:
  explicit BaguaBoardPage(BaguaData& data) : data_(data) {}
  ~BaguaBoardPage() override;

  // The full-screen deduce effect, above every window for three seconds.
  void DisplayDingGuaEfct();
  bool IsDeduceOverlayShown() const;
  int CurrentPage() const;

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void FlushSlot();
  void FlushCurBaguaType();
  void FlushAttribute();
  void TurnBy(int pages);

  BaguaData& data_;
  Handle<BaseGrid<GuaPanItemRender>> gua_grid_;
  Handle<AttrList> attrs_;
  Handle<NumberBar> tree_cap_;
  Handle<Node> black_layout_;
  Handle<ModelAnimate> dinggua_effct_;
  Token hide_overlay_;
};

}  // namespace corvanth
