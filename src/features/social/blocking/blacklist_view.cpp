/*
 * Lists the blocked players and sends the requests that block or unblock them, without changing
 * the list itself. A typed name goes through a look-up to Block, and a removal sends the ticked
 * ids; the result appears once blacklist_changed makes BlacklistView flush. The set of ticked ids
 * belongs to BlacklistView and is shared with its rows by reference, so a tick follows the role id
 * and not the row.
 */
#include "features/social/blocking/blacklist_view.h"

#include "base/text.h"
#include "features/common/roles/role_head_cell.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_item.h"
#include "features/social/chat/chat_markup.h"
#include "framework/constants/colors.h"
#include "framework/language.h"
#include "player/role/role_data.h"
#include "player/society/society_ctrl.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

constexpr float kHeadScale = 0.9f;

void Refuse(std::string_view module, std::string_view key) {
  SysMsgCtrl::ErrorRemind(Lang(module, key));
}

// Receives the answer to the look-up by name, where null means that no such player was found. The
// player's own role can be refused only here, because the check needs the id.
void Block(const FoundRole* role) {
  if (!role) return Refuse("Society", "UserNotExist");
  if (RoleData::Instance().GetIsMainRole(role->role_id)) return Refuse("Chat", "NotAddSelf");
  chat::SendAddBlackReq(role->role_id);
}

}  // namespace

AddBlacklistView::AddBlacklistView()
    : XuiBaseView({.title = Lang("Blacklist", "AddTitle"),
                   .config_tab = {{"chat_blocking_ui_cfg", "layout_add_blacklist"}}}) {}

void AddBlacklistView::LoadCallBack(int, int) {
  OnClick("btn_addbl_ok", [this] { OnAddBlacklist(); });
  Edit("edit_name").SetOnEnter([this] { OnAddBlacklist(); });
}

void AddBlacklistView::OnAddBlacklist() {
  EditBox& box = Edit("edit_name");
  // The name is copied out before the box is cleared. The box empties even when the name is then
  // refused, and a name of spaces alone ends without a message.
  const std::string name(Trim(box.GetText()));
  box.SetText("");
  if (name.empty()) return;
  // Only the name is known before the look-up, so 0 is passed in place of the id.
  if (ChatData::Instance().InBlacklist(0, name)) return Refuse("Chat", "AlreadyYouFriend");
  // Added to the earlier look-ups rather than replacing them, since the window stays open and a
  // second name may follow before the first answer.
  look_ups_ += SocietyCtrl::Instance().GetUserInfoByName(name, Block);
}

void BlacklistRender::CreateChild() {
  head_ = Place<RoleHeadCell>("ph_avatar");
  head_->SetScale(kHeadScale);
  // The player and the tick are read at the click, so a row that has been given other data acts on
  // the player it shows now.
  OnClick("btn_checkbg", [this] { OnChoose(!chosen_.contains(GetData().user_id)); });
}

void BlacklistRender::OnFlush() {
  const BlacklistEntry& entry = GetData();
  // Names and colours are indexed by the base profession, while the head cell takes the full
  // value.
  const int prof = RoleData::GetRoleBaseProf(entry.prof).base;
  head_->SetRoleInfo(entry.user_id, entry.gamename, entry.prof);
  Text("lbl_name").Set(SanitizeChatName(entry.gamename), ChatNameColor(entry.sex));
  Text("label_level").Set(RoleData::GetLevelString(entry.level));
  Text("label_prof").Set(LangAt("Common", "ProfName", prof), PROF_COLOR3B[prof]);
  Show("img9_bg", GetIndex() % 2 == 1);  // The list counts from 1: the first row is striped.
  // Read from the shared set, so a redrawn row gets its tick back.
  Show("img_select", chosen_.contains(entry.user_id));
}

void BlacklistRender::OnChoose(bool is_choose) {
  if (is_choose) {
    chosen_.insert(GetData().user_id);
  } else {
    chosen_.erase(GetData().user_id);
  }
  Show("img_select", is_choose);
}

BlacklistView::BlacklistView(AddBlacklistView& add_view)
    : XuiBaseView({.title = Lang("Blacklist", "Title"),
                   .config_tab = {{"chat_blocking_ui_cfg", "layout_blacklist"}},
                   .is_modal = false,
                   .is_any_click_close = true}),
      add_view_(add_view) {}

void BlacklistView::LoadCallBack(int, int) {
  list_ = Place<ListView<BlacklistRender>>("ph_blacklist");
  // A row cannot be made without the shared set, so the list needs this factory to pass it in.
  list_->SetRowFactory([this] { return std::make_unique<BlacklistRender>(chosen_); });
  OnClick("btn_addblack", [this] { add_view_.Open(); });
  OnClick("btn_removeblack", [this] { RemoveBlackHandler(); });
  UntilRelease() += ChatData::Instance().blacklist_changed.Connect([this] { Flush(); });
}

void BlacklistView::OnFlush(const FlushRequests&, int) {
  const std::vector<BlacklistEntry>& blacklist = ChatData::Instance().GetBlacklist();
  // Cleared before the rows are drawn, so they come up unticked and no id that has left the list
  // can be sent for removal. Any change to the list therefore drops the player's ticks.
  chosen_.clear();
  list_->SetDataList(blacklist);
  Show("lbl_nobody", blacklist.empty());
}

void BlacklistView::RemoveBlackHandler() const {
  // One request goes out for each ticked id, and none when nothing is ticked. The ticks stay until
  // the next flush.
  for (const int64_t role_id : chosen_) chat::SendDeleteBlackReq(role_id);
}

}  // namespace corvanth
