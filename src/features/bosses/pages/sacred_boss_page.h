#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/handle.h"
#include "base/token.h"
#include "features/bosses/boss_data.h"
#include "features/bosses/lobby/boss_alert.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;

// How a layer's numeral is drawn: the background's style and one or two numeral pictures, each
// from 1 to 10 (10 is the sign for ten).
struct SacredLayerNumeral {
  int style = 1;
  std::vector<int> numerals;
  bool operator==(const SacredLayerNumeral&) const = default;
};
SacredLayerNumeral SacredLayerNumeralOf(int layer);

// One layer of the sacred grounds: its painting and numeral, the level it asks, when its boss
// returns, the boss's kill record and the toggle that follows it.
class ShengyuBossItemRender : public BaseRender<SacredBossInfo> {
 public:
  explicit ShengyuBossItemRender(BossData& data) : data_(data) {}
  ~ShengyuBossItemRender() override;

  void RefreshTime();
  void ShengyuBossTips();
  void ClickHookHandler();

  // Set by the first follow confirmed with the box ticked; cleared whenever a card goes. While it
  // is up, following any card sends at once.
  static bool follows_without_asking;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  Node* CreateSelectEffect() override;

 private:
  const SacredBossLayerRow* Row() const;
  BossAlert& Dialog();
  void ShowNeedLevel(const SacredBossLayerRow& row);
  void ShowNumeral();

  BossData& data_;
  std::unique_ptr<BossAlert> dialog_;
};

// The lobby's sacred boss tab: a card per layer, the chosen layer's rare and base rewards, the
// day's two tires, and the way into the layer across servers.
class SacredBossPage : public TabPage {
 public:
  static constexpr int kRewardCells = 4;

  explicit SacredBossPage(BossData& data) : data_(data) {}

  // A day's tire line: what is left of the allowance, coloured by whether anything is.
  static std::string TireMarkup(std::string_view key, int allowed, int used);

  void GoToKillShengyuBoss();
  std::optional<int> ChosenLayer() const { return chosen_layer_; }

 private:
  void LoadCallBack() override { InitShengyuBossView(); }
  void OnFlush(const FlushRequests&) override { OnFlushShengyuBossView(); }
  void ReleaseCallBack() override { DeleteShengyuBossView(); }

  void InitShengyuBossView();
  void OnFlushShengyuBossView();
  void DeleteShengyuBossView();
  void ShengyuBossLsitSelectCallBack(int index);
  void ShowTireLine(std::string_view node, std::string_view key, int allowed, int used);
  // The cells sit in the placeholders that `places` names, from 1.
  void FillCells(std::array<Handle<BaseCell>, kRewardCells>& cells, std::string_view places,
                 const std::vector<ItemDataWrapper>& rewards);
  int SuggestedLayer() const;

  BossData& data_;
  Handle<ListView<ShengyuBossItemRender>> layer_list_;
  std::array<Handle<BaseCell>, kRewardCells> rare_cells_;
  std::array<Handle<BaseCell>, kRewardCells> base_cells_;
  std::optional<int> chosen_layer_;
  std::vector<ItemDataWrapper> rare_rewards_;
  std::vector<ItemDataWrapper> base_rewards_;
  Token list_timer_;
};

}  // namespace corvanth
