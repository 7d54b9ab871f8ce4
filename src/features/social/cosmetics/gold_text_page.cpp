/*
 * Shows which gold text colours the role may use, lets the player pick one and raise the level.
 * Clicks only send requests; the pillars and the sample change when OnFlush draws the stored
 * record. A rise in the highest unlocked colour also makes the tab ask for that colour by itself.
 */
#include "features/social/cosmetics/gold_text_page.h"

#include "base/maths.h"
#include "features/social/cosmetics/chat_win_ctrl.h"
#include "framework/constants/colors.h"
#include "framework/language.h"

namespace corvanth {
namespace {

// Must match the numbered pillar, gem, glow and lock nodes of the layout, which count from 1.
constexpr int kColorCount = 7;

}  // namespace

void GoldTextPage::LoadCallBack() {
  LoadRaisePanel("TuHaoJinItemTip", {"Chat", "TuHaoJinCurLevel"},
                 {COLOR3B::DARK_RED, COLOR3B::GREEN}, ChatWinCtrl::SendCSTuhaojinUpLevelReq);
  OnClick("btn_attrs", [this] { OpenAttrTip("AttrTipTitleTuhao"); });
  OnClick("btn_plain", [] { ChatWinCtrl::SendCSUseTuHaoJinReq(0); });

  const std::vector<int> levels = data_.GetLevelActiveCfg();
  for (int color = 1; color <= kColorCount; ++color) {
    OnClick(Format("btn_pillar_%d", color), [color] { ChatWinCtrl::SendCSUseTuHaoJinReq(color); });
    for (const char* part : {"img_gem_%d", "img_glow_%d"}) {
      Image(Format(part, color)).SetTint(data_.GetColorCfg(color).value_or(kWhite));
    }
    // Colour 1 is entry 0. A colour without an unlock level in the table keeps the label that the
    // layout gave it.
    if (const int* level = At(levels, color - 1)) {
      Text(Format("lbl_unlock_%d", color)).Set(Lang("Chat", "TuHaoJinActiveLevel", *level));
    }
  }
}

void GoldTextPage::OnFlush(const FlushRequests&) {
  const std::optional<SCTuHaoJinInfo>& info = data_.GetTuHaoJinInfo();
  if (!info) return;
  for (int color = 1; color <= kColorCount; ++color) {
    const bool is_unlocked = color <= info->max_tuhaojin_color;
    Show(Format("img_glow_%d", color), color == info->cur_tuhaojin_color);
    Show(Format("img_lock_%d", color), !is_unlocked);
    Image(Format("img_gem_%d", color)).SetOpacity(is_unlocked ? 255 : 90);
    Button(Format("btn_pillar_%d", color)).SetEnabled(is_unlocked);
  }
  // Colour 0 is plain text, so the button that goes back to it shows only while a colour is in
  // use.
  Show("btn_plain", info->cur_tuhaojin_color > 0);
  Text("lbl_sample")
      .SetColor(data_.GetColorCfg(info->cur_tuhaojin_color).value_or(Theme::Font("text").color));
  FlushRaisePanel({info->tuhaojin_level, data_.GetCurLevelCfg(), data_.GetCurLevelCfg(true)});
  UseNewColor(info->max_tuhaojin_color);
}

void GoldTextPage::UseNewColor(int highest) {
  // The new value is stored before the request, so redraws with the same record send nothing more:
  // going from 2 to 3 asks for colour 3 once.
  const std::optional<int> before = std::exchange(known_highest_, highest);
  if (before && *before != highest) ChatWinCtrl::SendCSUseTuHaoJinReq(highest);
}

}  // namespace corvanth
