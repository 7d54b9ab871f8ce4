/*
 * Owns the cosmetics windows and ties them to the server, the reminders, the chat window and the
 * tour. The constructor makes the windows first, since the route and the tour stops refer to them,
 * and then registers everything else. A server message is stored in data_ before any window is
 * flushed, because the windows read their values from there. Chat gets its answers through the
 * callbacks given to ChatSeams, and other code opens the windows through the Open methods.
 */
#include "features/social/cosmetics/chat_win_ctrl.h"

#include "base/maths.h"
#include "features/social/chat/chat_api.h"
#include "features/social/chat/chat_seams.h"
#include "features/social/cosmetics/chat_attr_tip_view.h"
#include "features/social/cosmetics/chat_frames_view.h"
#include "features/social/cosmetics/chat_win_view.h"
#include "framework/constants/guide_module_name.h"
#include "framework/language.h"
#include "player/remind/remind.h"
#include "player/unlock/fun_open.h"
#include "ui/windows/tour.h"

namespace corvanth {

struct ChatWinCtrl::Windows {
  ChatWinView main;
  ChatAttrTip attr_tip;
  ChatFramesView frames;
  ChatWinAttrTip frames_tip;
  ChatActiveBagView active_bag;
};

ChatWinCtrl::ChatWinCtrl() : windows_(std::make_unique<Windows>()) {
  RegisterProtocol(&ChatWinCtrl::OnTuHaoJinInfo);
  RegisterProtocol(&ChatWinCtrl::OnBigChatFaceAllInfo);
  RegisterProtocol(&ChatWinCtrl::OnBubbleWindowInfo);
  RegisterProtocol(&ChatWinCtrl::OnBubbleRimInfo);
  scope_ += FunOpen::Instance().RegisterRoute(GuideModuleName::ChatWinView, windows_->main);
  AddReminders();
  AnswerChat();
  AddTourStops();
}

// Defaulted here and not in the class, because std::unique_ptr can destroy Windows only where its
// definition is known.
ChatWinCtrl::~ChatWinCtrl() = default;

void ChatWinCtrl::AddReminders() {
  using namespace RemindId;
  Remind& remind = Remind::Instance();
  // Each reminder is a function that reads data_ when asked, so its answer follows the latest
  // message.
  scope_ += remind.RegisterOneRemind(face_tuhaojin, [this] { return data_.GetTuHaoJinRemind(); });
  scope_ += remind.RegisterOneRemind(face_big_face, [this] { return data_.GetBigFaceRemind(); });
  scope_ += remind.RegisterOneRemind(face_bubble, [this] { return data_.GetBubbleRemind(); });
  // The chat window's cosmetics button shows the sum of these three dots. It is redrawn when one
  // of them moves, from the start, rather than at every dot of any feature while the cosmetics
  // window is loaded: waiting for that window would leave the button's dot stale until it opened.
  scope_ += remind.Watch({face_tuhaojin, face_big_face, face_bubble},
                         [](int) { chat::FlushChatWindowIcon(); });
}

void ChatWinCtrl::AnswerChat() {
  ChatSeams& chat = ChatSeams::Instance();
  // A reference into data_, not a copy: the callbacks below must see frames that arrive after they
  // are registered.
  const ChatFrames& frames = data_.Frames();
  scope_ += chat.open_cosmetics.Provide([this] { Open(); });
  scope_ += chat.text_color.Provide([this](int color) { return data_.GetColorCfg(color); });
  scope_ += chat.last_big_face.Provide([this] { return data_.GetCanSendBigFaceNum(); });
  scope_ += chat.unlocked_big_faces.Provide([this](int highest) {
    std::vector<bool> unlocked;
    for (const BigFaceTabEntry& entry : data_.GetCanSendBigFaceChatTab(highest)) {
      // The flag runs opposite to the answer: entries with active false, false and true come out
      // as unlocked, unlocked and locked.
      unlocked.push_back(!entry.active);
    }
    return unlocked;
  });
  // While no bubble is known, chat is told 0, which is also the type of the bubble whose seq is 1.
  scope_ += chat.chosen_bubble.Provide([this] { return data_.GetCurrChooseBubble().value_or(0); });
  scope_ += chat.bubble_frame.Provide([&] { return frames.CurUseSeq(ChatFrameKind::kBubble); });
  scope_ += chat.strip_frame.Provide([&] { return frames.CurUseSeq(ChatFrameKind::kChatWindow); });
  scope_ += chat.has_cosmetics_reminder.Provide([this] { return data_.GetWinFaceRemind(); });
}

void ChatWinCtrl::AddTourStops() {
  scope_ += Tour::Add(windows_->main);
  scope_ += Tour::Add(windows_->frames);
  scope_ += Tour::Add(windows_->frames_tip);
  // The tip shows only what OpenFor gives it, so the tour opens it through a function with the
  // present and next levels of the big faces.
  scope_ += Tour::Add(windows_->attr_tip, [this] {
    windows_->attr_tip.OpenFor(Lang("Chat", "AttrTipTitleExpre"), data_.GetCurrLevelCfg(),
                               data_.GetCurrLevelCfg(true));
  });
  // The bag needs a frame to be opened for. The tour gives it the first row of the bubble group,
  // or a default row if that group is empty.
  scope_ += Tour::Add(windows_->active_bag, [this] {
    const ChatFrameRow* first = At(data_.GetBubbleGroup(), 0);
    OpenActiveBag(ChatFrameKind::kBubble, first ? *first : ChatFrameRow{});
  });
}

void ChatWinCtrl::Open(std::optional<int> tab) { windows_->main.Open(tab); }

void ChatWinCtrl::OpenFrames(ChatFrameKind kind) {
  // The frames window counts its tabs from 1, so TabOf adds one to the kind's number.
  windows_->frames.Open(ChatFramesView::TabOf(kind));
}

void ChatWinCtrl::OpenActiveBag(ChatFrameKind kind, const ChatFrameRow& frame) {
  windows_->active_bag.OpenFor(kind, frame);
}

void ChatWinCtrl::OpenChatWinAttrTipView() { windows_->frames_tip.Open(); }

void ChatWinCtrl::OnTuHaoJinInfo(const SCTuHaoJinInfo& info) {
  // Storing comes first, since both the redraw and the list of cost items passed to Announce are
  // taken from data_. The next two handlers keep the same order.
  data_.SetTuHaoJinInfo(info);
  Announce(ChatWinViewIndex::TUHAOJIN, RemindId::face_tuhaojin, data_.GetTuHaoJinRemindList());
}

void ChatWinCtrl::OnBigChatFaceAllInfo(const SCBigChatFaceAllInfo& info) {
  data_.SetSCBigChatFaceAllInfo(info.big_face_level);
  Announce(ChatWinViewIndex::BIGFACECHAT, RemindId::face_big_face,
           data_.GetBigChatFaceRemindList());
}

void ChatWinCtrl::OnBubbleWindowInfo(const SCBubbleWindowInfo& info) {
  data_.SetSCBubbleWindowInfo(info);
  Announce(ChatWinViewIndex::BUBBLE, RemindId::face_bubble, data_.GetBubbleWindowRemindList());
}

void ChatWinCtrl::OnBubbleRimInfo(const SCPersonalizeWindowBubbleRimInfo& info) {
  data_.Frames().SetPersonalizeWindowBubbleRimInfo(info);
  // Both windows show these records, the tabs as state and progress and the bag as progress, so
  // both are redrawn. No cost items are registered for frames here.
  windows_->frames.Flush();
  windows_->active_bag.Flush();
}

// The cost items go by the profession, which can change, so they are listed anew each time.
void ChatWinCtrl::Announce(int tab, std::string_view remind_id,
                           const std::vector<int>& cost_items) {
  windows_->main.Flush(tab);
  // The assignment replaces the tab's former registration, so each tab keeps one at a time however
  // often its message comes.
  cost_items_[tab] = Remind::Instance().RegisterOneItemRemind(cost_items, remind_id);
}

REGISTER_CONTROLLER(ChatWinCtrl);

}  // namespace corvanth
