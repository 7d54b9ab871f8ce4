/*
 * Voice messages go up and down over HTTP under one folder: a POST stores one, and any other
 * method reads it back. The speaker is read from the file name itself, and both the lookup and the
 * check of the sender's key start from that role id. Uploads and the voices of bots end in the
 * same step, which trims the speaker's own queue first and then the whole store, so memory stays
 * bounded.
 */
#include "practice/features/social/voice_store.h"

#include "base/maths.h"
#include "base/text.h"
#include "practice/feature.h"
#include "practice/features/login/login.h"

namespace corvanth::practice {
namespace {

constexpr std::string_view kVoiceFolder = "/upload/sound/";
constexpr size_t kMostVoiceBytes = 2 << 20;
// Each role keeps its newest few, so that one role's flood pushes out only its own.
constexpr size_t kMostVoicesOfARole = 20;
constexpr size_t kMostVoices = 200;
constexpr int kHttpForbidden = 403;
constexpr int kHttpNotFound = 404;

// "sound_<time>_<role id>_<tenths>.amr": whose voice it is, or nothing.
std::optional<int64_t> SpeakerOf(std::string_view name) {
  constexpr std::string_view kPrefix = "sound_", kSuffix = ".amr";
  constexpr size_t kNumbers = 3, kRolePart = 1;
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
  name.remove_prefix(kPrefix.size());
  name.remove_suffix(kSuffix.size());
  // "sound_1700_42_35.amr" is down to "1700_42_35" here; it splits into 1700, 42 and 35, and the
  // speaker is 42.
  const std::vector<std::string> parts = Split(name, "_");
  if (parts.size() != kNumbers) return std::nullopt;
  for (const std::string& part : parts) {
    if (!ParseInt64(part)) return std::nullopt;
  }
  return ParseInt64(parts[kRolePart]);
}

}  // namespace

VoiceStore::VoiceStore(Server& server) : Feature(server) {
  OnHttp(std::string(kVoiceFolder), [this](const HttpRequest& request) { return Serve(request); });
}

bool VoiceStore::KeepBotVoice(int64_t speaker, const std::string& name, std::string bytes) {
  std::string path = std::string(kVoiceFolder) + name;
  const std::deque<Voice>* voices = Find(voices_, speaker);
  // A malformed name gives no speaker, which equals no id, so this one comparison refuses it as
  // well as another role's name.
  if (SpeakerOf(name) != speaker || (voices && FindBy(*voices, &Voice::path, path))) return false;
  Keep(speaker, std::move(path), std::move(bytes));
  return true;
}

HttpResponse VoiceStore::Serve(const HttpRequest& request) {
  const std::optional<int64_t> speaker = SpeakerOf(request.path.substr(kVoiceFolder.size()));
  std::deque<Voice>* voices = speaker ? Find(voices_, *speaker) : nullptr;
  const Voice* voice = voices ? FindBy(*voices, &Voice::path, request.path) : nullptr;
  if (request.method != "POST") {
    return voice ? HttpResponse{voice->bytes} : HttpResponse{.status = kHttpNotFound};
  }
  // The speaker is tested first because the later conditions dereference it. A path already kept
  // is refused, which keeps a stored voice from being replaced.
  if (!speaker || voice || request.body.size() > kMostVoiceBytes ||
      request.Param("role_id") != std::to_string(*speaker) ||
      !Use<Login>().HoldsGameKey(*speaker, request.Param("key"))) {
    return {.status = kHttpForbidden};
  }
  Keep(*speaker, request.path, request.body);
  return {"ok"};
}

void VoiceStore::Keep(int64_t speaker, std::string path, std::string bytes) {
  std::deque<Voice>& own = voices_[speaker];
  own.push_back({std::move(path), std::move(bytes)});
  // One voice was added, so dropping one is enough to return to the limit.
  if (own.size() > kMostVoicesOfARole) own.pop_front();
  KeepWithinBound();
}

// Past the bound, the role that keeps the most loses its oldest.
void VoiceStore::KeepWithinBound() {
  size_t count = 0;
  for (const auto& [role_id, voices] : voices_) count += voices.size();
  // Sizes are compared anew for each voice dropped; on a tie the lowest role id loses its oldest.
  for (; count > kMostVoices; --count) {
    auto most = std::ranges::max_element(voices_, {},
                                         [](const auto& entry) { return entry.second.size(); });
    most->second.pop_front();
  }
}

REGISTER_FEATURE(VoiceStore);

}  // namespace corvanth::practice
