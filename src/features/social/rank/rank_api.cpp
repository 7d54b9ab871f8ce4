#include "features/social/rank/rank_api.h"

#include <memory>

#include "features/social/rank/rank_data.h"

namespace corvanth::RankApi {
namespace {

const RankSource* SourceOf(RankKind kind) {
  const Ranks* ranks = Ranks::TryInstance();
  return ranks ? ranks->sources.Find(kind) : nullptr;
}

}  // namespace

std::optional<RankKey> KeyOfClientType(int client_type) {
  return RankData::GetRankServerType(client_type);
}

void AskList(RankKey key) {
  const RankSource* source = SourceOf(key.kind);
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
    if (arrived == key) listener();
  });
}

Token AskOnce(RankKey key, std::function<void(const RankLines&)> on_list) {
  auto heard = std::make_shared<Token>();
  *heard = OnList(key, [key, heard, on_list = std::move(on_list)] {
    // Ending the wait ends this very listener, so what it needs is copied first.
    const RankKey asked = key;
    const auto call = on_list;
    Token once = std::move(*heard);
    once.Reset();
    call(Lines(asked));
  });
  AskList(key);
  return Token::OnEnd([heard] { heard->Reset(); });
}

}  // namespace corvanth::RankApi
