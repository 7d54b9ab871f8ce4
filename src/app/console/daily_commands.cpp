/*
 * Shows the daily dungeon records as text and sends the requests that change them, all through the
 * "daily" command. A request is looked up by its first two words in a table, whose entry reads the
 * numbers from the words that follow. Anything that matches no request prints the records instead,
 * and "on" or "off" switches a readout that is given the same text function. The records come from
 * the local model, so they show a request's effect only once the model has been updated.
 */
#include "app/console/client_cmd_ctrl.h"
#include "app/console/console_commands.h"
#include "app/console/readout.h"
#include "base/format.h"
#include "base/text.h"
#include "features/dungeons/daily/daily_ctrl.h"
#include "features/dungeons/daily/wabao/daily_wabao.h"

namespace corvanth {
namespace {

std::string EquipLine(const DailyData& data) {
  std::string line = Format("equipment: open chapter %d;", data.GetEqFbOpenLevel());
  for (const EquipFbChapter& chapter : data.equip_fb_info->level_list) {
    // The uses come from the chapter's record, but the purchases have to be asked of the model by
    // the chapter's level.
    line += Format(" %d:%d used/%d bought", chapter.level, chapter.day_times,
                   data.GetEqFbChapterBuyTimes(chapter.level));
  }
  return line;
}

std::string WelfareLine(const DailyData& data) {
  std::string line = "welfare:";
  for (const WelfareFbRecord& record : data.daily_fb_role_info->fb_list) {
    line +=
        Format(" %d:%d used/%d bought", record.fb_index, record.day_times, record.vip_buy_times);
  }
  return line;
}

std::string ChallengeLine(const DailyData& data) {
  const SCChallengeFbInfo& info = *data.lingyufb_info;
  std::string line =
      Format("challenge: joined %d, bought %d;", info.join_times, info.buy_join_times);
  // Chapters are numbered from 0, by their position in the list.
  for (size_t chapter = 0; chapter < info.level_t.size(); ++chapter) {
    const ChallengeFbChapter& record = info.level_t[chapter];
    line += Format(" %d:open %d pass %d layer %d", static_cast<int>(chapter), record.open_type,
                   record.is_pass, record.fight_layer);
  }
  return line;
}

// A status outside the three names also ends as "locked", because the last return stands after the
// switch.
std::string_view ChestWord(COMPLETE_STATUS status) {
  switch (status) {
    case YILINGQU:
      return "taken";
    case WEILINGQU:
      return "ready";
    case DEFAULT:
      break;
  }
  return "locked";
}

std::string WeaponLine(const DailyData& data) {
  const SCWeaponFbInfo& info = *data.peteqfb_info;
  std::string line = Format("weapon: %d left, bought %d, open %d-%d, next free at %d;",
                            info.remain_day_times, info.buy_times, info.open_chapter,
                            info.open_level, info.next_auto_add_times_timestamp);
  for (int chapter = 0; chapter < static_cast<int>(info.level_list.size()); ++chapter) {
    line += Format(" chapter %d %d stars, chests", chapter, data.GetPeteqChapterStars(chapter));
    // Chests count from 1 up to and including MAX_REWARD, while chapters count from 0.
    for (int chest = 1; chest <= WeaponFb::MAX_REWARD; ++chest) {
      line += Format(" %s", ChestWord(data.GetPeteqRewardStatus(chapter, chest)));
    }
  }
  return line;
}

// Takes no DailyData, since the dig keeps its state in a model of its own.
std::string DigLine() {
  const WaBaoVo& vo = DailyCtrl::Instance().WaBao().Data().GetWaBaoVo();
  return Format("dig: %d of %d done, bought %d, treasure in scene %d at %d,%d", vo.complete_times,
                vo.max_times, vo.buy_join_times, vo.baozang_scene_id, vo.baozang_pos_x,
                vo.baozang_pos_y);
}

// Every daily record as the model holds it, one line a dungeon.
std::string DailyRecords() {
  const DailyData& data = DailyCtrl::Instance().Data();
  const TeamFbLeft altar = data.GetTeamFbLeftTimes(TEAM_TYPE::WUJINJITAN);
  const TeamFbLeft tower = data.GetTeamFbLeftTimes(TEAM_TYPE::DUORENTAFANG);
  const DailyData::WushuangLevelInfo& wushuang = data.GetWushuangLevelInfo();
  const std::vector<std::string> lines = {
      EquipLine(data),
      WelfareLine(data),
      ChallengeLine(data),
      WeaponLine(data),
      Format("high: passed %d, sweep from %d, sweep up to %d", data.GetGaoZhanLevel(),
             data.GetGaoZhanCurLevel(), data.GetGaoZhanCanMaxLevel()),
      Format("wushuang: floor %d, day reward taken %d", wushuang.pass_level,
             wushuang.has_fetch_day_reward),
      Format("team: altar %d left (%d assists), tower %d left", altar.enter, altar.assist,
             tower.enter),
      DigLine(),
      Format("story: chapter %d open", data.GetStoryFBRoleInfo().open_chapter),
      Format("daily dungeon reminder: %d", data.GetFbRemind())};
  // Lines are joined without a newline at the end, so the last one closes the text.
  return Join(lines, "\n");
}

using Words = std::vector<std::string>;

// A missing or unreadable word counts as 0, which lets requests leave out their last numbers.
// Positions include the two request words, so the first number is at 2.
int NumberAt(const Words& words, size_t at) {
  return at < words.size() ? ParseInt(words[at]).value_or(0) : 0;
}

// The requests that the daily pages send, by their first words: "sweep welfare 1".
struct DailyRequest {
  // Exactly two words with one space between them, as SendRequest joins them before comparing.
  std::string_view words;
  // A plain function pointer, so an entry's lambda may capture nothing; whatever it needs has to
  // come from the words.
  void (*send)(const Words&);
};

constexpr DailyRequest kRequests[] = {
    {"sweep equip",
     [](const Words& w) { DailyCtrl::SendEquipFbOperate(EQUIPFB_AUTO, NumberAt(w, 2)); }},
    {"sweep welfare",
     [](const Words& w) {
       // The fourth word is a switch that only 1 turns on: "sweep welfare 3" passes 3, false,
       // false and "sweep welfare 3 1" passes 3, false, true.
       DailyCtrl::SendDailyFbSaodang(NumberAt(w, 2), false, NumberAt(w, 3) == 1);
     }},
    {"sweep challenge",
     [](const Words& w) { DailyCtrl::SendChallengeFbSao(NumberAt(w, 2), false); }},
    {"sweep weapon",
     [](const Words& w) { DailyCtrl::SendWeaponFbSaodang(NumberAt(w, 2), NumberAt(w, 3), false); }},
    {"sweep high", [](const Words&) { DailyCtrl::SendGaoZhanFbOperate(GAOZHANFB_AUTO, 1); }},
    {"buy equip",
     [](const Words& w) { DailyCtrl::SendEquipFbOperate(EQUIPFB_BUY_TIMES, NumberAt(w, 2)); }},
    {"buy welfare", [](const Words& w) { DailyCtrl::SendDailyExtraBuy(NumberAt(w, 2)); }},
    {"buy challenge", [](const Words&) { DailyCtrl::SendChallengeFbBuy(); }},
    {"buy weapon", [](const Words&) { DailyCtrl::SendWeaponFbAddCount(); }},
    {"chest weapon",
     [](const Words& w) { DailyCtrl::SendWeaponFbReward(NumberAt(w, 2), NumberAt(w, 3)); }},
    {"fetch wushuang", [](const Words&) { DailyCtrl::SendWushuangRewrad(); }},
    {"dig start", [](const Words&) { DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::START); }},
    {"dig here", [](const Words&) { DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::DIG); }},
    {"dig quick",
     [](const Words&) { DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::QUICK_COMPLETE); }},
    {"dig buy",
     [](const Words&) { DailyCtrl::SendWabaoOperaReq(WABAO_OPERA_TYPE::BUY_JOIN_TIMES); }},
};

