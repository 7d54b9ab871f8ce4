#include "features/social/chat/chat_filter.h"

#include "base/json.h"
#include "base/maths.h"
#include "base/text.h"
#include "features/login/signing.h"
#include "framework/global_config.h"
#include "framework/tables/config_manager.h"
#include "platform/http_client.h"

namespace corvanth {
namespace {

constexpr std::string_view kKeyword = "a";
constexpr std::string_view kSignKey = "chat_filter";

// A word may be written as a number (a digit is a word of its own); it matches as its decimal text.
struct ChatWordTable {
  static constexpr TableName kTable{"config_chatfilter_list", TableFolder::kOlder};
  std::vector<Json> words;
  FIELDS(words)
};

struct NameWordTable {
  static constexpr TableName kTable{"config_usernamefilter_list", TableFolder::kOlder};
  std::vector<Json> words;
  FIELDS(words)
};

std::vector<std::string> Texts(const std::vector<Json>& words) {
  std::vector<std::string> texts;
  texts.reserve(words.size());
  for (const Json& word : words) texts.push_back(word.AsString());
  return texts;
}

void Tidy(std::vector<std::string>& words) {
  std::erase(words, "");
  std::ranges::stable_sort(words, std::greater{}, CharacterCount);
}

}  // namespace

ChatFilter::ChatFilter()
    : filter_list_(Texts(Table<ChatWordTable>()->words)),
      usernamefilter_list_(Texts(Table<NameWordTable>()->words)) {
  Tidy(filter_list_);
  Tidy(usernamefilter_list_);
  CheckBackground();
}

void ChatFilter::CheckBackground() {
  const std::string& endpoint = GLOBAL_CONFIG().param_list.chat_filter_url;
  if (endpoint.empty()) return;
  const int64_t time = FloorToInt64(GLOBAL_CONFIG().EstimatedServerTime());
  const std::string url = Format("%s?keyword=%s&time=%s&sign=%s", endpoint, kKeyword, time,
                                 Signature({kKeyword, time}, kSignKey));
  request_ = HttpClient::Get(url, [this](const HttpReply& reply) {
    const std::optional<Json> json = ReplyJson(reply);
    if (json && RetOf(*json) == 0) AddRemoteWords(*json);
  });
}

void ChatFilter::AddRemoteWords(const Json& reply) {
  const auto add = [this](const Json& row) {
    if (!row.Elements().empty()) filter_list_.push_back(row.Elements().front().AsString());
  };
  for (const Json& row : reply["data"].Elements()) add(row);
  for (const auto& [key, row] : reply["data"].Members()) add(row);
  Tidy(filter_list_);
}

// The words are starred in the plain runs between tags, each run on its own, where the tags could
// instead stand aside as "#link#" placeholders while the whole text is matched: a listed word such
// as "link", or a player who types "#link#", would then break a placeholder or take a tag's place.
std::string ChatFilter::Filter(std::string_view text) const {
  std::string filtered;
  for (;;) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    if (close == text.npos) return filtered + Starred(text);
    filtered += Starred(text.substr(0, open));
    filtered += text.substr(open, close + 1 - open);
    text.remove_prefix(close + 1);
  }
}

std::string ChatFilter::Starred(std::string_view plain) const {
  std::string text(plain);
  for (const std::string& word : filter_list_) {
    if (text.find(word) == text.npos) continue;
    text = ReplaceAll(text, word, std::string(static_cast<size_t>(CharacterCount(word)), '*'));
  }
  return text;
}

bool ChatFilter::IsIllegal(std::string_view text, bool is_user_name) const {
  return std::ranges::any_of(is_user_name ? usernamefilter_list_ : filter_list_,
                             [&](const std::string& word) { return text.find(word) != text.npos; });
}

void ChatFilter::ResetFilterList(const std::vector<std::string>& words) {
  std::erase_if(filter_list_, [&](const std::string& word) { return Contains(words, word); });
}

}  // namespace corvanth
