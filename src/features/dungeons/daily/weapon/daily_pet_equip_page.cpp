/*
 * Shows the weapon dungeon a chapter to a page, and handles entering, sweeping, buying entries and
 * opening star chests. A flush of the page builds a list of levels for each chapter and hands it
 * to the grid; each chapter passes its levels to ten sections and settles which one is chosen. The
 * choice lives in DailyData, where the page reads it for the preview and for requests, while the
 * daily window holds the page number, counted from 1. Chapters and levels count from 0. The
 * server's record must be present before anything here is drawn.
 */
#include "features/dungeons/daily/weapon/daily_pet_equip_page.h"

#include <algorithm>

#include "base/count_down_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "features/common/items/base_cell.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/daily_data.h"
#include "features/dungeons/daily/daily_view.h"
#include "features/dungeons/runtime/dungeon_api.h"
#include "framework/constants/colors.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "framework/resources/ui_folders.h"
#include "framework/time_ctrl.h"
#include "framework/util/common_data_manager.h"
#include "framework/util/time_util.h"
#include "player/items/item_catalogue.h"
#include "player/role/role_data.h"
#include "player/shop/operate_results.h"
#include "player/society/society_data.h"
#include "player/vip/vip_data.h"
#include "protocol/fuben.h"
#include "ui/controls/alert.h"
#include "ui/controls/progress_bar.h"
#include "ui/layout/layout_ref.h"
#include "ui/render_unit.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {
namespace {

constexpr std::string_view kLayouts = "daily_peteq_ui_cfg";
constexpr std::string_view kSectionLayout = "ph_peteq_section";
constexpr int kStarsOfLevel = 3;
constexpr Color kGrey{90, 90, 90};
constexpr std::string_view kShortColour = "#ff0000";
constexpr std::string_view kEnoughColour = "#00ff00";
constexpr int kSelectMarkZOrder = 999;

// Dereferences the record without a check, so callers need it to have arrived.
const SCWeaponFbInfo& Info(const DailyData& data) { return *data.peteqfb_info; }

}  // namespace

// ---- Level ----

void PetEqSectionItem::CreateChild() { Image("img_section"); }

// The chosen level wears the common cell mark over its whole section.
Node* PetEqSectionItem::CreateSelectEffect() {
  // The mark is stretched to the section's size, so a section without a size gets none and the
  // caller receives null.
  if (ContentSize().Empty()) {
    WarningLog("BaseCell:CreateSelectEffect fail");
    return nullptr;
  }
  Sprite& mark = Add<Sprite>(ResPath::GetCommon("cell_select_bg"), ContentSize());
  mark.SetName("img_select_mark");
  mark.SetPosition(ContentSize().Center());
  mark.SetZOrder(kSelectMarkZOrder);
  return &mark;
}

// Records the choice twice: the level remembered for its chapter, and the level now current.
// Highlighting and the redraw come from ChooseSection, which the chapter attaches as the click
// listener.
void PetEqSectionItem::OnTap() {
  if (!HasData()) return;
  const WeaponFbLevel& level = GetData();
  data_.SetCurPeteqfbChapterLevel(level.chapter, level.level);
  DailyCtrl::Instance().SetCurPeteqfbLevel(level.level);
}

