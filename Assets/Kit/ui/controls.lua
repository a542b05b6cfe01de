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
  local options = node.options(spec, { tone = "green", height = 36, min_width = 80, value = 0,
    look = looks.track })
  -- It takes the spare room of a row, but not that of a column.
  options = node.options(options, { grow = not options.width and 1 or nil, max_height = options.height })
  local tone, value, image = node.take(options, "tone", "value", "fill")
  local fill = pictures.image(node.options(image,
    { name = "Fill", sprite = looks.pill(tone), anchor = "fill", amount = image and value }))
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
  options[1] = node.build { look = looks.track, anchor = "center-fill", inset = 28, height = 24, fill,
    handle }
  return node.build(node.add(options,
    { "Slider", value = value, fill = fill, handle = handle, onValueChanged = on, pressScale = 1 }))
end

-- One line of typing, of at most `limit` characters. `hint` holds the options of the label that shows while
-- it is empty, and `on` is called for the Enter key.
function controls.input(spec)
  local options = node.options(spec, { look = looks.field, blocks = true, height = 92, min_width = 240,
    padding = { 22, 0 } })
  local limit, hint, on = node.take(options, "limit", "hint", "on")
  -- Both start at the left, where the caret of an empty field blinks.
  local placeholder = labels.heading(node.options(hint, { color = "#a9b4cc", self = "stretch", align = "start" },
    "key"))
  local typed = labels.heading { self = "stretch", align = "start" }
  local caret = node.build { look = looks.pill "blue", anchor = "center", width = 4, height = 44 }
  node.with(options, { placeholder, typed, caret })
  return layout.stack(node.add(options, { "InputField", characterLimit = limit, textComponent = typed,
    placeholder = placeholder, caret = caret, onSubmit = on, pressScale = 1 }))
end

-- A choice among `options`, which are keys or literals. `on` is called with the new index. The list unfolds
-- below it, or above with `upwards = true`, in `columns`.
function controls.dropdown(spec)
  local options = node.options(spec, { look = looks.field, blocks = true, height = theme.touch,
    min_width = 240, padding = { 22, 0 }, gap = 8, columns = 1 })
  local choices, on, upwards, columns = node.take(options, "options", "on", "upwards", "columns")
  local caption = labels.heading { grow = 1, align = "start" }
  local item = layout.stack(buttons.pressable { look = looks.card, height = theme.touch, padding = { 12, 0 },
    active = false,
    labels.body {} })
  local list = layout.grid { name = "List", active = false, look = looks.bubble, blocks = true,
    columns = columns, gap = 6, padding = { 14, 14, 14, 20 },
    anchor = upwards and "top-fill" or "bottom-fill", pivot = { 0.5, upwards and 0 or 1 },
    components = { { "Canvas", overrideSorting = true, sortingOrder = 10 } }, item }
  node.with(options, { caption, pictures.icon { "down", size = 36 }, list })
  return layout.row(node.add(options, { "Dropdown", options = choices, captionText = caption, list = list,
    item = item, onValueChanged = on, pressScale = 1 }))
end

return controls
