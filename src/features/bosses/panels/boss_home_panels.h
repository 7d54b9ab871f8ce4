#pragma once

#include <memory>

#include "base/token.h"

namespace corvanth {

class BossArticleView;
class BossCallView;
class BossData;
class BossDiceView;
class BossHurtView;

// The windows of the home-server boss kinds that stand beside the lobby: the call-boss popup and
// the in-scene panels, with their routes, tour stops and the bag's use of a call item.
class BossHomePanels {
 public:
  explicit BossHomePanels(BossData& data);
  ~BossHomePanels();

  void OpenCallBossView();
  BossCallView& CallView() { return *call_view_; }
  // The world boss fight's ranking and the dice over its drop. Nothing in the game opens them
  // yet: the server sends no record for them. The console's routes and the tour do.
  BossHurtView& HurtView() { return *hurt_view_; }
  BossDiceView& DiceView() { return *dice_view_; }
  // The popup of one field-boss scene, for the field list that nothing fills yet.
  void OpenArticleView(int scene_id);

 private:
  void PlugIntoBag();
  void RegisterScenePanels();

  BossData& data_;
  std::unique_ptr<BossCallView> call_view_;
  std::unique_ptr<BossHurtView> hurt_view_;
  std::unique_ptr<BossDiceView> dice_view_;
  std::unique_ptr<BossArticleView> article_view_;
  Scope scope_;
};

}  // namespace corvanth
