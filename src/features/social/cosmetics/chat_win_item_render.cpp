/*
 * Draws one list row for a bubble or a frame, taking its content from the item and its background
 * and name colour from the list's selection.
 */
#include "features/social/cosmetics/chat_win_item_render.h"

#include "features/common/items/base_cell.h"
#include "framework/constants/colors.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

constexpr std::string_view kSelectedBg = "img9_123";
constexpr std::string_view kUnselectedBg = "img9_122";

}  // namespace

void ChatWinItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_icon");
  cell_->SetIsShowTips(false);
  ShowSelectedLook(IsSelect());
}

void ChatWinItemRender::OnFlush() {
  const ChatWinItem& item = GetData();
  cell_->SetData({.item_id = item.item_id});
  // An inactive item keeps its icon, only greyed.
  cell_->SetGray(!item.is_active);
  Text("lbl_name").Set(item.name);
  Text("lbl_note").Set(item.note);
  // In use and selected are separate: this mark follows the item's data, while the row's look
  // below follows the list's selection.
  Show("img_in_use", item.is_select);
  ShowSelectedLook(IsSelect());
}

void ChatWinItemRender::OnSelectChange(bool selected) { ShowSelectedLook(selected); }

void ChatWinItemRender::ShowSelectedLook(bool selected) {
  Image("img_row_bg").SetPicture(ResPath::GetCommon(selected ? kSelectedBg : kUnselectedBg));
  Text("lbl_name").SetColor(selected ? COLOR3B::WHITE : COLOR3B::LIGHT_BROWN);
}

}  // namespace corvanth
