#pragma once

#include "features/common/items/base_cell.h"
#include "features/social/cosmetics/chat_frames.h"
#include "ui/lists/list_view.h"
#include "ui/windows/tabbed_view.h"

namespace corvanth {

// The frames of the chat strip, the horn and the bubble, with a tab for each kind.
class ChatFramesView : public TabbedView {
 public:
  ChatFramesView();

  static int TabOf(ChatFrameKind kind) { return static_cast<int>(kind) + 1; }
};

// The fashion items in the bag, to be given up for a frame.
class ChatActiveBagView : public XuiBaseView {
 public:
  ChatActiveBagView();

  // The frames page hands over the frame it has chosen, so the bag never asks a page for a
  // selection that it may not have made yet.
  void OpenFor(ChatFrameKind kind, const ChatFrameRow& frame);

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const FlushRequests&, int index) override;

  void OnClickActivate() const;

  ChatFrameKind kind_ = ChatFrameKind::kBubble;
  ChatFrameRow frame_;
  Handle<BaseGrid<BaseCell>> grid_;
};

}  // namespace corvanth
