#pragma once

#include <optional>

#include "base/handle.h"
#include "features/growth/fashion_suit/fashion_suit_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ModelAnimate;
class NumberBar;
class RoleDisplay;

namespace SuitExchangeShows {
// The look id that the offer's cell plays: a weapon is drawn for the role's own profession, so
// weapon look 12 is 123 for a role whose base profession is 3.
int CellLook(const SuitExchangeRow& offer, int base_prof);
// Whether the cell has a look to show for this kind of offer.
bool HasCellLook(int show_type);
}  // namespace SuitExchangeShows

// One offer: its look playing, or the role's small figure wearing clothes, its name and power.
class FashionExchangeSuitItemRender : public BaseRender<SuitExchangeRow> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<ModelAnimate> display_;
  Handle<RoleDisplay> role_;
  Handle<NumberBar> power_;
};

// Turns exchange tokens into looks: four offers a page, the chosen one tried on the role's figure,
// the tokens held and what the chosen offer costs. Nothing in the game opens it but its opener.
class SuitExchangeView : public XuiBaseView {
 public:
  explicit SuitExchangeView(FashionSuitData& data);
  ~SuitExchangeView() override;

  std::optional<int> SelectedSeq() const { return select_seq_; }

  void SetRoleDisplay();
  void OnClickExchange();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void CreateListView();
  void SetSuitListData();
  void CreateExchangeBtn();
  void SelectSuitItemCallBack(const SuitExchangeRow& offer);
  void PutOnFigure(int show_type, int show_id);

  FashionSuitData& data_;
  std::optional<int> select_seq_;
  Handle<BaseGrid<FashionExchangeSuitItemRender>> grid_;
  Handle<RoleDisplay> role_display_;
};

}  // namespace corvanth