void PetEqSectionItem::OnFlush() {
  if (!HasData()) return;
  const WeaponFbLevel& level = GetData();
  // Pictures and the printed number count from 1, so chapter 0 uses icon 1 and level 0 reads 1.
  // The sum is done in 64 bits so that adding one can't overflow.
  Image("img_section")
      .SetPicture(ResPath::GetDaily(Format("peteq_fb_icon%d", int64_t{level.chapter} + 1)));
  Text("lbl_section_num").Set(Format("%d", int64_t{level.level} + 1));
  for (int star = 1; star <= kStarsOfLevel; ++star) {
    // A level cleared with 2 stars leaves the first two in colour and greys the third.
    Image(Format("img_star_%d", star)).SetGray(level.star < star);
  }
  const bool passed = level.is_daypass == 1;
  // The mark is made the first time it is needed and afterwards only shown or hidden, since a
  // section can be given another level's data.
  if (passed && !pass_mark_) {
    pass_mark_ = RenderUnit::CreateImageInLayout(
        {ContentSize().width / 2, ContentSize().height / 2}, ResPath::GetCommon("part_126"), *this);
  }
  if (pass_mark_) pass_mark_->SetVisible(passed);

  const WeaponFbTable::Level* row = data_.GetPeteqLevelCfg(level.chapter, level.level);
  // A level without a table row counts as unlocked. This also means that `locked` implies a row,
  // which the opening text below depends on.
  const bool locked = row && RoleData::Level() < row->role_level;
  // Levels past the furthest one open wait for it to be passed.
  const SCWeaponFbInfo& info = Info(data_);
  // Applies only to the open chapter: with open_level 4, level 5 is ahead and level 4 is not.
  const bool ahead = level.chapter == info.open_chapter && level.level > info.open_level;
  Image("img_section").SetTint(locked || ahead ? kGrey : COLOR3B::WHITE);
  // The flag is shared by all sections. The first locked one drawn after the chapter clears it
  // shows its role level, and later ones find it set and stay quiet.
  const bool shows_opening = locked && !IsShowLevel;
  if (shows_opening) {
    Text("lbl_openlevel").Set(Lang("Dungeon", "OpenLevel", row->role_level));
    IsShowLevel = true;
  }
  Show("lbl_openlevel", shows_opening);
  Show("img9_level_bg", shows_opening);
}

// ---- Chapter ----

void DailyPetEquipFbTypeRender::CreateChild() {
  const LayoutRef layout = FindLayout(kLayouts, kSectionLayout);
  for (int index = 0; index < kSections; ++index) {
    Node& place = GetNode(Format("ph_guang%d", index + 1));
    PetEqSectionItem& section = place.Add<PetEqSectionItem>(data_);
    section.SetUiConfig(layout);
    section.SetAnchor(kAnchorCenter);
    section.SetPosition({place.ContentSize().width / 2, place.ContentSize().height / 2});
    section.SetIndex(index);
    section.AddClickEventListener([this, index] { ChooseSection(index); });
    // The place node owns the section; this array only points to it.
    sections_[index] = &section;
  }
  const int current = data_.GetCurPeteqfbLevel();
  // A current level outside 0 to 9 leaves every section unselected.
  if (current >= 0 && current < kSections) ChooseSection(current);
}

// Selects the one section and clears the other nine, then has the page redraw so that the preview
// follows the choice.
void DailyPetEquipFbTypeRender::ChooseSection(int level) {
  for (int index = 0; index < kSections; ++index) sections_[index]->SetSelect(index == level);
  DailyCtrl::Instance().FlushPeteqView();
}

