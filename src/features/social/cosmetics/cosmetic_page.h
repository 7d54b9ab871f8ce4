#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "features/social/cosmetics/chat_win_data.h"
#include "ui/windows/tab_page.h"

namespace corvanth {

class BaseCell;
class NumberBar;

// What the three cosmetics' tabs share: the panel with the level, its cost and the buttons.
class CosmeticPage : public TabPage {
 protected:
  struct Standing {
    int level = 0;
    std::optional<CosmeticLevel> current;
    std::optional<CosmeticLevel> next;
  };

  // The colours of the cost's count when the bag holds too few and when it holds enough.
  struct CountColors {
    Color short_of;
    Color enough;
  };

  // Where a tab's text lies among the language modules.
  struct TextKey {
    std::string_view module;
    std::string_view key;
  };

  // `short_tip` is the key of what the player is told when the items do not suffice; `level_text`
  // writes the level.
  void LoadRaisePanel(std::string short_tip, TextKey level_text, CountColors colors,
                      std::function<void()> send_raise);
  void FlushRaisePanel(const Standing& standing);
  void ShowPower(int64_t power);
  // For a cosmetic whose level adds no power of its own to show.
  void HidePower();
  void OpenAttrTip(std::string_view title_key) const;

  const ChatWinData& data_ = ChatWinData::Instance();

 private:
  void ShowCount();

  Standing standing_;
  TextKey level_text_;
  CountColors count_colors_;
  Handle<BaseCell> cost_;
  Handle<NumberBar> power_;
};

// Shows another picture, which hops once to catch the eye.
void ShowCosmeticPreview(Sprite& preview, std::string_view path);

}  // namespace corvanth
