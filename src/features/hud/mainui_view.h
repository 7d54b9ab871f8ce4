#pragma once

#include <vector>

#include "features/hud/mainui_multi_layout.h"
#include "player/guide/guide_targets.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class HudPiece;

// The HUD's window: it lies under all others, lets taps through to the world, and never closes.
class MainuiView : public XuiBaseView {
 public:
  MainuiView();

  // These are null until it is loaded.
  MainuiMultiLayout* GetRootLayout() const { return root_.Get(); }
  template <typename Piece>
  Piece* Find() const {
    for (const Handle<HudPiece>& piece : pieces_) {
      if (auto* found = dynamic_cast<Piece*>(piece.Get())) return found;
    }
    return nullptr;
  }

  void Refresh();
  void ChangeMainuiBySceneType();
  // Between scenes the HUD steps out of sight, so that the coming scene is never drawn under the
  // last one's; nothing of the switch runs before the scene has come. It comes back in the frame
  // after, once what the scene's arrival decides has been decided, in the new scene's shape.
  void HideForSceneChange();
  void ShowAfterSceneChange();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ResizeCallBack() override;
  std::optional<GuideTarget> GetGuideUiCallBack(std::string_view ui_name,
                                                const GuideTargets::Params& params);
  template <typename Piece>
  void AddPiece(Node& layer);

  Handle<MainuiMultiLayout> root_;
  std::vector<Handle<HudPiece>> pieces_;
  Token showing_;
};

}  // namespace corvanth
