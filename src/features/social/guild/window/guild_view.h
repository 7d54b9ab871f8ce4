#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/social/guild/window/guild_view_index.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/flush_requests.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

struct ItemChange;

// A bag item whose cooldown changed, for the warehouse tab. Times are in frame seconds.
struct GuildItemCd {
  int item_id = 0;
  int index = 0;
  double cd_end_time = 0;
  double client_colddown = 0;
};

// What the window tells the warehouse and donation tabs of the bag, by bag index.
namespace GuildViewFlush {
inline constexpr FlushKey<std::map<int, ItemChange>> kItemDataChange{"itemdata_change"};
inline constexpr std::string_view kItemDataListChange = "itemdata_list_change";
inline constexpr FlushKey<std::map<int, GuildItemCd>> kItemCdChange{"itemcd_change"};
}  // namespace GuildViewFlush

class Alert;
class GuildData;
class GuildManageMenu;

// The guild window: one tabbed window for everything of the guild. It draws the information,
// history, member and list tabs itself; the other tabs plug in their pages from their features,
// and stay out of the bar until they do. A role without a guild sees only the guild list.
class GuildView : public TabbedView {
 public:
  explicit GuildView(GuildData& data);
  ~GuildView() override;

  void Open(std::optional<int> index = {}) override;

  // A tab as the guild window labels it, for the pages that plug in:
  //   scope_ += TabRegistry::AddPage("guild", GuildView::Tab(GuildViewIndex::CK, PageOf<...>(),
  //                                 {{"guild_storge_ui_cfg", "layout_storge"}}));
  static TabSpec Tab(int index, PageFactory page, std::vector<LayoutEntry> layout,
                     std::string_view remind_id = {});

  // Shows the tabs that the role's membership allows. The controller calls it when the role joins
  // or leaves a guild.
  void SetTabVisible();
  // Goes to that tab while the window is open.
  void OnTabChangeHandler(int index);
  // Closes this window and the activity hall.
  void OnClosePanelAndHall();

  // The window's one confirmation dialog, which every tab shares. Its words are markup.
  void Confirm(std::string text, std::function<void()> on_ok = {});
  // The server allows the impeachment: asks before using the writ.
  void OnConfirmTanHeMengZhuHandler();
  // The management menu of the information tab.
  GuildManageMenu& ManageMenu() { return *manage_menu_; }

  // Redraws for the controller, after a member list or a warehouse log came.
  void OnFlushMember();
  void FlushCangKuList();
  // The member menu and the posts' rights need nothing of the frame.
  void DestroyMemberMenuView() {}
  void SetGuildAuthority() {}
  // There is no query of a chosen tab: the window keeps none beside its shown index, so such a
  // query could only answer nothing, and nobody asks it.

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void ListenToTheBag();
  static std::map<int, GuildItemCd> CoolingItems(int colddown_id);

  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);

  GuildData& data_;
  std::unique_ptr<Alert> pop_alert_;
  std::unique_ptr<GuildManageMenu> manage_menu_;
  Token on_built_;
};

}  // namespace corvanth
