#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/events/maze/maze_data.h"
#include "features/events/maze/maze_target_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Alert;
class BaseCell;
class MazeCtrl;
class RoleDisplay;
struct Touch;

inline constexpr float MAZE_OFFSET_X = 0;  // Added to a touch in the board layer before picking.
inline constexpr float MAZE_OFFSET_Y = -189;
inline constexpr double MAZE_MOVE_TIME = 0.5;  // One straight leg of a walk, however long.

// A cell of the board, x and y from 0.
struct MazeCell {
  int x = 0;
  int y = 0;
  bool operator==(const MazeCell&) const = default;
};

// The maze board: twenty-five diamond cells seen at a slant, the hero who walks across the cells
// already stepped on, the day's moves, the counts of boxes and bombs, the prizes and the history of
// finds. A tap on a cell asks the server to step there, or offers a purchase when no move is left.
class MazeView : public XuiBaseView {
 public:
  static constexpr std::string_view kResultKey = "result";
  static constexpr int kMaxEnergyIcons = 10;
  // A purchase that the server neither grants nor refuses with a board stops waiting after this.
  static constexpr double kPurchaseWait = 5;

  explicit MazeView(MazeCtrl& ctrl);
  ~MazeView() override;

  // The cell under a point of the board layer, if any.
  static std::optional<MazeCell> PickCell(Vec2 board_point);
  // Where the hero faces on a leg from one cell to another.
  static int FacingOf(MazeCell from, MazeCell to);

  // A look from outside.
  MazeTargetRender* TargetAt(int x, int y) const;
  MazeCell ShownCell() const { return cur_target_; }
  bool IsWalking() const { return is_runcomplete_; }
  bool IsPurchasePending() const { return is_auto_run_; }
  size_t TurningPointsLeft() const { return paths_.size(); }
  const RoleDisplay* Hero() const { return hero_model_.Get(); }
  int EnergyIconCount() const { return static_cast<int>(day_counter_list_.size()); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;

  void BuildTargets();
  void BuildHero();
  void PlaceHero();
  void BuildShowItems();
  void BuildHistory();
  void ToggleHistory();

  void OnBoardTouch(const Touch& touch);
  void OnTargetTap(MazeCell cell);
  void TakeQueue();
  void OpenPurchaseOffer();
  void Purchase(int price);
  void EndPurchase();
  void AfterBoard(const FlushRequests& requests);

  void ResetTargets();
  void FindRoute();
  void ShowNextBox();
  void FlushEnergy();
  void RedrawTargets();
  void DrawArrows();
  void StartSegment();
  void EndSegment();
  void AfterWalkDisplay();
  void ShowBombAfterWalk();
  void FlushHistory();

  MazeData& Data() const;
  MazeCell WalkTarget() const;
  Vec2 BoardPointOf(MazeCell cell) const;
  void ClearWalk();

  MazeCtrl& ctrl_;
  std::array<std::array<Handle<MazeTargetRender>, ONE_SIDE_COUNT>, ONE_SIDE_COUNT> target_list_;
  std::deque<MazeCell> paths_;             // The turning points still to go, from 0.
  MazeCell cur_target_;                    // The cell that the hero stands on as shown.
  std::optional<MazeCell> click_target_;   // Of the last move request or purchase offer.
  std::optional<MazeCell> click_targets_;  // A tap waiting for a leg to end.
  bool is_auto_run_ = false;               // A purchase for the tapped cell is pending.
  bool is_runcomplete_ = false;            // A leg of the walk is playing.
  bool is_first_open_ = true;
  int boards_at_open_ = 0;
  Handle<RoleDisplay> hero_model_;
  std::vector<Handle<BaseCell>> show_item_list_;
  std::vector<Handle<Sprite>> day_counter_list_;
  Handle<ListView<MazeResultRecord>> list_history_;
  std::unique_ptr<Alert> pop_alert_;
  Handle<AnimateSprite> spi_jifen_effect_;
  Token purchase_wait_;
};

}  // namespace corvanth
