#include "features/social/cosmetics/chat_win_item_render.h"

#include "features/common/items/base_cell.h"

namespace corvanth {

void ChatWinItemRender::CreateChild() {
  cell_ = Place<BaseCell>("ph_icon");
  cell_->SetIsShowTips(false);
}

void ChatWinItemRender::OnFlush() {
  const ChatWinItem& item = GetData();
  cell_->SetData({.item_id = item.item_id});
  cell_->SetGray(!item.is_active);
  Text("lbl_name").Set(item.name);
  Text("lbl_note").Set(item.note);
  Show("img_in_use", item.is_select);
}

}  // namespace corvanth
