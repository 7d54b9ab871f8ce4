/*
 * Builds an icon for each HUD registration and keeps the icons placed, folded and dotted as the
 * game's state changes. Build hangs a hidden holder in one of three layers; UpdateFunuiPos then
 * asks WantedIn which icons belong in an area, takes cells from HudGeometry and lets PlaceIcons
 * move the holders. The fold flags live in MainuiData, so a fold is changed by setting the flag
 * and refreshing. Touch times delay the closing of gaps, and WatchHero can hide the top rows
 * without altering their flag.
 */
#include "features/hud/icons/mainui_iconbar.h"

#include <utility>

#include "base/maths.h"
#include "base/runner.h"
#include "base/status.h"
#include "base/text.h"
#include "base/timers.h"
#include "engine/actions/actions.h"
#include "engine/nodes/sprite.h"
#include "engine/stage/game_scene.h"
#include "features/hud/mainui_data.h"
#include "framework/resources/res_path.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "ui/render_unit.h"
#include "ui/screen_covers.h"
#include "ui/windows/popup_queue.h"
#include "ui/windows/view_manager.h"
#include "world/actors/main_role.h"
#include "world/actors/main_role/follow_camera.h"
#include "world/scene/scene.h"

namespace corvanth {
namespace {

constexpr Size kTopButton{34, 60};
constexpr float kTrayMargin = 48;  // From the outermost icons' centres.
constexpr int kHeroWatchPriority = 8;

// Null both for an icon without a group and for a group whose pop-up is not registered; OnTap then
// falls through to the icon's own action.
const std::function<void()>* GroupPopup(const HudIconSpec& spec) {
  return spec.group.empty() ? nullptr : Hud::Instance().group_popups.Find(spec.group);
}

// An icon whose tap would lead nowhere is kept off the screen by IsWanted.
bool HasWork(const HudIconSpec& spec) {
  return spec.on_click || GroupPopup(spec) ||
         FunOpen::Instance().HasRoute(Route::Parse(spec.route).module_name);
}

int Count(const auto& entries) { return static_cast<int>(entries.size()); }

// An activity's icon is named after its type.
std::optional<int> ActivityTypeOf(std::string_view name) {
  // "act_icon_12" gives 12; a name without the prefix has no type and is left out of
  // GetRandActIcons.
  constexpr std::string_view kPrefix = "act_icon_";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  return ParseInt(name.substr(kPrefix.size()));
}

}  // namespace

MainUiIconbar::MainUiIconbar()
    : top_(Add()),
      menu_(Add()),
      fixed_(Add()),
      menu_tray_(menu_.Add<Sprite>(ResPath::GetMainui("plate"), Size{})),
      menu_button_(fixed_.Add<MainUiIcon>()),
      top_button_(fixed_.Add<MainUiIcon>(kTopButton)) {
  top_.SetName("top_rows");
  menu_tray_.SetTouchEnabled(true);
  menu_tray_.SetName("img_menu_tray");
  ScreenCovers::Instance().Add(menu_tray_);
  menu_button_.SetName(MainuiIconName::BottomState);
  menu_button_.AddClickEventListener([this] {
    // The flag has to flip before it is tested below. The hold taken there is released by
    // ArrangeMenu when it finds the menu folded or empty.
    ChangeBottomOnOffBtnState();
    // The menu that the player opened is theirs, as a window is: what the game brings up waits
    // for it to fold. One that a tutorial or an unlock unfolds holds nothing back.
    if (!MainuiData::Instance().is_mianui_bottom_btn) {
      menu_busy_ = PopupQueue::Instance().HoldBusy();
    }
  });
  top_button_.SetName("btn_top_fold");
  top_button_.AddClickEventListener([this] { OnTopButton(); });
  hero_watch_ = Runner::AddRunObj([this](double, double) { WatchHero(); }, kHeroWatchPriority);

  auto& registered = Hud::Instance().icons;
  // Registrations older than the bar are built here, and later ones through the signal. Build
  // leaves an icon hidden, so these appear with the next refresh, while a later one is placed at
  // once.
  for (const auto& [id, spec] : registered.All()) Build(id);
  GetScope() += registered.added.Connect([this](int id) {
    Build(id);
    UpdateFunuiPos(true);
  });
  GetScope() += registered.removed.Connect([this](int id) { Remove(id); });
  GetScope() += FunOpen::Instance().icons_changed.Connect(
      [this](bool animated) { UpdateFunuiPos(animated); });
  // Noted at both ends of a touch, so the settling time runs anew from the moment the finger
  // lifts.
  const auto note_touch = [this](const Touch&) { last_touch_ = Status::NowTime(); };
  GetScope() += GlobalEventSystem::Bind(LayerEventType::SCREEN_TOUCH_BEGAN, note_touch);
  GetScope() += GlobalEventSystem::Bind(LayerEventType::SCREEN_TOUCH_ENDED, note_touch);
  GetScope() += ViewManager::Instance().on_closed.Connect([this](const XuiBaseView* window) {
    // Windows that were not opened from the menu erase nothing and are ignored. The menu folds
    // when the last of its own closes, and the check that follows keeps the toggle from opening a
    // menu already folded.
    if (menu_windows_.erase(window) == 0 || !menu_windows_.empty()) return;
    if (!MainuiData::Instance().is_mianui_bottom_btn) ChangeBottomOnOffBtnState();
  });
}

Node& MainUiIconbar::LayerOf(HudIconArea area) {
  if (area == HudIconArea::kMenu) return menu_;
  // Plain and activity icons share the layer that fades with the top fold. Dungeon and side icons
  // go to the fixed layer, which no fold hides.
  return area == HudIconArea::kTop || area == HudIconArea::kActivity ? top_ : fixed_;
}

void MainUiIconbar::Build(int id) {
  // The entry and the tap handler both keep a reference to this spec, so the registration must
  // stay in place for as long as the icon does.
  const HudIconSpec& spec = Hud::Instance().icons.All().at(id);
  Node& holder = LayerOf(spec.area).Add();
  holder.SetVisible(false);
  MainUiIcon& icon = holder.Add<MainUiIcon>();
  icon.SetName(spec.name);
  icon.SetIconPath(spec.picture.empty() ? ResPath::GetMainui(std::string(spec.name))
                                        : std::string(spec.picture));
  icon.AddClickEventListener([this, &spec] { OnTap(spec); });
  ScreenCovers::Instance().Add(icon);
  // The entry is stored before the reminders are watched, because a count reported straight away
  // runs UpdateFoldDots, which walks the entries.
  WatchReminders(entries_[id] = {&spec, &holder, &icon});
  if (!spec.fun_name.empty()) FunOpen::Instance().RegisterFunUi(spec.fun_name, icon);
  // Called last, when the icon is named and entered, so that the owner can already find it through
  // GetFunIconByName.
  if (spec.on_built) spec.on_built(icon);
}

void MainUiIconbar::WatchReminders(const Entry& entry) {
  // Captures the icon rather than the entry, and the watch belongs to the icon's own scope, so it
  // ends together with the icon it writes to.
  const auto show = [this, icon = entry.icon](int count) {
    icon->SetRemindNum(count);
    UpdateFoldDots();
  };
  // A group takes precedence: when a spec has both, its single ids are not watched.
  if (!entry.spec->remind_group.empty()) {
    entry.icon->GetScope() += Remind::Instance().WatchGroup(entry.spec->remind_group, show);
  } else if (!entry.spec->remind_ids.empty()) {
    entry.icon->GetScope() += Remind::Instance().Watch(entry.spec->remind_ids, show);
  }
}

void MainUiIconbar::Remove(int id) {
  entries_.at(id).holder->RemoveFromParent();
  entries_.erase(id);
  // Later, because its owner may be in the middle of going.
  RunAction(actions::Call([this] { UpdateFunuiPos(true); }));
}

// A group's pop-up comes before the icon's own handler, and that before the route.
void MainUiIconbar::OnTap(const HudIconSpec& spec) {
  const auto act = [&spec, this] {
    if (const std::function<void()>* popup = GroupPopup(spec)) {
      // Set before the pop-up runs, so that the pop-up can ask GetOpenHallType which button opened
      // it.
      open_hall_type_ = spec.name;
      return (*popup)();
    }
    // Works on a copy, so the function stays alive while it runs even if it takes its own icon
    // down.
    if (const auto on_click = spec.on_click) return on_click();
    FunOpen::Instance().OpenViewNameByCfg(std::string(spec.route));
  };
  if (spec.area == HudIconArea::kMenu) return FoldMenuAfter(act);
  act();
}

// The menu lies over the skill wheel: once the windows picked from it close, it folds away.
void MainUiIconbar::FoldMenuAfter(const std::function<void()>& tap) {
  // The watch lasts for this call, so just the windows that open during the tap are counted. If
  // none does, the menu stays open.
  const Token watch = ViewManager::Instance().on_opened.Connect(
      [this](const XuiBaseView* window) { menu_windows_.insert(window); });
  tap();
}

std::vector<HudActivityIcon> MainUiIconbar::GetRandActIcons() const {
  std::vector<HudActivityIcon> icons;
  // Folded away or not.
  for (const auto& [id, entry] : entries_) {
    // Goes by IsWanted and not by visibility, since a hidden row makes WantedIn hide its holders.
    if (entry.spec->area != HudIconArea::kActivity || !IsWanted(entry)) continue;
    const std::optional<int> type = ActivityTypeOf(entry.spec->name);
    if (type) icons.push_back({*type, entry.icon->GetRemindNum()});
  }
  return icons;
}

void MainUiIconbar::ClickOnOffRandActBtnHandler() {
  // Passing whether the area is now hidden as the new visibility makes this a toggle.
  SetAreaVisible(HudIconArea::kActivity, hidden_areas_.contains(HudIconArea::kActivity));
}

void MainUiIconbar::RemindGroupChange(std::string_view group_id, int total) {
  // Several buttons may stand for one group, so the walk does not stop at the first match.
  for (const auto& [id, entry] : entries_) {
    if (entry.spec->remind_group == group_id) entry.icon->SetRemindNum(total);
  }
  UpdateFoldDots();
}

const MainUiIconbar::Entry* MainUiIconbar::FindEntry(std::string_view name) const {
  // Walks from the highest id down: of several icons with one name the highest id wins. When it is
  // removed, the next one below takes over.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (it->second.icon->Name() == name) return &it->second;
  }
  return nullptr;
}

