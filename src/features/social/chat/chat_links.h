#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/chat.h"
#include "protocol/common_struct.h"

namespace corvanth {

class EditBox;

inline constexpr int CHAT_POS_MAX = 1;
inline constexpr int CHAT_ITEM_MAX = 3;
inline constexpr int CHAT_FACE_MAX = 5;

enum class ChatLinkKind { kPoint = 1, kItem = 2, kFace = 3 };

// Something picked for a message: how the edit box shows it, and the tag that is sent for that.
struct ChatLink {
  ChatLinkKind kind = ChatLinkKind::kFace;
  std::string shown;
  std::string tag;

  static ChatLink Face(int number);
  static ChatLink Item(const ItemDataWrapper& item);
  static ChatLink Point(std::string_view scene_name, int x, int y, int scene_id);
};

// The links that were picked and are not sent yet: one set for all edit boxes. It turns typed text
// into markup, in which every tag comes from a pick or a face code.
class ChatLinks {
 public:
  // Appends the link to the box's text, unless the text holds as many of its kind as it may.
  void Pick(EditBox& box, ChatLink link);

  void InsertFaceTab(int number) { pending_.push_back(ChatLink::Face(number)); }
  void InsertItemTab(const ItemDataWrapper& item) { pending_.push_back(ChatLink::Item(item)); }
  void InsertPointTab(std::string_view scene_name, int x, int y, int scene_id) {
    pending_.push_back(ChatLink::Point(scene_name, x, y, scene_id));
  }
  void ClearInput() { pending_.clear(); }

  std::string FormattingMsg(std::string_view typed,
                            CHAT_CONTENT_TYPE type = CHAT_CONTENT_TYPE::TEXT) const;
  // Whether the text keeps to the caps, or has room for one more of a kind. It says why not.
  bool ExamineEditText(std::string_view text, std::optional<ChatLinkKind> one_more = {});
  // Counts the links of a kind in the text, and forgets those that were edited away.
  int ExamineListByEditText(std::string_view text, ChatLinkKind kind);

 private:
  std::string CheckFaceAndItem(std::string_view text) const;

  std::vector<ChatLink> pending_;  // In the order picked.
};

}  // namespace corvanth
