#pragma once

#include <memory>

#include "base/seam.h"
#include "base/token.h"
#include "features/dungeons/results/result_seams.h"
#include "features/dungeons/runtime/fu_ben_data.h"
#include "protocol/scene_type.h"

namespace corvanth {

class FuBenCardView;
class FuBenCheerView;
class FuBenCommonWinView;
class FuBenData;
class FuBenStarView;
class FuBenTxtEndView;

// The shared result panels of the dungeon runtime and the result steps of its scene messages:
// which panel a finished run opens, with which record. The runtime owns it and speaks for it.
class FuBenResults {
 public:
  explicit FuBenResults(FuBenData& data);
  ~FuBenResults();

  FuBenResultSeams& Seams() { return seams_; }

  // ---- Panels.
  void SetCommonWinData(const CommonWinData& data);
  void OpenFuBenStarView(const CommonPassVo& pass);
  void OpenFuBenTxtEndView(const TxtPassVo& pass);
  [[nodiscard]] Token RegisterCommonWinRule(SceneType scene_type, CommonWinRule rule);
  void OpenFuBenCheerView();
  void OpenFuBenCardView(const FuBenCardFinish& finish);
  void SetFuBenCardData(const FuBenCardFinish& finish);

  // ---- Result steps, after the message is stored.
  void AfterSceneLogicInfo(const SCFBSceneLogicInfo& msg);
  void AfterDropInfo(const SCFBDropInfo& msg);

 private:
  void PersonBossSteps(const SCFBSceneLogicInfo& msg);

  FuBenData& data_;
  FuBenResultSeams seams_;
  Registry<int, CommonWinRule> win_rules_{"common_win_rules"};
  std::unique_ptr<FuBenCommonWinView> win_view_;
  std::unique_ptr<FuBenStarView> star_view_;
  std::unique_ptr<FuBenTxtEndView> txt_end_view_;
  std::unique_ptr<FuBenCardView> settlement_view_;
  std::unique_ptr<FuBenCheerView> cheer_view_;
  Token tour_turn_;
  Scope scope_;
};

}  // namespace corvanth
