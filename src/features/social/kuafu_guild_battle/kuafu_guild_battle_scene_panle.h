#pragma once

#include "base/handle.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuGuildBattleData;

// One element city of the scene list: its name and how many guilds fight there.
class KuafuSceneItemRender : public UnmarkedRender<int> {
 public:
  explicit KuafuSceneItemRender(const KuafuGuildBattleData& data) : data_(data) {}

 private:
  void OnFlush() override;

  const KuafuGuildBattleData& data_;
};

// The strip at the bottom of a city scene that lists all six cities with their guild counts and
// flies the role to a city's relive point. It folds away to its fold button.
class KuafuGuildBattleScenePanle : public XuiBaseView {
 public:
  static constexpr int kMainCity = 0;
  static constexpr int kElementCities = 5;

  explicit KuafuGuildBattleScenePanle(const KuafuGuildBattleData& data);
  ~KuafuGuildBattleScenePanle() override;

  // Walks or flies the role to the relive point of city `city`, crossing scenes when needed.
  static void UpXunluState(int city);
  bool IsUnfolded() const { return is_open_; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  void ToggleFold();
  static std::vector<int> ElementCities();

  const KuafuGuildBattleData& data_;
  Handle<ListView<KuafuSceneItemRender>> list_;
  bool is_open_ = true;
};

}  // namespace corvanth
