#pragma once

#include <memory>
#include <string_view>

#include "engine/map/path_finder.h"
#include "features/events/maze/maze_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class MazeIntegralView;
class MazeTip;
class MazeView;

// The maze treasure hunt: a daily 5 x 5 board of hidden cells that the player steps across,
// opening boxes and setting off bombs. The server holds the board and judges every step.
class MazeCtrl : public BaseController, public Singleton<MazeCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[MazeCtrl]:Attempt to create singleton twice!";

  MazeCtrl();
  ~MazeCtrl() override;

  MazeData& Data() { return data_; }
  MazeView& View() { return *view_; }
  MazeIntegralView& IntegralView() { return *integralview_; }
  MazeTip& Tip() { return *tipview_; }
  // The route search that the board's walks use.
  PathFinder& FindWay() { return findway_; }

  // Opens the board and asks for it.
  void Open();
  void OpenIntegral();
  void OpenTip();

  static void SendQueryMaze();
  static void SendMoveMaze(int x, int y);
  static void SendBuyMaze();
  static void SendFetchMazeJifenReward(int seq);

  int CheckActMazeRemind(std::string_view remind_id) const;

 private:
  void OnMazeInfo(const SCMazeInfo& info);
  void OnMazeMoveResult(const SCMazeMoveResult& result);
  static void MainuiOpenCreate();

  MazeData data_;
  std::unique_ptr<MazeView> view_;
  std::unique_ptr<MazeIntegralView> integralview_;
  std::unique_ptr<MazeTip> tipview_;
  PathFinder findway_{MATRIXMAPWIDTH, MATRIXMAPHEIGHT};
};

}  // namespace corvanth
