// Textures need no GL context until they are drawn with or into. Row 0 is at v = 0; sampling is linear and
// clamped to the edge.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/drawing/gpu_object.h"
#include "engine/math/math.h"

namespace fh {

class Texture {
 public:
  Texture(const Texture&) = delete;
  virtual ~Texture() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  // For Gpu: binds it to the active unit.
  virtual void Bind() const = 0;

 protected:
  Texture(int width, int height);

  // Binds the GL texture, and says whether it is new and so has no storage yet.
  bool BindName() const;
  unsigned Name() const { return name_.Id(); }

 private:
  int width_;
  int height_;
  mutable GpuObject name_{GpuObject::Kind::Texture};
};

// Pixels in memory, all zero at first. Only the rows that changed are uploaded.
class PixelTexture final : public Texture {
 public:
  // A shader reads Red as `.r`.
  enum class Format { Rgba, Red };
  enum class Mipmaps { No, Yes };

  PixelTexture(int width, int height, Format format = Format::Rgba, Mipmaps mipmaps = Mipmaps::No);
  static const PixelTexture& White();

  int BytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }
  std::span<const std::uint8_t> Pixels() const { return pixels_; }
  // `pixels` is `height` rows of `width`, without padding. Throws when they do not fit.
  void Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);

  void Bind() const override;

 private:
  Format format_;
  Mipmaps mipmaps_;
  std::vector<std::uint8_t> pixels_;
  mutable int changed_from_ = 0;
  mutable int changed_to_ = 0;
};

// A texture to draw into. Row 0 is the bottom of the picture.
class RenderTexture final : public Texture {
 public:
  // A Scene has depth and 4x multisampling, and is read as it was at its last Resolve().
  enum class Kind { Flat, Scene };

  RenderTexture(int width, int height, Kind kind = Kind::Flat) : Texture(width, height), kind_(kind) {}
  // A flat one with undefined contents from a pool, to which it returns when the last holder lets go.
  static std::shared_ptr<RenderTexture> Temporary(int width, int height);

  // These need a context. Resolving keeps to the scissor of the current pass.
  void Resolve();
  // RGBA, the top row first.
  std::vector<std::uint8_t> ReadPixels() const;

  // For Gpu and the window.
  void Bind() const override;
  unsigned FlatFramebuffer() const;
  unsigned SceneFramebuffer() const;

 private:
  Kind kind_;
  mutable GpuObject flat_{GpuObject::Kind::Framebuffer};
  mutable GpuObject scene_{GpuObject::Kind::Framebuffer};
  mutable GpuObject scene_color_{GpuObject::Kind::Renderbuffer};
  mutable GpuObject scene_depth_{GpuObject::Kind::Renderbuffer};
};

}  // namespace fh
