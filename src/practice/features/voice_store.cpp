/*
 * Voice messages are posted to one folder and read back from it, all held in a single queue in
 * memory. A POST adds to the back, and the oldest leaves from the front once the queue is over its
 * limit.
 */
#include <deque>

#include "base/maths.h"
#include "practice/feature.h"

namespace corvanth::practice {
namespace {

constexpr std::string_view kVoiceFolder = "/upload/sound/";
constexpr size_t kMostVoiceBytes = 2 << 20;
constexpr size_t kMostVoices = 100;
constexpr int kHttpForbidden = 403;
constexpr int kHttpNotFound = 404;

// Keeps the newest voice messages, in memory. None can be replaced.
class VoiceStore : public Feature {
 public:
  explicit VoiceStore(Server& server) : Feature(server) {
    OnHttp(std::string(kVoiceFolder),
           [this](const HttpRequest& request) { return Serve(request); });
  }

 private:
  struct Voice {
    std::string path;
    std::string bytes;
  };

  HttpResponse Serve(const HttpRequest& request) {
    const Voice* voice = FindBy(voices_, &Voice::path, request.path);
    if (request.method != "POST") {
      return voice ? HttpResponse{voice->bytes} : HttpResponse{.status = kHttpNotFound};
    }
    // A path already in the queue is refused, so a voice can be stored again only after the first
    // has been pushed out.
    if (voice || request.body.size() > kMostVoiceBytes) return {.status = kHttpForbidden};
    voices_.push_back({request.path, request.body});
    // Each POST adds one voice, so one removal restores the limit.
    if (voices_.size() > kMostVoices) voices_.pop_front();
    return {"ok"};
  }

  std::deque<Voice> voices_;
};

}  // namespace

void AddVoiceStore(Server& server) { server.Add<VoiceStore>(); }

}  // namespace corvanth::practice
