#include "features/social/guild/chat/guild_chat.h"

#include "framework/resources/res_path.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/stage/stage.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_list.h"
#include "features/social/chat/chat_msg_input.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/chat/windows/chat_view_icon.h"
#include "features/social/guild/help/guild_help.h"
#include "features/social/guild/model/guild_data_const.h"
#include "framework/audio/audio_manager.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

constexpr float kHalfWidth = GuildDataConst::GUILD_CHAT_WIDTH / 2.0F;
// The panel's face and item pickers open over it, right of the screen's middle.
constexpr Vec2 kPickersBeside{300, 10};

ChatData& Chat() { return ChatData::Instance(); }

Size ScreenSize() { return Stage::Instance().ScreenSize(); }

// The input-mode slot wears the picture of the mode the panel is in.
std::string_view ModeIcon(int import_type) {
  return import_type == GuildChat::kTyping ? "img_input0" : "img_input1";
}

}  // namespace

GuildChat::GuildChat()
    : XuiBaseView({.name = "GuildChat",
                   .config_tab = {{"guild_chat_ui_cfg", "layout_guild_chat"}},
                   .is_modal = false,
                   .reports_close_btn = false,
                   .close_mode = CloseMode::CloseVisible}) {}

float GuildChat::ShownX() { return ScreenSize().width - kHalfWidth; }
float GuildChat::HiddenX() { return ScreenSize().width + kHalfWidth; }

void GuildChat::LoadCallBack(int, int) {
  const Size screen = ScreenSize();
  Node& root = *GetRootNode();
  root.SetFrame(
      {Vec2{}, Size{static_cast<float>(GuildDataConst::GUILD_CHAT_WIDTH), screen.height}});
  root.SetAnchor(kAnchorCenter);
  PlaceAt(HiddenX());

  list_ = Place<ChatListView>("ph_list");
  input_ = Place<ChatMsgInput>("ph_input");
  input_->SetChannel(CHANNEL_TYPE::GUILD);
  input_->SetReportsTyped(true);
  EditBox& box = input_->GetInputEdit();
  box.SetPlaceholder(Lang("Guild", "PleashInputText"));
  // The guild panel writes white over its dark box; the hint keeps the chat bar's colour.
  box.SetTextColors(COLOR3B::WHITE, COLOR3B::SKIN_PINK);
  input_->SetSendButton(ResPath::GetCommon("btn_116"), Lang("Guild", "Send"));
  OnClick("btn_guild_call",
          [] { GuildHelp::SendGuildCallOperate(GUILD_CALL_OPERA_TYPE::GUILD_CALL_CALL); });
  PlaceSlots();
  // Left to the HUD's button alone, the slid-in panel would cover that button on a narrow screen
  // and leave the player no way out; so it carries its own way out and its own title.
  OnClick("btn_guild_chat_hide", [this] { SetIsShow(false); });
  // While slid in, the pickers write into this panel's box.
  UntilRelease() += ChatSeams::Instance().edit_boxes.Add(
      [this]() -> EditBox* { return is_show_ ? GetEditText() : nullptr; });
}

void GuildChat::PlaceSlots() {
  Place<ChatViewIcon>("ph_slot_face", "img_chat_face", ChatWordPicture{"word_face"},
                      [] { chat::OpenFace(kPickersBeside); });
  Place<ChatViewIcon>("ph_slot_item", "img_chat_item", ChatWordPicture{"word_item"},
                      [] { chat::OpenItem(kPickersBeside); });
  Place<ChatViewIcon>("ph_slot_coordinate", "img_coordinate", ChatWordPicture{"word_coordinate"},
                      [this] { OnGetCoordinateHandler(); });
  Place<ChatViewIcon>("ph_slot_redenvelopes", "btn_redenvelopes",
                      ChatWordPicture{"word_redenvelopes"},
                      [] { ChatSeams::Instance().send_red_packet(); });
  mode_slot_ =
      Place<ChatViewIcon>("ph_slot_model", ModeIcon(kTyping), ChatWordPicture{"word_model"},
                          [this] { SetimportType(kToggle); });
}

// Every opening starts in typing mode; sliding in and out keeps the mode.
// A slide asked for while the panel was still being built takes effect here.
void GuildChat::ShowIndexCallBack(int) {
  SetimportType(kTyping);
  PlaceAt(is_show_ ? ShownX() : HiddenX());
  RefreshChatContent();
}

// Closed by code while slid in, the panel is out when it is built again, so that the HUD's
// button slides it in on the next tap rather than out.
void GuildChat::CloseCallBack(CloseReason) { is_show_ = false; }

void GuildChat::PlaceAt(float x) { GetRootNode()->SetPosition({x, ScreenSize().height / 2}); }

void GuildChat::SetViewPositionX(float x) {
  if (!IsLoaded()) return;
  GetRootNode()->StopAllActions();
  PlaceAt(std::clamp(x, ShownX(), HiddenX()));
}

void GuildChat::SetIsShow(bool show) {
  if (!IsOpen()) return;
  is_show_ = show;
  if (!IsLoaded()) return;
  if (!show) {
    chat::CloseItem();
    chat::CloseFace();
  }
  Node& root = *GetRootNode();
  root.StopAllActions();
  const Vec2 goal{show ? ShownX() : HiddenX(), ScreenSize().height / 2};
  root.RunAction(actions::MoveTo(GuildDataConst::MOVE_TIME, goal));
  AudioManager::Instance().PlayOpenCloseUiEffect();
  Chat().guild_bubble_dropped.Emit();
  RefreshChatContent();
}

void GuildChat::RefreshChatContent() {
  if (!IsOpen() || !IsLoaded()) return;
  ChatChannel* channel = Chat().GetChannel(CHANNEL_TYPE::GUILD);
  if (!channel) return;
  if (!is_show_) return Chat().SetGuildChatRemindNum(channel->unread_num);
  Chat().SetGuildChatRemindNum(0);
  Chat().SetAlert(CHANNEL_TYPE::GUILD, false);
  list_->UpdateContentListView(channel->msg_list);
  channel->unread_num = 0;
}

void GuildChat::SetEditText(std::string_view text) {
  if (EditBox* box = GetEditText()) box->SetText(box->GetText() + std::string(text));
}

void GuildChat::SetimportType(int type) {
  import_type_ = type == kToggle ? 1 - import_type_ : type;
  if (!IsLoaded()) return;
  const bool typing = import_type_ == kTyping;
  mode_slot_->SetIcon(ModeIcon(import_type_));
  Show("btn_guild_call", typing);
  input_->SetIsInputText(typing);
  CleanInput();
}

void GuildChat::CleanInput() {
  if (input_) input_->CleanInput();
}

void GuildChat::DeleteAllContent() {
  if (ChatChannel* channel = Chat().GetChannel(CHANNEL_TYPE::GUILD)) {
    channel->msg_list.clear();
    channel->unread_num = 0;
  }
  if (list_) list_->UpdateContentListView({});
}

EditBox* GuildChat::GetEditText() const { return input_ ? &input_->GetInputEdit() : nullptr; }

// The role's place, unless the text holds a position already.
void GuildChat::OnGetCoordinateHandler() { chat::GetMainRolePos(); }

}  // namespace corvanth
