#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/draw_list.h"
#include "engine/nodes/node.h"

namespace corvanth {

struct Picture;

// Shows one picture, named by its resource path. Its anchor starts at the centre.
class Sprite : public Node {
 public:
  enum class Fit {
    kNatural,  // The content size follows the picture.
    kStretch,  // The picture fills the content size, as a nine-slice if it has slice insets.
    kContain,  // The picture keeps its shape, centred, as large as the content size allows.
    kCover,    // The picture keeps its shape and fills the content size; the excess is cut.
  };

  explicit Sprite(std::string_view path = {});
  // A stretched picture of that size.
  Sprite(std::string_view path, Size size);

  // An empty path shows nothing. So does one that cannot be loaded, after one error log.
  void SetPicture(std::string_view path);
  void SetPicture(std::shared_ptr<const Picture> picture);
  const std::string& PicturePath() const { return path_; }
  Size PictureSize() const;

  void SetFit(Fit fit);
  // Overrides the insets that the picture came with.
  void SetSlice(Insets slice) { slice_ = slice; }
  void SetBlend(Blend blend) { blend_ = blend; }
  // Whether the picture's pixel at a point of the node's own space can be seen.
  bool IsOpaqueAt(Vec2 local) const;

  void Draw(Canvas& canvas) const override;
  void PrefetchDrawing() const override { __builtin_prefetch(picture_.get()); }

 protected:
  const Picture* GetPicture() const { return picture_.get(); }
  // Where the whole picture lies in the node's space. There must be a picture.
  Rect PictureFrame() const;

 private:
  std::optional<Insets> Slice() const;
  Vec2 ToPicture(Vec2 local) const;

  std::string path_;
  std::shared_ptr<const Picture> picture_;
  std::optional<Insets> slice_;
  Fit fit_ = Fit::kNatural;
  Blend blend_ = Blend::kNormal;
};

}  // namespace corvanth
