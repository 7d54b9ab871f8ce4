#include <charconv>

#include "features/bosses/boss_ctrl.h"
#include "features/bosses/panels/boss_panels.h"

namespace corvanth {
namespace {

// "x,y"; nothing unless both are whole numbers.
std::optional<std::pair<int, int>> SplitPos(std::string_view text) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  int x = 0;
  int y = 0;
  const std::string_view first = text.substr(0, comma);
  const std::string_view second = text.substr(comma + 1);
  const auto [x_end, x_error] = std::from_chars(first.data(), first.data() + first.size(), x);
  const auto [y_end, y_error] = std::from_chars(second.data(), second.data() + second.size(), y);
  if (x_error != std::errc() || y_error != std::errc()) return std::nullopt;
  return std::pair(x, y);
}

}  // namespace

void BossCtrl::RegisterSacredProtocols() {
  RegisterProtocol<CSSacredBossReq>();
  RegisterProtocol<SCSacredBossPlayerInfo>(
      [this](const SCSacredBossPlayerInfo& message) { data_.SetSacredBossPlayerInfo(message); });
  RegisterProtocol<SCSacredBossSceneInfo>(
      [this](const SCSacredBossSceneInfo& message) { data_.SetSacredBossSceneInfo(message); });
  // The panel redraws itself each second.
  RegisterProtocol<SCSacredBossOwnBossInfoChange>(
      [this](const SCSacredBossOwnBossInfoChange& message) {
        data_.SetSacredBossOwnBossInfoChange(message);
      });
}

void BossCtrl::SendSacredBossReq(int type, int p1, int p2) {
  Send(CSSacredBossReq{.type = type, .param1 = p1, .param2 = p2});
}

void BossCtrl::CreateBossAscription() {
  ShowBossPosOnMapView();
  ascription_part_ = panels_->ShowAscription();
}

void BossCtrl::OutShengyuSceneCallback() { ascription_part_.Reset(); }

void BossCtrl::ShengyuAscriptionUpdate() { panels_->UpdateAscription(); }

void BossCtrl::MoveToSacredBoss(int layer) {
  const SacredBossLayerRow* row = data_.GetSacredBossCfgList(layer);
  if (!row) return;
  if (const auto pos = SplitPos(row->boss_pos)) WalkToTarget(pos->first, pos->second, row->boss_id);
}

}  // namespace corvanth
