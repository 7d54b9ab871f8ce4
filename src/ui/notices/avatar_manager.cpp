/*
 * Shows a default head picture on a sprite and replaces it with the role's uploaded one once a
 * cached file matches the role's key. UpdateAvatarImg uses the keys stored by SetAvatarKey, and
 * either shows the cached file or puts the sprite on the waiting list of a download. OnDownloaded
 * checks the file that arrived against the key it was fetched for, trims the cache and hands the
 * picture to the sprites still waiting. Keys, downloads and fetched keys are all held per role and
 * size, so the big and the small picture go their ways separately.
 */
#include "ui/notices/avatar_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/nodes/clip_node.h"
#include "engine/resources/resource_mgr.h"
#include "framework/global_config.h"
#include "framework/resources/res_path.h"
#include "platform/device_bridge.h"
#include "platform/digests.h"
#include "platform/http_client.h"

namespace corvanth {
namespace {

constexpr int kProfessions = 4;
constexpr int kProfessionBase = 10;  // The tens are the transfer grade.
// The cache keeps this many pictures, the newest, and takes none larger.
constexpr size_t kMostCachedPictures = 200;
constexpr size_t kMostPictureBytes = 4 << 20;

std::string FileName(int64_t role_id, bool is_big) {
  return Format("%d_%s.jpg", role_id, is_big ? "big" : "small");
}

// Removes the oldest pictures past the bound.
void TrimCache(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  std::error_code error;
  // If the folder cannot be opened, the iterator starts at its end, the list stays empty and
  // nothing is removed.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error))
      files.emplace_back(entry.last_write_time(error), entry.path());
  }
  if (files.size() <= kMostCachedPictures) return;
  std::ranges::sort(files);
  // Pairs sort by time first, so cutting the newest 200 off the end leaves the ones to delete: of
  // 203 files, the 3 oldest.
  files.resize(files.size() - kMostCachedPictures);
  for (const auto& [time, file] : files) DeviceBridge::RemoveFile(file);
}

void ShowFile(Sprite& image, const std::filesystem::path& file) {
  ResourceMgr::PicturePtr picture = ResourceMgr::Instance().GetLocalPicture(file);
  // A file that gives no picture leaves the sprite as it was, with its default.
  if (!picture) return;
  image.SetFit(Sprite::Fit::kCover);
  image.SetPicture(std::move(picture));
}

}  // namespace

void AvatarManager::SetAvatarKey(int64_t role_id, int64_t big_key, int64_t small_key) {
  for (const bool is_big : {true, false}) {
    const int64_t key = is_big ? big_key : small_key;
    if (key == 0) {
      // Keys of 0 are not stored, so a key found later is never equal to the 0 that getFileKey
      // gives for an unreadable file.
      keys_.erase({role_id, is_big});
    } else {
      keys_[{role_id, is_big}] = key;
    }
  }
}

void AvatarManager::UpdateAvatarImg(Sprite& image, int64_t role_id, int prof, bool is_big,
                                    bool is_grey) {
  // The sprite may still wait for another role's picture, which would replace this one when it
  // arrived.
  CancelUpdateAvatar(image);
  image.SetPicture(GetDefAvatar(prof, is_big));
  image.SetGray(is_grey);
  const PictureId id{role_id, is_big};
  const int64_t* key = Find(keys_, id);
  if (!key) return;

  const std::filesystem::path file = GetFilePath(role_id, is_big);
  if (getFileKey(file) == *key) return ShowFile(image, file);
  const std::string url = GetFileUrl(role_id, is_big);
  if (url.empty()) return;
  // The exchange records the key and compares it with the last one fetched, so only a changed key
  // starts a download. With the same key, the sprite joins the download if it is still running; if
  // that has ended, there is no entry to join and the default stays.
  if (std::exchange(fetched_keys_[id], *key) != *key) {
    const auto done = [this, id](const HttpReply& reply) {
      OnDownloaded(id, static_cast<bool>(reply));
    };
    downloads_[id].request = HttpClient::Download(url, file, done, kMostPictureBytes);
  }
  if (Download* download = Find(downloads_, id)) download->images.emplace_back(image);
}

void AvatarManager::CancelUpdateAvatar(const Sprite& image) {
  for (auto& [id, download] : downloads_) {
    std::erase_if(download.images, [&](const auto& waiting) { return waiting.Get() == &image; });
  }
}

void AvatarManager::OnDownloaded(PictureId id, bool succeeded) {
  // The entry leaves the map whether or not the download succeeded; after a failure its waiting
  // sprites keep their defaults.
  const auto finished = downloads_.extract(id);
  if (!succeeded) return;
  const std::filesystem::path file = GetFilePath(id.role_id, id.is_big);
  // Whoever could write to the store might have put another picture under the role's name.
  if (getFileKey(file) != fetched_keys_[id]) {
    WarningLog("[AvatarManager] the picture of role %d is not the one its key names", id.role_id);
    DeviceBridge::RemoveFile(file);
    return;
  }
  TrimCache(file.parent_path());
  // The path holds only the role and the size, so a new upload lands under the same name as the
  // one before it.
  ResourceMgr::Instance().Reload(file.string());
  for (const Handle<Sprite>& image : finished.mapped().images) {
    // A sprite removed during the download leaves an empty handle.
    if (image) ShowFile(*image, file);
  }
}

std::string AvatarManager::GetDefAvatar(int prof, bool is_big) {
  // The units digit picks the picture: 23 gives 3, while 10 gives 0 and is raised to 1, and 7 is
  // lowered to 4.
  const int base = std::clamp(FloorMod(prof, kProfessionBase), 1, kProfessions);
  return ResPath::GetRoleHead(Format("%s_%d", is_big ? "big" : "small", base));
}

std::unique_ptr<Node> AvatarManager::AvatarClippingNode(std::unique_ptr<Node> image, float radius) {
  auto circle = std::make_unique<ClipNode>(Size{2 * radius, 2 * radius});
  circle->SetAnchor(kAnchorCenter);
  image->SetAnchor(kAnchorCenter);
  image->SetPosition({radius, radius});
  circle->AddChild(std::move(image));
  return circle;
}

std::string AvatarManager::GetFileUrl(int64_t role_id, bool is_big) {
  const std::string& folder = GLOBAL_CONFIG().param_list.upload_url;
  if (folder.empty()) return {};
  return Format("%s%savatar/%s", folder, folder.ends_with('/') ? "" : "/",
                FileName(role_id, is_big));
}

std::filesystem::path AvatarManager::GetFilePath(int64_t role_id, bool is_big) {
  return DeviceBridge::Instance().CacheFolder() / "avatar" / FileName(role_id, is_big);
}

int64_t AvatarManager::getFileKey(const std::filesystem::path& file) {
  constexpr size_t kHexDigits = 7;  // So that a key fits a 32-bit field.
  const Result<std::string> bytes = ReadFile(file);
  if (!bytes) return 0;
  // Seven hex digits reach at most 268435455, so keys run from 1 to 268435456; the added 1 keeps 0
  // free for a file that cannot be read.
  return 1 + std::stoll(UtilEx::md5Data(*bytes).substr(0, kHexDigits), nullptr, 16);
}

}  // namespace corvanth
