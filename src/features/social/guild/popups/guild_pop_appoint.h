#pragma once

#include <optional>

#include "protocol/guild_records.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildData;

// Chooses a new post for one member. It stays open until the server answers.
class GuildPopAppoint : public XuiBaseView {
 public:
  explicit GuildPopAppoint(GuildData& data);

  // The member to appoint, until the pop-up closes.
  void SetData(const GuildMemberEntry& member) { membervo_ = member; }

  // Item k of the post menu, counted from 1: every post but the leader's, in rank order.
  void OnPickPost(int item);
  void OnClickOk();
  int SelectedPost() const { return select_post_enum_; }

 private:
  GuildData& data_;
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason) override { membervo_.reset(); }
  void OpenPostMenu();

  std::optional<GuildMemberEntry> membervo_;
  int select_post_enum_ = 0;  // 0 until a post is chosen.
};

}  // namespace corvanth
