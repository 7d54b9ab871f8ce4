#include "engine/map/map_layer.h"

#include "base/maths.h"
#include "engine/nodes/sprite.h"
#include "engine/resources/resource_mgr.h"
#include "engine/stage/game_scene.h"

namespace corvanth {
namespace {

// World pixels beyond the view. Blocks are dropped farther out than they are asked for, so that
// pacing to and fro repaints nothing.
constexpr float kLookAhead = 300;
constexpr float kLookBack = 700;
// The ground goes on past the map's edges this far. The camera steps past an edge to keep the
// role's fight clear of the interface, and centres a map narrower than the view: either way the
// screen shows more ground, never a black void. Past this a zoomed-out view of a small map ends.
constexpr float kGroundPastEdges = 2 * kMapBlockSize;

constexpr int kSeeThroughOpacity = 130;
constexpr double kFadePerSecond = 600;

Rect BlockBounds(TilePos block) {
  return {Vec2(block.x, block.y) * kMapBlockSize, Size(kMapBlockSize, kMapBlockSize)};
}

// Removes the pieces, and their sprites, whose keys are `unwanted`.
template <typename Pieces, typename Predicate>
void Drop(Pieces& pieces, Predicate unwanted) {
  std::erase_if(pieces, [&](const auto& entry) {
    if (!unwanted(entry.first)) return false;
    if (entry.second.sprite) entry.second.sprite->RemoveFromParent();
    return true;
  });
}

}  // namespace

MapLayer::MapLayer(GameScene& scene, MapPlan plan, BlockPath block_path)
    : scene_(scene), plan_(std::move(plan)), block_path_(std::move(block_path)) {}

MapLayer::~MapLayer() {
  Drop(blocks_, [](TilePos) { return true; });
  Drop(props_, [](size_t) { return true; });
}

void MapLayer::Update(double elapsed, Vec2 focus) {
  if (!scene_) return;
  const Rect view = scene_->VisibleRect();
  StreamBlocks(view);
  if (!props_cover_.Contains(view.Corner()) || !props_cover_.Contains({view.Right(), view.Top()})) {
    StreamProps(view);
  }
  FadeProps(elapsed, focus);
}

bool MapLayer::IsReady() const {
  const auto waits = [this](const auto& entry) {
    const Handle<Sprite>& sprite = entry.second.sprite;
    return sprite && !sprite->IsVisible() &&
           sprite->BoundsInParent().Intersects(scene_->VisibleRect());
  };
  return !blocks_.empty() && std::ranges::none_of(blocks_, waits) &&
         std::ranges::none_of(props_, waits);
}

void MapLayer::StreamBlocks(const Rect& view) {
  Drop(blocks_, [&](TilePos at) { return !BlockBounds(at).Intersects(view.Expanded(kLookBack)); });
  RequestBlocks(view);  // Loads are served in the order they were asked for.
  RequestBlocks(view.Expanded(kLookAhead));
}

void MapLayer::RequestBlocks(const Rect& area) {
  const Rect wanted = area.Intersection(Rect({}, plan_.size).Expanded(kGroundPastEdges));
  if (wanted.Empty()) return;
  for (int y = FloorToInt(wanted.y / kMapBlockSize); y * kMapBlockSize < wanted.Top(); ++y) {
    for (int x = FloorToInt(wanted.x / kMapBlockSize); x * kMapBlockSize < wanted.Right(); ++x) {
      if (blocks_.contains({x, y})) continue;
      blocks_[{x, y}] =
          MakePiece(scene_->RenderGroup(GRQ_TERRAIN), block_path_(x, y), BlockBounds({x, y}));
    }
  }
}

void MapLayer::StreamProps(const Rect& view) {
  props_cover_ = view.Expanded(kLookAhead / 2);
  const Rect wanted = view.Expanded(kLookAhead);
  const auto is_far = [&](size_t i) { return !plan_.BoundsOf(plan_.props[i]).Intersects(wanted); };
  Drop(props_, is_far);
  for (size_t i = 0; i < plan_.props.size(); ++i) {
    const MapProp& prop = plan_.props[i];
    const PropKind& kind = plan_.prop_kinds[prop.kind];
    if (kind.flat || is_far(i) || props_.contains(i)) continue;
    Piece piece = MakePiece(scene_->RenderGroup(GRQ_SCENE_OBJ),
                            Format("res/scene/props/%s.png", kind.name), plan_.BoundsOf(prop));
    piece.sprite->SetFlipX(prop.flipped);
    piece.sprite->SetZOrder(-RoundToInt(prop.position.y));
    props_[i] = std::move(piece);
  }
}

void MapLayer::FadeProps(double elapsed, Vec2 focus) {
  constexpr float kFigureHeight = 110;
  const int step = CeilToInt(std::min(elapsed, 1.0) * kFadePerSecond);
  for (const auto& [index, piece] : props_) {
    if (!piece.sprite) continue;
    Sprite& sprite = *piece.sprite;
    const Vec2 foot = plan_.props[index].position;
    const Rect bounds = sprite.BoundsInParent();
    const bool hides = bounds.width > kFigureHeight && focus.y - kFigureHeight / 2 > foot.y &&
                       bounds.Expanded(-bounds.width / 8).Contains(focus);
    sprite.SetOpacity(
        std::clamp(sprite.Opacity() + (hides ? -step : step), kSeeThroughOpacity, 255));
  }
}

MapLayer::Piece MapLayer::MakePiece(Node& parent, const std::string& path,
                                    const Rect& frame) const {
  Sprite& sprite = parent.Add<Sprite>("", frame.GetSize());
  sprite.SetFrame(frame);
  sprite.SetVisible(false);
  const auto show = [handle = Handle<Sprite>(sprite)](ResourceMgr::PicturePtr picture) {
    if (!handle) return;
    handle->SetPicture(std::move(picture));
    handle->SetVisible(true);
  };
  return {sprite, ResourceMgr::Instance().AsyncGetPicture(path, show)};
}

}  // namespace corvanth
