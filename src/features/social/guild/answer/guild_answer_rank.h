#pragma once

#include "base/handle.h"
#include "protocol/guild_answer.h"
#include "ui/lists/base_render.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class GuildAnswerData;

// One guild of the quiz's ranking.
class GuildAnswerItemRender : public UnmarkedRender<GuildQuestionRankEntry> {
 private:
  void OnFlush() override;
};

// The quiz's panel at the right edge of the screen: the player's gains and the guilds' ranking. A
// toggle slides it out, leaving only the toggle, and back.
class GuildAnswerRank : public XuiBaseView {
 public:
  static constexpr double kSlideSeconds = 0.5;

  explicit GuildAnswerRank(GuildAnswerData& data);

  bool IsFolded() const { return folded_; }
  void OnClickLeft();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ReleaseCallBack() override;
  void CreateAnswerList();
  void SlideTo(float x);

  GuildAnswerData& data_;
  Handle<ListView<GuildAnswerItemRender>> list_;
  bool folded_ = false;
};

}  // namespace corvanth
