/*
 * Shows the three kinds of frame in tabs, and the bag window where items are given up for a frame.
 * One page class serves all the kinds; they differ in their FrameLook and in the requests they
 * send. Selecting a row copies its frame into the page, and the button then either opens the bag
 * for that frame or asks the server to put it on or take it off. The windows never change the
 * records themselves: they send requests and read ChatWinData again at each flush.
 */
#include "features/social/cosmetics/chat_frames_view.h"

#include "features/social/cosmetics/chat_win_ctrl.h"
#include "features/social/cosmetics/chat_win_item_render.h"
#include "features/social/cosmetics/cosmetic_page.h"
#include "framework/language.h"
#include "framework/resources/res_path.h"
#include "ui/controls/desc_tip.h"
#include "ui/notices/sys_msg_ctrl.h"

namespace corvanth {
namespace {

using enum ChatFrameKind;
using enum CHAT_WIN_REQ_TYPE;

constexpr int kBagCells = 100;

const ChatFrames& Frames() { return ChatWinData::Instance().Frames(); }

// The list, the page and the bag all take their progress from here, so they agree on the count.
std::string ProgressText(ChatFrameKind kind, const ChatFrameRow& frame) {
  return Lang("ChatWin", "Consumed", Frames().ConsumedCount(kind, frame.seq),
              frame.active_consume_item_count);
}

// How each kind names and shows its frames: the preview's picture and scale, and the button's
// titles before activation, while in use and otherwise.
struct FrameLook {
  std::string_view preview_prefix;
  float preview_scale = 1;
  std::string_view activate_key;
  std::string_view cancel_key;
  std::string_view select_key;
};

FrameLook LookOf(ChatFrameKind kind) {
  switch (kind) {
    case kChatWindow:
      return {"chat_win_", 0.6F, "ImageActive", "ImageCancelSelect", "ImageSelect"};
    case kHorn:
      return {"laba_win_", 1, "ImageActive", "ImageCancelSelect", "ImageSelect"};
    case kBubble:
      return {"bubble_win_", 1.3F, "BubbleActive", "BubbleCancelSelect", "BubbleSelect"};
  }
  // A value outside the three kinds gets empty names and a scale of 1.
  return {};
}

// The frames of one kind, and the chosen one to activate or to use.
class FramePage : public TabPage {
 public:
  explicit FramePage(ChatFrameKind kind) : kind_(kind), look_(LookOf(kind)) {}

 private:
  void LoadCallBack() override {
    OnClick("btn_use", [this] { OnClickUse(); });
    OnClick("btn_attrs", [] { ChatWinCtrl::Instance().OpenChatWinAttrTipView(); });
    OnClick("btn_tips",
            [] { DescTip::SetContent(Lang("ChatWin", "Tips"), Lang("ChatWin", "TipsTitle")); });
    list_ = Place<ListView<ChatWinItemRender>>("ph_list");
    list_->SetSelectCallBack([this](const ChatWinItem&, int row) { SelectFrame(row); });
    // The list is filled before its first row is selected, because that selection sets frame_,
    // which OnFlush and the button read.
    FlushList();
    list_->SelectIndex(1);
  }

  void OnFlush(const FlushRequests&) override {
    // The rows are rebuilt too, as a server message can change their progress, their active state
    // and the mark of the one in use.
    FlushList();
    const bool is_active = Frames().IsActive(kind_, frame_.seq);
    Text("lbl_title").Set(frame_.name);
    Text("lbl_needs").Set(Lang("ChatWin", "NeedFashionNumDesc", frame_.active_consume_item_count));
    Text("lbl_progress").Set(ProgressText(kind_, frame_));
    Show("layout_needs", !is_active);
    Show("lbl_activated", is_active);
    // This caption counts only for an active frame. An inactive one gets the activation title, to
    // match what OnClickUse does.
    const std::string_view use_key = IsInUse(frame_) ? look_.cancel_key : look_.select_key;
    Button("btn_use").SetCaption(Lang("ChatWin", is_active ? use_key : look_.activate_key));
  }

  bool IsInUse(const ChatFrameRow& frame) const { return Frames().CurUseSeq(kind_) == frame.seq; }

  void FlushList() {
    std::vector<ChatWinItem> items;
    for (const ChatFrameRow& frame : Frames().Rows(kind_)) {
      items.push_back({frame.image, frame.name, ProgressText(kind_, frame),
                       Frames().IsActive(kind_, frame.seq), IsInUse(frame)});
    }
    list_->SetDataList(std::move(items));
  }

