/*
 * Connects the maze's server messages with its data, its three windows and the red dot. Requests
 * only go out; the data changes when an answer arrives. A board goes through OnMazeInfo into
 * data_, where the derived counts are refreshed before the windows and the red dot read them. A
 * step's outcome goes through OnMazeMoveResult, which floats a figure and adds finds to the
 * history.
 */
#include "features/events/maze/maze_ctrl.h"

#include "features/events/maze/maze_integral_view.h"
#include "features/events/maze/maze_tip.h"
#include "features/events/maze/maze_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/resources/ui_folders.h"
#include "framework/scene_events.h"
#include "player/activity/activity_data.h"
#include "player/remind/remind.h"
#include "player/remind/remind_id.h"
#include "player/unlock/fun_open.h"
#include "protocol/activity_type.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/windows/tour.h"

namespace corvanth {
namespace {

// The floating figure for a step: the moves it cost, or the moves it gave.
std::optional<int> FloatingAmount(const SCMazeMoveResult& result) {
  constexpr int kStepCost = -1;
  constexpr int kBombCost = -2;
  // A find of 3 extra moves floats 3, without the step's own cost. An unknown result floats
  // nothing.
  switch (result.result) {
    case RET_DEFAULT:
    case RET_ITEM:
    case RET_COIN:
      return kStepCost;
    case RET_BOMB:
      return kBombCost;
    case RET_MOVE_TIMES:
      return result.param;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Members are built in the order of their declaration: data_ exists when the windows receive
// *this, but findway_ does not yet, so a window's constructor must not use FindWay.
MazeCtrl::MazeCtrl()
    : view_(std::make_unique<MazeView>(*this)),
      integralview_(std::make_unique<MazeIntegralView>(*this)),
      tipview_(std::make_unique<MazeTip>()) {
  RegisterProtocol(&MazeCtrl::OnMazeInfo);
  RegisterProtocol(&MazeCtrl::OnMazeMoveResult);
  // The CS messages are the ones sent from here, so they have no handler.
  RegisterProtocol<CSQueryMaze>();
  RegisterProtocol<CSMoveMaze>();
  RegisterProtocol<CSBuyMaze>();
  RegisterProtocol<CSFetchMazeJifenReward>();
  // The registrations are kept in scope_ because their callbacks capture this or refer to the
  // windows.
  scope_ += Remind::Instance().RegisterOneRemind(
      RemindId::migong_xunbao, [this] { return CheckActMazeRemind(RemindId::migong_xunbao); },
      {.is_update_check = true});
  scope_ += Bind(MainUIEventType::MAINUI_OPEN_COMLETE, [] { MainuiOpenCreate(); });
  scope_ +=
      FunOpen::Instance().RegisterRoute(GuideModuleName::ActMaze, [this](auto&&...) { Open(); });
  scope_ += Tour::Add(*view_, [this] { Open(); });
  scope_ += Tour::Add(*integralview_, [this] { OpenIntegral(); });
  scope_ += Tour::Add(*tipview_, [this] { OpenTip(); });
}

// Defined here because the header only declares the window classes, and unique_ptr needs the full
// types to delete them.
MazeCtrl::~MazeCtrl() = default;

// The window opens on the board already held; the answer to the query refreshes it through
// OnMazeInfo.
void MazeCtrl::Open() {
  view_->Open();
  SendQueryMaze();
}

void MazeCtrl::OpenIntegral() { integralview_->Open(); }

void MazeCtrl::OpenTip() { tipview_->Open(); }

void MazeCtrl::SendQueryMaze() { Send(CSQueryMaze{}); }

void MazeCtrl::SendMoveMaze(int x, int y) { Send(CSMoveMaze{.target_x = x, .target_y = y}); }

void MazeCtrl::SendBuyMaze() { Send(CSBuyMaze{}); }

void MazeCtrl::SendFetchMazeJifenReward(int seq) { Send(CSFetchMazeJifenReward{.seq = seq}); }

// Gives 0 for any other id and while the maze's function is not opened, whatever the data says.
int MazeCtrl::CheckActMazeRemind(std::string_view remind_id) const {
  if (remind_id != RemindId::migong_xunbao) return 0;
  if (!FunOpen::Instance().GetFunIsOpened(GuideModuleName::ActMaze)) return 0;
  return data_.GetRemindCounter();
}

void MazeCtrl::OnMazeInfo(const SCMazeInfo& info) {
  data_.SetMazeInfo(info);
  // Must follow the copy and come before the rest: the red dot depends on box_num, which would
  // still belong to the previous board.
  data_.UpdateTargetData();
  view_->Flush();
  integralview_->Flush();
  Remind::Instance().DoRemind(RemindId::migong_xunbao);
}

void MazeCtrl::OnMazeMoveResult(const SCMazeMoveResult& result) {
  MazeVo& vo = data_.GetMazeVo();
  // Stored for every outcome, before the early return below, so that IsStepBomb and its siblings
  // can answer until ResetResult.
  vo.result = result.result;
  vo.param = result.param;
  if (const std::optional<int> amount = FloatingAmount(result)) {
    SysMsgCtrl::FloatingCoustom(*amount, ResPath::GetMazeResPath("maze_dongli_1"));
  }
  // Steps that found nothing or a bomb leave no line.
  if (result.result == RET_DEFAULT || result.result == RET_BOMB) return;
  data_.SetResultList({.result = result.result, .num = result.param});
  view_->Flush(kEveryTab, MazeView::kResultKey);
}

// From then on the maze counts as an open activity.
void MazeCtrl::MainuiOpenCreate() {
  ActivityData::Instance().SetActivityStatus(ACTIVITY_TYPE::MAZE, ACTIVITY_STATUS::OPEN);
}

REGISTER_CONTROLLER(MazeCtrl);

}  // namespace corvanth
