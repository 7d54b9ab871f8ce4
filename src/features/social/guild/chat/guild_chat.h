#pragma once

#include "base/token.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

class ChatListView;
class ChatMsgInput;
class ChatViewIcon;
class EditBox;

// The guild channel in a panel that slides in from the right edge over the scene. It keeps no
// lines of its own: the channel's list and unread count are chat's, and so is the input bar.
// Opening only builds it, out of sight; the HUD's guild chat button slides it in and out.
class GuildChat : public XuiBaseView {
 public:
  // Typing or push-to-talk.
  enum ImportType { kTyping = 0, kVoice = 1, kToggle = -1 };

  GuildChat();

  // Draws the channel while slid in, or shows its unread count on the HUD while out.
  void RefreshChatContent();
  // Follows a drag: clamped between the shown and the hidden place.
  void SetViewPositionX(float x);
  bool GetIsShow() const { return is_show_; }
  void SetIsShow(bool show);
  // Appended to the edit box.
  void SetEditText(std::string_view text);
  void SetimportType(int type);
  int GetImportType() const { return import_type_; }
  void CleanInput();
  // The role left its guild: the channel's lines go with it.
  void DeleteAllContent();
  EditBox* GetEditText() const;

  // The panel's centre when slid in and when out, and its height, for the current screen.
  static float ShownX();
  static float HiddenX();

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack(CloseReason reason) override;
  void PlaceSlots();
  void OnGetCoordinateHandler();
  void PlaceAt(float x);

  bool is_show_ = false;
  int import_type_ = kTyping;
  Handle<ChatListView> list_;
  Handle<ChatMsgInput> input_;
  Handle<ChatViewIcon> mode_slot_;
  Token edit_box_hook_;
};

}  // namespace corvanth
