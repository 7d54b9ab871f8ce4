#pragma once

#include "base/handle.h"
#include "protocol/kuafu_guild_battle.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class KuafuGuildBattleData;

// One city of the entry window: its holder, the stamp of who holds it, and the box of its holder
// reward, which the holding guild taps to fetch and anyone else to see what it holds.
class KuafuGuildItemRender : public BaseRender<CrossGuildBattleCityInfo> {
 public:
  explicit KuafuGuildItemRender(const KuafuGuildBattleData& data) : data_(data) {}

  // Whether the box fetches now: the city is the guild's own and its reward unfetched.
  bool CanFetch() const;

 private:
  void CreateChild() override;
  void OnFlush() override;
  void OnTapBox() const;

  const KuafuGuildBattleData& data_;
  Handle<Sprite> red_dot_;
};

// The battle's home window: the six cities and their holders, the rules, and the way in.
class KuafuGuildBattleView : public XuiBaseView {
 public:
  static constexpr int kCities = CROSS_GUILDBATTLE::CROSS_GUILDBATTLE_MAX_CITY;

  explicit KuafuGuildBattleView(const KuafuGuildBattleData& data);
  ~KuafuGuildBattleView() override;

  static void OnEnterCross();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;

  const KuafuGuildBattleData& data_;
  Handle<BaseGrid<KuafuGuildItemRender>> grid_;
};

}  // namespace corvanth