// True means that a request was sent, not that the server granted it. "chest weapon 2 1" finds the
// entry "chest weapon" and calls SendWeaponFbReward(2, 1).
bool SendRequest(const Words& words) {
  // Keeps words[1] in range; a single word can never name a request.
  if (words.size() < 2) return false;
  const std::string head = words[0] + " " + words[1];
  for (const DailyRequest& request : kRequests) {
    // The whole head must match, so the order of the table does not matter.
    if (request.words != head) continue;
    request.send(words);
    return true;
  }
  return false;
}

}  // namespace

void AddDailyCommands(ClientCmdCtrl& console) {
  // Shared with the handler, which keeps the readout alive after this function returns and makes
  // "on" and "off" act on the same one.
  const auto readout = std::make_shared<Readout>("daily_records", Vec2{0, 1}, DailyRecords);
  console.RegCmdFunc(
      "daily",
      "daily dungeon records [on/off]; sweep/buy KIND N, chest weapon C N, fetch wushuang, "
      "dig start/here/quick/buy",
      [readout](std::string_view argument) {
        // Requests need the spaces between their words, which Run passes on unchanged.
        const std::vector<std::string> words = Split(Trim(argument), " ");
        // Compared with the argument as it came, so only the bare word switches the readout.
        if (argument == "on" || argument == "off") return readout->SetOn(argument == "on");
        // A request that was sent prints nothing; a bare "daily" or a mistyped request gets the
        // records as its answer.
        if (!SendRequest(words)) ClientCmdCtrl::Print("%s", DailyRecords());
      });
}

}  // namespace corvanth
