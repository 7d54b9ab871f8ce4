#include "features/social/rank/rank_api.h"

namespace corvanth::RankApi {
namespace {

const RankSource* SourceOf(RankKind kind) {
  const Ranks* ranks = Ranks::TryInstance();
  return ranks ? ranks->sources.Find(kind) : nullptr;
}

}  // namespace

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

}  // namespace corvanth::RankApi
