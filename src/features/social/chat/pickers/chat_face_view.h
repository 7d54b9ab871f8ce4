#pragma once

#include "ui/lists/list_view.h"
#include "ui/widgets/edit_box.h"
#include "ui/windows/xui_base_view.h"

namespace corvanth {

// The standard faces, still. Like the next, it stays open for further picks.
class ChatFaceView : public XuiBaseView {
 public:
  ChatFaceView();

  // Opens writing into that box rather than the current chat panel's, until it closes.
  void SetEditOpen(EditBox& box);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void CloseCallBack(CloseReason reason) override;
  void OnClickFace(int number);

  Handle<EditBox> target_;
};

// The standard faces, moving, and the special faces that cosmetics unlock.
class ChatBigFaceView : public XuiBaseView {
 public:
  ChatBigFaceView();

 private:
  enum Tab { kNormal = 1, kSpecial };

  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  int tab_ = kNormal;
  Handle<BaseGrid<int>> special_faces_;
};

// The ready-made phrases. A pick is sent at once.
class ChatWordFaceView : public XuiBaseView {
 public:
  ChatWordFaceView();

  // Opens with a box that OnClickFace writes into, until it closes.
  void SetEditOpen(EditBox& box);
  // Writes a face into that box, or else into the current chat panel's.
  void OnClickFace(int number);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void CloseCallBack(CloseReason reason) override;

  Handle<EditBox> target_;
};

}  // namespace corvanth
