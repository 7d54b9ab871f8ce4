/*
 * Shows stored chat lines in scrolling lists and lays out only those whose id is above the last
 * one shown, so ids must rise from oldest to newest. ChatListStack finds or makes the list for a
 * key, hides the others and hands the lines on. The touch overrides note whether a finger is down,
 * and the next update reads that to decide if the view may move.
 */
#include "features/social/chat/chat_list.h"

namespace corvanth {
namespace {

constexpr float IGNORE_OFFSET_Y = 200;
constexpr float kGap = 5;

int64_t IdOf(const ChatLine& line) { return line->msg_id; }

}  // namespace

ChatListView::ChatListView() {
  SetName("chat_list");
  SetVariableRows(true);
  SetMargin(kGap);
  SetItemsInterval(kGap);
}

void ChatListView::UpdateContentListView(const ChatLines& lines) {
  const bool held = IsHeld();
  // Read before the rows change, since appended lines raise MaxOffset and a player at the bottom
  // would then seem to have scrolled back.
  const bool follows = !held && !IsMoving() && MaxOffset() - Offset() <= IGNORE_OFFSET_Y;
  const int64_t newest_shown = GetCount() > 0 ? IdOf(*GetData(GetCount())) : 0;
  // With ids 1 to 100 shown and 3 to 102 given, 101 is the first new line and 98 precede it, so
  // two rows leave the top and two are appended.
  const auto fresh = std::ranges::upper_bound(lines, newest_shown, {}, IdOf);
  if (fresh == lines.begin()) {
    SetDataList({lines.begin(), lines.end()});
  } else if (fresh == lines.end()) {
    return;
  } else {
    // The list keeps what lies in view in its place as lines above it go.
    while (GetCount() > fresh - lines.begin()) RemoveAt(1);
    const float kept = Offset();
    std::for_each(fresh, lines.end(), [this](const ChatLine& line) { Append(line); });
    if (held) JumpTo(kept);
  }
  if (follows) JumpToBottom();
}

void ChatListView::NoteTouch(const Touch& touch) {
  is_touched_ = touch.phase == TouchPhase::kBegan || touch.phase == TouchPhase::kMoved;
}

bool ChatListView::InterceptTouch(const Touch& touch) {
  NoteTouch(touch);
  return ListView<ChatItemRender>::InterceptTouch(touch);
}

bool ChatListView::HandleTouch(const Touch& touch) {
  NoteTouch(touch);
  return ListView<ChatItemRender>::HandleTouch(touch);
}

void ChatListStack::ShowList(int64_t key, const ChatLines& lines) {
  Handle<ChatListView>& shown = lists_[key];
  if (!shown) {
    shown = Add<ChatListView>();
    shown->SetFrame(LocalBounds());
  }
  for (const auto& [other, list] : lists_) list->SetVisible(other == key);
  shown->UpdateContentListView(lines);
}

void ChatListStack::RemoveList(int64_t key) {
  // The extracted entry keeps the handle until the list has left its parent; an unknown key does
  // nothing.
  if (const auto removed = lists_.extract(key)) removed.mapped()->RemoveFromParent();
}

void ChatListStack::OnResize() {
  for (const auto& [key, list] : lists_) list->SetFrame(LocalBounds());
}

}  // namespace corvanth