MainUiIcon* MainUiIconbar::GetFunIconByName(std::string_view name) const {
  const Entry* entry = FindEntry(name);
  return entry ? entry->icon : nullptr;
}

MainUiIcon* MainUiIconbar::GetGuideFunIcon(std::string_view name) const {
  for (const auto& [id, entry] : entries_) {
    // Without the check for an empty name, the first icon that has no route would match it. Routes
    // are tried before names.
    if (!name.empty() && entry.spec->route == name) return entry.icon;
  }
  return GetFunIconByName(name);
}

// An icon that is still flying in is hidden, but already has its place.
bool MainUiIconbar::IsWanted(const Entry& entry) const {
  const HudIconSpec& spec = *entry.spec;
  const std::string& name = spec.name;
  // The first test keeps namesakes apart: of two icons with one name, just the one that FindEntry
  // picks can be shown.
  if (FindEntry(name) != &entry || hidden_names_.contains(name) || !HasWork(spec)) return false;
  if (spec.area == HudIconArea::kDungeon && !Contains(dungeon_names_, name)) return false;
  if (!spec.fun_name.empty() && !FunOpen::Instance().GetFunIsOpened(spec.fun_name)) return false;
  // The owner's condition is asked last, after the name, dungeon and unlock checks have passed; an
  // icon without one counts as wanted.
  return !spec.shown_if || spec.shown_if();
}

