/*
 * Turns the measured extents of children into rectangles, widths first, because a child's height
 * depends on the width it gets. LayoutGroup handles the padding and the flip to y up, and its
 * subclasses work in the room that is left. They are built from two helpers: Flex shares out the
 * room along a line, and AlignEach places each item alone. Nothing is kept between measuring and
 * arranging, so InnerHeight has to settle widths just as Slots does, or the measured height would
 * not fit the result.
 */
#include "engine/ui/layout_group.h"

namespace fh {
namespace {

using ItemList = std::span<RectTransform* const>;

// The axis numbers that HasOwnLength and MaxLength take: widths are 0, heights are 1.
constexpr int kAcross = 0;
constexpr int kDown = 1;
// Less than this is rounding.
constexpr float kTolerance = 0.01f;

struct Span {
  float start = 0;
  float length = 0;
};

Rect SlotOf(Span across, Span down) { return {across.start, down.start, across.length, down.length}; }

// Three items with a gap of 8 need 16. Without the check for none, count - 1 would wrap round to a
// huge number.
float Gaps(std::size_t count, float gap) { return count == 0 ? 0 : gap * static_cast<float>(count - 1); }

// Gaps count in full towards both the least and the preferred length, so squeezing never narrows
// them.
Extent Sum(const std::vector<Extent>& extents, float gap) {
  Extent sum = Extent::Exactly(Gaps(extents.size(), gap));
  for (const Extent& extent : extents) sum = {sum.min + extent.min, sum.preferred + extent.preferred};
  return sum;
}

Extent Largest(const std::vector<Extent>& extents) {
  Extent largest;
  for (const Extent& extent : extents)
    largest = {std::max(largest.min, extent.min), std::max(largest.preferred, extent.preferred)};
  return largest;
}

std::vector<Extent> WidthsOf(ItemList items) {
  std::vector<Extent> widths;
  for (RectTransform* item : items) widths.push_back(item->MeasureWidth());
  return widths;
}

// Expects one span for each item, in the same order.
std::vector<Extent> HeightsOf(ItemList items, const std::vector<Span>& across) {
  std::vector<Extent> heights;
  for (std::size_t i = 0; i < items.size(); ++i) heights.push_back(items[i]->MeasureHeight(across[i].length));
  return heights;
}

// Each item by itself in the whole room.
std::vector<Span> AlignEach(ItemList items, const std::vector<Extent>& extents, int axis, float room,
                            Align align) {
  std::vector<Span> spans;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Align own = items[i]->AlignSelf().value_or(align);
    const bool stretches = own == Align::Stretch && !items[i]->HasOwnLength(axis);
    // A stretched item wants its maximum, which the room then limits. One that stops short of the
    // room is centred: with a maximum of 60 in a room of 100 it starts at 20.
    const float wanted = stretches ? items[i]->MaxLength(axis) : extents[i].preferred;
    // The least extent wins over the room, so an item can stick out. Centred, one of at least 120
    // in a room of 100 starts at -10.
    const float length = std::max(std::min(wanted, room), extents[i].min);
    const float share = own == Align::Start ? 0 : own == Align::End ? 1 : 0.5f;
    spans.push_back({(room - length) * share, length});
  }
  return spans;
}

// What an item cannot take because of its limit goes to the others.
void ShareSpareRoom(ItemList items, int axis, float spare, std::vector<Span>& spans) {
  // A round either hands out all the spare room or brings some item to its maximum, so there need
  // be no more rounds than items. With 90 to spare, three items of equal grow and one only 10
  // below its maximum, the first round gives 30, 30 and 10, and the second splits the last 20
  // between the other two.
  for (std::size_t round = 0; round < items.size() && spare > kTolerance; ++round) {
    const auto weight = [&](std::size_t i) {
      return spans[i].length < items[i]->MaxLength(axis) - kTolerance ? items[i]->Grow() : 0;
    };
    float weights = 0;
    for (std::size_t i = 0; i < items.size(); ++i) weights += weight(i);
    if (weights <= 0) return;
    // Fixed for the whole round, so that the order of the items does not change their shares.
    const float unit = spare / weights;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const float gain = std::min(unit * weight(i), items[i]->MaxLength(axis) - spans[i].length);
      spans[i].length += gain;
      spare -= gain;
    }
  }
}