  void SelectFrame(int row) {
    // Rows count from 1, so row 1 reads entry 0. A row beyond the table leaves the former frame
    // chosen.
    const ChatFrameRow* frame = At(Frames().Rows(kind_), row - 1);
    if (!frame) return;
    frame_ = *frame;
    Sprite& preview = Image("img_preview");
    preview.SetScale(look_.preview_scale);
    ShowCosmeticPreview(preview,
                        ResPath::GetChat(Format("%s%d", look_.preview_prefix, frame_.seq)));
    Flush();
  }

  void OnClickUse() const {
    // An inactive frame cannot be used yet, so the button opens the bag to activate it instead.
    if (!Frames().IsActive(kind_, frame_.seq)) {
      return ChatWinCtrl::Instance().OpenActiveBag(kind_, frame_);
    }
    // A seq of 0 means no frame, as in cur_use_seq, so pressing the button on the frame in use
    // takes it off.
    const int seq = IsInUse(frame_) ? 0 : frame_.seq;
    // Bubble frames have a request of their own that carries just the seq. The other two kinds
    // share one, so it names the kind first and then the seq.
    if (kind_ == kBubble) {
      ChatWinCtrl::SendCSPersonalizeWindowOperaReq(PERSONALIZE_WINDOW_USE_BUBBLE_RIM, seq);
    } else {
      ChatWinCtrl::SendCSPersonalizeWindowOperaReq(PERSONALIZE_WINDOW_USE_RIM,
                                                   static_cast<int>(kind_), seq);
    }
  }

  ChatFrameKind kind_;
  FrameLook look_;
  ChatFrameRow frame_;
  Handle<ListView<ChatWinItemRender>> list_;
};

TabSpec FrameTab(ChatFrameKind kind) {
  // The same index picks the tab and its label, so the labels in FrameTabs must keep the order of
  // the kinds.
  const int index = ChatFramesView::TabOf(kind);
  return {.index = index,
          .label = LangAt("ChatWin", "FrameTabs", index),
          .page = PageOf<FramePage>(kind),
          .config_tab = {{"chat_win_ui_cfg", "layout_frames"}}};
}

}  // namespace

ChatFramesView::ChatFramesView()
    : TabbedView({.title = Lang("ChatWin", "FramesTitle")},
                 {FrameTab(kChatWindow), FrameTab(kHorn), FrameTab(kBubble)}) {}

ChatActiveBagView::ChatActiveBagView()
    : XuiBaseView({.title = Lang("ChatWin", "BagTitle"),
                   .config_tab = {{"chat_win_ui_cfg", "layout_active_bag"}}}) {}

void ChatActiveBagView::OpenFor(ChatFrameKind kind, const ChatFrameRow& frame) {
  // The kind and the frame are stored first, because OnFlush reads both. The flush after opening
  // brings in the new frame's progress when the bag was open for another.
  kind_ = kind;
  frame_ = frame;
  Open();
  Flush();
}

void ChatActiveBagView::LoadCallBack(int, int) {
  grid_ = Place<BaseGrid<BaseCell>>(
      "ph_grid", [](BaseCell& cell, const ItemDataWrapper&) { cell.SetIsShowTips(false); });
  grid_->CreateCells(kBagCells);
  grid_->CreateRadioBtn();
  // Choosing a cell needs no action of its own: OnClickActivate asks the grid for the choice when
  // the button is pressed.
  grid_->SetSelectCallBack([](const ItemDataWrapper&, int) {});
  OnClick("btn_activate", [this] { OnClickActivate(); });
}

void ChatActiveBagView::OnFlush(const FlushRequests&, int) {
  // The fresh items go in before the selection, so that it falls on a stack still in the bag. Each
  // flush moves the choice back to the first cell, which the grid counts as 0, unlike the lists.
  grid_->SetDataList(Frames().GetFashionItem());
  grid_->SelectIndex(0);
  Text("lbl_progress").Set(ProgressText(kind_, frame_));
}

void ChatActiveBagView::OnClickActivate() const {
  const ItemDataWrapper* item = grid_->GetSelectData();
  // With nothing selected, as when the bag holds no fashion item, the player gets a reminder and
  // no request is sent.
  if (!item) return SysMsgCtrl::ErrorRemind(Lang("ChatWin", "NoFashionChoose"));
  // As in OnClickUse, the bubble request leaves out the kind: it carries the seq and the item, the
  // other one the kind, the seq and the item.
  if (kind_ == kBubble) {
    ChatWinCtrl::SendCSPersonalizeWindowOperaReq(PERSONALIZE_WINDOW_BUBBLE_ITEM, frame_.seq,
                                                 item->item_id);
  } else {
    ChatWinCtrl::SendCSPersonalizeWindowOperaReq(
        PERSONALIZE_WINDOW_CONSUME_ITEM, static_cast<int>(kind_), frame_.seq, item->item_id);
  }
}

}  // namespace corvanth