// Dungeon and side icons depend on the hidden areas alone; the others also need the scene's
// permission.
bool MainUiIconbar::MayShow(HudIconArea area) const {
  return !hidden_areas_.contains(area) &&
         (area == HudIconArea::kDungeon || area == HudIconArea::kSide ||
          (area == HudIconArea::kMenu ? MainuiData::CanShowIconbarTop1()
                                      : MainuiData::CanShowIconbarTop3()));
}

MainUiIconbar::Entries MainUiIconbar::WantedIn(HudIconArea area) const {
  const bool may_show = MayShow(area);
  Entries wanted;
  for (const auto& [id, entry] : entries_) {
    if (entry.spec->area != area) continue;
    if (may_show && IsWanted(entry)) {
      wanted.push_back(&entry);
    } else {
      // Although const, the method hides what does not belong. It therefore has to run after
      // HoldsPlaces, which compares the old visibility with what is wanted.
      entry.holder->SetVisible(false);
    }
  }
  // In the top rows the icons that come and go stand after those that stay, so that none of
  // these moves to another row when one of those shows or goes.
  const bool stayers_first = area == HudIconArea::kTop;
  // Sorts by the pair (comes and goes, order). In the top rows a conditional icon of order 5
  // stands after a permanent one of order 7; elsewhere 5 comes before 7. Equal pairs keep the
  // order of their ids.
  std::ranges::stable_sort(wanted, {}, [stayers_first](const Entry* entry) {
    return std::pair(stayers_first && entry->spec->shown_if != nullptr, entry->spec->order);
  });
  return wanted;
}