// Spare room may be negative. Centred items then spill over both ends, those at the end spill over
// the start, and the rest run past the end.
void LineUp(std::vector<Span>& spans, float room, float gap, Justify justify) {
  float spare = room - Gaps(spans.size(), gap);
  for (const Span& span : spans) spare -= span.length;
  const auto count = static_cast<float>(spans.size());
  float next = justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
  if (spare > 0 && justify == Justify::Between && count > 1) gap += spare / (count - 1);
  if (spare > 0 && justify == Justify::Evenly) {
    // The same space goes before, between and after the items: two of 20 in a room of 100 without
    // a gap start at 20 and 60.
    next = spare / (count + 1);
    gap += next;
  }
  for (Span& span : spans) {
    span.start = next;
    next += span.length + gap;
  }
}

// The items one after another.
std::vector<Span> Flex(ItemList items, const std::vector<Extent>& extents, int axis, float room, float gap,
                       Justify justify) {
  const Extent needed = Sum(extents, gap);
  const float slack = needed.preferred - needed.min;
  const float shortage = needed.preferred - room;
  // The part of their slack that all items give up. With preferred lengths of 100 and 60, least
  // lengths of 50 and 60 and a room of 130, the shortage of 30 over a slack of 50 gives 0.6, so
  // the first shrinks to 70 and the second stays. Capped at 1, so items overflow rather than go
  // below their least.
  const float squeeze = slack > 0 && shortage > kTolerance ? Clamp01(shortage / slack) : 0;
  std::vector<Span> spans;
  for (const Extent& extent : extents) spans.push_back({0, Lerp(extent.preferred, extent.min, squeeze)});
  // When room is short the spare room is negative, and nobody grows.
  ShareSpareRoom(items, axis, -shortage, spans);
  LineUp(spans, room, gap, justify);
  return spans;
}

std::vector<Rect> Combine(const std::vector<Span>& across, const std::vector<Span>& down) {
  std::vector<Rect> slots;
  for (std::size_t i = 0; i < across.size(); ++i) slots.push_back(SlotOf(across[i], down[i]));
  return slots;
}

Extent Padded(Extent inner, float padding) { return {inner.min + padding, inner.preferred + padding}; }

}  // namespace

void FieldCodec<Padding>::Read(const Value& value, Padding& field, Binder&) {
  if (value.IsNumber() || value.Items().size() == 2) {
    const Vec2 sides = ValueOr(value, Vec2{});
    // A pair { 24, 12 } gives 24 at the left and right, and 12 at the top and bottom.
    field = {sides.x, sides.y, sides.x, sides.y};
  } else {
    const Vec4 sides = ValueOr(value, Vec4{});
    field = {sides.x, sides.y, sides.z, sides.w};
  }
}

void LayoutGroup::Describe(Fields& fields) { FIELD(padding); }

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (const auto& child : GetObject().Children()) {
    RectTransform* rect = RectTransform::Of(child.get());
    if (rect != nullptr && child->IsActiveSelf() && !rect->IgnoresLayout()) items.push_back(rect);
  }
  return items;
}

Extent LayoutGroup::MeasureWidth() { return Padded(InnerWidth(Items()), padding.Total().x); }

Extent LayoutGroup::MeasureHeight(float width) {
  // The children are measured at the width inside the padding, which is the width that Arrange
  // gives them.
  return Padded(InnerHeight(Items(), std::max(width - padding.Total().x, 0.f)), padding.Total().y);
}

void LayoutGroup::Arrange() {
  const Rect frame = GetRectTransform().LocalRect();
  const std::vector<RectTransform*> items = Items();
  const std::vector<Rect> slots = Slots(items, glm::max(frame.Size() - padding.Total(), 0.f));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Rect& slot = slots[i];
    // Slots count down from the top, but the frame's y goes up. In a frame from 0 to 100 with 10
    // of padding on top, a slot at 20 that is 30 high lands at 40 and reaches up to 70.
    items[i]->PlaceAt({frame.x + padding.left + slot.x, frame.Max().y - padding.top - slot.Max().y,
                       slot.width, slot.height});
  }
}

void LineLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  FIELD(gap);
  FIELD(align);
  FIELD(justify);
}

Extent RowLayout::InnerWidth(ItemList items) const { return Sum(WidthsOf(items), gap); }

Extent RowLayout::InnerHeight(ItemList items, float width) const {
  // Runs the full Flex, because heights must be asked for at the squeezed or grown widths.
  return Largest(HeightsOf(items, Flex(items, WidthsOf(items), kAcross, width, gap, justify)));
}

