#pragma once

#include <optional>
#include <string>

#include "features/social/cosmetics/chat_win_data.h"
#include "framework/util/common_data_manager.h"
#include "ui/lists/list_view.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class NumberBar;

// What a cosmetic gives now, with the next level's values beside it.
class ChatAttrTip : public XuiBaseView, public Singleton<ChatAttrTip> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[ChatAttrTip] Attemp to create a singleton twice !";

  ChatAttrTip();

  void OpenFor(std::string title, const std::optional<CosmeticLevel>& current,
               const std::optional<CosmeticLevel>& next = {});
  // Critical strike, which only bubbles give, has a worth of its own here.
  static int64_t PowerOf(const Attribute& attribute);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void DrawLine(size_t row, const AttrLine& line, bool has_arrow) const;

  std::string title_;
  Attribute current_;
  std::optional<Attribute> next_;
  Handle<NumberBar> power_;
};

// What all frames give together, and the bonuses for sets of them.
class ChatWinAttrTip : public XuiBaseView {
 public:
  ChatWinAttrTip();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  Handle<ListView<AttrLine>> total_;
};

}  // namespace corvanth
