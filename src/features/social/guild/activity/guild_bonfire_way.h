#pragma once

#include <optional>

#include "base/handle.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class Gather;
class GuildData;
class SceneObj;

// What a member does at the guild bonfire: add wood from the knapsack, which raises its vigour,
// or gather at it, a limited number of times a day. It closes when its bonfire leaves the scene.
class GuildBonfireWay : public XuiBaseView {
 public:
  explicit GuildBonfireWay(GuildData& data);

  // Opens on that bonfire; nothing without one.
  void OpenOn(SceneObj* bonfire);
  // On a bonfire of the scene, or without one when the scene has none.
  void OpenForTour();

  void OnClickAddWood();
  void OnClickGather() const;

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  // The bonfire's vigour, nothing while it has no record.
  std::optional<int> Vigour() const;

  GuildData& data_;
  Handle<SceneObj> target_;
  Token keypad_;
};

}  // namespace corvanth
