/*
 * Redraws the guild's front page from the model on each flush and sends the welfare and notice
 * requests. LoadCallBack wires the buttons and the notice box; OnFlush then overwrites labels,
 * notice and badges, and brings the leader's figure up to date. The notice box has its own small
 * state, notice_before_ and notice_changed_, which the box's callbacks and OnFlush share.
 */
#include "features/social/guild/window/guild_info_page.h"

#include "base/format.h"
#include "features/common/roles/role_display.h"
#include "features/social/guild/guild_api.h"
#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/storage/guild_storage.h"
#include "features/social/guild/window/guild_manage_menu.h"
#include "features/social/guild/window/guild_view.h"
#include "framework/language.h"
#include "platform/native_bridge.h"
#include "player/role/role_data.h"
#include "player/society/lookup_seams.h"
#include "protocol/guild_records.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

// A guild below this level keeps the notice it has.
constexpr int kNoticeFromLevel = 2;

}  // namespace

// With 300 experience and a level row whose max_exp is 1000 this reads 300/1000; a level without a
// row reads just 300.
std::string GuildInfoPage::ExperienceText(int64_t guild_exp, const GuildData& data,
                                          int guild_level) {
  if (const GuildLevelRow* row = data.GetGuildLevelCfg(guild_level)) {
    return Format("%d/%d", guild_exp, row->max_exp);
  }
  return Format("%d", guild_exp);
}

void GuildInfoPage::LoadCallBack() {
  BindNoticeGuard();
  figure_ = &Place<RoleDisplay>("ph_leader_figure", RoleDisplay::Parts{.mount = false});
  // Hidden until a flush decides; btn_gk_changenotice is the one mark here that no flush shows
  // again.
  for (const char* mark : {"img_fuli_num", "img_jx_num", "img_ld_num", "img_setting_num",
                           "img_fuli_yilingqu", "btn_gk_changenotice"}) {
    Show(mark, false);
  }
  OnClick("layout_gk_manage", [this] { view_.ManageMenu().OnManagerGuildHandler(); });
  OnClick("layout_lingdi_btn", [this] { view_.ChangeToIndex(GuildViewIndex::CK); });
  OnClick("layout_zhudi_btn", [this] { view_.ChangeToIndex(GuildViewIndex::JX); });
  OnClick("layout_gk_fuli", [this] { OnClickGuildFuliHandler(); });
}

// A notice that grows too long is cut, with a word; leaving the box untouched puts back what it
// showed.
void GuildInfoPage::BindNoticeGuard() {
  EditBox& notice = Edit("edit_content_1");
  notice.SetOnChange([this, &notice] {
    notice_changed_ = true;
    const std::string text = notice.GetText();
    // A notice of exactly 170 units passes; 171 is cut back to 170.
    if (NativeBridge::utf8FontCount(text) <= PUBLISH_WORD_SIZE) return;
    SysMsgCtrl::ErrorRemind(Lang("Chat", "ContentToLong"));
    notice.SetText(NativeBridge::utf8TruncateByFontCount(text, PUBLISH_WORD_SIZE));
  });
  notice.SetOnReturn([this, &notice] {
    // Return without typing restores the last kept text; after typing, the text now in the box
    // becomes the one to restore next time.
    if (!notice_changed_) notice.SetText(notice_before_);
    notice_changed_ = false;
    notice_before_ = notice.GetText();
  });
}

void GuildInfoPage::OnFlush(const FlushRequests&) {
  const GuildVo& guild = data_.GUILDVO;
  Text("lbl_gk_mengzhu").Set(guild.tuanzhang_name);
  Text("lbl_gk_leader_name").Set(guild.tuanzhang_name);
  Text("lbl_gk_guildlv").Set(Format("%d", guild.guild_level));
  Text("lbl_gk_rank_level").Set(Format("%d", guild::LevelRankPlace()));
  Text("lbl_gk_name").Set(guild.guild_name);
  Text("lbl_gk_consume").Set(ExperienceText(guild.guild_exp, data_, guild.guild_level));
  Text("lbl_gk_member").Set(Format("%d/%d", guild.cur_member_count, guild.max_member_count));
  Edit("edit_content_1").SetText(guild.guild_notice);
  // The redraw replaces anything typed, so the baseline moves with it. The flag is cleared after
  // SetText, in case setting the text counts as a change.
  notice_before_ = guild.guild_notice;
  notice_changed_ = false;
  Show("img_fuli_yilingqu", data_.GetDaycountIsDayReward() == 1);
  // The short-cuts lead to tabs that may not be in the window yet.
  ShowShortCut("layout_lingdi_btn", GuildViewIndex::CK);
  ShowShortCut("layout_zhudi_btn", GuildViewIndex::JX);
  FlushLeaderFigure();
  GuildInfoUpdataNum();
}

void GuildInfoPage::ShowShortCut(std::string_view area, int tab) {
  const std::vector<int> tabs = view_.OpenTabs();
  Show(area, std::find(tabs.begin(), tabs.end(), tab) != tabs.end());
}

// The leader as the member list knows them, if it has come, until the player lookup brings their
// whole record; the main role as it looks now. Every redraw asks for the record again, so a
// leader who changed their gear shows it.
void GuildInfoPage::FlushLeaderFigure() {
  const int64_t leader = data_.GUILDVO.tuanzhang_uid;
  // With no leader known the figure and figure_role_ stay as they are.
  if (leader <= 0) return;
  // figure_role_ starts at 0 and the ids that get here are positive, so the first leader counts as
  // new.
  const bool new_leader = leader != figure_role_;
  figure_role_ = leader;
  if (RoleData::Instance().GetIsMainRole(leader)) {
    if (new_leader) figure_->FollowMainRole();
    return;
  }
  const GuildMemberEntry* member = data_.FindMember(leader);
  // Done only for a new leader, or each redraw would put this bare look over the full record
  // already shown.
  if (new_leader && member != nullptr) {
    RoleVo look;
    look.role_id = member->uid;
    look.prof = member->prof;
    look.sex = member->sex;
    figure_->SetRoleVo(look);
  }
  // The token lives in the page because the callback uses this; a new request replaces the last
  // one's token.
  leader_record_ = LookupSeams::Instance().brow_role_info(
      leader, [this](const RoleVo& record) { figure_->SetRoleVo(record); });
}

void GuildInfoPage::GuildInfoUpdataNum() {
  Show("img_fuli_num", data_.GetIsDayGuildFuli());
  Show("img_jx_num", data_.GetIsCanJuanXian());
  Show("img_ld_num", data_.GetIsCanLingDiFuli());
  Show("img_setting_num", data_.GetIsHasGuildSetting());
}

void GuildInfoPage::OnModNoticeHandler() {
  const GuildVo& guild = data_.GUILDVO;
  if (guild.guild_level < kNoticeFromLevel) {
    return SysMsgCtrl::ErrorRemind(Lang("Guild", "ModifyNotice"));
  }
  const std::string notice = Edit("edit_content_1").GetText();
  // This Confirm carries no action, so it only tells the player and nothing is sent.
  if (notice.empty()) return view_.Confirm(Lang("Guild", "NotEmptyContent"));
  GuildCtrl::SendGuildChangeNoticeReq(guild.guild_id, notice);
}

void GuildInfoPage::OnClickGuildFuliHandler() {
  // A count of 0 means the welfare is still to be taken; at other counts the click does nothing,
  // and OnFlush shows the mark at 1.
  if (data_.GetDaycountIsDayReward() == 0) GuildStorage::SendCSGuildDayReward();
}

}  // namespace corvanth
