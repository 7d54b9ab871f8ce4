#include "features/dungeons/many_tower/many_tower_chat_list.h"

#include <utility>

#include "engine/nodes/label.h"
#include "framework/constants/colors.h"
#include "ui/text/rich_text.h"
#include "ui/widgets/theme.h"

namespace corvanth {
namespace {

constexpr float kGap = 5;
constexpr float kBelowName = 10;  // Added to the name's height to give the row's.

}  // namespace

void ChatSimpleMsgItem::CreateChild() {
  SetContentSize({ContentSize().width, DEF_H});
  TextStyle name = Theme::Font("body");
  name.size = kNameFontSize;
  name_ = &Add<Label>("", name);
  name_->SetName("lbl_name");
  name_->SetAnchor({0, 1});
  name_->SetAlign(HAlign::kLeft);
  name_->SetBox({NAME_W, NAME_H});
  content_ = &Add<RichText>();
  content_->SetName("rich_content");
  content_->SetAnchor({0, 1});
  content_->SetBox({kContentWidth, 0});
}

void ChatSimpleMsgItem::OnFlush() {
  // A row is drawn again only for another message: the same one redrawn would lay out its words
  // for nothing.
  if (!GetData() || std::exchange(msg_id_, GetData()->msg_id) == GetData()->msg_id) return;
  const ChatMsgInfo& line = *GetData();
  const float height = kBelowName + NAME_H;
  SetContentSize({ContentSize().width, height});
  name_->Set(line.username + ":", SEX_COLOR[line.sex]);
  name_->SetPosition({0, height});
  TextStyle words = content_->Style();
  words.color = line.IsOwn() ? COLOR3B::YELLOW : COLOR3B::WHITE;
  content_->SetStyle(words);
  const bool text = line.content_type == CHAT_CONTENT_TYPE::TEXT;
  content_->Set(text ? line.content : "", {.from_player = true});
  content_->SetPosition({0, height - NAME_H});
}

TowerChatListView::TowerChatListView() {
  SetName("tower_chat_list");
  SetVariableRows(true);
  SetItemsInterval(kGap);
}

}  // namespace corvanth
