#include "features/social/guild/war/battle/guild_battle_finish.h"

#include "engine/nodes/sprite.h"
#include "features/social/guild/war/battle/guild_battle_data.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"

namespace corvanth {
namespace {

// The painting stands in the left quarter of the plate, half way up.
constexpr float kPaintingAtWidth = 0.25F;
constexpr int kPaintingZ = 99;
constexpr int kProfDigits = 10;  // The base profession is the last digit.

}  // namespace

GuildBattleFinish::GuildBattleFinish(const GuildBattleData& data, std::function<int()> profession)
    : XuiBaseView({.name = "GuildBattleFinish",
                   .config_tab = {{"guildbattle_ui_cfg", "layout_activity_finish"}},
                   .is_modal = true,
                   .is_async_load = false}),
      data_(data),
      profession_(std::move(profession)) {}

void GuildBattleFinish::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  Node& plate = GetNode("layout_activity_finish");
  Sprite& painting = plate.Add<Sprite>();
  painting.SetName("img_role_painting");
  painting.SetScale(kPaintingScale);
  painting.SetPosition(
      {plate.ContentSize().width * kPaintingAtWidth, plate.ContentSize().height / 2});
  painting.SetZOrder(kPaintingZ);
  painting_ = painting;
  Flush();
}

void GuildBattleFinish::ShowIndexCallBack(int) {
  if (Sprite* painting = painting_.Get()) {
    painting->SetPicture(ResPath::GetPainting(profession_() % kProfDigits));
  }
}

void GuildBattleFinish::OnFlush(const FlushRequests&, int) {
  const std::optional<SCXianMengZhanResult>& finish = data_.GetFinishInfo();
  if (!finish) return;
  Text("label_txt1_cont").Set(Lang("Guild", "GuildBattleRank", finish->guild_rank));
  Text("label_txt2_cont").Set(std::to_string(finish->guild_score));
  Text("label_txt3_cont").Set(std::to_string(finish->total_score));
}

}  // namespace corvanth
