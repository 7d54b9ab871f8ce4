#pragma once

#include <memory>

#include "features/events/last_man_standing/yi_zhan_dao_di_data.h"
#include "framework/base_controller.h"
#include "protocol/last_man_standing.h"

namespace corvanth {

class YiZhanDaoDiView;
class YiZhanDaoDiSkillView;
class YiZhanDaoDiRankView;

// The last-man-standing battle: its entry window, its rank rewards, the special-skill panel
// shown inside the battle, and the battle scene's logic.
class YiZhanDaoDiCtrl : public BaseController, public Singleton<YiZhanDaoDiCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[YiZhanDaoDiCtrl] attempt to create singleton twice!";

  YiZhanDaoDiCtrl();
  ~YiZhanDaoDiCtrl() override;

  YiZhanDaoDiData& Data() { return data_; }
  YiZhanDaoDiView& View() { return *view_; }
  YiZhanDaoDiSkillView& SkillView() { return *skill_view_; }
  YiZhanDaoDiRankView& RankView() { return *rank_view_; }

  // Nothing opens while a cut-scene plays.
  void Open();
  void OpenSkillView();
  void CloseSkillView();
  void OpenRankRawardView();

 private:
  void PlugIntoDungeonRuntime();
  void OnYizhandaodiSkillInfo(const SCYizhandaodiSkillInfo& message);
  void OnYizhandaodiInfo(const SCYizhandaodiInfo& msg);
  void OnYizhandaodiFinish(const SCYizhandaodiFinish& msg);

  YiZhanDaoDiData data_;
  std::unique_ptr<YiZhanDaoDiView> view_;
  std::unique_ptr<YiZhanDaoDiSkillView> skill_view_;
  std::unique_ptr<YiZhanDaoDiRankView> rank_view_;
};

}  // namespace corvanth
