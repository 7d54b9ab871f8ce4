#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/seam.h"
#include "base/signal.h"
#include "features/dungeons/daily/daily_data.h"
#include "framework/base_controller.h"
#include "player/unlock/route.h"
#include "protocol/wabao.h"

namespace corvanth {

class DailyLingyuView;
class DailyPopups;
class DailyRuns;
class DailyView;
class DailyWaBao;
struct DailyFbRow;
struct LingyuFbEntry;
struct StoryChapterRecord;

namespace EquipFb {
inline constexpr int MAX_LEVEL = 40;
}  // namespace EquipFb

namespace WeaponFb {
inline constexpr int MAX_CHAPTER = 20;
inline constexpr int MAX_LEVEL = 10;  // Levels of a chapter.
inline constexpr int MAX_REWARD = 3;  // Chests of a chapter.
}  // namespace WeaponFb

namespace WelfareFb {
inline constexpr int MAX_COUNT = 8;
}  // namespace WelfareFb

// The pages of the daily window that a redraw asks for. Only the welfare and tower tabs have
// indexes of their own; the rest redraw the whole window.
enum class DailyTab {
  kAll,
  kRiChang,
  kEquip,
  kTeam,
  kChallenge,
  kWeapon,
  kHigh,
  kWushuang,
  kSky,
  kHuan,  // The ring chain's page.
  kTumo,  // The daily task chain's page.
};

// The daily dungeons: their records, the start-up queries, the daily-dungeon reminder, the
// requests of the daily pages and of the team tower defence, and the results of the challenge,
// high and wushuang dungeon scenes.
class DailyCtrl : public BaseController, public Singleton<DailyCtrl> {
 public:
  static constexpr const char* kSecondCopyLog = "[DailyCtrl]:Attempt to create singleton twice!";

  DailyCtrl();
  ~DailyCtrl() override;

  DailyData& Data() { return data_; }
  // The weapon, equipment and welfare runs.
  const DailyRuns& Runs() const { return *runs_; }
  // The daily dungeon window; nothing in the game opens it but its own route.
  DailyView& View() { return *view_; }

  // ---- Requests. Parameters left out go as 0. ----
  static void SendEquipFbOperate(int operate, int p1 = 0, int p2 = 0, int p3 = 0);
  static void SendStoryFBGetRoleInfo() { SendEquipFbOperate(EQUIPFB_REQ_INFO); }
  static void SendWelfareFbOperate(int operate, int p1 = 0, int p2 = 0, int p3 = 0);
  static void SendDailyFbGetRoleInfo() { SendWelfareFbOperate(WELFAREFB_REQ_INFO); }
  static void SendDailyFbSaodang(int fb_index, bool quick_buy, bool twice);
  static void SendDailyExtraBuy(int fb_index);
  static void SendTeamFbRoomOperate(int type, int64_t p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0);
  static void SendTeamFbReqRoomList(int team_type);
  // The mode is only written to the log; the server has no field for it.
  static void SendTeamFbCreateRoom(int team_type, int mode, int capability_limit, bool auto_start);
  static void SendTeamFbJoinRoom(int team_type, int team_index);
  // 1 starts or marks ready; 0 withdraws the mark.
  static void SendTeamFbStarFb(int flag);
  // The room keeps its mode on the server; the request has no field for it.
  static void SendTeamFbChangeMode(int mode);
  static void SendTeamFbExitRoom();
  static void SendChallengeFbOperate(int operate, int p1 = 0, int p2 = 0, int p3 = 0);
  static void SendChallengeFbInfo() { SendChallengeFbOperate(REQINFO); }
  static void SendChallengeFbBuy() { SendChallengeFbOperate(BUYJOINTIMES); }
  static void SendChallengeFbSao(int chapter, bool quick_buy);
  static void SendChallengeFbReset(int chapter) { SendChallengeFbOperate(RESETLEVEL, chapter); }
  static void SendWeaponFbOperate(int operate, int p1 = 0, int p2 = 0, int p3 = 0);
  static void SendWeaponFbInfo() { SendWeaponFbOperate(WEAPONFB_REQ_INFO); }
  // The chest counts from 0 on the wire.
  static void SendWeaponFbReward(int chapter, int reward_index);
  static void SendWeaponFbSaodang(int chapter, int level, bool quick_buy);
  static void SendWeaponFbAddCount() { SendWeaponFbOperate(WEAPONFB_ADD_TIMES); }
  static void SendGaoZhanFbOperate(int operate = 0, int p1 = 0);
  static void SendWushuangFbOperate(int operate = 0, int p1 = 0);
  static void SendWushuangInfo() { SendWushuangFbOperate(WUSHUANGFB_REQ_INFO); }
  static void SendWushuangRewrad() { SendWushuangFbOperate(WUSHUANGFB_FETCH_REWARD); }