void DailyPetEquipFbTypeRender::OnFlush() {
  if (!HasData()) return;
  // Cleared for each chapter, so that each can show the opening level of its own first locked
  // section.
  PetEqSectionItem::IsShowLevel = false;
  const SCWeaponFbInfo& info = Info(data_);
  const int chapter = ChapterOfCell();
  const std::vector<WeaponFbLevel>& levels = GetData();
  std::optional<int> was_selected;
  std::optional<int> highest_reachable;
  for (int index = 0; index < kSections; ++index) {
    PetEqSectionItem& section = *sections_[index];
    const WeaponFbLevel* level = At(levels, int64_t{index});
    if (level) {
      section.SetData(*level);
    } else {
      section.ClearData();
    }
    section.SetVisible(level != nullptr);
    // The old selection has to be read before the next line clears it.
    if (section.IsSelect()) was_selected = index;
    section.SetSelect(false);
    // Outside the open chapter every level present counts as reachable; in it, only those up to
    // open_level.
    const bool reachable = chapter != info.open_chapter || index <= info.open_level;
    if (level && reachable) highest_reachable = index;
  }
  // With no level to choose, the selection stays empty and the model keeps its values.
  if (!highest_reachable) return;

  int chosen = *highest_reachable;
  // A change in the highest reachable level overrides the player's choice once. If level 4 opens
  // while the role is too low for it, tracked_level_ becomes 4 but level 3 is chosen. The next
  // flush finds 4 already tracked and keeps whatever is selected, which is why the value is stored
  // before stepping back.
  if (chosen != tracked_level_) {
    tracked_level_ = chosen;
    const WeaponFbTable::Level* row = data_.GetPeteqLevelCfg(chapter, chosen);
    if (row && RoleData::Level() < row->role_level) chosen = std::max(0, chosen - 1);
  } else if (was_selected) {
    chosen = *was_selected;
  }
  // Entering and sweeping send the level kept for the chapter, while the reward preview reads the
  // current level, so both are set.
  data_.SetCurPeteqfbChapterLevel(chapter, chosen);
  data_.SetCurPeteqfbLevel(chosen);
  sections_[chosen]->SetSelect(true);
}

// ---- Page ----

void DailyPetEquipPage::Plug(DailyView& view, Scope& scope) {
  scope += TabRegistry::AddPage(std::string(GuideModuleName::Daily),
                                {.index = DailyViewIndex::PetEquip,
                                 .label = DailyView::TabLabel(DailyViewIndex::PetEquip),
                                 .page = PageOf<DailyPetEquipPage>(&view),
                                 .config_tab = {{std::string(kLayouts), "layout_peteq_fb"}}});
}

DailyPetEquipPage::DailyPetEquipPage(DailyView* view) : view_(*view), data_(view->Data()) {}

DailyPetEquipPage::~DailyPetEquipPage() = default;

// The table of open levels is keyed by chapter from 0 in ascending order, so a last key of 2 means
// 3 chapters. An empty table still gives one page.
int DailyPetEquipPage::ChapterCount() const {
  const auto open = data_.GetPeteqOpenLevelCfg();
  return open.empty() ? 1 : std::max(1, open.rbegin()->first + 1);
}

int DailyPetEquipPage::Chapter() const { return view_.cur_peteq_page - 1; }

void DailyPetEquipPage::LoadCallBack() {
  // The grid must exist before TurnToPage at the end, which moves it and flushes.
  CreatePeteqGrid();
  for (size_t i = 0; i < peteq_show_rewards_.size(); ++i) {
    peteq_show_rewards_[i] = Place<BaseCell>(Format("ph_peteq_show%d", i + 1));
  }
  star_bar_ = Place<ProgressBar>("prog9_peteq_lb", "progress_gold");
  OnClick("btn_peteqfb_left", [this] { TurnToPage(view_.cur_peteq_page - 1); });
  OnClick("btn_peteqfb_right", [this] { TurnToPage(view_.cur_peteq_page + 1); });
  OnClick("btn_peteq_enter", [this] { EnterPeteqFb(); });
  OnClick("btn_peteq_add", [this] { AddPeteqFb(); });
  OnClick("btn_peteq_saodang", [this] { SaodangPeteqFb(); });
  for (int chest = 1; chest <= kChests; ++chest) {
    OnClick(Format("img_peteq_chest%d", chest), [this, chest] { OnClickPeteqChest(chest); });
  }
  TurnToPage(ChapterCount());
}

// Each showing of the tab goes to the highest open chapter, not the page last looked at.
void DailyPetEquipPage::ShowIndexCallBack() { TurnToPage(ChapterCount()); }

