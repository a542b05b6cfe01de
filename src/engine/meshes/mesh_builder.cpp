/*
 * Builds a mesh from a tree of described shapes. Add walks the tree with a Style that each node
 * refines for its children; each shape is read, roughened, placed and shaded into one shared
 * MeshData, and leaves a Piece that remembers its triangles and bounds. Shadow casters are
 * gathered on the same walk. Once all shapes are in, SortIntoSections groups the pieces and
 * reorders the triangles so that each section is one unbroken range.
 */
#include <fmt/core.h>

#include <map>

#include "engine/core/random.h"
#include "engine/drawing/gpu.h"
#include "engine/drawing/material.h"
#include "engine/drawing/mesh.h"
#include "engine/meshes/shading.h"
#include "engine/meshes/shape_reader.h"

namespace fh {
namespace {

// A mesh with more triangles than this is culled by square cells of this many metres.
constexpr int kMostUndividedTriangles = 1500;
constexpr float kCellSize = 10;

// What a group hands down to the shapes in it.
struct Style {
  Mat4 placement{1};
  Finish finish;
  bool castsShadow = false;
  // A height in the mesh's space, not in that of the group.
  float ground = 0;
  // Gathers the points of a group that throws one shadow for all.
  ShadowCaster* hull = nullptr;
};

// Sections are drawn in the order of their keys.
struct SectionKey {
  bool isTranslucent = false;
  // A shape larger than a cell would keep the whole cell in view. These are mostly ground, and come last,
  // when much of them is already hidden.
  bool isLarge = false;
  float row = 0;
  float column = 0;

  // Compares the fields as declared: opaque before translucent, then cells before large shapes.
  // Moving a field changes the order of drawing.
  auto operator<=>(const SectionKey&) const = default;
};

// One shape's share of the index list. The range refers to the order in which shapes were added,
// so it no longer holds once the sections are sorted.
struct Piece {
  IndexRange range;
  Bounds bounds;
  bool isTranslucent;
};

std::uint8_t ReadTag(ShapeKeys& keys, std::string_view key, int inherited, int most) {
  const int tag = keys.Get(key, inherited);
  // Checked before the value is narrowed to a byte, where 256 would turn into 0.
  if (tag < 0 || tag > most) throw ValueError(fmt::format("'{}' must be from 0 to {}", key, most));
  return static_cast<std::uint8_t>(tag);
}

Finish ReadFinish(ShapeKeys& keys, const Finish& inherited) {
  // Top, stripe and fade hold for this node alone; everything else here passes from a group to its
  // children.
  return {.color = keys.Get("color", inherited.color),
          .top = keys.Get("top", std::optional<Color>()),
          .stripe = keys.Get("stripe", std::optional<Color>()),
          .fade = keys.Get("fade", std::optional<Color>()),
          .tags = {ReadTag(keys, "bone", inherited.tags.bone, DrawCall::kMaxBones - 1),
                   ReadTag(keys, "slot", inherited.tags.slot, Material::kMaxPalette)},
          .isSmooth = keys.Get("smooth", inherited.isSmooth),
          .glows = keys.Get("glow", inherited.glows),
          .hasBottom = keys.Get("bottom", inherited.hasBottom)};
}

// Each point moves by chance, but the same way as any other at its place, so that no crack opens.
void Roughen(Solid& solid, float amount) {
  for (Vec3& point : solid.points) {
    // The place is rounded to hundredths, so 1.001 and 1.004 both give 100 and share a seed. The
    // clamp keeps the products below within 64 bits.
    const glm::i64vec3 place = glm::round(glm::clamp(point, -1e6f, 1e6f) * 100.f);
    RandomStream random(place.x * 73'856'093 ^ place.y * 19'349'663 ^ place.z * 83'492'791);
    for (int axis = 0; axis < 3; ++axis) point[axis] += random.Float(-amount, amount);
  }
}

void Place(Solid& solid, const Mat4& placement) {
  for (Vec3& point : solid.points) point = TransformPoint(placement, point);
  // A mirroring placement, such as a scale of (-1, 1, 1), turns the faces inside out; reversing
  // their corners turns them back.
  if (glm::determinant(glm::mat3(placement)) >= 0) return;
  for (Solid::Face& face : solid.faces) std::ranges::reverse(face.corners);
}

class MeshBuilder {
 public:
  Mesh Build(const Value& description) {
    Add(description, {});
    // Must come before data_ is moved away, because it rewrites the triangles there.
    std::vector<MeshSection> sections = SortIntoSections();
    Mesh mesh(std::move(data_));
    mesh.SetSections(std::move(sections));
    mesh.SetCasters(std::move(casters_));
    return mesh;
  }

 private:
  // The style is taken by value, so what a node changes reaches its children but not its siblings.
  void Add(const Value& node, Style style) {
    // A node that is just `false` leaves its place empty.
    if (node.IsBool() && !node.AsBool()) return;
    ShapeKeys keys(node);
    const std::string kind = keys.Get<std::string>("shape", "");
    // Children reach this through Style::hull, so it has to outlive the loop over them and is
    // handed over only afterwards.
    ShadowCaster hull;
    try {
      ReadStyle(keys, style, hull);
      if (!kind.empty()) AddShape(kind, keys, style);
      keys.RefuseOthers();
    } catch (const ValueError& error) {
      throw ValueError(fmt::format("{}: {}", kind.empty() ? "a group of shapes" : kind, error.what()));
    }
    // Outside the try block, so that an error names the shape it arose in and not every group
    // around it as well.
    for (const Value& child : node.Items()) Add(child, style);
    if (!hull.points.empty()) casters_.push_back(std::move(hull));
  }

