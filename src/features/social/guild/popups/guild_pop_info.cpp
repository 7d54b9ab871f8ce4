/*
 * Shows one guild's record and lets the player write to its leader. SetData copies the record and
 * flushes; showing the pop-up decides whether the chat button is enabled and flushes again, and
 * OnFlush writes the fields from the copy.
 */
#include "features/social/guild/popups/guild_pop_info.h"

#include "base/format.h"
#include "features/social/chat/chat_api.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"

namespace corvanth {

GuildPopInfo::GuildPopInfo(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopInfo", "InfoTitle", "layout_pop_info")), data_(data) {}

void GuildPopInfo::SetData(const GuildInfoRecord& record) {
  guild_vo_ = record;
  Flush();
}

void GuildPopInfo::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Edit("edit_content_1").SetTouchEnabled(false);  // Read only.
  Show("btn_request_guild", false);
  // Runs after the request button is hidden, so the row is arranged without it.
  Arrange("layout_info_btns");
  OnClick("btn_connect_mengzhu", [this] {
    // The record is read when the button is tapped, so the chat goes to the leader of the guild
    // shown then.
    if (guild_vo_) chat::AddPrivateRequset(guild_vo_->tuanzhang_name);
  });
}

// Only a role in a guild changes the button; its own leader has nobody to write to.
void GuildPopInfo::ShowIndexCallBack(int) {
  const RoleVo& role = RoleData::Vo();
  if (role.role_id == 0) return;
  if (role.guild_id > 0 && guild_vo_) {
    // Both halves are needed: the leader of guild 7 finds the button disabled on guild 7's card
    // but enabled on guild 8's.
    const bool own_leader =
        guild_vo_->guild_id == role.guild_id && role.guild_post == GUILD_POST::TUANGZHANG;
    Button("btn_connect_mengzhu").SetEnabled(!own_leader);
  }
  Flush();
}

void GuildPopInfo::OnFlush(const FlushRequests&, int) {
  if (!guild_vo_) return;
  Text("lbl_guild_name").Set(guild_vo_->guild_name);
  Text("lbl_level").Set(Format("%d", guild_vo_->guild_level));
  Text("lbl_mengzhu_name").Set(guild_vo_->tuanzhang_name);
  Text("lbl_member").Set(Format("%d/%d", guild_vo_->cur_member_count, guild_vo_->max_member_count));
  Edit("edit_content_1").SetText(guild_vo_->guild_notice);
}

}  // namespace corvanth
