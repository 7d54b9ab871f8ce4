/*
 * Paints the building tab from the guild's record and the level table, and turns a tap on the
 * inspire button into a request. A flush writes the funds and the hall's picture, then looks up
 * the row of the guild's level and hands it, and after it the row of the next level, to one
 * routine that fills either group of labels. A tap checks the role's post, then whether the buff
 * is already on, and leaves the sending to GuildDonation. The tap itself changes none of the
 * guild's data.
 */
#include "features/social/guild/build/guild_build_page.h"

#include <array>

#include "base/format.h"
#include "base/maths.h"
#include "engine/resources/resource_mgr.h"
#include "features/social/guild/build/guild_donation.h"
#include "features/social/guild/guild_rich_style.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/model/guild_data_const.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "player/guild/guild_posts.h"
#include "player/role/role_data.h"
#include "ui/controls/alert.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/rich_text.h"
#include "world/fight/fight_data.h"

namespace corvanth {
namespace {

// The buff's attributes in the order of their labels, in hundredths of a percent.
struct BuffAttr {
  // A pointer to member, so that one loop can read three different columns of a level row through
  // row->*value.
  int GuildLevelRow::*value;
  std::string_view label;
};
constexpr std::array<BuffAttr, 3> BUFF_ATTR{{
    {&GuildLevelRow::guwu_add_per_gongji, "lbl_buff_gongji"},
    {&GuildLevelRow::guwu_add_per_maxhp, "lbl_buff_hp"},
    {&GuildLevelRow::guwu_add_per_fangyu, "lbl_buff_fangyu"},
}};
// A double on purpose: 1450 / 100.0 keeps the half in 14.5, where an integer division would give
// 14.
constexpr double kPerPercent = 100;

}  // namespace

void GuildBuildPage::LoadCallBack() {
  hall_type_ = 1;
  OnClick("btn_guildbuff_reward", [this] { OnClickInspire(); });
  OnClick("btn_build_tips",
          [] { DescTip::SetContent(Lang("Guild", "BuildAfterTips"), Lang("Guild", "BuildTips")); });
}

void GuildBuildPage::OnClickInspire() {
  // The post is checked before the effect, so a member without the right gets the notice and is
  // not asked the question first.
  if (!GuildPosts::IsLeaderOrDeputy(RoleData::Vo().guild_post))
    return SysMsgCtrl::ErrorRemind(Lang("Guild", "UpGuildLimitTips"));
  if (!FightData::Instance().HasEffectByClientType(GuildDataConst::GUILD_BUFF_TYPE))
    return GuildDonation::SendGetBuffReq();
  confirm_ = Alert::Ask(
      {.text = Lang("Guild", "GuWuTip"), .on_ok = [] { GuildDonation::SendGetBuffReq(); }});
}

void GuildBuildPage::OnFlush(const FlushRequests&) {
  const GuildVo& guild = data_.GUILDVO;
  Text("lbl_guild_money").Set(Format("%d", guild.guild_money));
  const std::string hall = ResPath::GetGuild(Format("guild_hall_%d", hall_type_));
  // Hall types count from 1, so type 1 needs a list of at least one entry. The cast keeps the
  // comparison signed.
  const bool has_hall = static_cast<int>(guild.hall_level_list.size()) >= hall_type_;
  // Without the hall in the record or its picture among the resources, the image keeps what it
  // showed before.
  if (has_hall && ResourceMgr::Instance().HasPicture(hall)) {
    Image("img_change_flag").SetPicture(hall);
  }
  // A level without a row stops here: the page then shows only the funds and the hall.
  const GuildLevelRow* row = data_.GetGuildLevelCfg(guild.guild_level);
  if (row == nullptr) return;
  RichText& tips = Rich("rich_build_tips");
  tips.SetStyle(GuildRichStyle());
  tips.Set(Lang("Guild", "GuildBuildTips", row->open_guwu_need_money));
  UpdateBuffAttr(row, false);
  // Widened to 64 bits before the addition, because a level of 2147483647 plus one would overflow
  // an int; the clamp then brings the sum back into range.
  UpdateBuffAttr(data_.GetGuildLevelCfg(ClampToInt(int64_t{guild.guild_level} + 1)), true);
  Show("lbl_guild_money", false);
}

void GuildBuildPage::UpdateBuffAttr(const GuildLevelRow* row, bool is_next) {
  if (!row) return;
  // The next level's labels carry the suffix of their group.
  const std::string_view suffix = is_next ? "_add" : "";
  int count = 0;
  // One positive attribute is enough for the whole group to be written: with 1400, 0 and 0 the
  // count is 1, and the two zeros get their labels too.
  for (const BuffAttr& attr : BUFF_ATTR) count += row->*attr.value > 0 ? 1 : 0;
  if (count > 0) {
    for (const BuffAttr& attr : BUFF_ATTR) {
      // 1400 reads "+14%", 1450 "+14.5%".
      Text(Format("%s%s", attr.label, suffix))
          .Set(Format("+%s%%", NumberText(row->*attr.value / kPerPercent)));
    }
  } else {
    Show("layout_buff_attr", false);
    Show("layout_buff_attr_add", false);
    Text("lbl_guild_tips").Set(Lang("EquipShen", is_next ? "DJYM" : "ZWSX"));
  }
  Show("lbl_guild_tips", count == 0);
}

}  // namespace corvanth
