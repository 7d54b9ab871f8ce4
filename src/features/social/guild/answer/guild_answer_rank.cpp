#include "features/social/guild/answer/guild_answer_rank.h"

#include "base/format.h"
#include "engine/actions/actions.h"
#include "engine/stage/stage.h"
#include "features/social/guild/answer/guild_answer_data.h"
#include "framework/language.h"
#include "framework/util/common_data_manager.h"

namespace corvanth {
namespace {

// The panel's bottom stands this far below the middle of the screen.
constexpr float kBelowMiddle = 50;
constexpr float kFoldedTurn = -180;

Size ScreenSize() { return Stage::Instance().ScreenSize(); }

}  // namespace

void GuildAnswerItemRender::OnFlush() {
  const GuildQuestionRankEntry& guild = GetData();
  Text("lbl_guild_rank").Set(Lang("GuildAnswer", "AnswerPlace", GetIndex()));
  Text("lbl_guild_name").Set(guild.guild_name);
  // The plain rule would write the score through the shared minutes text (OpenServer "TimeMin"),
  // which every other window reads as minutes, so a guild's points would read "3 min". The score
  // has a points text of its own instead.
  Text("lbl_guild_score").Set(Lang("GuildAnswer", "AnswerScore", guild.guild_score));
}

GuildAnswerRank::GuildAnswerRank(GuildAnswerData& data)
    : XuiBaseView({.name = "GuildAnswerRank",
                   .config_tab = {{"guild_answer_ui_cfg", 1}},
                   .is_modal = false,
                   .reports_close_btn = false}),
      data_(data) {}

void GuildAnswerRank::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& root = *GetRootNode();
  root.SetAnchor({1, 0});
  root.SetPosition({ScreenSize().width, ScreenSize().height / 2 - kBelowMiddle});
  CreateAnswerList();
  OnClick("btn_guild_answer_fold", [this] { OnClickLeft(); });
  folded_ = false;
}

void GuildAnswerRank::CreateAnswerList() {
  list_ = Place<ListView<GuildAnswerItemRender>>("ph_guild_list");
}

void GuildAnswerRank::ShowIndexCallBack(int) { Flush(); }

void GuildAnswerRank::ReleaseCallBack() { folded_ = false; }

void GuildAnswerRank::OnFlush(const FlushRequests&, int) {
  const SCGuildQuestionPlayerInfo& gains = data_.GetQuestionPlayerInfo();
  Text("lbl_guild_exp").Set(CommonDataManager::ConverExp(gains.exp));
  Text("lbl_guild_gongxian").Set(Format("%d", gains.guild_gongxian));
  list_->SetDataList(data_.GetGuildRankInfo());
}

void GuildAnswerRank::OnClickLeft() {
  folded_ = !folded_;
  Image("img_guild_answer_fold").SetRotation(folded_ ? kFoldedTurn : 0);
  // Folded, only the toggle stays on the screen. The plain rule slides by the list's width, which
  // here is narrower than the panel by its padding and would leave a strip of the panel showing, so
  // the panel slides by its own width.
  const float width = GetNode("layout_guild_answer").ContentSize().width;
  SlideTo(ScreenSize().width + (folded_ ? width : 0));
}

void GuildAnswerRank::SlideTo(float x) {
  Node& root = *GetRootNode();
  root.StopAllActions();
  root.RunAction(actions::MoveTo(kSlideSeconds, {x, root.Position().y}));
}

}  // namespace corvanth
