#pragma once

#include "base/handle.h"
#include "features/arenas/qunxian_luandou/qunxian_luandou_data.h"
#include "features/common/arenas/follow_slide.h"
#include "features/hud/mainui_multi_layout.h"
#include "ui/layout/xui.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"

namespace corvanth {

class Label;
class Sprite;

// A row of the personal ranking: place, name and score. Rows are not chosen.
class QunXianLuanDouRankItemRender : public UnmarkedRender<QunXianLuanDouRankRow> {
 protected:
  void OnFlush() override;
};

// A side's row: its place, name and score in one line in the side's colour, with the lead tag
// over the score of the leading side.
class QunXianLuanDouSideItemRender : public UnmarkedRender<QunXianLuanDouSideVo> {
 public:
  static constexpr float kFontSize = 20;
  static constexpr float kTagScale = 0.8F;

  const Sprite* LeadTag() const { return lead_tag_.Get(); }
  const Label& NameText() const { return *name_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  Handle<Label> index_;
  Handle<Label> name_;
  Handle<Label> score_;
  Handle<Sprite> lead_tag_;
};

// The melee's panel at the upper left of the HUD: the player's kills, assists, score and next
// honour step with the three sides' scores on one page, the personal ranking on the other. It
// slides out of sight behind a button that brings it back. It is built on entering a melee
// scene and taken down on leaving; while it is not built its redraws do nothing.
class QunXianLuanDouView {
 public:
  static constexpr float Width = 247;
  static constexpr float Height = 297;
  static constexpr float kStripHeight = 47;
  static constexpr float kFromTop = 225;
  static constexpr float kInfoTabX = 50;
  static constexpr float kRankTabX = 150;
  static constexpr float kHideX = 223;
  static constexpr double kSlideSeconds = 0.3;
  enum class Tab { kInfo, kRank };

  explicit QunXianLuanDouView(const QunXianLuanDouData& data)
      : data_(data), slide_(Width, kSlideSeconds) {}
  ~QunXianLuanDouView();

  // Does nothing while the panel is built.
  void Init();
  void DestroyTaskView();
  bool IsBuilt() const { return slide_.Panel() != nullptr; }

  void FlushQunXianLuanDouView();
  void FlushRoleInfo();
  void FlushRank();

  void OnClickInfo();
  void OnClickRank();
  void OnClickLeft();
  void OnClickRight();
  void SetVisible(bool visible);
  bool GetVisible() const;

  Tab ShownTab() const { return tab_; }
  MainuiMultiLayout* Frame() const { return slide_.Panel(); }
  LayoutPanel* InfoPage() const { return info_page_.Get(); }
  LayoutPanel* RankPage() const { return rank_page_.Get(); }
  Sprite* TabMark() const { return tab_mark_.Get(); }
  Node* ShowButton() const { return slide_.ShowButton(); }
  ListView<QunXianLuanDouSideItemRender>* SideList() const { return side_list_.Get(); }
  ListView<QunXianLuanDouRankItemRender>* RankList() const { return rank_list_.Get(); }

 private:
  void BuildStrip(MainuiMultiLayout& frame);
  void BuildPages(MainuiMultiLayout& frame);
  void ShowTab(Tab tab);

  const QunXianLuanDouData& data_;
  Handle<LayoutPanel> info_page_;
  Handle<LayoutPanel> rank_page_;
  Handle<Sprite> tab_mark_;
  Handle<ListView<QunXianLuanDouSideItemRender>> side_list_;
  Handle<ListView<QunXianLuanDouRankItemRender>> rank_list_;
  FollowSlide slide_;
  Tab tab_ = Tab::kInfo;
};

}  // namespace corvanth
