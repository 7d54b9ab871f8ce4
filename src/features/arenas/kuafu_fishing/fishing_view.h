#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/handle.h"
#include "features/arenas/kuafu_fishing/bait_select_item_render.h"
#include "features/arenas/kuafu_fishing/fishing_data.h"
#include "features/arenas/kuafu_fishing/fishing_render.h"
#include "features/social/chat/chat_msg_info.h"
#include "ui/lists/list_view.h"
#include "ui/windows/full_base_view.h"

namespace corvanth {

class Alert;
class AnimateSprite;
class Fish;
class FishingPanels;
class FishingRoleShowItemRender;
class Label;
class RichText;
class Sprite;

// The pond's window: the cast, the bite and the pull, automatic fishing, the baits, the tally, the
// four anglers who may be stolen from, the steal news, and a strip of world chat. The six panels
// of results and gears are its FishingPanels.
class FishingView : public FullBaseView {
 public:
  static constexpr int kRoleShows = 4;
  static constexpr int kFineBaitRow = 2;
  static constexpr int kGoldenBaitRow = 3;
  static constexpr int kPondFish = 10;
  static constexpr double kRankPollSeconds = 3;
  static constexpr double kChatRedrawSeconds = 0.2;
  static constexpr double kAutoCastSeconds = 1;
  static constexpr double kAutoPullSeconds = 3;
  static constexpr const char* kActCountDown = "ActCountDown";
  static constexpr const char* kDragCountDown = "DragRodCountDown";

  explicit FishingView(FishingData& data);
  ~FishingView() override;

  // From the chat: every new line while the window is open.
  void UpdateWorldChatContent(const ChatLine& line);
  void UpRandUserGetFish(const SCFishingGetFishBrocast& message);
  void ChangeBait();

  // What a tap on the operate control does; automatic fishing runs it too.
  void OnClickToOperatePole();
  void OnClickToAutoFishing();
  void OnCloseHandler();
  // The finer baits' purchase, the second and third rows of the bait table. The rows of the bait
  // list carry their own buy buttons.
  void OnClickBuyBait1() { OpenBaitShop(kFineBaitRow); }
  void OnClickBuyBait2() { OpenBaitShop(kGoldenBaitRow); }
  FishingPanels* Panels() { return panels_.get(); }

 private:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override;
  void CloseCallBack(CloseReason reason) override;
  void ReleaseCallBack() override;
  void OnFlush(const FlushRequests& requests, int index) override;

  void CreatePond();
  void CreateFish();
  void CreateBubble(int index, float x, float y);
  void CreateRod();
  void CreateRoleShows();
  void CreateList();
  void CreateTalkWindow();
  void BindControls();
  void StartRankPoll();
  void Update(double now, double elapsed);

  void OnClickToCastRod();
  void PlayRod(int effect, bool hold_last_frame);
  void StopRodAnimation();
  void SendAutoFishingOn();
  void StartAutoStep(double seconds);

  void FlushBait();
  void FlushCountDown();
  void FlushUserInfo();
  void FlushAllFishingUserInfo();
  void UpRandUserInfoList();
  void FlushTalkTip();
  void ShowEventPicture(bool shown);
  void UpdateCountDownTime();
  void CompleteCountDownTime();
  void StartActCountDown();
  void CompleteActTime();
  void OnClickInfo();
  void RedrawChat();
  void ShowVoiceItem(const ChatMsgInfo& line);
  void HideVoiceItem();

  FishingData& data_;
  std::unique_ptr<FishingPanels> panels_;
  std::vector<std::unique_ptr<Fish>> fish_list_;
  std::vector<Handle<AnimateSprite>> bubble_eff_list_;
  std::array<Handle<FishingRoleShowItemRender>, kRoleShows> role_show_list_;
  ChatLine chat_msg_info_;
  double chat_time_ = 0;
  Token update_chat_quest_;
  bool if_load_com_ = false;
  bool if_release_ = false;
  // Whether the player has the catch log out; it stays so from one showing to the next.
  bool log_open_ = false;
  Token send_fishing_rank_time_;
  std::unique_ptr<Alert> auto_fish_alert_;
  std::unique_ptr<Alert> alert_;
  Handle<Node> record_item_;
  Handle<Node> pond_;
  Handle<Sprite> rod_;
  Handle<AnimateSprite> rod_animation_;
  Handle<Sprite> operate_word_;
  Handle<Sprite> event_picture_;
  Handle<AnimateSprite> hook_effect_;
  Handle<ListView<BaitSelectItemRender>> bait_list_;
  Handle<ListView<FishingRender>> news_list_;
  Handle<RichText> chat_text_;
  Handle<Label> chat_more_;
  Token update_;
  Token item_change_;
  Token auto_step_;
  Token act_count_down_;
  Token drag_count_down_;
};

}  // namespace corvanth