  static void ReadStyle(ShapeKeys& keys, Style& style, ShadowCaster& hull) {
    // The node's own placement applies first, then that of the groups around it.
    style.placement *=
        ComposeMatrix(keys.Get("pos", Vec3{0}), keys.Get("rot", kNoRotation), keys.Get("scale", Vec3{1}));
    style.finish = ReadFinish(keys, style.finish);
    if (const Value& ground = keys["ground"]; !ground.IsNull()) {
      // Read in the node's own space, so the placement must be up to date: -2 in a group raised by
      // 2 gives 0.
      style.ground = TransformPoint(style.placement, kUp * ground.AsFloat()).y;
    }
    const Value& shadow = keys["shadow"];
    if (shadow.IsString() && shadow.AsString() == "hull") {
      hull.ground = style.ground;
      // The outermost hull wins, and one nested in it stays empty. A hull only decides where
      // points go; whether a shape casts at all is still up to castsShadow.
      if (style.hull == nullptr) style.hull = &hull;
    } else if (!shadow.IsNull()) {
      style.castsShadow = shadow.AsBool();
    }
  }

  void AddShape(std::string_view kind, ShapeKeys& keys, const Style& style) {
    // A shape that is tipped over shows its underside, so that needs its bevel too.
    const bool is_upright = Normalized(style.placement[1]).y > 0.99f;
    Solid solid = ReadShape(kind, keys, style.finish.hasBottom || !is_upright);
    // Done before placing, so the amount is in the shape's own units and equal shapes get equal
    // bumps wherever they stand.
    if (const float rough = keys.Get("rough", 0.f); rough > 0) Roughen(solid, rough);
    Place(solid, style.placement);

    const auto first = static_cast<std::uint32_t>(data_.triangles.size());
    AppendShaded(data_, solid, style.finish);
    const auto count = static_cast<std::uint32_t>(data_.triangles.size()) - first;
    // Without a fade the default colour's alpha of 1 stands in, so only the main colour decides.
    const bool is_translucent = std::min(style.finish.color.a, style.finish.fade.value_or(Color{}).a) < 1;
    Piece& piece = pieces_.emplace_back(Piece{{first, count}, {}, is_translucent});
    for (const Vec3 point : solid.points) piece.bounds.Include(point);
    if (style.castsShadow && !is_translucent) AddCasters(solid, style);
  }

  void AddCasters(const Solid& solid, const Style& style) {
    // Points go to the group's shared hull if there is one; otherwise the shape casts as a whole,
    // or as one caster for each of its lumps.
    if (style.hull != nullptr) {
      style.hull->points.insert(style.hull->points.end(), solid.points.begin(), solid.points.end());
    } else if (solid.lumps.empty()) {
      casters_.push_back({solid.points, style.ground});
    } else {
      for (const std::vector<int>& lump : solid.lumps) {
        ShadowCaster& caster = casters_.emplace_back(ShadowCaster{.ground = style.ground});
        for (const int point : lump) caster.points.push_back(solid.points[point]);
      }
    }
  }

  SectionKey KeyOf(const Piece& piece) const {
    // Three indices make a triangle, so the limit is 4500 indices. It looks at the whole mesh, so
    // keys are right only after the last shape is added. Translucent pieces share one key and are
    // never split into cells.
    if (data_.triangles.size() <= 3 * kMostUndividedTriangles || piece.isTranslucent)
      return {piece.isTranslucent};
    const Vec3 size = piece.bounds.Size();
    if (std::max(size.x, size.z) > 2 * kCellSize) return {.isLarge = true};
    // Rounding down keeps the cells on either side of 0 apart: a centre at x = -3, z = 12 falls in
    // column -1, row 1.
    const Vec3 cell = glm::floor(piece.bounds.Center() / kCellSize);
    return {.row = cell.z, .column = cell.x};
  }

  // None when the mesh can be drawn as one.
  std::vector<MeshSection> SortIntoSections() {
    std::map<SectionKey, std::vector<const Piece*>> groups;
    for (const Piece& piece : pieces_) groups[KeyOf(piece)].push_back(&piece);
    // A single opaque group needs no section, but a translucent one does, to carry its flag.
    if (groups.empty() || (groups.size() == 1 && !pieces_[0].isTranslucent)) return {};

    std::vector<MeshSection> sections;
    std::vector<std::uint32_t> sorted;
    for (const auto& [key, pieces] : groups) {
      // Starts where the section before it ended: groups of 300 and 120 indices get the ranges 0
      // to 300 and 300 to 420.
      MeshSection section{{static_cast<std::uint32_t>(sorted.size()), 0}, {}, key.isTranslucent};
      for (const Piece* piece : pieces) {
        const auto first = data_.triangles.begin() + piece->range.first;
        sorted.insert(sorted.end(), first, first + piece->range.count);
        section.range.count += piece->range.count;
        section.bounds.Include(piece->bounds);
      }
      sections.push_back(section);
    }
    data_.triangles = std::move(sorted);
    return sections;
  }

  MeshData data_;
  std::vector<Piece> pieces_;
  std::vector<ShadowCaster> casters_;
};

}  // namespace

std::shared_ptr<Mesh> Mesh::FromDescription(const Value& description) {
  return std::make_shared<Mesh>(MeshBuilder().Build(description));
}

}  // namespace fh
