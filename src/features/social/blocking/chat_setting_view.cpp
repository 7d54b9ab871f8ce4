/*
 * Builds the window that mutes chat channels: each button flips its channel's is_pingbi flag in
 * ChatData, and a mark image per channel shows the outcome. msg_tag_ keeps a copy of what was set
 * here, and LoadCallBack redraws the marks from it when the nodes are loaded.
 */
#include "features/social/blocking/chat_setting_view.h"

#include "base/format.h"
#include "features/social/chat/chat_data.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr std::pair<std::string_view, CHANNEL_TYPE> kMuteButtons[] = {
    {"btn_maskworld", CHANNEL_TYPE::WORLD},
    {"btn_maskteam", CHANNEL_TYPE::TEAM},
    {"btn_maskguild", CHANNEL_TYPE::GUILD},
    {"btn_masksystem", CHANNEL_TYPE::SYSTEM}};

// A shown mark means muted.
std::string MarkOf(CHANNEL_TYPE channel) {
  return Format("img_hook_%d", static_cast<int>(channel));
}

}  // namespace

ChatSetting::ChatSetting()
    : XuiBaseView({.title = Lang("Blacklist", "SettingsTitle"),
                   .config_tab = {{"chat_blocking_ui_cfg", "layout_setting"}},
                   .texture_path_list = {"res/xui/chat.png", "res/xui/face.png"},
                   .is_any_click_close = true}) {}

void ChatSetting::LoadCallBack(int, int) {
  for (const auto& [button, channel] : kMuteButtons) {
    Show(MarkOf(channel), false);
    OnClick(button, [this, type = channel] { MaskChannelMsg(type); });
  }
  // Has to follow the loop above, which hides each mark; a channel without an entry stays
  // unmarked.
  for (const auto& [channel, is_muted] : msg_tag_) Show(MarkOf(channel), is_muted);
}

void ChatSetting::MaskChannelMsg(CHANNEL_TYPE type) {
  ChatChannel* channel = ChatData::Instance().GetChannel(type);
  // An absent channel leaves flag, copy and mark untouched.
  if (!channel) return;
  channel->is_pingbi = !channel->is_pingbi;
  msg_tag_[type] = channel->is_pingbi;
  Show(MarkOf(type), channel->is_pingbi);
}

}  // namespace corvanth
