#pragma once

#include <string>

#include "base/token.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class GuildData;
class GuildView;
class RoleDisplay;

// The guild's front page: its leader and figure, level, rank, experience, members and notice,
// the daily welfare, short-cuts to the warehouse and the donations, and the management menu.
class GuildInfoPage : public TabPage {
 public:
  // The longest notice, in the display units of the text counter.
  static constexpr int PUBLISH_WORD_SIZE = 170;

  GuildInfoPage(GuildView& view, GuildData& data) : view_(view), data_(data) {}

  // What the experience label reads at that level: toward the level's need, or alone.
  static std::string ExperienceText(int64_t guild_exp, const GuildData& data, int guild_level);

  // Sends the notice typed in the box, from guild level 2 and never empty. No control of the page
  // calls it: the change button stays hidden, so a typed notice shows until the next redraw.
  void OnModNoticeHandler();

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests& requests) override;

  void BindNoticeGuard();
  void FlushLeaderFigure();
  void GuildInfoUpdataNum();
  void OnClickGuildFuliHandler();
  void ShowShortCut(std::string_view area, int tab);

  GuildView& view_;
  GuildData& data_;
  RoleDisplay* figure_ = nullptr;
  // The notice as it stood when the player began to edit it, and whether they typed since.
  std::string notice_before_;
  bool notice_changed_ = false;
  int64_t figure_role_ = 0;
  Token leader_record_;
};

}  // namespace corvanth
