/*
 * Lets the player search the other guilds and ask one of them for a merge. Opening, searching and
 * flushing the window all end in FillList, which reads both search boxes, has FilterCombineRows
 * pick and sort the rows, and gives them to the list. Selecting a row stores it and requests that
 * guild's full record; FlushGuildListShow then writes a record into the details area. The merge
 * button works from the stored row, not from the record on display.
 */
#include "features/social/guild/popups/guild_list_he_bing.h"

#include "base/format.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/text/markup.h"

namespace corvanth {
namespace {

constexpr float kRichFont = 20;

}  // namespace

// ---- Row ----------------------------------------------------------------------------------------

void CombineListItem::OnFlush() {
  if (!HasData()) return;
  const CombineRow& row = GetData();
  Text("lbl_guild_name").Set(row.guild_name);
  Text("lbl_mengzhu_name").Set(row.mengzhu_name);
  Text("lbl_level").Set(Format("%d", row.guild_level));
  Text("lbl_member").Set(row.member);
  // The rich text is placed on the first flush that has data and reused afterwards; later flushes
  // only replace its markup, so a recycled row doesn't gain a second text.
  if (!rule_) rule_ = Place<RichText>("lbl_codition", "", GuildPopRichStyle(kRichFont));
  const RoleVo& role = RoleData::Vo();
  // A rule of no known kind reads as nothing, rather than as the rule of the row's last guild.
  rule_->Set(JoinRuleText(row.applyfor_setup, row.need_level, row.need_capability, role.level,
                          role.capability));
}

// ---- Details ------------------------------------------------------------------------------------

std::string ConstructionText(const GuildInfoRecord& record) {
  // Zero experience is a real value and is shown: 0 of 500 goes through the language text, while
  // -1 of 500 or 0 of 0 gives the dashes.
  if (record.guild_exp < 0 || record.guild_max_exp <= 0) return "-/-";
  return Lang("Guild", "XX_XX", record.guild_exp, record.guild_max_exp);
}

void ShowGuildDetails(const LayoutNodes& nodes, const GuildInfoRecord& record,
                      const std::string& requirement) {
  nodes.Text("lbl_xianmeng_name").Set(record.guild_name);
  nodes.Text("lbl_mengzhu_name").Set(record.tuanzhang_name);
  nodes.Text("lbl_list_guild_level").Set(Format("%d", record.guild_level));
  nodes.Rich("rich_guild_requirement").Set(requirement);
  nodes.Rich("rich_build_val").Set(ConstructionText(record));
  nodes.Rich("rich_member_val")
      .Set(Lang("Guild", "XX_XX", record.cur_member_count, record.max_member_count));
  // The notice is free text going into a rich text node, so it is escaped; otherwise markup
  // characters in it would be read as markup. The requirement above is markup already and must
  // stay unescaped.
  nodes.Rich("rich_guild_bulletin").Set(EscapeMarkup(record.guild_notice));
}

// ---- Window -------------------------------------------------------------------------------------

GuildListHeBing::GuildListHeBing(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildListHeBing", "MergeListTitle", "layout_combinelist")),
      data_(data) {}

void GuildListHeBing::LoadCallBack(int, int loaded_times) {
  // Only the first load builds the list and binds the buttons; a repeat would place a second list.
  if (loaded_times > 1) return;
  EditBox& name = Edit("edit_guildname_1");
  EditBox& leader = Edit("edit_mengzhuname_1");
  name.SetPlaceholder(Lang("Guild", "ShuRuXianMengMingZi"));
  leader.SetPlaceholder(Lang("Guild", "InputMengZhuName"));
  list_ = Place<ListView<CombineListItem>>("ph_list");
  // Bound before FillList runs below, because FillList selects a row and that selection needs its
  // handler in place.
  list_->SetSelectCallBack([this](const CombineRow& row, int) { OnSelectRow(row); });
  OnClick("btn_find_guild", [this] { OnClickFind(); });
  OnClick("btn_combine", [this] { OnClickCombine(); });
  FillList();
}

void GuildListHeBing::OnClickFind() {
  // A text that is too long stops the search before FillList, so the rows and the selection stay
  // as they were.
  if (!GuildDataConst::FitsMaxLen(Edit("edit_guildname_1").GetText())) {
    return SysMsgCtrl::ErrorRemind(Lang("Guild", "GuildNameMaxLen"));
  }
  if (!GuildDataConst::FitsMaxLen(Edit("edit_mengzhuname_1").GetText())) {
    return SysMsgCtrl::ErrorRemind(Lang("Guild", "MZNameMaxLen"));
  }
  // Empty boxes simply list every guild again; unlike the guild list, no tip asks what to find.
  FillList();
}

void GuildListHeBing::FillList() {
  const std::string name = Edit("edit_guildname_1").GetText();
  const std::string leader = Edit("edit_mengzhuname_1").GetText();
  const RoleVo& role = RoleData::Vo();
  // The role's own guild is left out and its camp decides which rows come first.
  guild_datasource_ =
      FilterCombineRows(data_.GUILD_INFO_LIST.list, role.guild_id, name, leader, role.camp);
  list_->SetDataList(guild_datasource_);
  if (!guild_datasource_.empty()) {
    list_->SelectIndex(1);
  } else if (!name.empty() || !leader.empty()) {
    // The tip appears only when something was typed; an empty list with both boxes empty stays
    // silent.
    SysMsgCtrl::ErrorRemind(Lang("Guild", "NotFindGuild"));
  }
}

void GuildListHeBing::OnSelectRow(const CombineRow& row) {
  // A row with guild id 0 stands for no guild: it neither replaces the stored selection nor sends
  // a request.
  if (row.guild_id == 0) return;
  select_guildlist_item_ = row;
  // Raised with the guild's id before the request leaves, so the mark is already set when the
  // answer arrives.
  data_.GUILD_IOPEN.Raise(GuildIOpen::FlushGuildListShow, row.guild_id);
  guild::SendGetGuildInfoReq(GuildDataConst::GUILD_INFO_TYPE::GUILD_INFO, row.guild_id);
}

std::optional<int> GuildListHeBing::SelectedGuild() const {
  // Empty until a row with a real guild id has been selected; OnClickCombine then sends nothing.
  if (!select_guildlist_item_) return std::nullopt;
  return select_guildlist_item_->guild_id;
}

// No confirmation: each tap asks again.
void GuildListHeBing::OnClickCombine() {
  if (const std::optional<int> guild = SelectedGuild()) GuildCtrl::SendGuildMergeReq(*guild);
}

void GuildListHeBing::FlushGuildListShow(const GuildInfoRecord& record) {
  const RoleVo& role = RoleData::Vo();
  // The details show the level and power thresholds whatever the guild's joining mode, unlike the
  // rows, which choose their text by mode.
  ShowGuildDetails(*this, record,
                   AutopassTextFor(record.applyfor_need_level, record.applyfor_need_capability,
                                   role.level, role.capability));
}

}  // namespace corvanth
