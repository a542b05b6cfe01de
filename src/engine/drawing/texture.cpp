/*
 * Holds textures whose GL objects are made at first use. Writes to a PixelTexture go to memory and
 * widen a range of rows, which the next Bind uploads. A RenderTexture of the Scene kind is drawn
 * through multisampled renderbuffers, and Resolve copies them into the texture that is sampled.
 * Throughout, Ensure returning true means that the object is new, so its storage and settings are
 * made just then.
 */
#include "engine/drawing/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/drawing/gpu.h"

namespace fh {
namespace {

constexpr int kSamples = 4;
constexpr int kRgbaBytes = 4;

RunState<std::vector<std::shared_ptr<RenderTexture>>> temporaries;

// The framebuffer must already be bound for drawing. Colour and depth get the same size and sample
// count, without which the framebuffer would be incomplete.
void AttachSamples(GpuObject& buffer, GLenum format, GLenum attachment, const Texture& like) {
  buffer.Ensure();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, like.Width(), like.Height());
  glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

// A size of zero or less becomes 1, so Width() may differ from what was asked for.
Texture::Texture(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

bool Texture::BindName() const {
  const bool is_new = name_.Ensure();
  glBindTexture(GL_TEXTURE_2D, name_.Id());
  if (is_new) {
    // GL's default filter for shrinking reads mipmaps, which most textures here would not have.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  return is_new;
}

PixelTexture::PixelTexture(int width, int height, Format format, Mipmaps mipmaps)
    : Texture(width, height),
      format_(format),
      mipmaps_(mipmaps),
      pixels_(static_cast<std::size_t>(Width()) * Height() * BytesPerPixel()) {}

const PixelTexture& PixelTexture::White() {
  static const auto white = [] {
    auto texture = std::make_unique<PixelTexture>(1, 1);
    texture->Write(0, 0, 1, 1, std::array<std::uint8_t, kRgbaBytes>{255, 255, 255, 255});
    return texture;
  }();
  return *white;
}

void PixelTexture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  const std::size_t row_bytes = static_cast<std::size_t>(width) * BytesPerPixel();
  // Negative values are caught first, before a negative width or height can count as a huge
  // unsigned size. Nothing is written when this throws.
  if (std::min({x, y, width, height}) < 0 || x + width > Width() || y + height > Height() ||
      pixels.size() < row_bytes * height) {
    throw std::out_of_range("pixels written outside a texture");
  }
  for (int row = 0; row < height; ++row) {
    // In an Rgba texture 4 pixels wide, x = 1 and y = 2 start at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t start = (static_cast<std::size_t>(y + row) * Width() + x) * BytesPerPixel();
    std::ranges::copy(pixels.subspan(row * row_bytes, row_bytes), pixels_.begin() + start);
  }
  // Equal ends mean that nothing waits, so the range starts afresh at y. Writing rows 5 and 6
  // gives 5 to 7, the end excluded; writing row 2 after that gives 2 to 7, with the rows between
  // them included.
  changed_from_ = changed_from_ == changed_to_ ? y : std::min(changed_from_, y);
  changed_to_ = std::max(changed_to_, y + height);
}

void PixelTexture::Bind() const {
  const bool is_rgba = format_ == Format::Rgba;
  const GLenum layout = is_rgba ? GL_RGBA : GL_RED;
  if (BindName()) {
    glTexImage2D(GL_TEXTURE_2D, 0, is_rgba ? GL_RGBA8 : GL_R8, Width(), Height(), 0, layout, GL_UNSIGNED_BYTE,
                 nullptr);
    if (mipmaps_ == Mipmaps::Yes)
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    // New storage has no contents, so every row is sent. This also refills the texture from
    // pixels_ in a new context.
    changed_from_ = 0;
    changed_to_ = Height();
  }
  if (changed_from_ == changed_to_) return;
  // Rows are packed without padding. At GL's default alignment of 4, a Red texture 3 pixels wide
  // would be read as if each row took 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, changed_from_, Width(), changed_to_ - changed_from_, layout,
                  GL_UNSIGNED_BYTE,
                  &pixels_[static_cast<std::size_t>(changed_from_) * Width() * BytesPerPixel()]);
  // The smaller levels are made from level 0, so they have to follow each upload.
  if (mipmaps_ == Mipmaps::Yes) glGenerateMipmap(GL_TEXTURE_2D);
  changed_from_ = changed_to_ = 0;
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(int width, int height) {
  // Made first so that sizes are compared after clamping. It costs little if it is dropped, as it
  // has no storage on the GPU yet.
  auto wanted = std::make_shared<RenderTexture>(width, height);
  // A count of 1 means that the pool alone holds it.
  const auto is_free = [](const auto& texture) { return texture.use_count() == 1; };
  for (const auto& texture : *temporaries) {
    if (is_free(texture) && texture->Size() == wanted->Size()) return texture;
  }
  // Resizing the window would otherwise leave a texture of every size it has had.
  constexpr std::size_t kMostKept = 8;
  // Only free textures are dropped, so the pool grows past the limit while more are in use.
  if (temporaries->size() >= kMostKept) std::erase_if(*temporaries, is_free);
  return temporaries->emplace_back(std::move(wanted));
}

void RenderTexture::Bind() const {
  if (BindName()) glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Width(), Height());
}

unsigned RenderTexture::FlatFramebuffer() const {
  if (flat_.Ensure()) {
    // Gives the texture its storage before it is attached. It also changes what is bound to the
    // active texture unit.
    Bind();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, flat_.Id());
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name(), 0);
  }
  return flat_.Id();
}

unsigned RenderTexture::SceneFramebuffer() const {
  if (kind_ != Kind::Scene) throw std::logic_error("a scene cannot be drawn into a flat render texture");
  if (scene_.Ensure()) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_.Id());
    AttachSamples(scene_color_, GL_RGBA8, GL_COLOR_ATTACHMENT0, *this);
    AttachSamples(scene_depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, *this);
  }
  return scene_.Id();
}

void RenderTexture::Resolve() {
  // The first call of SceneFramebuffer binds it for drawing too, which the next line then
  // replaces.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, SceneFramebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FlatFramebuffer());
  // A multisampled source needs equal rectangles on both sides, so this cannot scale.
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  GpuPass::Restore();
}

std::vector<std::uint8_t> RenderTexture::ReadPixels() const {
  const std::size_t row_bytes = static_cast<std::size_t>(Width()) * kRgbaBytes;
  std::vector<std::uint8_t> pixels(row_bytes * Height());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, FlatFramebuffer());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  GpuPass::Restore();
  // GL gives the bottom row first, so rows are swapped in pairs from the outside in: of 5 rows, 0
  // and 4, then 1 and 3, while row 2 stays.
  for (int row = 0; row < Height() / 2; ++row) {
    const auto low = pixels.begin() + row * row_bytes;
    std::swap_ranges(low, low + row_bytes, pixels.end() - (row + 1) * row_bytes);
  }
  return pixels;
}

}  // namespace fh
