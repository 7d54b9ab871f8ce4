#pragma once

#include <optional>
#include <vector>

#include "features/hud/hud.h"
#include "features/hud/mainui_icon.h"
#include "features/hud/mainui_tip.h"
#include "features/hud/parts/hud_piece.h"

namespace corvanth {

// Held, it records a voice message; tapped, it moves on to the next channel that the role has.
class VoiceButton : public MainUiIcon {
 public:
  VoiceButton();
  void OnTeamInfoChange();

 private:
  void OnTouch(const Touch& touch);
  void OnClickRecordIcon();
  void SetChannel(VoiceChannel channel);

  VoiceChannel record_channel_ = VoiceChannel::kWorld;
  bool has_started_ = false;
  Token hold_timer_;
};

// The small notices above the chat strip, one icon for each of Hud::tips. An icon is only ever
// hidden, and is used again once its type has as many icons as may stand at once.
class TipRow : public HudPiece {
 public:
  TipRow();

  void OpenCallback() override;
  void Refresh() override;
  std::vector<MainUiIcon*> GetTipIconList(MAINUI_TIP_TYPE type) const;
  void UpdateAllTipIconPos(Vec2 in_chat_slot);
  VoiceButton& Voice() const { return voice_; }

 private:
  void OnResize() override;
  void Show(int entry);
  void TakeDown(int entry);
  MainUiIcon& CreateIcon(const HudTipSpec& spec);
  void UpdateTipIconPos();

  Node& row_;
  VoiceButton& voice_;
  std::vector<MainUiIcon*> tip_icon_list_;
  std::optional<Vec2> in_chat_slot_;
};

}  // namespace corvanth
