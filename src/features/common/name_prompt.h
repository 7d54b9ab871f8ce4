#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The base of the windows that ask for a name, have it confirmed, and send it.
class NamePrompt : public XuiBaseView {
 public:
  static constexpr int kMostFontUnits = 12;
  static constexpr int kMostCharacters = 6;

 protected:
  // The layout entry of rename_ui_cfg: the boxes differ in the colour of what is typed.
  static constexpr int kRenameLayout = 1;
  static constexpr int kTraceLayout = 2;

  NamePrompt(std::string title, std::string prompt, int layout = kRenameLayout);

  // Why the name will not do. By default, the rules for a new name.
  virtual std::optional<std::string> FaultOf(const std::string& name) const;
  // The name is escaped for markup.
  virtual std::string ConfirmText(const std::string& name) const = 0;
  virtual void SendRenameHandler(const std::string& name) = 0;

  void LoadCallBack(int index, int loaded_times) override;
  EditBox& NameBox() const { return Edit("edit_input_4_4"); }

  // The confirm button: a name at fault is refused and the window stays; a good one is asked
  // about, and its OK sends it.
  virtual void OnConfirmRenameHandler();
  // An empty name first, then FaultOf.
  std::optional<std::string> RefusalOf(const std::string& name) const;
  // Asks with that text, whose quoted name the caller has escaped; the window clears its box and
  // closes at once, and the answer comes later.
  void AskAndClose(std::string text, std::function<void()> on_ok);

 private:
  void OnCancelRenameHandler();

  std::string prompt_;
  Token question_;  // It outlasts the window, which closes as it is asked.
};

}  // namespace corvanth
