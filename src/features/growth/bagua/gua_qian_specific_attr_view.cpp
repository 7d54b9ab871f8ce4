/*
 * Lists one line per board slot with the bonus its piece gives. A flush builds the lines from the
 * captions in the language table, and each row works out its bonus through LineText as it is
 * drawn.
 */
#include "features/growth/bagua/gua_qian_specific_attr_view.h"

#include "base/format.h"
#include "base/maths.h"
#include "framework/language.h"

namespace corvanth {

GuaQianSpecificAttrView::GuaQianSpecificAttrView(BaguaData& data)
    : XuiBaseView({.config_tab = {{"bagua_ui_cfg", "layout_specific_attr"}},
                   .is_modal = true,
                   .is_any_click_close = true}),
      data_(data) {}

GuaQianSpecificAttrView::~GuaQianSpecificAttrView() = default;

std::string GuaQianSpecificAttrView::LineText(const BaguaData& data, const std::string& caption,
                                              int slot) {
  // Kept in a local because piece points into this map.
  const std::map<int, BaguaPiece> slots = data.GetSlotSpecificInfo();
  const BaguaPiece* piece = Find(slots, slot);
  const GuaQianEffectRow* bonus =
      piece ? data.GetGuaqianSpecificAttrByTypeAndLevel(piece->effect_type, piece->effect_level)
            : nullptr;
  // A param of 500 gives the caption followed by 5%. An empty slot and an effect without a table
  // row both end in 0.
  return caption + (bonus ? TenThousandthsText(bonus->param) : "0");
}

void GuaQianSpecificAttrView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<Line>>("ph_specific_list", [this](RenderNode& row, const Line& line) {
    row.Text("lbl_guaqian_specific_attr").Set(LineText(data_, line.caption, line.slot));
  });
}

void GuaQianSpecificAttrView::OnFlush(const FlushRequests&, int) {
  std::vector<Line> lines;
  const std::vector<std::string> captions = LangList("BAGUA", "SpecificAttr");
  // A caption's position is its slot number, so the texts must stay in slot order.
  for (size_t slot = 0; slot < captions.size(); ++slot) {
    lines.push_back({static_cast<int>(slot), captions[slot]});
  }
  list_->SetDataList(lines);
  // The lines hold no bonus, so a changed piece leaves them equal; redrawing every row looks the
  // bonuses up again.
  list_->FlushAllItems();
}

void GuaQianSpecificAttrView::ReleaseCallBack() { list_ = nullptr; }

}  // namespace corvanth
