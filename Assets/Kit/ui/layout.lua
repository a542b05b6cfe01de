-- Containers. Each measures its children and places them, so nothing needs a position. All take `padding` (a
-- number, { across, upright } or { left, top, right, bottom }) and `justify`; all but a stack take `gap`, and
-- all but a grid `align`. engine/ui/layout_group.h has the rules. `class` names a layout of the game's own.

local looks = require "Kit.ui.looks"
local node = require "Kit.ui.node"
local theme = require "Kit.ui.theme"

local layout = {}

local function container(class, defaults, fields)
  return function(spec)
    local options = node.options(spec, defaults)
    local group = node.component(node.take(options, "class") or class)
    for option, field in pairs(fields) do group[field] = node.take(options, option) end
    group.padding, group.justify = node.take(options, "padding", "justify")
    return node.build(node.add(options, group))
  end
end

local LINE = { gap = "gap", align = "align" }

-- Children are centred across a row, and stretched across a column.
layout.row = container("RowLayout", { gap = theme.gap }, LINE)
layout.column = container("ColumnLayout", { gap = theme.gap }, LINE)
-- Children lie on top of one another, centred: `align` is sideways and `justify` upright.
layout.stack = container("StackLayout", {}, { align = "align" })
layout.grid = container("GridLayout", { gap = theme.gap },
  { gap = "gap", columns = "columns", cell_width = "cellWidth", cell_height = "cellHeight" })

-- A widget with other defaults.
function layout.styled(widget, defaults)
  return function(spec) return widget(node.options(spec, defaults)) end
end

-- A white card, and a sunken panel; as columns and as rows.
local CARD = { look = looks.card, padding = { 20, 16, 20, 20 }, gap = 12 }
local PANEL = { look = looks.well, padding = 18, gap = 12 }
layout.card = layout.styled(layout.column, CARD)
layout.card_row = layout.styled(layout.row, node.options({ gap = theme.gap }, CARD))
layout.panel = layout.styled(layout.column, PANEL)
layout.panel_row = layout.styled(layout.row, PANEL)

-- So much room, or without a length all that is spare.
function layout.spacer(length) return node.build(length and { size = length } or { grow = 1 }) end

function layout.divider()
  return node.build { height = 3, look = looks.box { color = "#2b3f6c22", radius = 2 } }
end

-- A list that scrolls once the form has no more room for it: a column, a row with `horizontal = true`, or a
-- grid with `columns`. `content` holds more options for that container, such as its `bind`.
function layout.scroll(spec)
  local options = node.options(spec)
  local horizontal, columns, gap, given = node.take(options, "horizontal", "columns", "gap", "content")
  local content = node.options(given, { name = "Content", columns = columns, gap = gap, padding = { 0, 4 } })
  local arrange = columns and layout.grid or horizontal and layout.row or layout.column
  options[1] = arrange(node.with(content, node.take_children(options)))
  return node.build(node.add(options, { "ScrollView", content = options[1], horizontal = horizontal }))
end

-- What `make(i)` gives for i from 1 to a count, or `make(item, i)` for each item of a list. It returns them
-- one by one, so it must be the last thing in its container.
function layout.each(items, make)
  local made = {}
  for i = 1, type(items) == "number" and items or #items do
    made[i] = make(type(items) == "number" and i or items[i], i)
  end
  return table.unpack(made)
end

return layout
