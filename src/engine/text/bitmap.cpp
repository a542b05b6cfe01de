#include "engine/text/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fh {
namespace {

constexpr float kFar = 1e6f;

// Makes each cell the least of (a cell within reach + the square of the distance to it), one axis at a time.
void SpreadSquares(std::vector<float>& cells, int width, int reach) {
  const int count = static_cast<int>(cells.size());
  // A row's ends may see into the next row: the margin, as wide as the reach, keeps that harmless.
  for (const int stride : {1, width}) {
    const std::vector<float> before = cells;
    for (int step = 1; step <= reach; ++step) {
      const int shift = step * stride;
      const auto cost = static_cast<float>(step * step);
      for (int i = shift; i < count; ++i) cells[i] = std::min(cells[i], before[i - shift] + cost);
      for (int i = shift; i < count; ++i) cells[i - shift] = std::min(cells[i - shift], before[i] + cost);
    }
  }
}

// How much of the pixel that starts at `pixel` lies between the two ends.
float Overlap(int pixel, float from, float to) {
  return std::min(static_cast<float>(pixel + 1), to) - std::max(static_cast<float>(pixel), from);
}

}  // namespace

void Bitmap::Paste(const Bitmap& source, int x, int y) {
  for (int row = 0; row < source.height; ++row) {
    std::copy_n(source.At(0, row), source.width * channels, At(x, y + row));
  }
}

Bitmap Bitmap::Shrunk(int new_width, int new_height) const {
  Bitmap result(new_width, new_height, channels);
  const float step_x = static_cast<float>(width) / new_width;
  const float step_y = static_cast<float>(height) / new_height;
  for (int y = 0; y < new_height; ++y) {
    const float bottom = y * step_y, top = std::min<float>(bottom + step_y, height);
    for (int x = 0; x < new_width; ++x) {
      const float left = x * step_x, right = std::min<float>(left + step_x, width);
      std::array<float, 4> sum{};
      for (int row = static_cast<int>(bottom); row < top; ++row) {
        for (int column = static_cast<int>(left); column < right; ++column) {
          const float weight = Overlap(row, bottom, top) * Overlap(column, left, right);
          for (int c = 0; c < channels; ++c) sum[c] += weight * At(column, row)[c];
        }
      }
      for (int c = 0; c < channels; ++c) {
        result.At(x, y)[c] = static_cast<std::uint8_t>(sum[c] / (step_x * step_y) + 0.5f);
      }
    }
  }
  return result;
}

Bitmap Bitmap::DistanceField(int reach) const {
  Bitmap field(width + 2 * reach, height + 2 * reach, 1);
  field.Paste(*this, reach, reach);
  std::vector<float> to_ink(field.pixels.size()), to_paper(field.pixels.size());
  for (std::size_t i = 0; i < field.pixels.size(); ++i) {
    // A partly covered pixel tells how far from its centre the edge runs.
    const int coverage = field.pixels[i];
    const float depth = static_cast<float>(coverage) / 255 - 0.5f;
    to_ink[i] = coverage == 0 ? kFar : depth < 0 ? depth * depth : 0;
    to_paper[i] = coverage == 255 ? kFar : depth > 0 ? depth * depth : 0;
  }
  SpreadSquares(to_ink, field.width, reach);
  SpreadSquares(to_paper, field.width, reach);
  for (std::size_t i = 0; i < field.pixels.size(); ++i) {
    const float depth = (std::sqrt(to_paper[i]) - std::sqrt(to_ink[i])) / static_cast<float>(reach);
    field.pixels[i] = static_cast<std::uint8_t>(std::clamp(128 + 128 * depth, 0.f, 255.f));
  }
  return field;
}

}  // namespace fh
