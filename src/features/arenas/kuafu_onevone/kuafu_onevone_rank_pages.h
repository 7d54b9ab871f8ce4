#pragma once

#include <array>

#include "base/geometry.h"
#include "base/handle.h"
#include "features/arenas/kuafu_onevone/kuafu_onevone_data.h"
#include "features/common/items/base_cell.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class NumberBar;

// Six cells showing what a gift holds; the cells beyond its contents hide.
class GiftCells {
 public:
  static constexpr int kCells = 6;
  void Create(LayoutNodes& nodes, const char* prefix);
  void Show(const ItemDataWrapper& gift);

 private:
  std::array<Handle<BaseCell>, kCells> cells_;
};

class JiFenRewardItemRender : public BaseRender<Cross1v1ScoreReward> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  GiftCells cells_;
};

class RankingRewardItemRender : public BaseRender<Cross1v1RankingReward> {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  GiftCells cells_;
};

class RankingItemRender : public BaseRender<Cross1v1RankEntry> {
 protected:
  void OnFlush() override;
};

// Score rewards, unclaimed first. The total keeps the score of the moment the tab was built.
class KfGongXunPage : public TabPage {
 public:
  explicit KfGongXunPage(const KuafuOnevoneData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  const KuafuOnevoneData& data_;
  Handle<ListView<JiFenRewardItemRender>> list_;
};

// The ranking rewards by band, drawn once: the rows are fixed.
class KfMatchAimPage : public TabPage {
 private:
  void LoadCallBack() override;
};

class KfRankingPage : public TabPage {
 public:
  explicit KfRankingPage(const KuafuOnevoneData& data) : data_(data) {}

 private:
  void LoadCallBack() override;
  void OnFlush(const FlushRequests&) override;

  const KuafuOnevoneData& data_;
  Handle<ListView<RankingItemRender>> list_;
  Handle<NumberBar> my_rank_;
};

}  // namespace corvanth
