/*
 * Lists the roles waiting to join the guild and answers them all at once. LoadCallBack and OnFlush
 * both rebuild the rows from the shared applicant list in GuildData. The two buttons go through
 * OnClickAll, which asks first; AnswerAll then sends the collected ids and closes, and closing
 * updates the HUD tip.
 */
#include "features/social/guild/popups/guild_pop_applyfor.h"

#include <algorithm>

#include "features/social/guild/guild_ctrl.h"
#include "features/social/guild/model/guild_data.h"
#include "features/social/guild/popups/guild_pop_rules.h"
#include "features/social/guild/popups/guild_pop_settings.h"
#include "framework/language.h"
#include "ui/controls/alert.h"

namespace corvanth {
std::vector<GuildApplyForEntry> ApplicantsNewestFirst(const GuildApplyForList& applicants) {
  const std::vector<GuildApplyForEntry>& list = applicants.list;
  // The count is held to the entries present, so the range below cannot run past the end: a count
  // of 5 with 3 entries a, b, c copies three, and the reversal gives c, b, a.
  const auto count = std::clamp<size_t>(applicants.count, 0, list.size());
  std::vector<GuildApplyForEntry> entries(list.begin(), list.begin() + count);
  std::reverse(entries.begin(), entries.end());
  return entries;
}

GuildPopApplyfor::GuildPopApplyfor(GuildData& data)
    : XuiBaseView(GuildPopSettings("GuildPopApplyfor", "ApplyforTitle", "layout_pop_applyfor")),
      data_(data) {}

void GuildPopApplyfor::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  list_ = Place<ListView<GuildApplyforItem>>("ph_list");
  list_->SetDataList(ApplicantsNewestFirst(data_.GUILD_APPLYFOR_LIST));
  list_->JumpToIndex(1);
  OnClick("btn_paseall", [this] { OnClickAll(opt_type::pass); });
  OnClick("btn_refuseall", [this] { OnClickAll(opt_type::refuse); });
}

void GuildPopApplyfor::OnFlush(const FlushRequests&, int) {
  std::vector<GuildApplyForEntry> entries = ApplicantsNewestFirst(data_.GUILD_APPLYFOR_LIST);
  // Emptiness is read before the entries are moved into the list; after the move it would no
  // longer be reliable.
  Show("lbl_no_applicant", entries.empty());
  list_->SetDataList(std::move(entries));
}

void GuildPopApplyfor::OnClickAll(int result) {
  if (data_.GUILD_APPLYFOR_LIST.count <= 0) return;
  const std::string_view question = result == opt_type::pass ? "PassAll" : "RefuseAll";
  // The handler captures this pop-up, so the alert is tied to it through UntilClose.
  UntilClose() +=
      Alert::Ask({.text = Lang("Guild", question), .on_ok = [this, result] { AnswerAll(result); }});
}

// The pop-up closes on the list it holds, so the HUD tip stays up until the server's next
// applicant list, the one that answers this, turns it off.
void GuildPopApplyfor::AnswerAll(int result) {
  const GuildApplyForList& applicants = data_.GUILD_APPLYFOR_LIST;
  // Checked again because the shared list can change while the question is open.
  if (applicants.count <= 0) return;
  std::vector<int64_t> uids;
  for (const GuildApplyForEntry& entry : applicants.list) uids.push_back(entry.uid);
  const int guild_id = data_.GUILDVO.guild_id;
  GuildCtrl::SendGuildApplyforJoinReq(guild_id, result, &uids);
  Close();
}

void GuildPopApplyfor::CloseCallBack(CloseReason) {
  // Runs for every close reason, so a plain close with applicants left turns the tip on.
  GuildCtrl::Instance().MainuiTipApplyfor(data_.GUILD_APPLYFOR_LIST.count > 0 ? 1 : 0);
}

}  // namespace corvanth