void MainUiIconbar::UpdateFunuiPos(bool animated) {
  // Decided before anything is arranged, while the holders still show the previous state, and kept
  // in a member for PlaceIcons and ArrangeMenu to read.
  holds_places_ = HoldsPlaces();
  ArrangeTop(animated);
  ArrangeMenu(animated);
  const Entries side = WantedIn(HudIconArea::kSide);
  PlaceIcons(side, HudGeometry::SideCells(ContentSize(), Count(side)), animated);
  // The side icons cannot fold: at the map's edges the camera keeps the hero clear of them.
  HandleRenderUnit().GetCoreScene().SetFreeRoom(HudGeometry::FreeRoom(ContentSize(), Count(side)));
  UpdateFoldDots();
  // Clears the flag for the next pass and remembers that gaps are open. On the early return
  // arranged_for_ needs no update, since HoldsPlaces agrees to hold only on an unchanged screen
  // size.
  has_gaps_ = std::exchange(holds_places_, false);
  if (has_gaps_) return SettleLater();
  arranged_for_ = ContentSize();
}

// Only icons that went can leave a gap: one that comes needs its place, and a new screen new rows.
bool MainUiIconbar::HoldsPlaces() {
  // With a touch at 10.0 the places are held at 11.0 but no longer at 12.5.
  if (Status::NowTime() - last_touch_ >= kSettleSeconds || ContentSize() != arranged_for_) {
    return false;
  }
  bool any_gone = false;
  for (const auto& [id, entry] : entries_) {
    // An area that is hidden as a whole goes at once and does not count as a gap.
    if (!MayShow(entry.spec->area)) continue;
    const bool shown = entry.holder->IsVisible();
    const bool wanted = IsWanted(entry);
    // One newcomer is enough to lay everything out afresh, even under the player's finger.
    if (wanted && !shown) return false;
    any_gone |= shown && !wanted;
  }
  // Icons that went in an earlier pass are hidden by now and no longer show up in any_gone;
  // has_gaps_ keeps their places until the rows settle.
  return any_gone || has_gaps_;
}

