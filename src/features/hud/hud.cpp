#include "features/hud/hud.h"

#include <algorithm>

#include "features/hud/combat/combat_hud_seams.h"
#include "features/hud/map/map_seams.h"
#include "world/scene/hud_link.h"

namespace corvanth {

Hud::Hud()
    : link_(std::make_unique<HudLink>()),
      map_(std::make_unique<MapSeams>()),
      combat_(std::make_unique<CombatHudSeams>()) {}

Hud::~Hud() = default;

namespace {

Token IconUnder(Token name, HudIconSpec spec) {
  auto held = std::make_shared<Token>(std::move(name));
  auto icon = std::make_shared<Token>(Hud::Instance().icons.Add(std::move(spec)));
  return Token::OnEnd([held, icon] {
    icon->Reset();
    held->Reset();
  });
}

}  // namespace

Token Hud::AddIcon(HudIconSpec spec, Origin origin) {
  Token name = Instance().icon_names.Register(spec.name, true, origin);
  if (!name.Active()) return {};
  return IconUnder(std::move(name), std::move(spec));
}

Token Hud::OverrideIcon(HudIconSpec spec, Origin origin) {
  Token name = Instance().icon_names.Override(spec.name, true, origin);
  return IconUnder(std::move(name), std::move(spec));
}

// A tip asked for before the HUD is built is kept and shown when the row opens, where dropping
// it would lose an invitation or an envelope that arrived during loading until its sender asked
// again, and most senders never do.
Token Hud::AddTip(HudTipSpec spec) {
  HudEntries<HudTipSpec>& tips = Instance().tips;
  const auto standing = std::ranges::count_if(
      tips.All(), [&spec](const auto& entry) { return entry.second.type == spec.type; });
  if (standing >= spec.most) return {};
  return tips.Add(std::move(spec));
}

void Hud::ShowTip(Token& tip, HudTipSpec spec) {
  if (!tip.Active()) tip = AddTip(std::move(spec));
}

void Hud::RemoveTips(MAINUI_TIP_TYPE type) {
  Instance().tips.RemoveIf([type](const HudTipSpec& tip) { return tip.type == type; });
}

}  // namespace corvanth