void DailyPetEquipPage::CreatePeteqGrid() {
  // The old grid has to leave the placeholder first, or two would lie on top of each other.
  if (grid_) grid_->RemoveFromParent();
  grid_ = Place<BaseGrid<DailyPetEquipFbTypeRender>>("ph_peteq_list");
  grid_->SetRowFactory([this] { return std::make_unique<DailyPetEquipFbTypeRender>(data_); });
  // Remembered so that OnFlush can tell when the number of chapters has changed and the grid must
  // be built again.
  grid_cells_ = ChapterCount();
  grid_->CreateCells(grid_cells_);
  grid_->SetPageChangeCallBack([this](int page) { OnSelectPetEquipGridCell(page); });
}

// Out of range pages are pulled in: with 3 chapters, 4 becomes 3 and 0 becomes 1. The page number
// is stored before the grid moves, so when the grid reports that page, OnSelectPetEquipGridCell
// finds it already set and doesn't flush a second time.
void DailyPetEquipPage::TurnToPage(int page) {
  view_.cur_peteq_page = std::clamp(page, 1, ChapterCount());
  if (grid_ && grid_->GetCurPageIndex() != view_.cur_peteq_page) {
    grid_->ChangeToPage(view_.cur_peteq_page);
  }
  Flush();
}

void DailyPetEquipPage::OnSelectPetEquipGridCell(int page) {
  if (page == view_.cur_peteq_page) return;
  view_.cur_peteq_page = page;
  Flush();
}

void DailyPetEquipPage::OnFlush(const FlushRequests&) {
  // Stops the running countdown before anything is redrawn; FlushRefillTime starts a new one from
  // the current record if there is still time to wait.
  refill_countdown_.Reset();
  const int chapters = ChapterCount();
  if (!grid_ || grid_cells_ != chapters) CreatePeteqGrid();
  std::vector<std::vector<WeaponFbLevel>> shown;
  for (int chapter = 0; chapter < chapters; ++chapter) shown.push_back(LevelsOf(chapter));
  grid_->SetDataList(std::move(shown));
  // The chapter count may have dropped since the page was chosen, so it is limited again before
  // the grid and the arrows use it.
  view_.cur_peteq_page = std::clamp(view_.cur_peteq_page, 1, chapters);
  const int page = view_.cur_peteq_page;
  if (grid_->GetCurPageIndex() != page) grid_->JumpToPage(page);
  Show("btn_peteqfb_left", page > 1);
  Show("btn_peteqfb_right", page < grid_->GetPageCount());
  FlushChests();
  FlushLevel();
  FlushCounts();
  FlushRefillTime();
}

// The server reports the levels played; the others of the chapter show as not yet played, so a
// chapter always shows what lies ahead and when it opens.
std::vector<WeaponFbLevel> DailyPetEquipPage::LevelsOf(int chapter) const {
  const std::vector<WeaponFbLevel>* played = At(Info(data_).level_list, int64_t{chapter});
  std::vector<WeaponFbLevel> levels;
  for (int level = 0; level < DailyPetEquipFbTypeRender::kSections; ++level) {
    const WeaponFbLevel* record = played ? At(*played, int64_t{level}) : nullptr;
    if (record) {
      levels.push_back(*record);
    } else if (data_.GetPeteqLevelCfg(chapter, level)) {
      levels.push_back({.chapter = chapter, .level = level});
    } else {
      // Stopping at the first gap keeps each entry's index equal to its level, which the chapter
      // relies on when it fills its sections. If 3 levels are reported and the table has 10, the
      // list holds 3 records and 7 blank levels.
      break;
    }
  }
  return levels;
}

