-- Icons, amounts, marks and ornaments. None of them takes presses.

local labels = require "Kit.ui.labels"
local layout = require "Kit.ui.layout"
local looks = require "Kit.ui.looks"
local node = require "Kit.ui.node"
local sprites = require "Kit.ui.sprites"
local theme = require "Kit.ui.theme"

local pictures = {}

-- An Image that code may change: `sprite`, `color`, `grey`, and `fill` ("horizontal", "vertical", "radial")
-- with `amount`. It has no size until it is given one, or an anchor that fills.
function pictures.image(spec)
  local options = node.options(spec, nil, "sprite")
  local sprite, color, blocks = node.take(options, "sprite", "color", "blocks")
  local image = node.component(node.take(options, "class") or "Image",
    { sprite = sprites.get(sprite), color = color and theme.color(color), raycastTarget = blocks or false })
  image.grey, image.fill, image.fillAmount = node.take(options, "grey", "fill", "amount")
  return node.build(node.add(options, image))
end

-- ui.icon "gold", ui.icon "🏀", or ui.icon { "🏀", size = 96, bind = "m_Icon" }.
function pictures.icon(spec)
  local options = node.options(spec, { size = 64 }, "sprite")
  if type(options[1]) == "string" then options.sprite = table.remove(options, 1) end
  return pictures.image(options)
end

-- An icon on a coloured tile, as at the head of a card. `icon` is an icon, and `image` more options for it.
function pictures.tile(spec)
  local options = node.options(spec, { size = 104, tone = "blue" }, "icon")
  local icon, image, tone = node.take(options, "icon", "image", "tone")
  table.insert(options, 1, pictures.icon(node.options(image, { sprite = icon, size = options.size * 0.76 })))
  return layout.stack(node.options(options, { look = looks.tile(tone, options.size / 4) }))
end

-- A number behind its icon: ui.amount { icon = "diamond", bind = "m_Reward" }. `bind` and the other options
-- of a label go to the number; `row` and `image` hold options for the whole and for the icon.
function pictures.amount(spec)
  local options = node.options(spec, { icon = "gold", style = "number", size = 34 })
  local icon, row, image = node.take(options, "icon", "row", "image")
  return layout.row(node.with(node.options(row, { gap = 8, justify = "center" }), {
    pictures.icon(node.options(image, { sprite = icon, size = options.size * 1.3 })),
    labels.label(options),
  }))
end

local DOT = sprites.round { color = theme.tones.red.top, bottom = theme.tones.red.bottom, outline = 3,
  outlineColor = theme.white, shadow = 5 }

-- The red dot on the upper right corner of its parent. With `text` or `label` it holds a count or a "!".
function pictures.badge(spec)
  local options = node.options(spec, { look = DOT, anchor = "top-right", pivot = { 1, 0.5 },
    offset = { 0, -12 }, min_width = 32, min_height = 32, motion = "pulse" })
  local label = labels.take_label(options, { size = 24, color = "white", weight = "heavy" })
  if label then options = node.options(node.with(options, { label }), { padding = { 12, 4, 12, 6 } }) end
  return layout.stack(options)
end

-- Turning sun rays, centred behind whatever follows them in their parent.
function pictures.rays(spec)
  local options = node.options(spec, { size = 520, anchor = "center", motion = "spin", color = "#ffd84a" })
  local color = node.take(options, "color")
  table.insert(options, 1, node.build { anchor = "center", size = options.size * 0.8,
    look = looks.box { color = color, radius = options.size, softness = options.size * 0.38 } })
  return node.build(node.add(options, { "Sectors", count = 12, share = 0.5, rimAlpha = 0,
    colors = { color } }))
end

-- A large icon before rays: the top of a reward, an offer or a question. `image` is as for a tile.
function pictures.showcase(spec)
  local options = node.options(spec, { size = 170 }, "icon")
  local icon, image, size, color = node.take(options, "icon", "image", "size", "color")
  table.insert(options, 1, pictures.rays { size = size * 2, color = color })
  table.insert(options, 2, pictures.icon(node.options(image, { sprite = icon, size = size, motion = "bob" })))
  return layout.stack(node.options(options, { height = size * 1.4 }))
end

-- A disc of `count` sectors in `colors`, the first on top and the others clockwise.
function pictures.sectors(spec)
  local options = node.options(spec)
  local count, colors = node.take(options, "count", "colors")
  return node.build(node.add(options, { "Sectors", count = count, colors = colors }))
end

-- A ring of dots that turns while something is awaited.
function pictures.spinner(spec)
  local dots, count = {}, 8
  for i = 1, count do
    local angle = 2 * math.pi * i / count
    dots[i] = { sprites.round {}, at = { 38 * math.sin(angle), 38 * math.cos(angle) }, size = 12 + 1.5 * i,
      color = { 1, 1, 1, 0.2 + 0.1 * i } }
  end
  return pictures.icon(node.options(spec, { sprite = dots, motion = "whirl" }))
end

return pictures
