#pragma once

#include <optional>
#include <vector>

#include "features/social/guild/window/guild_rows.h"
#include "ui/controls/popup_menu.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;
class GuildView;

// The members of the own guild, online ones first by rank. A tap on another member opens what the
// player's post may do with them: look, whisper, befriend, invite, remove, appoint, hand over.
class GuildMemberPage : public TabPage {
 public:
  GuildMemberPage(GuildView& view, GuildData& data) : view_(view), data_(data) {}

  // The member menu that a player of `viewer_post` is offered: the leading actions, by position
  // from 1 in the full list. None for a post without a row.
  static std::vector<int> MenuActions(int viewer_post);

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void OnSelectMemberListItemHandler(const GuildMemberEntry& member);
  void OpenMemberMenuView(const GuildMemberEntry& member);
  void OnClikcListMenuItem(int index, const GuildMemberEntry& member);
  void OnKickoutMemberHandler(int64_t uid) const;
  void OnConfirmMengZhuHandler(int64_t uid) const;

  GuildView& view_;
  GuildData& data_;
  Handle<ListView<GuildMemberItem>> member_list_;
  Token menu_;
};

}  // namespace corvanth
