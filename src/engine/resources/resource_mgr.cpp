/*
 * Serves pictures, atlases and animations out of maps keyed by path, and reads a missing one from
 * the content or has the skin describe it. Queued loads do their reading or painting in a first
 * callback and change the maps or pictures in a second, which Update lets through by Deliver.
 * Pixels are apart from entries: a skinned picture starts with a painter alone and is painted when
 * drawing or a queued load asks. Update also checks memory twice a second, lines up idle entries
 * when pixels pass the budget, and forgets a few of them per frame. An entry is idle when the map
 * holds the sole shared_ptr to it, so holding one is what protects it.
 */
#include "engine/resources/resource_mgr.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "base/content.h"
#include "base/files.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/graphics/imaging.h"
#include "engine/nodes/animate_sprite.h"
#include "engine/skin/skin.h"

namespace corvanth {
namespace {

using LoadedPicture = Result<std::shared_ptr<Picture>>;

// At a density of 1. A crowd's animations must fit, or they are dropped and painted over and over.
constexpr size_t kMemoryBudget = 160 << 20;
// Idle time is counted in checks, so this also sets how long kLeastIdleChecks lasts: at 1.0 here,
// four checks would be 4 s.
constexpr double kMemoryCheckSeconds = 0.5;
// What nobody has held for this many checks (2 s) may go when memory runs high. A figure that
// changes its action soon wants its other animations again, and painting them over costs more than
// keeping.
constexpr long kLeastIdleChecks = 4;
// Of what a check lines up to forget, the most that one frame forgets: a crowd's check lines up a
// few hundred animations, which would take a frame's time at once.
constexpr int kForgetsPerFrame = 24;
// Compared before a painting starts, so a frame can run over by the length of the last one it
// began.
constexpr double kPaintingSecondsPerFrame = 0.003;
// Counted at the density drawn: a 64 by 64 picture at density 2 makes 64 * 64 * 4 = 16384 pixels,
// which just still counts as small.
constexpr float kMostPixelsPaintedAtOnce = 128 * 128;
constexpr int kMaxLocalPictureSide = 4096;

// Measures the picture now and leaves the drawing to its painter. The painter refers to `skin`,
// which must therefore outlive the pictures made here.
LoadedPicture SkinnedPicture(const Skin& skin, const std::string& path) {
  const Result<SkinPicture> measured = skin.Measure(path);
  if (!measured) return measured.GetError();
  auto picture = std::make_shared<Picture>();
  picture->size = measured->size;
  picture->slice = measured->slice;
  // May run on a worker when a queued load paints, so it returns its result and leaves the picture
  // itself alone.
  picture->painter = [&skin, path](float density) {
    Result<SkinPicture> drawn = skin.Draw(path, density);
    if (!drawn) ErrorLog("%s", drawn.Message());
    // There is no error to return from here, so a failure gives a painting without an image that
    // still carries the density asked for.
    if (!drawn || drawn->bitmap.Empty()) return Painting{.density = density};
    return Painting{
        std::make_shared<Image>(std::move(drawn->bitmap)), {Vec2{}, drawn->size}, density};
  };
  return picture;
}

// The path is checked before the content is asked about it. A file that exists wins over the skin,
// and if it does not decode, that error is the result: the skin is not tried instead.
LoadedPicture ReadPicture(const ContentRoot& content, const Skin& skin, const std::string& path) {
  if (!PathInside("", path)) return Fail("%s: not a path inside the content folder", path);
  if (!content.Exists(path)) return SkinnedPicture(skin, path);
  Result<Bitmap> bitmap = ReadBitmap(content, path);
  if (!bitmap) return bitmap.GetError();
  return Picture::FromBitmap(std::move(*bitmap));
}

std::shared_ptr<Picture> ReadLocalPicture(const std::filesystem::path& file) {
  const Result<std::string> bytes = ReadFile(file);
  Result<Bitmap> bitmap = bytes ? DecodeImage(*bytes, kMaxLocalPictureSide) : bytes.GetError();
  if (bitmap) return Picture::FromBitmap(std::move(*bitmap));
  WarningLog("%s: %s", file.string(), bitmap.Message());
  return nullptr;
}

constexpr char kKeyJoint = '#';

// Sheet "hero" and name "run" give "hero#run". AnimationKeyHash and AnimationKeyEqual rebuild this
// form piece by piece, so the three must change together.
std::string KeyOf(const AnimPath& path) { return path.sheet + kKeyJoint + path.name; }

// FNV-1a, continued over each piece in turn.
constexpr size_t kHashStart = 14695981039346656037ULL;
constexpr size_t kHashPrime = 1099511628211ULL;

// The cast keeps a byte past 0x7F from being sign-extended, where char is signed, and so from
// flipping the high bits of the hash as well.
size_t HashOn(size_t hash, std::string_view piece) {
  for (const char each : piece) hash = (hash ^ static_cast<unsigned char>(each)) * kHashPrime;
  return hash;
}

size_t BytesHeld(const Picture& picture) { return picture.painting.Bytes(); }

size_t BytesHeld(const Animation& animation) {
  size_t bytes = 0;
  for (const auto& frame : animation.frames) bytes += BytesHeld(*frame);
  return bytes;
}

// A skinned animation paints its frames anew, so it can give back its pixels and keep the rest.
bool IsRepaintable(const Animation& animation) {
  return std::ranges::all_of(animation.frames,
                             [](const auto& frame) { return frame->painter != nullptr; });
}

// The images move to `garbage`, so that releasing them is left to whoever empties it and costs
// nothing in this loop.
size_t DropPixels(const Animation& animation, std::vector<std::shared_ptr<const void>>& garbage) {
  // Counted before the loop, after which the frames hold no pixels.
  const size_t bytes = BytesHeld(animation);
  // Has to come before the loop too, which clears the first frame's painting.
  animation.NoteFirstTop(animation.frames.front()->painting);
  for (const auto& frame : animation.frames) {
    if (frame->painting.image) garbage.push_back(std::move(frame->painting.image));
    if (frame->painting.other) garbage.push_back(std::move(frame->painting.other));
    frame->painting = {};
  }
  return bytes;
}

}  // namespace

ResourceMgr::ResourceMgr(const ContentRoot& content, const Skin& skin, float density)
    : content_(content), skin_(skin), density_(density), memory_budget_(kMemoryBudget) {}

// The set does more than keep the log short: GetPicture and LoadAnimation give null for a key in
// it without trying again, until Reload takes the key out.
void ResourceMgr::Report(const std::string& key, const Error& error) {
  if (failed_.insert(key).second) ErrorLog("%s", error.message);
}

bool ResourceMgr::loadPlist(std::string_view path) {
  const std::string plist = PlistPathOf(path);
  // For a known atlas the empty one merely stands for success: Retain raises the count and drops
  // it.
  return Retain(plist, atlases_.contains(plist) ? Atlas{} : ReadAtlas(content_, plist));
}

Token ResourceMgr::asyncLoadPlist(std::string_view path,
                                  std::function<void(const std::string&, bool)> done) {
  const std::string plist = PlistPathOf(path);
  // The lookup is done here, on the calling thread, and the loading callback gets a shared_ptr to
  // the atlas, so it never touches `atlases_`.
  const CountedAtlas* known = Find(atlases_, plist);
  return loads_.Run<Result<Atlas>>(
      [&content = content_, plist, atlas = known ? known->atlas : nullptr]() -> Result<Atlas> {
        // Gives a copy and not an empty atlas as loadPlist does, because releasePlist may erase
        // the entry before the second callback runs, and Retain would then store what it is
        // handed.
        return atlas ? *atlas : ReadAtlas(content, plist);
      },
      [this, plist, asked = std::string(path), done = std::move(done)](Result<Atlas> loaded) {
        const bool success = Retain(plist, std::move(loaded));
        if (done) done(asked, success);
      });
}

// A failure returns before `atlases_[plist]`, which would otherwise leave an entry with a count of
// 0 and no atlas for FindLoaded to trip over.
bool ResourceMgr::Retain(const std::string& plist, Result<Atlas> loaded) {
  if (!loaded) {
    Report(plist, loaded.GetError());
    return false;
  }
  CountedAtlas& counted = atlases_[plist];
  // The count is 0 just for an entry made by the line above. If two loads of one list overlap, the
  // first result is stored, and the second raises the count to 2 and is dropped.
  if (counted.count++ == 0) counted.atlas = std::make_shared<Atlas>(std::move(*loaded));
  return true;
}

void ResourceMgr::releasePlist(std::string_view path) {
  const auto found = atlases_.find(PlistPathOf(path));
  if (found == atlases_.end()) return ErrorLog("%s: released more often than loaded", path);
  if (--found->second.count == 0) atlases_.erase(found);
}

int ResourceMgr::PlistUseCount(std::string_view path) const {
  const CountedAtlas* counted = Find(atlases_, PlistPathOf(path));
  return counted ? counted->count : 0;
}

// A frame is named by its whole path, or by its file name in the atlas of its folder's name.
ResourceMgr::PicturePtr ResourceMgr::FindLoaded(std::string_view path) const {
  // Without a slash this is npos, and both substr(0, npos) and substr(npos + 1) give the whole
  // path, since npos + 1 wraps to 0.
  const size_t slash = path.rfind('/');
  for (const auto& [plist, counted] : atlases_) {
    const auto& frames = counted.atlas->frames;
    if (frames.empty()) continue;
    if (const PicturePtr* frame = Find(frames, path)) return *frame;
    // For "ui/icons/star.png" the whole path is looked up in the atlases in turn, but "star.png"
    // just in the one whose list belongs to "ui/icons". Where two atlases match, the first by the
    // order of their paths wins.
    if (plist != PlistPathOf(path.substr(0, slash))) continue;
    if (const PicturePtr* frame = Find(frames, path.substr(slash + 1))) return *frame;
  }
  const auto* known = Find(pictures_, path);
  return known ? *known : nullptr;
}

ResourceMgr::PicturePtr ResourceMgr::Keep(const std::string& path, LoadedPicture loaded) {
  // try_emplace keeps an entry that is already there, so when two loads of one path overlap, both
  // callers get the picture that arrived first.
  if (loaded) return pictures_.try_emplace(path, std::move(*loaded)).first->second;
  Report(path, loaded.GetError());
  return nullptr;
}

ResourceMgr::PicturePtr ResourceMgr::GetPicture(std::string_view path) {
  // Asked before `failed_`, so an atlas loaded after a failure can still supply the path.
  if (PicturePtr known = FindLoaded(path)) return known;
  if (path.empty() || failed_.contains(path)) return nullptr;
  const std::string key(path);
  return Keep(key, ReadPicture(content_, skin_, key));
}

// Looks for a file or a rule without reading either, so GetPicture may still give null after a
// true.
bool ResourceMgr::HasPicture(std::string_view path) const {
  return FindLoaded(path) || content_.Exists(path) || skin_.HasRule(path);
}

Token ResourceMgr::AsyncGetPicture(std::string_view path, std::function<void(PicturePtr)> done) {
  if (PicturePtr known = FindLoaded(path)) {
    // Even a known picture goes through the queue, so `done` is reached by the same route as for a
    // fresh load.
    return loads_.Run<PicturePtr>([known] { return known; }, std::move(done));
  }
  const std::string key(path);
  return loads_.Run<LoadedPicture>(
      [this, key, paint = loads_.HasWorkers(), density = density_] {
        LoadedPicture loaded = ReadPicture(content_, skin_, key);
        // Nobody else has the picture yet, so the worker may write its pixels. Without workers the
        // painting is left until it is drawn.
        if (loaded && paint) (*loaded)->Painted(density);
        return loaded;
      },
      [this, key, done = std::move(done)](LoadedPicture loaded) {
        done(Keep(key, std::move(loaded)));
      });
}

ResourceMgr::PicturePtr ResourceMgr::GetLocalPicture(const std::filesystem::path& file) {
  if (const auto* known = Find(local_pictures_, file.string())) return *known;
  std::shared_ptr<Picture> picture = ReadLocalPicture(file);
  // A failure is not remembered, so the next call for this file reads it again.
  if (picture) local_pictures_[file.string()] = picture;
  return picture;
}

bool ResourceMgr::Reload(std::string_view path) {
  const std::string key(path);
  // Cleared first, so that a path that failed gets a new try and a new failure is logged again.
  failed_.erase(key);
  if (const auto* local = Find(local_pictures_, key)) {
    const std::shared_ptr<Picture> fresh = ReadLocalPicture(key);
    // Writes into the picture the map already holds, because a new pointer would not reach its
    // holders. When the reading fails, the old pixels stay.
    if (fresh) **local = *fresh;
    return fresh != nullptr;
  }
  const auto* known = Find(pictures_, key);
  if (!known) return true;  // The next use reads it.
  const LoadedPicture fresh = ReadPicture(content_, skin_, key);
  if (!fresh) {
    Report(key, fresh.GetError());
    return false;
  }
  **known = **fresh;
  return true;
}

// An unpainted 64 by 64 picture at density 1 has 4096 pixels and is painted here while the frame
// has time left; one of 200 by 200 has 40000 and goes to the background. A picture that already
// shows an image can always wait, and is drawn with the old one meanwhile.
const Painting& ResourceMgr::PicturePainting(const Picture& picture, float density) {
  if (painting_holds_ > 0) return picture.painting;
  if (!loads_.HasWorkers() || !picture.NeedsPainting(density)) return picture.Painted(density);
  // A painting under way is left to finish even if the density has changed since; a later call
  // compares again and starts another if needed.
  if (paintings_under_way_.contains(&picture)) return picture.painting;

  const float pixels = picture.size.width * picture.size.height * density * density;
  const bool can_wait = picture.painting.image || pixels > kMostPixelsPaintedAtOnce ||
                        seconds_painted_ > kPaintingSecondsPerFrame;
  // Frames of atlases and local pictures are not in `pictures_`, so for them this gives false and
  // they are painted below, whatever their size.
  if (can_wait && PaintInBackground(picture, density)) return picture.painting;

  const auto start = std::chrono::steady_clock::now();
  picture.Painted(density);
  seconds_painted_ +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return picture.painting;
}

bool ResourceMgr::PaintInBackground(const Picture& picture, float density) {
  // Found by address, since the caller has a plain reference and the load needs the shared,
  // writable owner.
  const auto* kept =
      FindIf(pictures_, [&](const auto& entry) { return entry.second.get() == &picture; });
  if (!kept) return false;
  // The callback's share in the picture raises its use count, so it does not count as idle while
  // it is being painted. The token in the map marks it as under way, and the priority depends on
  // whether there is an older image to show.
  paintings_under_way_[&picture] = loads_.Run<Painting>(
      std::bind_front(picture.painter, Picture::PaintingDensity(density)),
      [this, held = kept->second](Painting painted) {
        // Asked again because a direct call of Painted may have filled the picture in the
        // meantime.
        if (held->NeedsPainting(painted.density)) held->painting = std::move(painted);
        paintings_under_way_.erase(held.get());
      },
      picture.painting.image ? LoadQueue::Priority::kAhead : LoadQueue::Priority::kOnScreen);
  return true;
}

size_t ResourceMgr::AnimationKeyHash::operator()(std::string_view key) const {
  return HashOn(kHashStart, key);
}

size_t ResourceMgr::AnimationKeyHash::operator()(const AnimPath& path) const {
  // Hashes sheet, '#' and name one after another, which gives the same value as hashing the joined
  // key. Lookup by AnimPath depends on that equality.
  return HashOn(HashOn(HashOn(kHashStart, path.sheet), {&kKeyJoint, 1}), path.name);
}

bool ResourceMgr::AnimationKeyEqual::operator()(const AnimPath& path, std::string_view key) const {
  // The length goes first: it keeps the index of the joint in range and stops sheet and name from
  // matching overlapping parts. For "hero#run" it is 4 + 1 + 3 = 8, with the joint at index 4.
  return key.size() == path.sheet.size() + 1 + path.name.size() && key.starts_with(path.sheet) &&
         key[path.sheet.size()] == kKeyJoint && key.ends_with(path.name);
}

// Tries the cheapest way first: the weak map without building a key, then `animations_`, then the
// known failures, then the skin or the files.
Token ResourceMgr::LoadAnimation(const AnimPath& path, std::function<void(AnimationPtr)> done) {
  if (const auto seen = animations_by_path_.find(path); seen != animations_by_path_.end()) {
    if (AnimationPtr known = seen->second.lock()) {
      // Here and in the branches below that read no file, `done` runs before this method returns,
      // so a caller must be ready for it before it has the token, which is then empty.
      done(std::move(known));
      return {};
    }
  }
  const std::string key = KeyOf(path);
  if (const AnimationPtr* known = Find(animations_, key)) {
    // Renews the weak entry, so the next play is answered without a key.
    animations_by_path_[key] = *known;
    done(*known);
  } else if (failed_.contains(key)) {
    done(nullptr);
  } else if (!HasAnimationFile(content_, path)) {
    done(Keep(path, SkinnedAnimation(skin_, path)));
  } else {
    return loads_.Run<Result<Animation>>(
        [&content = content_, path] { return ReadAnimation(content, path); },
        [this, path, done = std::move(done)](Result<Animation> loaded) {
          done(Keep(path, std::move(loaded)));
        });
  }
  return {};
}

ResourceMgr::AnimationPtr ResourceMgr::Keep(const AnimPath& path, Result<Animation> loaded) {
  if (!loaded) {
    Report(KeyOf(path), loaded.GetError());
    return nullptr;
  }
  // One slot per frame, because FramePainting indexes `painting` by frame number. It is done
  // before the animation is shared as const.
  loaded->painting.resize(loaded->frames.size());
  const std::string key = KeyOf(path);
  const AnimationPtr& kept =
      animations_.try_emplace(key, std::make_shared<Animation>(std::move(*loaded))).first->second;
  animations_by_path_[key] = kept;
  return kept;
}

// `frame` must be a valid index into `frames`, as it is used unchecked. One call queues all frames
// that still lack pixels, not just the one asked for.
const Painting& ResourceMgr::FramePainting(const Animation& animation, int frame, float density) {
  const Picture& wanted = *animation.frames[frame];
  if (painting_holds_ > 0) return wanted.painting;
  if (!loads_.HasWorkers()) return wanted.Painted(density);
  if (!wanted.NeedsPainting(density) || animation.painting[frame].Active()) return wanted.painting;

  // The frames that follow will be wanted in a moment.
  for (size_t step = 0; step < animation.frames.size(); ++step) {
    // Starts at the wanted frame and wraps round: with 6 frames and frame 4 the order is 4, 5, 0,
    // 1, 2, 3.
    const size_t index = (frame + step) % animation.frames.size();
    const PicturePtr& picture = animation.frames[index];
    if (!picture->NeedsPainting(density) || animation.painting[index].Active()) continue;
    // The token lives in the animation, so dropping the animation ends the load. The callbacks
    // hold the painter and the frame's picture but not the animation, which can thus become idle
    // with paintings still queued.
    animation.painting[index] = loads_.Run<Painting>(
        [painter = picture->painter, density] {
          return painter(Picture::PaintingDensity(density));
        },
        [picture](Painting painted) { picture->painting = std::move(painted); },
        LoadQueue::Priority::kAnimation);
  }
  return wanted.painting;
}

Token ResourceMgr::HoldPainting() {
  // A count and not a flag, so that holds may overlap: painting resumes when the last token ends.
  // The tokens refer to this manager and must not outlive it.
  ++painting_holds_;
  return Token::OnEnd([this] { --painting_holds_; });
}

void ResourceMgr::clearUnused() {
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  std::erase_if(animations_, unused);
  // Must follow the line above, since a weak entry expires when `animations_` lets go of its
  // animation.
  std::erase_if(animations_by_path_, [](const auto& entry) { return entry.second.expired(); });
  std::erase_if(pictures_, unused);
  std::erase_if(local_pictures_, unused);
  // Keyed by address, so a stale entry could pass its age on to a new object that lands in the
  // same place.
  idle_since_.clear();
  to_forget_.clear();
}

// An entry idle at the last check keeps its number, and a newly idle one gets the current number.
// One that is held is left out of `still_idle`, so its time starts over: idle since check 10, held
// at 12 and free at 13, it counts from 13.
template <typename Entries>
void ResourceMgr::NoteIdle(const Entries& entries, IdleEntry::Kind kind, IdleSince& still_idle,
                           std::vector<IdleEntry>& idle) const {
  for (const auto& [key, held] : entries) {
    if (held.use_count() != 1) continue;
    const auto known = idle_since_.find(held.get());
    const long since = known == idle_since_.end() ? checks_ : known->second;
    still_idle.emplace(held.get(), since);
    // The address of the key stays good while TrimIdle uses it, because a std::map does not move
    // its entries.
    idle.push_back({since, &key, kind});
  }
}

// Past the budget, what has been idle longest goes first, a little at each check and a few in each
// frame: a whole crowd's animations forgotten at once would stall the frame, and would all be
// painted again after it.
void ResourceMgr::TrimIdle(size_t budget) {
  ++checks_;
  IdleSince still_idle;
  still_idle.reserve(idle_since_.size());
  std::vector<IdleEntry> idle;
  NoteIdle(animations_, IdleEntry::kAnimation, still_idle, idle);
  NoteIdle(pictures_, IdleEntry::kPicture, still_idle, idle);
  NoteIdle(local_pictures_, IdleEntry::kLocalPicture, still_idle, idle);
  // Ages are kept up even below the budget, so that they are known when memory runs high.
  idle_since_ = std::move(still_idle);
  // Each check makes the line anew; what the frames since the last check did not get to is dropped
  // or found again.
  to_forget_.clear();
  const size_t live = Image::LiveBytes();
  if (live <= budget) return;
  to_free_ = live - budget;

  std::ranges::stable_sort(idle, {}, &IdleEntry::since);
  for (const IdleEntry& entry : idle) {
    // Sorted by age, so all that follow are younger still. At check 14 an entry idle since 10
    // goes, and one idle since 11 ends the loop.
    if (checks_ - entry.since < kLeastIdleChecks) break;
    // Copies the key, because the line outlasts this call and the entry may not.
    to_forget_.push_back({*entry.key, entry.kind});
  }
  std::ranges::reverse(to_forget_);
}

const void* ResourceMgr::IdleHeld(const Forgettable& entry) const {
  const auto held = [&](const auto& entries) -> const void* {
    const auto found = entries.find(entry.key);
    return found != entries.end() && found->second.use_count() == 1 ? found->second.get() : nullptr;
  };
  switch (entry.kind) {
    case IdleEntry::kAnimation:
      return held(animations_);
    case IdleEntry::kPicture:
      return held(pictures_);
    case IdleEntry::kLocalPicture:
      return held(local_pictures_);
  }
  return nullptr;
}

// An entry in use again is skipped without counting towards `most`.
void ResourceMgr::ForgetSome(int most) {
  std::vector<std::shared_ptr<const void>> garbage;
  for (int forgotten = 0; forgotten < most && !to_forget_.empty();) {
    const Forgettable entry = std::move(to_forget_.back());
    to_forget_.pop_back();
    // Played again since the check, it stays.
    if (IdleHeld(entry) == nullptr) continue;
    const size_t freed = Forget(entry, garbage);
    ++forgotten;
    // With 10 MB to free and entries of 4 MB, two leave 2 MB, and the third covers the rest and
    // ends the line. The test also keeps the unsigned `to_free_` from wrapping below zero.
    if (freed >= to_free_) {
      to_forget_.clear();
      break;
    }
    to_free_ -= freed;
  }
  // Until here `garbage` still owns what was collected, so ending it falls to Dispose and not to
  // the loop above.
  if (!garbage.empty()) loads_.Dispose(std::move(garbage));
}

// The entry must exist, as the lookups are not checked; ForgetSome makes sure with IdleHeld just
// before.
size_t ResourceMgr::Forget(const Forgettable& entry,
                           std::vector<std::shared_ptr<const void>>& garbage) {
  const auto forget = [&](auto& entries) -> size_t {
    const auto found = entries.find(entry.key);
    // A reference into the entry, so its bytes and address have to be read before the pointer is
    // moved out below.
    const auto& held = found->second;
    const size_t bytes = BytesHeld(*held);
    idle_since_.erase(held.get());
    garbage.push_back(std::move(found->second));
    entries.erase(found);
    return bytes;
  };
  switch (entry.kind) {
    case IdleEntry::kAnimation: {
      const Animation& animation = *animations_.find(entry.key)->second;
      // The tokens of its paintings under way end on this thread, with their loads.
      animation.painting.clear();
      // With a frame that has no painter, the pixels could not be made again, so the whole entry
      // goes and the next play loads it anew.
      if (!IsRepaintable(animation)) {
        animations_by_path_.erase(entry.key);
        return forget(animations_);
      }
      // Only its pixels go: a figure that strikes again in a while finds it described.
      animation.painting.resize(animation.frames.size());
      // The entry stays in `animations_`, and the slots restored above let FramePainting start its
      // frames afresh.
      return DropPixels(animation, garbage);
    }
    case IdleEntry::kPicture:
      return forget(pictures_);
    case IdleEntry::kLocalPicture:
      return forget(local_pictures_);
  }
  return 0;
}

// Animations whose pixels were dropped still count, so `bytes` can fall while the numbers stay.
TextureStats ResourceMgr::Stats() const {
  return {.pictures = static_cast<int>(pictures_.size() + local_pictures_.size()),
          .animations = static_cast<int>(animations_.size()),
          .atlases = static_cast<int>(atlases_.size()),
          .bytes = Image::LiveBytes()};
}

// The density is set before Deliver, so that loads started by its callbacks use the new one.
void ResourceMgr::Update(double elapsed, float density) {
  density_ = density;
  seconds_painted_ = 0;
  // Runs before the memory check, so what a callback takes hold of is no longer idle there.
  loads_.Deliver();
  since_memory_check_ += elapsed;
  if (since_memory_check_ >= kMemoryCheckSeconds) {
    // Set to 0 and not reduced by the interval, so a frame of 2 s leads to one check and not four.
    since_memory_check_ = 0;
    // Pixels grow with the square of the density: 160 MB become 640 MB at density 2. Below a
    // density of 1 the budget does not shrink.
    TrimIdle(static_cast<size_t>(static_cast<float>(memory_budget_) *
                                 std::max(1.0F, density * density)));
  }
  // Runs in each frame, not just after a check, to work off the line in small steps.
  ForgetSome(kForgetsPerFrame);
}

}  // namespace corvanth
