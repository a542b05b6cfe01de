// Layout groups place their object's active children from what those measure, top to bottom and left to
// right, and measure as much as the children need, so a rectangle without a size of its own fits them.
//
//   { "RowLayout", padding = { 24, 12 }, gap = 8, align = "center", justify = "between" }
//
// `padding` is one number, { horizontal, vertical } or { left, top, right, bottom }. `align` places children
// across a row or column, unless they have an `alignSelf`; stretching leaves a child's own width or height
// be.
#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace fh {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

template <>
struct FieldCodec<Padding> {
  static void Read(const Value& value, Padding& field, Binder&);
};

// What becomes of the room that is left along a row or column.
enum class Justify { Start, Center, End, Between, Evenly };
constexpr auto NamesOf(Justify) {
  return std::to_array<std::string_view>({"start", "center", "end", "between", "evenly"});
}

class LayoutGroup : public UIElement {
 public:
  void Describe(Fields& fields) override;

  // The children that it lays out.
  std::vector<RectTransform*> Items() const;

  Extent MeasureWidth() final;
  Extent MeasureHeight(float width) final;
  bool ArrangesChildren() const final { return true; }
  void Arrange() final;

 protected:
  using ItemList = std::span<RectTransform* const>;

  // These three are about the room inside the padding. Slots count from its top left, y down.
  virtual Extent InnerWidth(ItemList items) const = 0;
  virtual Extent InnerHeight(ItemList items, float width) const = 0;
  virtual std::vector<Rect> Slots(ItemList items, Vec2 room) const = 0;

 private:
  Padding padding;
};

// Children with `grow` share the spare room in proportion. When room is short, children give up what they
// can spare, down to their least extent. Give `width = 0, grow = 1` for equal shares.
class LineLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  float Gap() const { return gap; }

 protected:
  explicit LineLayout(Align default_align) : align(default_align) {}

  float gap = 0;
  Align align;
  Justify justify = Justify::Start;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(Align::Center) {}

 private:
  Extent InnerWidth(ItemList items) const override;
  Extent InnerHeight(ItemList items, float width) const override;
  std::vector<Rect> Slots(ItemList items, Vec2 room) const override;
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Align::Stretch) {}

 private:
  Extent InnerWidth(ItemList items) const override;
  Extent InnerHeight(ItemList items, float width) const override;
  std::vector<Rect> Slots(ItemList items, Vec2 room) const override;
};

// Children lie on top of one another. `align` places them sideways, and `justify` up and down, both with the
// values of Align; a child's `alignSelf` stands for both.
class StackLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;

 private:
  Extent InnerWidth(ItemList items) const override;
  Extent InnerHeight(ItemList items, float width) const override;
  std::vector<Rect> Slots(ItemList items, Vec2 room) const override;

  Align align = Align::Center;
  Align justify = Align::Center;
};

// Rows of `columns` cells, or of as many as fit. Without `cellWidth` the columns share the width, and without
// `cellHeight` a row is as high as its highest child. `justify` places each row, also a short last one.
class GridLayout : public LayoutGroup {
 public:
  void Describe(Fields& fields) override;
  void SetColumns(int count, Vec2 cell_size);

 private:
  Extent InnerWidth(ItemList items) const override;
  Extent InnerHeight(ItemList items, float width) const override;
  std::vector<Rect> Slots(ItemList items, Vec2 room) const override;
  Extent CellWidth(ItemList items) const;

  int columns = 0;
  std::optional<float> cellWidth;
  std::optional<float> cellHeight;
  Vec2 gap{0};
  Justify justify = Justify::Start;
};

}  // namespace fh