void MainUiIconbar::SettleLater() {
  // Positive here, because HoldsPlaces has just found the time not yet over: a touch at 10.0 seen
  // at 11.0 leaves 1.5 seconds. If another touch comes meanwhile, the pass that the timer starts
  // holds again and sets a new timer.
  const double due = last_touch_ + kSettleSeconds - Status::NowTime();
  settle_ = GlobalTimerQuest::AddDelayTimer([this] { UpdateFunuiPos(true); }, due);
}

void MainUiIconbar::PlaceIcons(const Entries& entries, const HudGeometry::IconCells& cells,
                               bool animated) {
  for (size_t i = 0; i < entries.size(); ++i) {
    Node& holder = *entries[i]->holder;
    if (holds_places_ && holder.IsVisible()) continue;
    // A glide still under way to an older place would go on pulling the holder away from the new
    // one.
    holder.StopAllActions();
    holder.SetScale(cells.scale);
    if (animated && holder.IsShown()) {
      holder.RunAction(actions::MoveTo(PLAY_TIME, cells.centers[i]));
    } else {
      holder.SetPosition(cells.centers[i]);
    }
    // Comes last, so that the test above sees the state before this pass: a holder that was hidden
    // is put straight in its place instead of gliding there.
    holder.SetVisible(true);
  }
}

void MainUiIconbar::ArrangeTop(bool animated) {
  // The player's flag alone, not AreTopRowsShown: when the rows fold for the hero, the dungeon
  // icons stay where they are.
  const bool unfolded = MainuiData::Instance().is_mianui_right_top_btn;
  const Entries dungeon = WantedIn(HudIconArea::kDungeon);
  const Entries plain = WantedIn(HudIconArea::kTop);
  const Entries activities = WantedIn(HudIconArea::kActivity);
  Entries all = dungeon;
  all.insert(all.end(), plain.begin(), plain.end());
  all.insert(all.end(), activities.begin(), activities.end());
  const int before_activities = Count(dungeon) + Count(plain);
  // Laid out in full even when folded. The rectangle taken from it must not depend on the fold, or
  // IsHeroUnderTopRows would change its answer as the rows fold and open.
  const HudGeometry::IconCells cells =
      HudGeometry::TopCells(ContentSize(), before_activities, Count(activities));
  PlaceIcons(all, cells, animated);
  // In a duel the fighters hold the top corners, where the head and the mini-map would stand.
  if (!MainuiData::CanShowMainRoleHead()) {
    PlaceIcons(dungeon, HudGeometry::DuelCells(ContentSize(), Count(dungeon)), animated);
  } else if (!unfolded) {
    // With the other rows folded, the dungeon icons get a layout of their own, no longer shrunk to
    // make room for the rest.
    PlaceIcons(dungeon, HudGeometry::TopCells(ContentSize(), Count(dungeon), 0), animated);
  }

  // The dungeon icons lead the list, so skipping their count leaves the cells that fold.
  top_rows_ = HudGeometry::CellsSpan(cells, dungeon.size());
  top_button_.SetVisible(all.size() > dungeon.size());
  top_button_.SetPosition(HudGeometry::TopFoldButton(ContentSize()));
  ShowTopRows();
}

bool MainUiIconbar::AreTopRowsShown() const {
  return MainuiData::Instance().is_mianui_right_top_btn &&
         (!hero_under_top_rows_ || kept_open_over_hero_);
}

void MainUiIconbar::ShowTopRows() {
  const bool shown = AreTopRowsShown();
  FadeShown(top_, shown);
  top_button_.SetIconPath(ResPath::GetMainui(shown ? "fold_right" : "fold_left"));
}

void MainUiIconbar::OnTopButton() {
  // Unfolded by the flag but hidden for the hero: the tap asks to see the rows, so the flag stays
  // and the exception is noted. The next tap finds them shown and folds them.
  if (MainuiData::Instance().is_mianui_right_top_btn && !AreTopRowsShown()) {
    kept_open_over_hero_ = true;
    return Refresh();
  }
  SetTopUnfolded(!MainuiData::Instance().is_mianui_right_top_btn);
}

