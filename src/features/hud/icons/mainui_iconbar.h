#pragma once

#include <map>
#include <set>
#include <string>

#include "base/token.h"
#include "features/hud/hud.h"
#include "features/hud/hud_geometry.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/parts/hud_piece.h"

namespace corvanth {

class Sprite;
class XuiBaseView;

// Shows the registered icons in their areas, with the two buttons that fold them away.
class MainUiIconbar : public HudPiece {
 public:
  // How long after the last touch the rows close the gaps that icons left.
  static constexpr double kSettleSeconds = 2.5;

  MainUiIconbar();

  void Refresh() override { UpdateFunuiPos(false); }
  void UpdateFunuiPos(bool animated);
  // Shown or not; null when nobody has registered the name.
  MainUiIcon* GetFunIconByName(std::string_view name) const;
  // By its own name, or by that of the module that it opens.
  MainUiIcon* GetGuideFunIcon(std::string_view name) const;
  // Unfolds whichever area holds the icon.
  void Reveal(std::string_view name);

  void ChangeBottomOnOffBtnState();
  void SetTopUnfolded(bool unfolded);
  // Opens or folds the top rows, as suits the new scene.
  void OnChangeScene() override;
  // The menu closed, the top rows as the scene began, the activity row shown. Says whether any
  // of them moved.
  bool ResetFolds();
  void OnIconbarVisible(const std::vector<std::string_view>& names, bool visible);
  void SetAreaVisible(HudIconArea area, bool visible);

  // The group button tapped last, such as "btn_act_hall"; empty before any.
  const std::string& GetOpenHallType() const { return open_hall_type_; }
  // The activity icons shown in their row, each with its type.
  std::vector<HudActivityIcon> GetRandActIcons() const;
  // Folds the row of activity icons away, or brings it back.
  void ClickOnOffRandActBtnHandler();
  // A group pop-up's total, for the buttons that stand for that group.
  void RemindGroupChange(std::string_view group_id, int total);

  void CreateFbIconByList(std::string_view names);
  void SetFbIconEndCountDown(double end_time);

 private:
  // The icon's own visibility is left to the unlock rules; the bar hides and moves its holder.
  struct Entry {
    const HudIconSpec* spec = nullptr;
    Node* holder = nullptr;
    MainUiIcon* icon = nullptr;
  };
  using Entries = std::vector<const Entry*>;

  void OnResize() override { Refresh(); }
  void OnTap(const HudIconSpec& spec);
  void FoldMenuAfter(const std::function<void()>& tap);
  void Build(int id);
  void Remove(int id);
  void WatchReminders(const Entry& entry);
  const Entry* FindEntry(std::string_view name) const;
  bool IsWanted(const Entry& entry) const;
  bool MayShow(HudIconArea area) const;
  Entries WantedIn(HudIconArea area) const;
  void PlaceIcons(const Entries& entries, const HudGeometry::IconCells& cells, bool animated);
  // While the player's finger is busy nearby, icons that go leave their places empty and the
  // others stay where they are, so that a tap aimed at one is not taken by its neighbour.
  bool HoldsPlaces();
  void SettleLater();
  void ArrangeTop(bool animated);
  void ArrangeMenu(bool animated);
  void UpdateFoldDots();
  // Where the camera can rise no further, at the top of a map, the hero walks up under the top
  // rows: they fold away while he stands there, unless the player opens them again.
  void WatchHero();
  bool IsHeroUnderTopRows() const;
  bool AreTopRowsShown() const;
  void ShowTopRows();
  void OnTopButton();
  Node& LayerOf(HudIconArea area);

  Node& top_;
  Node& menu_;
  Node& fixed_;
  Sprite& menu_tray_;
  MainUiIcon& menu_button_;
  MainUiIcon& top_button_;
  std::map<int, Entry> entries_;  // By the id of their registration.
  std::set<std::string, std::less<>> hidden_names_;
  std::set<HudIconArea> hidden_areas_;
  std::vector<std::string> dungeon_names_;
  std::optional<bool> was_open_world_;
  std::string open_hall_type_;
  // The windows that a tap in the menu opened and that are still open; only compared.
  std::set<const XuiBaseView*> menu_windows_;
  double last_touch_ = -kSettleSeconds;
  bool holds_places_ = false;  // While the icons are being placed.
  bool has_gaps_ = false;
  Size arranged_for_;  // The screen that the icons were last placed for.
  Token settle_;
  Token menu_busy_;  // While the menu that the player opened stays open.
  Token hero_watch_;
  Rect top_rows_;  // What the top rows fill on the screen, shown or folded.
  bool hero_under_top_rows_ = false;
  bool kept_open_over_hero_ = false;  // The player opened the rows that folded for the hero.
};

}  // namespace corvanth
