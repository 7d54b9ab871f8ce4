/*
 * Collects a horn text, checks it and sends it, paid with the horn item if the bag has one and
 * otherwise with gold after a question. The chosen tab, cur_index_, decides all that varies:
 * TypeOf turns it into a speaker type, and that gives the price and the kind of horn sent.
 * SendTransmitMsg is the way in for sending; once a horn is sent the window closes, which clears
 * the text and its links.
 */
#include "features/social/horn/chat_transmit_pop_view.h"

#include "base/maths.h"
#include "base/text.h"
#include "features/common/items/base_cell.h"
#include "features/login/channels/agent_adapter.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_rules.h"
#include "framework/language.h"
#include "framework/tables/config_manager.h"
#include "player/items/item_data.h"
#include "player/role/role_data.h"
#include "protocol/horn_price.h"
#include "ui/controls/alert.h"
#include "ui/notices/ui_instance_mgr.h"
#include "ui/widgets/edit_checks.h"

namespace corvanth {
namespace {

using enum ChatTransmitPopViewIndex;

// Spaces of every width, and the characters that take no room at all.
constexpr std::u32string_view kBlanks =
    U" \t\r\n\u00a0\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a\u200b\u202f"
    U"\u205f\u3000\ufeff";

struct HornChannelTable {
  struct Row {
    std::string spid;
    int is_pingbi = 0;  // 1 hides the cross-server horn.
    FIELDS(spid, is_pingbi)
  };

  static constexpr TableName kTable{.name = "agent_adapt_auto", .partial = true};
  std::vector<Row> agent_adapt;
  FIELDS(agent_adapt)
};

// Allowed unless a row of this channel has is_pingbi 1, so a channel the table does not list keeps
// the cross-server horn.
bool IsCrossHornAllowed() {
  const Table<HornChannelTable> table;
  const std::string spid = AgentAdapter::Instance().GetSpid();
  return !FindIf(table->agent_adapt, [&](const HornChannelTable::Row& row) {
    return row.spid == spid && row.is_pingbi == 1;
  });
}

// An empty text counts as blank too. The text is decoded first because the blanks are whole code
// points, many of them several bytes long in UTF-8.
bool IsBlank(std::string_view text) {
  return DecodeUtf8(text).find_first_not_of(kBlanks) == std::u32string::npos;
}

SPEAKER_TYPE TypeOf(ChatTransmitPopViewIndex tab) {
  return tab == AcrossServer ? SPEAKER_TYPE::SPEAKER_TYPE_CROSS : SPEAKER_TYPE::SPEAKER_TYPE_LOCAL;
}

constexpr float kPressedGrowth = 1.05F;

// The face button grows a little while the finger is on it.
void GrowWhilePressed(Node& button) {
  if (button.Children().empty()) return;
  // A handle, since the touch callback may run after the picture is gone.
  const Handle<Node> picture = button.Children().front().get();
  picture->SetAnchor(kAnchorCenter);
  picture->SetPosition(button.LocalBounds().Center());
  button.SetOnTouch([picture](const Touch& touch) {
    const bool is_down = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
    if (picture) picture->SetScale(is_down ? kPressedGrowth : 1);
  });
}

}  // namespace

ChatTransmitPopView::ChatTransmitPopView()
    : XuiBaseView({.title = Lang("Transmit", "Title"),
                   .config_tab = {{"chat_ui_cfg", "layout_transmit_pop"}},
                   .texture_path_list = {"res/xui/chat.png", "res/xui/face.png"}}) {}

EditBox* ChatTransmitPopView::GetEditText() const { return IsOpen() ? edit_.Get() : nullptr; }

void ChatTransmitPopView::LoadCallBack(int, int) {
  tabbar_ = Place<Tabbar>("ph_tabs");
  tabbar_->CreateWithNameList({Lang("Chat", "Tab1"), Lang("Chat", "Tab2")});
  tabbar_->SetToggleVisible(static_cast<int>(AcrossServer), IsCrossHornAllowed());
  tabbar_->SetSelectCallback([this](int index) {
    // The tab is stored before the flush, which reads it for the price and then selects it in the
    // tab bar.
    cur_index_ = static_cast<ChatTransmitPopViewIndex>(index);
    Flush();
  });
  cost_ = Place<BaseCell>("ph_cost");
  edit_ = Edit("edit_contentbg_0");
  edit_->SetOnReturn([this] { ExamineEditTextNum(*edit_, CHAT_EDIT_MAX); });
  OnClick("layout_chat_pop_face", [] { chat::OpenBigFace(); });
  GrowWhilePressed(GetNode("layout_chat_pop_face"));
  OnClick("btn_send", [this] { SendTransmitMsg(); });
}

void ChatTransmitPopView::OnFlush(const FlushRequests&, int) {
  const HornPrice price = HornPrice::Of(TypeOf(cur_index_));
  tabbar_->ChangeToIndex(static_cast<int>(cur_index_));
  cost_->SetCost(price.item_id, 1);
  Rich("rich_desc")
      .Set(Lang("Transmit", cur_index_ == AcrossServer ? "Big" : "Small",
                ItemData::GetItemName(price.item_id), price.gold));
}

void ChatTransmitPopView::CloseCallBack(CloseReason) {
  if (edit_) edit_->SetText("");
  ChatData::Instance().Links().ClearInput();
  chat::CloseFace();
}

void ChatTransmitPopView::SendTransmitMsg() {
  // Ends the typing first, so that the text read next is the finished one.
  edit_->EndEditing();
  const std::string text = edit_->GetText();
  ChatLinks& links = ChatData::Instance().Links();
  // A text of blanks alone is refused as empty, where only no text at all would be: it would spend
  // a horn, or its gold, on a broadcast that shows nothing.
  if (!ChatRules::ExamineLength(IsBlank(text) ? "" : text) || !links.ExamineEditText(text)) return;

  // Formatted while the links are still there: CloseCallBack clears them.
  const std::string content = links.FormattingMsg(text);
  const SPEAKER_TYPE type = TypeOf(cur_index_);
  if (ItemData::Instance().GetItemNumInBagById(HornPrice::Of(type).item_id) == 0) {
    return AskForGold(content);
  }
  // The first argument says whether gold pays: false here, true in AskForGold.
  chat::SendCurrentTransmit(false, content, CHAT_CONTENT_TYPE::TEXT, type);
  Close();
}

void ChatTransmitPopView::AskForGold(const std::string& content) {
  const SPEAKER_TYPE type = TypeOf(cur_index_);
  const int64_t gold = HornPrice::Of(type).gold;
  const char* key = cur_index_ == AcrossServer ? "SendSrossByGold" : "SendByGold";
  // Type and price are copied when the question is asked, so a later change of tab alters neither.
  const auto pay = [this, content, type, gold] {
    // Too little gold leaves the window open with its text kept.
    if (!RoleData::GetIsEnoughUseGold(gold)) return UiInstanceMgr::Instance().ShowChongZhiView();
    chat::SendCurrentTransmit(true, content, CHAT_CONTENT_TYPE::TEXT, type);
    Close();
  };
  // The answer uses this view, so the question lasts no longer than the view is open. Each horn
  // has its own remembered answer, as the key differs.
  UntilClose() += Alert::Ask(
      {.text = Lang("Chat", key, gold), .on_ok = pay, .remember_as = key, .is_checked = false});
}

}  // namespace corvanth
