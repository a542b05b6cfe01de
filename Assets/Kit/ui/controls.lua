-- Bars, sliders, text input and drop-down lists.

local buttons = require "Kit.ui.buttons"
local labels = require "Kit.ui.labels"
local layout = require "Kit.ui.layout"
local looks = require "Kit.ui.looks"
local node = require "Kit.ui.node"
local pictures = require "Kit.ui.pictures"
local theme = require "Kit.ui.theme"

local controls = {}

-- Shows `value`, from 0 to 1, with `key`, `text` or `label` across it. `bind` gives a Slider; for code that
-- sets an Image's fill amount, give `fill = { bind = ... }` in its place.
function controls.bar(spec)
  local options = node.options(spec, { tone = "green", height = 36, min_width = 80, value = 0, look = looks.track })
  local tone, value, image = node.take(options, "tone", "value", "fill")
  local fill = pictures.image(node.options(image,
    { name = "Fill", sprite = looks.pill(tone), anchor = "fill", amount = image and value,
      min_width = options.height - 8 }))
  local label = labels.take_label(options,
    { style = "caption", size = math.min(options.height * 0.68, 26), anchor = "fill" })
  table.insert(options, 1, node.build { anchor = "fill", inset = 4, fill })
  if label then table.insert(options, 2, label) end
  if not image then node.add(options, { "Slider", interactable = false, value = value, fill = fill }) end
  return node.build(options)
end

-- `on` is called with each new value.
function controls.slider(spec)
  local options = node.options(spec, { height = theme.touch, min_width = 200, blocks = true, value = 0 })
  local on, value = node.take(options, "on", "value")
  local fill = node.build { look = looks.pill "blue", anchor = "fill" }
  local handle = node.build { look = looks.disc "white", size = 56 }
  options[1] = node.build { look = looks.track, anchor = "center-fill", inset = 28, height = 24, fill, handle }
  return node.build(node.add(options,
    { "Slider", value = value, fill = fill, handle = handle, onValueChanged = on, pressScale = 1 }))
end

return controls
