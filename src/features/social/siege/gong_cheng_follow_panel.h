#pragma once

#include <array>
#include <string_view>

#include "base/handle.h"
#include "base/maths.h"
#include "base/token.h"
#include "features/social/siege/gong_cheng_data.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class BaseCell;
class Label;
class PushButton;

// One guild of the siege ranking, with the mark of the side it fights on; an empty row reads "--".
class GongChengFollowRankRender : public UnmarkedRender<GczRankRow> {
 public:
  explicit GongChengFollowRankRender(const GongChengData& data) : data_(data) {}
  // The colour of the three labels, for the own guild's row.
  void SetAllTextColor(Color color);

 protected:
  void OnFlush() override;

 private:
  const GongChengData& data_;
  std::optional<Color> color_;
};

// The siege panel at the left edge: the guild ranking with the defenders marked, the own guild,
// the player's kills and assists, and the score against the next score reward. It folds away.
class GongChengFollowPanel : public XuiBaseView {
 public:
  static constexpr int kLeastRows = 5;
  static constexpr double kSlideSeconds = 0.3;
  // The plain placement centres the panel 30 points below the screen's middle; a panel as tall as
  // ours would then lie over the joystick's upper ring, so it stands this far above the middle.
  static constexpr float kAboveMiddle = 28;

  explicit GongChengFollowPanel(const GongChengData& data);

  void OnClickLeft();
  void OnClickRight();
  // Back to the unfolded panel at once, without the slide; nothing before the first load.
  void InitLayout();
  bool IsLayoutShown() const { return is_layout_show_; }
  // Rows of the ranking, the ones scrolled out of sight included.
  int RankRowCount() const { return rank_list_ ? rank_list_->GetCount() : 0; }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override { Flush(); }
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void FlushRewards(const SCGongchengzhanSceneInfo& info);

  const GongChengData& data_;
  Handle<Node> layout_follow_;
  Size layout_size_;
  Vec2 layout_pos_0_;
  Handle<PushButton> btn_left_;
  Handle<PushButton> btn_right_;
  Handle<ListView<GongChengFollowRankRender>> rank_list_;
  Handle<GongChengFollowRankRender> my_rank_item_;
  std::array<Handle<BaseCell>, 2> cell_list_;
  bool is_layout_show_ = false;
  Token collapse_;
};

// The three shortcuts over the chat strip: walk to the attackers' monster, to the flag, or to the
// defenders' monster, and strike what stands there. The flag's button shows its hit points left.
class GongChengFollowBtnRender : public Node {
 public:
  static constexpr Size kSize{410, 46};
  static constexpr std::string_view kAtk = "atk";
  static constexpr std::string_view kFlag = "flag";
  static constexpr std::string_view kDef = "def";

  explicit GongChengFollowBtnRender(const GongChengData& data);
  void Flush();
  void OnClickBtn(std::string_view key);
  // The flag's hit points left, in whole percent; 0 while its maximum is unknown.
  static int64_t FlagPercent(int64_t cur_hp, int64_t max_hp);

 private:
  Node& MakeButton(std::string_view name, float x, int picture);

  const GongChengData& data_;
  Handle<Node> btn_atk_res_;
  Handle<Node> btn_flag_;
  Handle<Node> btn_def_res_;
  Handle<Label> flag_text_;
};

}  // namespace corvanth
