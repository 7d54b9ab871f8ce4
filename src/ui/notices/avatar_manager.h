#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "engine/nodes/sprite.h"

namespace corvanth {

// Roles' head pictures: the one that a player uploaded, fetched and cached, or else the default of
// the profession. A key names one upload, and 0 means that there is none.
class AvatarManager : public Singleton<AvatarManager> {
 public:
  void SetAvatarKey(int64_t role_id, int64_t big_key, int64_t small_key);

  // Shows the default at once and the role's own picture when it is there, at the same size.
  void UpdateAvatarImg(Sprite& image, int64_t role_id, int prof, bool is_big, bool is_grey = false);
  // Needless for an image that is being removed.
  void CancelUpdateAvatar(const Sprite& image);

  static std::string GetDefAvatar(int prof, bool is_big = true);
  // A circle, anchored at its centre, with the image in its middle.
  static std::unique_ptr<Node> AvatarClippingNode(std::unique_ptr<Node> image, float radius);

  // Where a picture is uploaded to and fetched from; empty if the operator has no such place.
  static std::string GetFileUrl(int64_t role_id, bool is_big);
  static std::filesystem::path GetFilePath(int64_t role_id, bool is_big);
  // Follows from the file's bytes; 0 only if it cannot be read.
  static int64_t getFileKey(const std::filesystem::path& file);

 private:
  struct PictureId {
    int64_t role_id = 0;
    bool is_big = false;

    auto operator<=>(const PictureId&) const = default;
  };
  struct Download {
    Token request;
    std::vector<Handle<Sprite>> images;
  };

  void OnDownloaded(PictureId id, bool succeeded);

  std::map<PictureId, int64_t> keys_;
  std::map<PictureId, Download> downloads_;
  // The key that each was last fetched for, so that a bad one is not asked for again and again.
  std::map<PictureId, int64_t> fetched_keys_;
};

}  // namespace corvanth
