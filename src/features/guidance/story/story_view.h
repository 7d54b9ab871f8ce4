#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/windows/screen_view.h"

namespace corvanth {

// A window over the whole screen that takes every touch and has a skip button.
class SkippableView : public ScreenView {
 public:
  void SetSkipBtnVisible(bool visible);
  // It runs after the button has closed the window.
  void SetSkipCallback(std::function<void()> callback) { skip_call_back_ = std::move(callback); }

 protected:
  SkippableView(std::string record, std::vector<std::string> atlases);
  void LoadCallBack(int index, int loaded_times) override;
  void ResizeCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

 private:
  void SkipHandler();
  void PlaceSkipButton() const;

  bool is_visible_ = true;
  std::function<void()> skip_call_back_;
};

// Keeps the player's hands off the game while a cut-scene plays.
class StoryModal : public SkippableView {
 public:
  StoryModal() : SkippableView("layout_story_modal", {"res/xui/guide.png"}) {}
};

// One line of a cut-scene, with its speaker. Its skip button dismisses only the line.
class StoryDialogView : public SkippableView {
 public:
  StoryDialogView()
      : SkippableView("layout_story_dialog", {"res/xui/guide.png", "res/xui/npcdialog.png"}) {}

  // An NPC's id, or 0 for the main role.
  void DoDialog(int actor_id, std::string content);
  // A tap on the dialog, or on its continue button: the lines move on by the story's own clock.
  void ClickHandler() {}

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests& requests, int index) override;
  void ShowSpeaker();
  void ShowPainting(int number, float scale);
  void ShowPortrait(const std::string& path, float scale, float drop);

  int actor_id_ = 0;
  std::string content_;
  std::optional<std::string> shown_content_;  // What the text box holds since the window loaded.
};

}  // namespace corvanth
