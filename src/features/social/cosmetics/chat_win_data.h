#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/singleton.h"
#include "features/social/cosmetics/chat_frames.h"

namespace corvanth {

inline constexpr int kFacesPerGroup = 5;

// One level of a cosmetic, as the role's profession has it.
struct CosmeticLevel {
  ItemDataWrapper prof_item;  // The cost of leaving it.
  Attribute attr;
};

// One special face of the picker, counted from 0; active while it is still locked.
struct BigFaceTabEntry {
  int seq = 0;
  bool active = true;
};

struct BigFaceGroup {
  std::vector<int> faces;    // Counted from 1.
  std::optional<int> level;  // At which it unlocks.
  bool is_unlocked = false;
};

// The chat cosmetics: gold text, big faces, bubbles and frames. What depends on a record is empty
// until the server has sent that record.
class ChatWinData : public Singleton<ChatWinData> {
 public:
  static constexpr const char* kSecondCopyLog = "[ChatWinData] attempt to create singleton twice!";

  // ---- Gold text ----

  void SetTuHaoJinInfo(const SCTuHaoJinInfo& info) { gold_text_ = info; }
  const std::optional<SCTuHaoJinInfo>& GetTuHaoJinInfo() const { return gold_text_; }
  // The level that unlocks each colour, from colour 1.
  std::vector<int> GetLevelActiveCfg() const;
  // Of the stored level, or of the next. The row's colour number is not carried: the gold-text tab
  // reads which colours a level unlocks from GetLevelActiveCfg, and nothing else asks.
  std::optional<CosmeticLevel> GetCurLevelCfg(bool next = false) const;
  std::optional<Color> GetColorCfg(int color) const;

  // ---- Big faces ----

  void SetSCBigChatFaceAllInfo(int level) { big_face_level_ = level; }
  std::optional<int> GetSCBigChatFaceAllInfo() const { return big_face_level_; }
  std::vector<BigFaceGroup> GetBigChatFaceGroup() const;
  std::optional<CosmeticLevel> GetCurrLevelCfg(bool next = false) const;
  // The id of the last face that may be sent.
  std::optional<int> GetCanSendBigFaceNum() const;
  // Faces 0 to `highest`, each locked unless a group unlocked by the level lists it.
  std::vector<BigFaceTabEntry> GetCanSendBigFaceChatTab(int highest) const;

  // ---- Bubbles ----

  void SetSCBubbleWindowInfo(const SCBubbleWindowInfo& info) { bubbles_ = info; }
  // The type in use, or kNoBubbleType.
  std::optional<int> GetCurrChooseBubble() const;
  const std::vector<ChatFrameRow>& GetBubbleGroup() const { return personalize_->bubble_rim; }
  // By type.
  std::vector<int> GetBubbleActiveLevel() const;
  std::optional<int> GetChooseBubbleLevel(int seq) const;
  std::optional<CosmeticLevel> GetBubbleCurrInfo(int type, int64_t level) const;
  // What all bubbles give together.
  Attribute GetCurrBubbleCap() const;

  ChatFrames& Frames() { return frames_; }
  const ChatFrames& Frames() const { return frames_; }

  // ---- Red dots. They price the row after the current one, so they light a little late. ----

  bool GetTuHaoJinRemind() const { return CanPay(GetCurLevelCfg(true)); }
  bool GetBigFaceRemind() const { return CanPay(GetCurrLevelCfg(true)); }
  // Only for a bubble that is not active yet.
  bool GetBubbleRemind() const;
  bool GetWinFaceRemind() const;
  // The items that each of them depends on.
  std::vector<int> GetTuHaoJinRemindList() const;
  std::vector<int> GetBigChatFaceRemindList() const;
  std::vector<int> GetBubbleWindowRemindList() const;

  static bool CanPay(const std::optional<CosmeticLevel>& level);

 private:
  std::vector<int> BigFaceUnlockLevels() const;
  int UnlockedGroupCount() const;

  Table<GoldTextTable> gold_table_;
  Table<BigFaceTable> face_table_;
  Table<PersonalizeWindowTable> personalize_;
  std::optional<SCTuHaoJinInfo> gold_text_;
  std::optional<int> big_face_level_;
  std::optional<SCBubbleWindowInfo> bubbles_;
  ChatFrames frames_;
};

}  // namespace corvanth