void DailyPetEquipPage::FlushChests() {
  const int chapter = Chapter();
  const std::vector<WeaponFbTable::StarReward> rows = data_.GetPeteqStarRewardCfg(chapter);
  for (int chest = 1; chest <= kChests; ++chest) {
    // Chests count from 1 and rows from 0. A chest without a row keeps the label it had.
    if (const WeaponFbTable::StarReward* row = At(rows, int64_t{chest} - 1)) {
      Text(Format("lbl_star%d", chest)).Set(Format("%d", row->star));
    }
    const COMPLETE_STATUS status = data_.GetPeteqRewardStatus(chapter, chest);
    Sprite& picture = Image(Format("img_peteq_chest%d", chest));
    picture.SetPicture(ResPath::GetDaily(
        Format(status == YILINGQU ? "peteq_chest_op_%d" : "peteq_chest%d", chest)));
    // Looking up a chest for the first time adds an empty handle. The effect is created once, when
    // the chest first becomes claimable, and after that only its visibility changes.
    Handle<AnimateSprite>& effect = peteq_reward_eff_t_[chest];
    const bool claimable = status == WEILINGQU;
    if (claimable && !effect) {
      effect =
          RenderUnit::CreateEffect(kChestEffect, picture, {.frame_interval = kChestEffectFrame});
    }
    if (effect) effect->SetVisible(claimable);
  }
  const int stars = data_.GetPeteqChapterStars(chapter);
  // The 100.0 keeps the division in floating point: 12 stars of 30 give 40.
  star_bar_->SetPercent(100.0 * stars / kStarsOfChapter);
}

void DailyPetEquipPage::FlushLevel() {
  const WeaponFbTable::Level* row = data_.GetPeteqLevelCfg(Chapter(), data_.GetCurPeteqfbLevel());
  // Stands in for a missing row, so the chapter name and reward cells are emptied instead of
  // keeping the previous level's. It is a named local because `level` may refer to it until the
  // end of the method.
  const WeaponFbTable::Level none;
  const WeaponFbTable::Level& level = row ? *row : none;
  Text("lbl_peteq_chapter")
      .Set(Lang("Dungeon", "TheChapter", CommonDataManager::GetDaXie(view_.cur_peteq_page)));
  Text("lbl_peteq_chapter_name").Set(level.chapter_name);
  for (size_t i = 0; i < peteq_show_rewards_.size(); ++i) {
    const ItemDataWrapper* item = At(level.reward_show, static_cast<int64_t>(i));
    if (item) {
      peteq_show_rewards_[i]->SetData({.item_id = item->item_id, .num = 1, .is_bind = 1});
    } else {
      peteq_show_rewards_[i]->ClearData();
    }
  }
}

void DailyPetEquipPage::FlushCounts() {
  const SCWeaponFbInfo& info = Info(data_);
  Text("lbl_peteq_entercount")
      .Set(Format("%d", info.remain_day_times),
           info.remain_day_times > 0 ? COLOR3B::GREEN : COLOR3B::RED);
  const int blessings = SocietyData::Instance().HasDayZhufuRewardCount();
  Rich("rich_peteq_buytips").Set(Lang("Daily", "PeteqXZhufuAdd", blessings));
  const WeaponFbTable::Other& other = data_.GetPeteqOtherCfg();
  const int64_t held = DailyData::GetItemNumInBag(other.auto_stuff_id);
  // Holding exactly the amount needed counts as enough.
  const std::string_view colour = held < other.auto_stuff_num ? kShortColour : kEnoughColour;
  Rich("rich_peteq_saodang_txt")
      .Set(Lang("Dungeon", "ExpSwipeDes", colour, held, other.auto_stuff_num));
}

void DailyPetEquipPage::FlushRefillTime() {
  const int64_t next = Info(data_).next_auto_add_times_timestamp;
  // Saturating, so extreme timestamps can't wrap around. A refill at 1000 with the server at 940
  // leaves 60 seconds; a time already past clears the label and starts no countdown.
  const int64_t left = SaturatingSub(next, TimeCtrl::GetServerSeconds());
  if (left <= 0) {
    Text("lbl_addbytime").Set("");
    return;
  }
  // Drawn at once, so the label doesn't wait for the countdown's first update.
  ShowRefillTime(left);
  refill_countdown_ = CountDownManager::AddCountDown(
      kRefillCountDown, {.total_time = static_cast<double>(left),
                         .interval = 1,
                         .on_update =
                             [this](double elapsed, double total) {
                               // Rounded up, so a started second still counts: with 90 in total
                               // and 30.4 elapsed, 59.6 shows as 60.
                               ShowRefillTime(static_cast<int64_t>(std::ceil(total - elapsed)));
                             },
                         .on_complete =
                             [this] {
                               Text("lbl_addbytime").Set("");
                               // The label is only cleared here; the new entry count and the next
                               // refill time have to come from the server's record.
                               DailyCtrl::SendWeaponFbInfo();
                             }});
}

