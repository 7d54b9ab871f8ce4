#include "features/social/chat/chat_links.h"

#include <map>

#include "base/maths.h"
#include "base/text.h"
#include "features/common/tips/item_links.h"
#include "features/social/chat/chat_data.h"
#include "features/social/chat/chat_markup.h"
#include "features/social/chat/chat_seams.h"
#include "framework/language.h"
#include "player/items/item_data.h"
#include "ui/notices/sys_msg_ctrl.h"
#include "ui/widgets/edit_box.h"

namespace corvanth {
namespace {

using enum ChatLinkKind;

constexpr std::pair<ChatLinkKind, int> kCaps[] = {
    {kPoint, CHAT_POS_MAX}, {kItem, CHAT_ITEM_MAX}, {kFace, CHAT_FACE_MAX}};

// Takes from typed text whatever a receiver would read as a tag or a marker.
std::string Disarmed(std::string_view typed) {
  std::string text = ReplaceAll(ReplaceAll(typed, "{", "("), "}", ")");
  while (text.find(kChatMarkerSeparator) != std::string::npos) {
    text = ReplaceAll(text, kChatMarkerSeparator, "| |");
  }
  return text;
}

int Occurrences(std::string_view text, std::string_view piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + piece.size())) {
    ++count;
  }
  return count;
}

// The face whose code, a slash and two digits, `text` begins with, if the role may send it.
std::optional<ChatLink> TypedFace(std::string_view text) {
  if (!text.starts_with('/')) return std::nullopt;
  const int number = ParseInt(text.substr(1, 2)).value_or(0);
  const bool is_standard = number >= 1 && number <= kStandardFaceCount;
  const bool is_unlocked = number >= COMMON_CONSTS::BIGCHAT_TESHUFACE_ID_FIRST &&
                           number <= ChatSeams::Instance().last_big_face().value_or(0);
  ChatLink face = ChatLink::Face(number);
  if ((is_standard || is_unlocked) && text.starts_with(face.shown)) return face;
  return std::nullopt;
}

// The picked link that `text` begins with. Namesakes are used in the order picked, and the last
// of them serves for any further mention. Giving every mention of a name the first pick's link
// would send two different items of one name as the same item twice.
std::optional<ChatLink> TakePicked(std::vector<ChatLink>& unused, std::string_view text) {
  const ChatLink* longest = nullptr;
  for (const ChatLink& link : unused) {
    const bool is_longer = !longest || link.shown.size() > longest->shown.size();
    if (is_longer && text.starts_with(link.shown)) longest = &link;
  }
  if (!longest) return std::nullopt;
  ChatLink taken = *longest;
  if (std::ranges::count(unused, taken.shown, &ChatLink::shown) > 1) {
    unused.erase(unused.begin() + (longest - unused.data()));
  }
  return taken;
}

}  // namespace

ChatLink ChatLink::Face(int number) {
  return {kFace, Format("/%02d", number), Format("{face;%02d}", number)};
}

ChatLink ChatLink::Item(const ItemDataWrapper& item) {
  return {kItem, Format("[%s]", ItemData::GetItemName(item.item_id)), ItemLink(item)};
}

ChatLink ChatLink::Point(std::string_view scene_name, int x, int y, int scene_id) {
  return {kPoint, Lang("Chat", "PosFormat", scene_name, x, y),
          Format("{point;%s;%d;%d;%d}", scene_name, x, y, scene_id)};
}

void ChatLinks::Pick(EditBox& box, ChatLink link) {
  if (!ExamineEditText(box.GetText(), link.kind)) return;
  box.SetText(box.GetText() + link.shown);
  pending_.push_back(std::move(link));
}

std::string ChatLinks::FormattingMsg(std::string_view typed, CHAT_CONTENT_TYPE type) const {
  if (type == CHAT_CONTENT_TYPE::AUDIO) return std::string(typed);
  return CheckFaceAndItem(Trim(Disarmed(typed)));
}

// One scan from the left takes at each place the longest picked form, else a typed face code.
// Turning every face code into a face first, and the items after, would break an item whose
// bracketed name holds a face code, so that its link never matched.
std::string ChatLinks::CheckFaceAndItem(std::string_view text) const {
  std::vector<ChatLink> unused = pending_;
  std::string markup;
  while (!text.empty()) {
    std::optional<ChatLink> link = TakePicked(unused, text);
    if (!link) link = TypedFace(text);
    markup += link ? std::string_view(link->tag) : text.substr(0, 1);
    text.remove_prefix(link ? link->shown.size() : 1);
  }
  return markup;
}

bool ChatLinks::ExamineEditText(std::string_view text, std::optional<ChatLinkKind> one_more) {
  bool fits = true;
  for (const auto& [kind, cap] : kCaps) {
    const int count = ExamineListByEditText(text, kind) + (one_more ? 1 : 0);
    if (count <= cap || one_more.value_or(kind) != kind) continue;
    SysMsgCtrl::ErrorRemind(Lang("Chat", Format("TipMax%d", kind)));
    fits = false;
  }
  return fits;
}

// Each pick is looked for anywhere in the text, not only after the previous pick's mention: a
// player who moves one link before another still sees both in the box, and dropping the one now
// first would send it as plain words. A form is counted once, with all its mentions, and a pick
// of a form is kept only while the text mentions that form at least as often as it was picked.
int ChatLinks::ExamineListByEditText(std::string_view text, ChatLinkKind kind) {
  std::map<std::string, int> picks_by_form;
  std::vector<ChatLink> kept;
  int count = 0;
  for (ChatLink& link : pending_) {
    if (link.kind == kind) {
      const int mentions = Occurrences(text, link.shown);
      const int picks = ++picks_by_form[link.shown];
      if (picks > mentions) continue;
      if (picks == 1) count += mentions;
    }
    kept.push_back(std::move(link));
  }
  pending_ = std::move(kept);
  return count;
}

}  // namespace corvanth
