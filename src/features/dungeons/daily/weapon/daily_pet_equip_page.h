#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "base/handle.h"
#include "protocol/daily_fb.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class BaseCell;
class DailyData;
class DailyView;
class ProgressBar;

// One level of a weapon chapter: its picture, the stars it was cleared with, today's pass mark,
// and the role level it opens at, shown only on the lowest locked level of the chapter.
class PetEqSectionItem : public BaseRender<WeaponFbLevel> {
 public:
  // Set once a section of the chapter being drawn has shown its opening level.
  static inline bool IsShowLevel = false;

  explicit PetEqSectionItem(DailyData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnTap() override;
  Node* CreateSelectEffect() override;

  DailyData& data_;
  Handle<Node> pass_mark_;
};

// A chapter of the weapon dungeon: its ten levels, one of them chosen. The level last chosen is
// kept in the model, so the chapter opens on it again; a newly reached level is chosen for the
// player, or the one before it while the role is too low for it.
class DailyPetEquipFbTypeRender : public BaseRender<std::vector<WeaponFbLevel>> {
 public:
  static constexpr int kSections = 10;

  explicit DailyPetEquipFbTypeRender(DailyData& data) : data_(data) {}

 private:
  void CreateChild() override;
  void OnFlush() override;

  void ChooseSection(int level);
  int ChapterOfCell() const { return GetIndex(); }

  DailyData& data_;
  std::array<PetEqSectionItem*, kSections> sections_{};
  int tracked_level_ = -1;
};

// The weapon dungeon: one chapter a page, its three star chests, the entries left with the time
// of the next free one, and enter, sweep and buy for the chosen level.
class DailyPetEquipPage : public TabPage {
 public:
  static constexpr int kChests = 3;
  static constexpr int kStarsOfChapter = 30;  // Ten levels of three stars.
  static constexpr int kChestEffect = 3301;
  static constexpr double kChestEffectFrame = 0.1;
  static constexpr std::string_view kRefillCountDown = "peteq_fb_times_cd";

  // Puts the page on the daily window at its tab, until the scope ends.
  static void Plug(DailyView& view, Scope& scope);

  explicit DailyPetEquipPage(DailyView* view);
  ~DailyPetEquipPage() override;

  // Chapters on show: up to the highest that has a level open to the role, at least one.
  int ChapterCount() const;

 private:
  void LoadCallBack() override;
  void ShowIndexCallBack() override;
  void OnFlush(const FlushRequests& requests) override;
  void ReleaseCallBack() override;

  void CreatePeteqGrid();
  void TurnToPage(int page);
  void OnSelectPetEquipGridCell(int page);
  // The chapter of the page on show: page p shows chapter p - 1.
  int Chapter() const;

  std::vector<WeaponFbLevel> LevelsOf(int chapter) const;
  void FlushChests();
  void FlushLevel();
  void FlushCounts();
  void FlushRefillTime();
  void ShowRefillTime(int64_t seconds_left);

  void EnterPeteqFb();
  void SaodangPeteqFb();
  void AddPeteqFb();
  void OnClickPeteqChest(int chest);

  DailyView& view_;
  DailyData& data_;
  Handle<BaseGrid<DailyPetEquipFbTypeRender>> grid_;
  int grid_cells_ = 0;
  std::array<Handle<BaseCell>, 2> peteq_show_rewards_;
  std::map<int, Handle<AnimateSprite>> peteq_reward_eff_t_;
  Handle<ProgressBar> star_bar_;
  std::unique_ptr<Alert> peteqfb_gold_buy_pop_alert_;
  Token refill_countdown_;
};

}  // namespace corvanth
