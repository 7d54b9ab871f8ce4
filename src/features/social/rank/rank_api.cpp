/*
 * Gives features one way to ask for ranking lists and read them without knowing who keeps them. A
 * key's kind picks the registered source, and its type is passed on to that source. Asking returns
 * nothing: the answer is announced by the shared list_arrived signal, after which Lines reads the
 * stored list. OnList and AskOnce wrap that signal for a single key.
 */
#include "features/social/rank/rank_api.h"

#include <memory>
#include <string_view>

#include "features/social/rank/rank_data.h"

namespace corvanth::RankApi {
namespace {

// Null both when Ranks does not exist and when no source is registered for the kind, so callers
// make one check for the two cases.
const RankSource* SourceOf(RankKind kind) {
  const Ranks* ranks = Ranks::TryInstance();
  return ranks ? ranks->sources.Find(kind) : nullptr;
}

}  // namespace

std::optional<RankKey> KeyOfClientType(int client_type) {
  return RankData::GetRankServerType(client_type);
}

std::optional<int> PersonRankTypeNamed(std::string_view name) {
  struct Named {
    std::string_view name;
    int type;
  };
  // Kept by hand beside the constants: a new member of PersonRankType needs a row here before a
  // route can name it.
  static constexpr Named kTypes[] = {
      {"ZhanLi", PersonRankType::ZhanLi},
      {"Level", PersonRankType::Level},
      {"Equip", PersonRankType::Equip},
      {"MeiLi", PersonRankType::MeiLi},
      {"CAPABILITY_CAMP_1", PersonRankType::CAPABILITY_CAMP_1},
      {"CAPABILITY_CAMP_2", PersonRankType::CAPABILITY_CAMP_2},
      {"CAPABILITY_CAMP_3", PersonRankType::CAPABILITY_CAMP_3},
      {"Mount", PersonRankType::Mount},
      {"Mentality", PersonRankType::Mentality},
      {"Wing", PersonRankType::Wing},
      {"Charm", PersonRankType::Charm},
      {"CharmMale", PersonRankType::CharmMale},
      {"CharmFemale", PersonRankType::CharmFemale},
      {"KillWorldBoss", PersonRankType::KillWorldBoss},
      {"RaChongzhi", PersonRankType::RaChongzhi},
      {"RkConsumeGold", PersonRankType::RkConsumeGold},
      {"RedPaperConsumeGold", PersonRankType::RedPaperConsumeGold},
      {"RedPaperLuckyValue", PersonRankType::RedPaperLuckyValue},
      {"Evil", PersonRankType::Evil},
      {"RaDayChongzhiNum", PersonRankType::RaDayChongzhiNum},
      {"RaDayConsumeNum", PersonRankType::RaDayConsumeNum},
      {"PlantingTreePlanting", PersonRankType::PlantingTreePlanting},
      {"PlantingTreeWatering", PersonRankType::PlantingTreeWatering},
      {"SpeedRecharge", PersonRankType::SpeedRecharge},
      {"RunningmanContribution", PersonRankType::RunningmanContribution},
      {"MultiChallengeHurt", PersonRankType::MultiChallengeHurt},
      {"MountGrade", PersonRankType::MountGrade},
      {"FabaoGrade", PersonRankType::FabaoGrade},
      {"LingChongGrade", PersonRankType::LingChongGrade},
      {"WingGrade", PersonRankType::WingGrade},
      {"ShenWuGrade", PersonRankType::ShenWuGrade},
      {"OGA_LEVEL", PersonRankType::OGA_LEVEL},
      {"OGA_MOUNT_GRADE", PersonRankType::OGA_MOUNT_GRADE},
      {"OGA_LINGCHONG_GRADE", PersonRankType::OGA_LINGCHONG_GRADE},
      {"OGA_DAY_CHONGZHI_RANK", PersonRankType::OGA_DAY_CHONGZHI_RANK},
      {"OGA_STONE_LEVEL", PersonRankType::OGA_STONE_LEVEL},
      {"OGA_CAPABILITY_ALL", PersonRankType::OGA_CAPABILITY_ALL},
      {"PERSON_RANK_TYPE_CSA_DAY_CONSUME_RANK",
       PersonRankType::PERSON_RANK_TYPE_CSA_DAY_CONSUME_RANK},
      {"GUAJI_EFFICIENCY", PersonRankType::GUAJI_EFFICIENCY},
      {"PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL", PersonRankType::PERSON_RANK_TYPE_CSA_RECHARGE_TOTAL},
      {"LingqiGrade", PersonRankType::LingqiGrade},
      {"OGA_LINGQI_GRADE", PersonRankType::OGA_LINGQI_GRADE},
      {"ZhanqiGrade", PersonRankType::ZhanqiGrade},
      {"OGA_LINGYI_GRADE", PersonRankType::OGA_LINGYI_GRADE},
      {"LingYiGrade", PersonRankType::LingYiGrade},
      {"RA_CHONGZHI_3_NUM", PersonRankType::RA_CHONGZHI_3_NUM},
      {"RA_CONSUME_3_NUM", PersonRankType::RA_CONSUME_3_NUM},
      {"TianXianGeRank", PersonRankType::TianXianGeRank},
      {"CampZhanLi", PersonRankType::CampZhanLi},
  };
  for (const Named& named : kTypes) {
    // The whole name must match, case included, so "Charm" does not find CharmMale.
    if (named.name == name) return named.type;
  }
  return std::nullopt;
}

void AskList(RankKey key) {
  const RankSource* source = SourceOf(key.kind);
  // A source may leave a function unset, so it is tested before the call; the request is then
  // dropped silently.
  if (source && source->ask) source->ask(key.type);
}

std::vector<RankLine> Lines(RankKey key) {
  const RankSource* source = SourceOf(key.kind);
  return source && source->lines ? source->lines(key.type) : std::vector<RankLine>{};
}

std::optional<int> MyPlace(RankKey key) {
  const RankSource* source = SourceOf(key.kind);
  return source && source->my_place ? source->my_place(key.type) : std::nullopt;
}

Token OnList(RankKey key, std::function<void()> listener) {
  Ranks* ranks = Ranks::TryInstance();
  if (!ranks) return {};
  return ranks->list_arrived.Connect([key, listener = std::move(listener)](RankKey arrived) {
    // The signal carries the lists of all kinds, so both parts of the key must match: {Person, 1}
    // does not answer a wait for {Guild, 1}.
    if (arrived == key) listener();
  });
}

Token AskOnce(RankKey key, std::function<void(const RankLines&)> on_list) {
  // Shared by the listener and the returned token, so that either can end the wait: the listener
  // when the list comes, the token's holder before that.
  auto heard = std::make_shared<Token>();
  *heard = OnList(key, [key, heard, on_list = std::move(on_list)] {
    // Ending the wait ends this very listener, so what it needs is copied first.
    const RankKey asked = key;
    const auto call = on_list;
    // The connection is taken out and ended before the callback runs, so a callback that asks for
    // the same key again is not answered twice by this wait.
    Token once = std::move(*heard);
    once.Reset();
    call(Lines(asked));
  });
  // Asked only after the listener is connected, so even an immediate answer would be heard.
  AskList(key);
  return Token::OnEnd([heard] { heard->Reset(); });
}

}  // namespace corvanth::RankApi