bool MainUiIconbar::IsHeroUnderTopRows() const {
  const Scene& scene = Scene::Instance();
  if (top_rows_.Empty() || !scene.HasMainRole()) return false;
  // Where the camera keeps him, rather than where he walks inside its slack: the rows stay put
  // while he walks about, and fold only where the camera can follow him no further.
  const Vec2 place = HandleRenderUnit().WorldToScreen(scene.GetMainRole().GetViewCenterPos());
  const Rect& fight = FollowCamera::kFight;
  // The rectangle in kFight is relative to the hero, so his place on the screen is added before
  // the comparison.
  return Rect{fight.Corner() + place, fight.GetSize()}.Intersects(top_rows_);
}

void MainUiIconbar::WatchHero() {
  const bool under = IsHeroUnderTopRows();
  // The watch runs repeatedly, so the fading and the dots are touched only when the answer
  // changes.
  if (under == hero_under_top_rows_) return;
  hero_under_top_rows_ = under;
  // The player's exception lasts for one stay: when the hero comes back under the rows, they fold
  // again.
  if (!under) kept_open_over_hero_ = false;
  ShowTopRows();
  UpdateFoldDots();
}

void MainUiIconbar::ArrangeMenu(bool animated) {
  MainuiData& data = MainuiData::Instance();
  const Entries entries = WantedIn(HudIconArea::kMenu);
  const HudGeometry::IconCells cells = HudGeometry::MenuCells(ContentSize(), Count(entries));
  PlaceIcons(entries, cells, animated);
  menu_tray_.SetVisible(!entries.empty());
  // While gaps are held, the cells are computed for fewer icons than there are places, so the tray
  // keeps its old frame.
  if (!entries.empty() && !holds_places_) {
    const Vec2 first = cells.centers.front();
    // The last row may be short, so the left edge is sought among all cells. Three icons in one
    // row are 168 apart from first to last, which gives a tray of 264 by 96.
    const float left = std::ranges::min(cells.centers, {}, &Vec2::x).x;
    const Size span{first.x - left + 2 * kTrayMargin,
                    cells.centers.back().y - first.y + 2 * kTrayMargin};
    menu_tray_.SetFrame({{left - kTrayMargin, first.y - kTrayMargin}, span});
  }

  // The flag reads the other way round: true means that the menu is folded.
  const bool is_open = !data.is_mianui_bottom_btn;
  // A dialog hides the menu without folding it, so the menu returns afterwards and its hold on the
  // pop-ups stays.
  FadeShown(menu_, is_open && !data.is_npc_dialog_open);
  if (!is_open || entries.empty()) menu_busy_.Reset();
  // An open menu keeps its button even when it has no icons, or it could not be closed again.
  menu_button_.SetVisible(is_open || !entries.empty());
  menu_button_.SetPosition(HudGeometry::AboveWheel(ContentSize(), 0));
  menu_button_.SetIconPath(ResPath::GetMainui(is_open ? "menu_close" : "menu_open"));
}

// A folded area's button stands in for the red dots that it hides.
void MainUiIconbar::UpdateFoldDots() {
  const auto waiting_in = [this](const Node& layer) {
    int sum = 0;
    for (const auto& [id, entry] : entries_) {
      // Hidden holders are left out, so a button does not announce an icon that unfolding would
      // not show. With counts of 2 and 3 in a folded menu its button shows 5, and 0 once the menu
      // is open.
      if (entry.holder->Parent() != &layer || !entry.holder->IsVisible()) continue;
      sum += entry.icon->GetRemindNum();
    }
    return sum;
  };
  const MainuiData& data = MainuiData::Instance();
  menu_button_.SetRemindNum(data.is_mianui_bottom_btn ? waiting_in(menu_) : 0);
  top_button_.SetRemindNum(AreTopRowsShown() ? 0 : waiting_in(top_));
}

