-- Texts. A label shows `key` in the current language, or the literal `text`, or what code sets; `ui.label
-- "Key"` is short for the first. Where room is short it shrinks, and with `wrap = true` it wraps first, to
-- `lines` at most. Other options: `style`, `size` (of the font), `align`, `color` (a colour, or a name from
-- theme.lua), `outline` (a tone, for white letters with that tone's edge), and `class` for a Text of the
-- game's own.

local layout = require "Kit.ui.layout"
local looks = require "Kit.ui.looks"
local node = require "Kit.ui.node"
local theme = require "Kit.ui.theme"

local labels = {}

local STYLES = {
  -- Dark, for paper and cards.
  body = { size = 28, color = "ink" },
  small = { size = 23, color = "faint" },
  heading = { size = 32, color = "ink", weight = "heavy" },
  number = { size = 34, color = "ink", weight = "heavy" },
  paragraph = { size = 29, color = "ink", wrap = true },
  -- White with an outline, for colours and for the venue.
  caption = { size = 24, outline = "navy", weight = "heavy" },
  light = { size = 32, outline = "navy", weight = "heavy" },
  title = { size = 46, outline = "blue", weight = "heavy" },
  hero = { size = 64, outline = "orange", weight = "heavy", shade = { "#fffbd6", "#ffd02e" } },
}

local SMALLEST = 15

local function ink_of(tone_name, size, shade)
  return { outline = size * 0.1, lip = size * 0.045, outlineColor = theme.tone(tone_name).edge,
    color = shade and shade[1], bottom = shade and shade[2] }
end

function labels.label(spec)
  local options = node.options(spec, nil, "key")
  local style = node.take(options, "style") or "body"
  options = node.options(options, STYLES[style] or error("there is no label style '" .. style .. "'"))
  local size, color, outline, shade = node.take(options, "size", "color", "outline", "shade")
  local text = node.component(node.take(options, "class") or "Text", {
    size = size,
    minSize = math.max(math.floor(size * 0.55), SMALLEST),
    color = color and theme.color(color),
    ink = outline and ink_of(outline, size, shade) or nil,
  })
  text.key, text.text, text.align, text.weight = node.take(options, "key", "text", "align", "weight")
  text.wrap, text.maxLines = node.take(options, "wrap", "lines")
  return node.build(node.add(options, text))
end

-- Each style is a widget too: ui.heading "Key", ui.number { bind = "m_Level" }.
for style in pairs(STYLES) do
  labels[style] = function(spec) return labels.label(node.options(spec, { style = style }, "key")) end
end

-- Takes the label out of a widget that has one: from `key` or `text`, with more options in `label`. Gives nil
-- when there is none of the three.
function labels.take_label(options, defaults)
  local key, text, more = node.take(options, "key", "text", "label")
  if not (key or text or more) then return nil end
  return labels.label(node.options(more, node.options({ key = key, text = text }, defaults)))
end

-- A few words on a coloured pill: "NEW", "Lv. 3", "x2".
function labels.tag(spec)
  local options = node.options(spec, { tone = "red", padding = { 14, 3, 14, 5 }, gap = 6,
    justify = "center" }, "key")
  local tone = node.take(options, "tone")
  node.with(options, { labels.take_label(options, { style = "caption", outline = tone }) })
  return layout.row(node.options(options, { look = looks.pill(tone) }))
end

-- A headline on a band with folded ends.
function labels.ribbon(spec)
  local options = node.options(spec, { tone = "red", self = "center", padding = { 44, 0 }, min_width = 420 },
    "key")
  local tone_name = node.take(options, "tone")
  local tone = theme.tone(tone_name)
  local ink = { color = tone.lip, outline = 4, outlineColor = tone.edge }
  local tail = { points = { { -46, 42 }, { 46, 42 }, { 46, -42 }, { -46, -42 }, { -20, 0 } }, ink = ink }
  local label = labels.take_label(options, { style = "title", size = 40, outline = tone_name })
  return layout.stack(node.with(options, {
    node.build { look = tail, size = 80, anchor = "left", offset = { 0, -14 } },
    node.build { look = tail, size = 80, anchor = "right", offset = { -80, -14 }, scale = { -1, 1, 1 } },
    layout.stack { look = looks.button(tone_name, 14), self = "stretch", padding = { 28, 10, 28, 20 },
      label },
  }))
end

return labels