  void SetCurPeteqfbLevel(int level) { data_.SetCurPeteqfbLevel(level); }
  void FlushPeteqView() { flush_requested.Emit(DailyTab::kWeapon); }

  // ---- Treasure dig ----
  static void SendWabaoOperaReq(WABAO_OPERA_TYPE opera_type);
  // Sends the main role to the treasure, and offers the dig once it stands on it.
  void FlyToPos(int x, int y, int scene_id);
  void OpenDigView();
  DailyWaBao& WaBao() { return *wabao_; }

  // The ten queries of the world's first moment, in their order.
  void MainuiOpenCreate();

  // What the daily window redraws; it follows this once it exists.
  Signal<DailyTab> flush_requested;
  // The siege record's query belongs to the siege, which plugs in later.
  Seam<void()> send_siege_info{"send_siege_info"};

  // Entering a daily dungeon closes the daily window, then the dungeon's entry pop-up, the
  // challenge pop-up and the story pop-up; the other pop-ups stay as they are.
  void Close();
  // A route that names a welfare dungeon ("uin=select_daily_richang,uip=N") has the window's tab
  // choose it; any other route only opens the window.
  void Open(std::optional<int> index, const RouteParams& params);

  // ---- Pop-ups, for the pages that open them ----
  DailyPopups& Popups() { return *popups_; }
  void OpenDailyFbView(const DailyFbRow& record);
  void OpenDailyTeamView(int team_type);
  void OpenPhRewardView();
  // The chest counts from 1 within its chapter.
  void OpenPeteqRewardView(int chapter, int chest);
  void OpenWelkinPreView();
  void OpenJuQingFbView(const StoryChapterRecord& record);

  // The challenge dungeon's pop-up, for a dungeon row's opening level and free entries.
  void OpenLingyuFbView(const LingyuFbEntry& entry);
  DailyLingyuView& LingyuFbView() { return *lingyufb_view_; }

 private:
  void RegisterAllProtocals();
  void RegisterAllRemind();
  void PlugIntoDungeonRuntime();
  // The window, its route and its tour stop.
  void PlugInWindows();

  void OnAutoFbResult(const SCAutoFbResult& result);
  void OnTeamFbDayCount(const SCTeamFbDayCount& counts);
  void OnChallengeSceneInfo(const SCChallengeSceneInfo& info);
  void OnGaoZhanInfo(const SCGaozhanFbInfo& info);
  void OnGaozhanSceneInfo(const SCGaozhanSceneInfo& info);
  void OnWushuangInfo(const SCWushuangFbInfo& info);
  void OnWushaungSceneInfo(const SCWushuangSceneInfo& info);
  void DaycountChange(int counter_id);
  void OnOneTaskDataChange(int task_id, int reason);
  void WabaoInit();
  void DeleteWaBao();
  // The story dungeon's record and its page.
  void StoryInit();

  DailyData data_;
  std::unique_ptr<DailyView> view_;
  std::unique_ptr<DailyPopups> popups_;
  Token door_walk_;
  std::unique_ptr<DailyLingyuView> lingyufb_view_;
  std::unique_ptr<DailyWaBao> wabao_;
  Token wabao_page_;
  std::unique_ptr<DailyRuns> runs_;
};

}  // namespace corvanth