void MainUiIconbar::ChangeBottomOnOffBtnState() {
  // A reference, so the flip is written into the shared data before the refresh reads it.
  bool& is_bottom_shown = MainuiData::Instance().is_mianui_bottom_btn;
  is_bottom_shown = !is_bottom_shown;
  Hud::Refresh();
}

void MainUiIconbar::SetTopUnfolded(bool unfolded) {
  MainuiData::Instance().is_mianui_right_top_btn = unfolded;
  Refresh();
}

void MainUiIconbar::Reveal(std::string_view name) {
  const Entry* entry = FindEntry(name);
  if (!entry) return;
  const Node* layer = entry->holder->Parent();
  if (layer == &top_) SetTopUnfolded(true);
  // The call toggles, so the flag is checked first; a menu already open must not be folded. Icons
  // in the fixed layer need no unfolding.
  if (layer == &menu_ && MainuiData::Instance().is_mianui_bottom_btn) ChangeBottomOnOffBtnState();
}

void MainUiIconbar::OnChangeScene() {
  const bool is_open_world = MainuiData::CanShowIconbarTop2Icon();
  // The first scene passes in any case, as nothing is remembered yet. Going between two scenes of
  // the same kind leaves the player's folds alone.
  if (std::exchange(was_open_world_, is_open_world) == is_open_world) return;
  MainuiData::Instance().is_mianui_right_top_btn = is_open_world;
  // Nobody should arrive in a fight with the skill wheel put away.
  if (!is_open_world) MainuiData::Instance().is_mianui_bottom_btn = true;
}

bool MainUiIconbar::ResetFolds() {
  MainuiData& data = MainuiData::Instance();
  const bool top_unfolded = MainuiData::CanShowIconbarTop2Icon();
  bool moved = hidden_areas_.erase(HudIconArea::kActivity) > 0;
  // The compound assignment evaluates its right side even when something has already moved, so
  // each flag is reset. A short-circuiting "or" would skip the later ones.
  moved |= std::exchange(data.is_mianui_bottom_btn, true) != true;
  moved |= std::exchange(data.is_mianui_right_top_btn, top_unfolded) != top_unfolded;
  if (moved) Hud::Refresh();
  return moved;
}

void MainUiIconbar::OnIconbarVisible(const std::vector<std::string_view>& names, bool visible) {
  for (const std::string_view name : names) {
    if (visible) {
      hidden_names_.erase(std::string(name));
    } else {
      // A name is remembered even if no icon bears it yet, and takes effect once one is
      // registered. Hiding is not counted: one call to show undoes several to hide.
      hidden_names_.emplace(name);
    }
  }
  Refresh();
}

void MainUiIconbar::SetAreaVisible(HudIconArea area, bool visible) {
  if (visible) {
    hidden_areas_.erase(area);
  } else {
    hidden_areas_.insert(area);
  }
  Refresh();
}

void MainUiIconbar::CreateFbIconByList(std::string_view names) {
  // Replaces the whole earlier list; "a#b" allows the dungeon icons a and b and no others.
  dungeon_names_ = Split(names, "#");
  MainUiIcon* leave = GetFunIconByName(MainuiIconName::OutFb);
  // The icon to leave by stays registered between dungeons, so an old count-down would otherwise
  // still be on it the next time it is shown.
  if (leave && dungeon_names_.empty()) {
    leave->RemoveCountDown();
    leave->SetBottomContent("");
  }
  Refresh();
}

void MainUiIconbar::SetFbIconEndCountDown(double end_time) {
  // The time is dropped when no such icon is registered; it is not kept for one that comes later.
  if (MainUiIcon* leave = GetFunIconByName(MainuiIconName::OutFb)) leave->SetEndTime(end_time);
}

}  // namespace corvanth