void DailyPetEquipPage::ShowRefillTime(int64_t seconds_left) {
  if (seconds_left <= 0) return Text("lbl_addbytime").Set("");
  Text("lbl_addbytime")
      .Set(Lang("Daily", "PeteqXZhufuAddTimes",
                TimeUtil::FormatSecond2HMS(static_cast<double>(seconds_left))));
}

void DailyPetEquipPage::ReleaseCallBack() {
  // The countdown's callbacks use this page and its labels, so it must stop before they go.
  refill_countdown_.Reset();
  peteqfb_gold_buy_pop_alert_.reset();
  // The effects belong to chest pictures of the layout being released; empty handles make the next
  // load create new ones.
  peteq_reward_eff_t_.clear();
  grid_ = {};
}

// ---- Taps ----

void DailyPetEquipPage::EnterPeteqFb() {
  const int chapter = Chapter();
  // With no entries left, the tap turns into an offer to get one, as it does for sweeping.
  if (Info(data_).remain_day_times <= 0) return AddPeteqFb();
  dungeon::SendEnterFB(FBCT_WEAPONFB, chapter, data_.GetCurPeteqfbChapterLevel(chapter));
}

void DailyPetEquipPage::SaodangPeteqFb() {
  const int chapter = Chapter();
  if (Info(data_).remain_day_times <= 0) return AddPeteqFb();
  DailyCtrl::SendWeaponFbSaodang(chapter, data_.GetCurPeteqfbChapterLevel(chapter),
                                 QuickBuy::GetAutoBuyFlag());
}

// An entry item in the bag is always offered, whatever the VIP rule allows for gold.
void DailyPetEquipPage::AddPeteqFb() {
  const WeaponFbTable::Other& other = data_.GetPeteqOtherCfg();
  const int64_t items = DailyData::GetItemNumInBag(other.add_day_times_stuff_id);
  // The limit is checked for the purchase about to be made: after 2 buys it asks for 3. Since the
  // item count is tested first, a player holding an item never reaches the VIP check or its
  // prompt.
  if (items <= 0 && !VipPower::GetHasPower(VipPowerId::weapon_fb_buy_times, /*prompt=*/true,
                                           ClampToInt(int64_t{Info(data_).buy_times} + 1))) {
    return;
  }
  if (!peteqfb_gold_buy_pop_alert_) {
    // The do-not-ask box starts ticked: once confirmed with it ticked, later purchases of this
    // page's life go through without asking, until the page is released.
    peteqfb_gold_buy_pop_alert_ =
        std::make_unique<Alert>(AlertOptions{.has_check_box = true, .is_checked = true});
    peteqfb_gold_buy_pop_alert_->SetOkFunc([] { DailyCtrl::SendWeaponFbAddCount(); });
  }
  // Written on every tap, because the dialog is reused and the bag may have changed between
  // offering the item and offering gold.
  peteqfb_gold_buy_pop_alert_->SetLableString(
      items > 0 ? Lang("Daily", "BuyTimesCostAddItem",
                       ItemCatalogue::GetItemName(other.add_day_times_stuff_id))
                : Lang("Daily", "BuyTimesCostAddGold", other.buy_day_times_gold));
  peteqfb_gold_buy_pop_alert_->Open();
}

void DailyPetEquipPage::OnClickPeteqChest(int chest) {
  DailyCtrl::Instance().OpenPeteqRewardView(Chapter(), chest);
}

}  // namespace corvanth
