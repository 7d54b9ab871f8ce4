/*
 * Shows one applicant's row and sends the answer for that applicant. CreateChild ties both buttons
 * to Answer, which reads the row's data at the click, not at the wiring, so a row that has been
 * given another entry answers for the one it holds then.
 */
#include "features/social/guild/popups/guild_applyfor_item.h"

#include "base/format.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "player/role/role_data.h"
#include "ui/notices/avatar_manager.h"

namespace corvanth {
void GuildApplyforItem::CreateChild() {
  OnClick("btn_pass", [this] { Answer(opt_type::pass); });
  OnClick("btn_refuse", [this] { Answer(opt_type::refuse); });
}

void GuildApplyforItem::OnFlush() {
  if (!HasData()) return;
  const GuildApplyForEntry& entry = GetData();
  // The large picture, fitted to the head's box.
  Image("img_head").SetPicture(AvatarManager::GetDefAvatar(entry.prof, true));
  Text("lbl_name").Set(entry.role_name);
  Text("lbl_level").Set(RoleData::GetLevelString(entry.level));
  Text("lbl_zhanli").Set(Format("%d", entry.capability));
}

void GuildApplyforItem::Answer(int result) const {
  // A click on an empty row sends nothing.
  if (!HasData()) return;
  const int guild_id = GuildCtrl::Instance().Data().GUILDVO.guild_id;
  const std::vector<int64_t> uids{GetData().uid};
  GuildCtrl::SendGuildApplyforJoinReq(guild_id, result, &uids);
}

}  // namespace corvanth
