#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/token.h"

namespace corvanth {

class GuildData;
class GuildView;

// The information tab's management menu, and the confirmations behind its entries: settings,
// applications, recruiting, leaving, impeaching, merging and dismissing. The server decides each
// request; the menu only offers a post what it may ask.
class GuildManageMenu {
 public:
  // The entries, by position from 1, as the text list of the guild's management menu.
  enum Entry {
    kShenQingSheZhi = 1,
    kApplyforList,
    kZhaoLanXianShi,
    kTuiChuGuild,
    kTanHeMengZhu,
    kGuildMerge,
    kJieSanXianMeng,
  };

  GuildManageMenu(GuildView& view, GuildData& data) : view_(view), data_(data) {}

  // The entries offered to a post: officers manage, everyone but the leader may leave or impeach.
  static std::vector<int> EntriesFor(int post);
  // Where the menu opens for a post, on a screen of that width: officers' menus are taller.
  static Vec2 MenuPosition(int post, float screen_width);

  void OnManagerGuildHandler();
  void OnChoose(int entry);
  // The server allows the impeachment.
  void OnConfirmTanHeMengZhuHandler();

 private:
  void QuitGuild();
  void TanHeMengZhu();
  void DismissGuild();

  GuildView& view_;
  GuildData& data_;
  Token menu_;
};

}  // namespace corvanth
