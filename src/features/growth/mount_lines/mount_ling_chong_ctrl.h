#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/token.h"
#include "features/growth/mount_lines/mount_ling_chong_data.h"
#include "framework/base_controller.h"

namespace corvanth {

class LingChongDevourView;
class MountLingChongDisplayBox;
struct MountLingChongDisplayRecord;
class MountLingChongView;

// The five growth lines: it keeps their info messages in the model, counts their red dots, plays
// the spirit pet's strikes in the scene and sends every request of the lines, getting on and off
// the fight mount included.
class MountLingChongCtrl : public BaseController, public Singleton<MountLingChongCtrl> {
 public:
  static constexpr const char* kSecondCopyLog =
      "[MountLingChongCtrl] attempt to create singleton twice!";

  MountLingChongCtrl();
  ~MountLingChongCtrl() override;

  MountLingChongData& GetData() { return data_; }
  MountLingChongView& GetView() { return *view_; }
  MountLingChongDisplayBox& GetDisplayBox() { return *display_box_; }
  LingChongDevourView& GetDevourView() { return *devour_view_; }

  // The growth window, on that tab or the one shown last.
  void Open(std::optional<int> tab = {});
  // The appearance window on that tab, which the router refuses while it is locked.
  static void OpenAppearanceTab(int tab_value);
  // The growth tip box with that record, in place of what it showed.
  void DisplayBoxOpen(MountLingChongDisplayRecord record);
  // The spirit pet's devour window.
  void LingchongDevourOpen();

  // Each parameter is 0 when the caller gives none.
  static void SendMountReq(int req_type, int param1 = 0, int param2 = 0);
  static void SendFightMountReq(int req_type, int param1 = 0, int param2 = 0);
  static void SendLingChongReq(int req_type, int param1 = 0, int param2 = 0);
  static void SendLingQiMountReq(int req_type, int param1 = 0, int param2 = 0);
  static void SendLingYiMountReq(int req_type, int param1 = 0, int param2 = 0);
  // The request of a line by its MOUTN_LINGCHONG_APPE_TYPE value; nothing for another value.
  static void SendLineReq(int line, int req_type, int param1 = 0, int param2 = 0);
  static void SendLingChongDevourEquip(int is_recalc, std::vector<int> index_list);
  // A FIGHT_MOUNT_GOON_REQ_TYPE value. Dropped while the main role changes mount.
  static void SendFightGoonMount(int flag);

  // The red dot of the line that the id names; 0 for any other id.
  int CheckMountLingChongRemind(std::string_view remind_id) const;

  // The red dot of each line, by line.
  static std::string_view LineRemindId(int line);

 private:
  static constexpr int kLines = MOUTN_LINGCHONG_APPE_TYPE::kLastLine + 1;

  void RegisterReminders();
  void RegisterWindows();
  void OpenTourDisplayBox();
  void OnMountInfo(const SCMountInfo& info);
  void OnFightMountInfo(const SCFightMountInfo& info);
  void OnLingQiMountInfo(const SCLingQiMountInfo& info);
  void OnLingYiInfo(const SCLingYiInfo& info);
  void OnLingChongInfo(const SCLingChongInfo& info);
  void OnLineChanged(const MountLineChange& change);
  void RebuildAtRebirthPoint(int line, int star_level, bool after_rebirth);
  void FlushLineTab(const MountLineChange& change);
  void OnLingChongSkillTargetList(const SCLingChongSkillTargetList& message);

  MountLingChongData data_;
  std::unique_ptr<MountLingChongView> view_;
  std::unique_ptr<MountLingChongDisplayBox> display_box_;
  std::unique_ptr<LingChongDevourView> devour_view_;
  // Each line's item red dot, registered on its first info message.
  std::array<Token, kLines> item_reminders_;
};

}  // namespace corvanth
