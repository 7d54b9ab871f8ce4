/*
 * Shows the guilds that match two typed names and acts on them. Each redraw and each accepted
 * search runs FlushGuildListDatasource, which filters and sorts a copy of the model's list, hands
 * the rows to the list view and selects the first. The buttons work on that result: one-key apply
 * goes through the rows shown, and look uses selected_, which the list's select callback fills.
 */
#include "features/social/guild/window/guild_list_page.h"

#include <algorithm>

#include "base/text.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/model/guild_data_const.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "protocol/guild_records.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr std::string_view kModule = "Guild";

bool Holds(std::string_view text, std::string_view part) {
  return part.empty() || text.find(part) != std::string_view::npos;
}

// A strict order: r comes before s.
bool ComesFirst(const GuildListRecord& r, const GuildListRecord& s, int role_camp) {
  if (role_camp == 0) {
    if (r.guild_level != s.guild_level) return r.guild_level > s.guild_level;
    return r.guild_all_capability > s.guild_all_capability;
  }
  // Within one camp the higher level leads, then the larger membership; capability counts only for
  // a role without a camp.
  if (r.camp == s.camp) {
    if (r.guild_level != s.guild_level) return r.guild_level > s.guild_level;
    return r.cur_member > s.cur_member;
  }
  // The camps differ here, so at most one is the role's own. For role_camp 2 the camps come as 2,
  // 1, 3.
  if (r.camp == role_camp || s.camp == role_camp) return r.camp == role_camp;
  return r.camp < s.camp;
}

void SetHint(EditBox& box, std::string_view key) {
  if (const std::optional<std::string> hint = Language::Instance().Find(kModule, key)) {
    box.SetPlaceholder(*hint);
  }
}

}  // namespace

std::vector<GuildListRecord> GuildListPage::FilterGuilds(const std::vector<GuildListEntry>& guilds,
                                                         std::string_view guild_name,
                                                         std::string_view leader_name) {
  std::vector<GuildListRecord> rows;
  for (const GuildListEntry& guild : guilds) {
    if (Holds(guild.guild_name, guild_name) && Holds(guild.tuanzhang_name, leader_name)) {
      rows.push_back(GuildListRecord::From(guild));
    }
  }
  return rows;
}

// The sort is stable, so guilds that tie keep the order in which they came.
void GuildListPage::SortGuildList(std::vector<GuildListRecord>& rows, int role_camp) {
  std::stable_sort(rows.begin(), rows.end(), [role_camp](const auto& r, const auto& s) {
    return ComesFirst(r, s, role_camp);
  });
}

std::vector<int> GuildListPage::OneKeyTargets(const std::vector<GuildListRecord>& rows) {
  std::vector<int> targets;
  for (const GuildListRecord& row : rows) {
    if (row.max_member > row.cur_member) targets.push_back(row.guild_id);
  }
  return targets;
}

void GuildListPage::LoadCallBack() {
  SetHint(Edit("edit_guildname_1"), "ShuRuXianMengMingZi");
  SetHint(Edit("edit_mengzhuname_1"), "InputMengZhuName");
  list_ = Place<ListView<GuildListItem>>("ph_list");
  // Set before the first fill below, whose selection of row 1 would otherwise not reach selected_.
  list_->SetSelectCallBack([this](const GuildListRecord& row, int) { selected_ = row; });
  OnClick("btn_create_guild", [] { GuildCtrl::Instance().OpenCreateGuildView(); });
  OnClick("btn_look_guild", [this] { OnOneKeyShenQingGuild(); });
  OnClick("btn_find_guild", [this] { OnFindGuildHandler(); });
  OnClick("btn_loook", [this] { OnLookGuildInfoHandler(); });
  FlushGuildListDatasource();
}

void GuildListPage::OnFlush(const FlushRequests&) {
  FlushGuildListDatasource();
  ShowCreateGuildBtn(RoleData::Vo().guild_id == 0);
}

// The first row is the selected one after every rebuild.
void GuildListPage::FlushGuildListDatasource() {
  // The boxes are read on every rebuild, so an ordinary redraw applies the typed names too.
  const std::string guild_name = Edit("edit_guildname_1").GetText();
  const std::string leader_name = Edit("edit_mengzhuname_1").GetText();
  const GuildInfoList& all = data_.GUILD_INFO_LIST;
  std::vector<GuildListRecord> rows = FilterGuilds(all.list, guild_name, leader_name);
  SortGuildList(rows, RoleData::Vo().camp);
  const bool found = !rows.empty();
  // Cleared first, so a search without a hit leaves no old guild for the look button.
  selected_.reset();
  list_->SetDataList(std::move(rows));
  list_->JumpToIndex(1);
  Show("lbl_guildlist_empty", !found);
  if (found) {
    list_->SelectIndex(1);
  } else if (!guild_name.empty() || !leader_name.empty()) {
    // Said only when a name was typed; a list that is empty for lack of data stays quiet.
    SysMsgCtrl::ErrorRemind(Lang(kModule, "NotFindGuild"));
  }
}

void GuildListPage::ShowCreateGuildBtn(bool no_guild) {
  Show("layout_unenter_btn", no_guild);
  Show("layout_enter_btn", !no_guild);
}

void GuildListPage::OnFindGuildHandler() {
  using GuildDataConst::MAX_LEN;
  // Exactly MAX_LEN characters pass. The guild name is checked first, so two long names bring one
  // message.
  if (CharacterCount(Edit("edit_guildname_1").GetText()) > MAX_LEN) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "GuildNameMaxLen"));
  }
  if (CharacterCount(Edit("edit_mengzhuname_1").GetText()) > MAX_LEN) {
    return SysMsgCtrl::ErrorRemind(Lang(kModule, "MZNameMaxLen"));
  }
  FlushGuildListDatasource();
}

// Guilds closed to applicants are asked too: the server answers them.
void GuildListPage::OnOneKeyShenQingGuild() {
  // The rows come from the list view, so the name filters also narrow who is asked.
  for (const int guild_id : OneKeyTargets(list_->GetDataList())) {
    GuildCtrl::Instance().SendJoinGuildReq(guild_id);
  }
}

void GuildListPage::OnLookGuildInfoHandler() {
  if (!selected_) return SysMsgCtrl::ErrorRemind(Lang(kModule, "SelectItem"));
  GuildCtrl::Instance().IOpenGuildInfoView(selected_->guild_id);
}

Node* GuildListPage::GetGuildItemByGuide(int index) const {
  if (!list_ || !data_.GUILD_INFO_LIST.is_server_backed) return nullptr;
  // A row without data yields null before the view is asked for its node.
  if (list_->GetData(index) == nullptr) return nullptr;
  return list_->GetItemAt(index);
}

void GuildListPage::ClickItemByGuide(int index) {
  if (list_) list_->SelectIndex(index);
}

GuideTarget GuildListPage::GetOneKeyShenQing() {
  // Asking for the target changes the model; the action is the same handler that the button's
  // click runs.
  data_.SetGuideGuild(true);
  return {.node = &Button("btn_look_guild"), .action = [this] { OnOneKeyShenQingGuild(); }};
}

}  // namespace corvanth
