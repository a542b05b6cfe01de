// A picture in memory: one or four bytes a pixel, rows from the bottom up as textures have them.
#pragma once

#include <cstdint>
#include <vector>

namespace fh {

struct Bitmap {
  Bitmap() = default;
  // Transparent.
  Bitmap(int width, int height, int channels)
      : width(width), height(height), channels(channels), pixels(width * height * channels) {}

  bool IsEmpty() const { return pixels.empty(); }
  std::uint8_t* At(int x, int y) { return &pixels[(y * width + x) * channels]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(y * width + x) * channels]; }

  // The source must fit, and have as many channels.
  void Paste(const Bitmap& source, int x, int y);
  // Each new pixel is the mean of the area that it covers.
  Bitmap Shrunk(int new_width, int new_height) const;
  // From coverage: 128 on the edge, rising inwards, and 0 at `reach` pixels outside. It grows by `reach` on
  // every side.
  Bitmap DistanceField(int reach) const;

  int width = 0;
  int height = 0;
  int channels = 1;
  std::vector<std::uint8_t> pixels;
};

}  // namespace fh
