#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/result.h"
#include "base/singleton.h"
#include "engine/graphics/picture.h"
#include "engine/resources/animation.h"
#include "engine/resources/atlas.h"
#include "engine/resources/load_queue.h"

namespace corvanth {

class ContentRoot;
class Skin;

struct TextureStats {
  int pictures = 0;
  int animations = 0;
  int atlases = 0;
  size_t bytes = 0;  // Of all pixels in memory, glyphs included.
};

// Pictures, atlases and animations by resource path. A frame of a loaded atlas comes first, then a
// file of the content, then the skin. Whatever fails is logged once, with its path.
//
// An atlas is a sheet with an XML property list beside it, and is named by either path. One with
// no files loads as empty, and its pictures come from the skin.
class ResourceMgr : public Singleton<ResourceMgr> {
 public:
  using PicturePtr = std::shared_ptr<const Picture>;
  using AnimationPtr = std::shared_ptr<const Animation>;

  ResourceMgr(const ContentRoot& content, const Skin& skin, float density);

  // ---- Atlases. Each load that succeeds is balanced by one release. ----

  bool loadPlist(std::string_view path);
  // `done` gets the path and whether it loaded, in a later Update. Ending the token aborts.
  Token asyncLoadPlist(std::string_view path, std::function<void(const std::string&, bool)> done);
  static void abortAsyncLoad(Token& load) { load.Reset(); }
  void releasePlist(std::string_view path);
  int PlistUseCount(std::string_view path) const;

  // ---- Pictures. Null when there is none. ----

  PicturePtr GetPicture(std::string_view path);
  // Logs nothing.
  bool HasPicture(std::string_view path) const;
  // Whether GetPicture would cost nothing.
  bool IsPictureLoaded(std::string_view path) const { return FindLoaded(path) != nullptr; }
  // Reads or paints it away from the frame, for large ones such as the ground.
  Token AsyncGetPicture(std::string_view path, std::function<void(PicturePtr)> done);
  // A file outside the content, such as a downloaded avatar. A bad one is a warning.
  PicturePtr GetLocalPicture(const std::filesystem::path& file);
  // Reads a content path or a local file again; whoever holds its picture sees the new pixels.
  bool Reload(std::string_view path);
  // The picture's pixels, for drawing now. In a window a frame paints only a few small pictures
  // itself: the others are painted in the background, and absent or coarser until then.
  const Painting& PicturePainting(const Picture& picture, float density);

  // ---- Animations ----

  // Calls `done` at once, unless there are files to read. Null when there is none.
  Token LoadAnimation(const AnimPath& path, std::function<void(AnimationPtr)> done);
  // The frame's pixels. In a window they are painted in the background, and absent until then.
  const Painting& FramePainting(const Animation& animation, int frame, float density);

  // While it lives, drawing paints nothing: a picture or frame that is not painted yet stays
  // absent, as in a window's frame before the background has painted it. Hit tests still paint.
  Token HoldPainting();

  // Forgets the pictures and animations that nobody holds.
  void clearUnused();
  // Past this many bytes of pixels at a density of 1, Update forgets what nobody has held for two
  // seconds, what has been idle longest first.
  void SetMemoryBudget(size_t bytes) { memory_budget_ = bytes; }
  TextureStats Stats() const;

  LoadQueue& Loads() { return loads_; }
  void Update(double elapsed, float density);

 private:
  struct CountedAtlas {
    std::shared_ptr<const Atlas> atlas;
    int count = 0;
  };

  template <typename T>
  using ByPath = std::map<std::string, T, std::less<>>;

  // An animation's key is its sheet and name joined by '#'. These find one from its path without
  // joining them.
  struct AnimationKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const;
    size_t operator()(const AnimPath& path) const;
  };
  struct AnimationKeyEqual {
    using is_transparent = void;
    bool operator()(std::string_view one, std::string_view other) const { return one == other; }
    bool operator()(const AnimPath& path, std::string_view key) const;
    bool operator()(std::string_view key, const AnimPath& path) const { return (*this)(path, key); }
  };

  // An entry that nobody but this holds, since the check of that number.
  struct IdleEntry {
    enum Kind { kAnimation, kPicture, kLocalPicture };
    long since = 0;
    const std::string* key = nullptr;  // Of its entry, which lives until it is forgotten.
    Kind kind = kAnimation;
  };
  using IdleSince = std::unordered_map<const void*, long>;  // By picture or animation.

  bool Retain(const std::string& plist, Result<Atlas> loaded);
  PicturePtr FindLoaded(std::string_view path) const;
  PicturePtr Keep(const std::string& path, Result<std::shared_ptr<Picture>> loaded);
  AnimationPtr Keep(const AnimPath& path, Result<Animation> loaded);
  // False for a picture that is not one of ours.
  bool PaintInBackground(const Picture& picture, float density);
  void Report(const std::string& key, const Error& error);
  // An entry to forget in a frame to come, while the pixels held are past the budget.
  struct Forgettable {
    std::string key;
    IdleEntry::Kind kind = IdleEntry::kAnimation;
  };

  // Notes what is idle, and past the budget lines up what has been idle longest to be forgotten.
  void TrimIdle(size_t budget);
  // Forgets a few of those lined up, such of them as are still idle, while pixels are past the
  // budget.
  void ForgetSome(int most);
  template <typename Entries>
  void NoteIdle(const Entries& entries, IdleEntry::Kind kind, IdleSince& still_idle,
                std::vector<IdleEntry>& idle) const;
  // The entry, held by nobody else; null when another holds it or it is gone.
  const void* IdleHeld(const Forgettable& entry) const;
  // Moves the entry to `garbage`, and gives the bytes of its pixels.
  size_t Forget(const Forgettable& entry, std::vector<std::shared_ptr<const void>>& garbage);

  const ContentRoot& content_;
  const Skin& skin_;
  float density_;
  size_t memory_budget_;
  double since_memory_check_ = 0;
  long checks_ = 0;
  IdleSince idle_since_;
  // Idle longest last, and the bytes past the budget that the check found.
  std::vector<Forgettable> to_forget_;
  size_t to_free_ = 0;
  double seconds_painted_ = 0;  // In this frame, on its own thread.
  int painting_holds_ = 0;
  std::map<const Picture*, Token> paintings_under_way_;
  ByPath<CountedAtlas> atlases_;
  ByPath<std::shared_ptr<Picture>> pictures_;
  ByPath<std::shared_ptr<Picture>> local_pictures_;
  ByPath<AnimationPtr> animations_;
  // Those of `animations_`, for a lookup on each play without a key to build or long keys to
  // compare. One that has expired was forgotten there.
  std::unordered_map<std::string, std::weak_ptr<const Animation>, AnimationKeyHash,
                     AnimationKeyEqual>
      animations_by_path_;
  std::set<std::string, std::less<>> failed_;
  LoadQueue loads_;
};

}  // namespace corvanth
