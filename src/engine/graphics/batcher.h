#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace corvanth {

// One texture of the graphics card. Images lie on it in rows, each inside a copy of its own edge.
struct TexturePage {
  static constexpr int kBorder = 1;

  struct Row {
    int y = 0;
    int height = 0;
    int used_width = 0;
  };

  uint64_t id = 0;  // Changes whenever the page is emptied.
  int width = 0;    // 0 for a page that is not in use.
  int height = 0;
  bool shared = false;
  int64_t last_used = 0;
  std::vector<Row> rows;
};

// A frame as a graphics card wants it: copy the uploads, then make one draw call for each batch.
struct BatchedFrame {
  struct Batch {
    int page = 0;
    int first_vertex = 0;
    int vertex_count = 0;
    int first_index = 0;
    int index_count = 0;
  };

  std::vector<TexturePage> pages;
  std::vector<const Image*> uploads;  // Each to its placement.
  std::vector<Vertex> vertices;       // Their uv is on the page.
  std::vector<int> indices;           // Triangles, counted from their batch's first vertex.
  std::vector<Batch> batches;
};

struct RenderStats {
  int draw_calls = 0;
  int quads = 0;
  int uploads = 0;
  int texture_pages = 0;
  size_t texture_bytes = 0;
};

// Turns draw lists into few draw calls. Small images of all kinds share one page, as a cache of
// what was drawn lately; a large image gets a page to itself while it is being drawn.
class Batcher {
 public:
  static constexpr int kPageSize = 4096;

  explicit Batcher(int max_texture_size = kPageSize);

  const BatchedFrame& Build(const DrawList& list);
  const RenderStats& Stats() const { return stats_; }

 private:
  void RetirePages();
  void Append(const Image& image, std::span<const Vertex> corners);
  void Place(const Image& image);
  int OpenPage(int width, int height, bool shared);
  void CountStats(const DrawList& list);

  int max_texture_size_;
  int page_size_;
  int64_t frame_number_ = 0;
  int64_t last_repack_ = 0;
  BatchedFrame frame_;
  RenderStats stats_;
};

}  // namespace corvanth
