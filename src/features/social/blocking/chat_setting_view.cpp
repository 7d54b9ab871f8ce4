#include "features/social/blocking/chat_setting_view.h"

#include "features/social/chat/chat_data.h"
#include "framework/language.h"

namespace corvanth {
namespace {

constexpr std::pair<std::string_view, CHANNEL_TYPE> kMuteBoxes[] = {
    {"btn_maskworld", CHANNEL_TYPE::WORLD},
    {"btn_maskteam", CHANNEL_TYPE::TEAM},
    {"btn_maskguild", CHANNEL_TYPE::GUILD},
    {"btn_masksystem", CHANNEL_TYPE::SYSTEM}};

void MaskChannelMsg(CHANNEL_TYPE type, bool is_muted) {
  if (ChatChannel* channel = ChatData::Instance().GetChannel(type)) channel->is_pingbi = is_muted;
}

}  // namespace

ChatSetting::ChatSetting()
    : XuiBaseView({.title = Lang("Blacklist", "SettingsTitle"),
                   .config_tab = {{"chat_blocking_ui_cfg", "layout_setting"}},
                   .is_any_click_close = true}) {}

void ChatSetting::LoadCallBack(int, int) {
  for (const auto& [box, channel] : kMuteBoxes) {
    Toggle(box).SetOnChange([type = channel](bool on) { MaskChannelMsg(type, on); });
  }
}

void ChatSetting::OnFlush(const FlushRequests&, int) {
  for (const auto& [box, channel] : kMuteBoxes) {
    Toggle(box).SetOn(ChatData::Instance().IsPingBiChannel(channel));
  }
}

}  // namespace corvanth