std::vector<Rect> RowLayout::Slots(ItemList items, Vec2 room) const {
  const std::vector<Span> across = Flex(items, WidthsOf(items), kAcross, room.x, gap, justify);
  return Combine(across, AlignEach(items, HeightsOf(items, across), kDown, room.y, align));
}

Extent ColumnLayout::InnerWidth(ItemList items) const { return Largest(WidthsOf(items)); }

Extent ColumnLayout::InnerHeight(ItemList items, float width) const {
  return Sum(HeightsOf(items, AlignEach(items, WidthsOf(items), kAcross, width, align)), gap);
}

std::vector<Rect> ColumnLayout::Slots(ItemList items, Vec2 room) const {
  const std::vector<Span> across = AlignEach(items, WidthsOf(items), kAcross, room.x, align);
  return Combine(across, Flex(items, HeightsOf(items, across), kDown, room.y, gap, justify));
}

void StackLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  FIELD(align);
  FIELD(justify);
}

Extent StackLayout::InnerWidth(ItemList items) const { return Largest(WidthsOf(items)); }

Extent StackLayout::InnerHeight(ItemList items, float width) const {
  return Largest(HeightsOf(items, AlignEach(items, WidthsOf(items), kAcross, width, align)));
}

std::vector<Rect> StackLayout::Slots(ItemList items, Vec2 room) const {
  const std::vector<Span> across = AlignEach(items, WidthsOf(items), kAcross, room.x, align);
  // Both calls of AlignEach read a child's alignSelf, which is how it comes to stand for both
  // axes.
  return Combine(across, AlignEach(items, HeightsOf(items, across), kDown, room.y, justify));
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  FIELD(columns);
  FIELD(cellWidth);
  FIELD(cellHeight);
  FIELD(gap);
  FIELD(justify);
}

// Fixes both cell sizes. A count of 0 goes back to as many columns as fit.
void GridLayout::SetColumns(int count, Vec2 cell_size) {
  columns = count;
  cellWidth = cell_size.x;
  cellHeight = cell_size.y;
  GetRectTransform().MarkLayoutDirty();
}

Extent GridLayout::CellWidth(ItemList items) const {
  return cellWidth ? Extent::Exactly(*cellWidth) : Largest(WidthsOf(items));
}

Extent GridLayout::InnerWidth(ItemList items) const {
  const Extent cell = CellWidth(items);
  const Extent row = Sum(std::vector(columns > 0 ? columns : items.size(), cell), gap.x);
  // With a free number of columns the grid can wrap down to one cell, yet would like all items in
  // one row: five of 40 with a gap of 10 measure 40 at least and 240 preferred.
  return {columns > 0 ? row.min : cell.min, row.preferred};
}

Extent GridLayout::InnerHeight(ItemList items, float width) const {
  // Slots does not read the room's height, so 0 will do. The last slot lies in the lowest row, and
  // its bottom is the height of the grid.
  return Extent::Exactly(items.empty() ? 0 : Slots(items, {width, 0}).back().Max().y);
}

std::vector<Rect> GridLayout::Slots(ItemList items, Vec2 room) const {
  // A row has one gap fewer than cells, so one gap is added to the room: (230 + 10) / (50 + 10)
  // makes 4. The tolerance keeps rounding from losing a cell that just fits.
  const float fitting = (room.x + gap.x + kTolerance) / std::max(CellWidth(items).preferred + gap.x, 1.f);
  // At least one, or the loop below would never move on.
  const std::size_t per_row = columns > 0 ? columns : std::max(static_cast<int>(fitting), 1);
  const float width =
      cellWidth.value_or(std::max(room.x - Gaps(per_row, gap.x), 0.f) / static_cast<float>(per_row));
  std::vector<Rect> slots;
  Span down;
  for (std::size_t first = 0; first < items.size(); first += per_row) {
    const ItemList row = items.subspan(first, std::min(per_row, items.size() - first));
    std::vector<Span> across(row.size(), {0, width});
    // Each row is lined up by itself, with its own count of cells.
    LineUp(across, room.x, gap.x, justify);
    down.length = cellHeight ? *cellHeight : Largest(HeightsOf(row, across)).preferred;
    for (const Span& cell : across) slots.push_back(SlotOf(cell, down));
    down.start += down.length + gap.y;
  }
  return slots;
}

}  // namespace fh
