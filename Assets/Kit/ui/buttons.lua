-- Buttons. `on` names the handler, or is { handler, argument }; without a `bind` the button is named as it.
-- `class` is "UButton" unless given, as a name or as { "Class", field = ... }. `disabled = true` starts it
-- grey, as it is whenever it is not interactable.

local labels = require "Kit.ui.labels"
local layout = require "Kit.ui.layout"
local looks = require "Kit.ui.looks"
local node = require "Kit.ui.node"
local pictures = require "Kit.ui.pictures"
local theme = require "Kit.ui.theme"

local buttons = {}

-- Makes a button of any container's options: ui.card(ui.pressable { on = "OnClickItem", ... }). With
-- `plain = true` it does not move or darken, as suits a dimmer.
function buttons.pressable(spec)
  local options = node.options(spec, { blocks = true })
  local class, on, disabled, plain = node.take(options, "class", "on", "disabled", "plain")
  options.name = options.name or type(on) == "table" and on[1] or on
  local button = node.component(class or "UButton", { onClick = on, interactable = not disabled })
  if plain then button.transition, button.pressScale = "none", 1 end
  return node.add(options, button)
end

local FACE = { min_width = 200, min_height = 92, padding = { 22, 6, 22, 14 }, gap = 10, justify = "center" }

local function face(options, tone)
  return buttons.pressable(node.options(options, node.options({ look = looks.button(tone) }, FACE)))
end

-- `key`, `text` or `label`, after an `icon` if there is one. Further children follow in the same row.
function buttons.button(spec)
  local options = node.options(spec, { tone = "blue" })
  local tone, icon = node.take(options, "tone", "icon")
  local children = node.take_children(options)
  node.with(options, {
    icon and pictures.icon { sprite = icon, size = 52 },
    labels.take_label(options, { style = "light", size = 34, outline = tone }),
  })
  return layout.row(face(node.with(options, children), tone))
end

buttons.buy_button = layout.styled(buttons.button, { tone = "buy" })
buttons.free_button = layout.styled(buttons.button, { tone = "free", key = "Free" })
buttons.video_button = layout.styled(buttons.button, { tone = "video", icon = "video" })
buttons.disabled_button = layout.styled(buttons.button, { tone = "disabled", disabled = true })

-- A price in `currency`, under the caption `key` if there is one. It has the parts that the game's price
-- buttons bind: m_Text is the number, m_Price all that shows the price, and m_DisableText what stands in its
-- place when there is nothing to buy. `price` and `sold_out` hold more options for those two labels, and
-- `image` for the currency's icon.
function buttons.price_button(spec)
  local options = node.options(spec, { tone = "buy", currency = "gold", class = "UButtonText",
    min_width = 220 })
  local tone, currency = node.take(options, "tone", "currency")
  local price, sold_out, image = node.take(options, "price", "sold_out", "image")
  local caption = labels.take_label(options, { style = "caption", outline = tone })
  local number = { name = "m_Text", icon = currency, image = image, style = "light", size = 30,
    outline = tone }
  table.insert(options, 1, layout.column { name = "m_Price", gap = 0, caption,
    pictures.amount(node.options(price, number)) })
  table.insert(options, 2, labels.light(node.options(sold_out,
    { name = "m_DisableText", key = "Max", outline = tone, active = false }, "key")))
  return layout.row(face(options, tone))
end

-- A round button with an `icon`; `image` holds more options for that. With `key`, `text` or `label` it has a
-- caption across its foot. `radius` makes it a rounded square.
function buttons.icon_button(spec)
  local options = node.options(spec, { tone = "blue", size = theme.touch, share = 0.6,
    padding = { 0, 0, 0, 6 } })
  local tone, icon, image, share, radius = node.take(options, "tone", "icon", "image", "share", "radius")
  local caption = labels.take_label(options, { style = "caption", size = 22, anchor = "bottom",
    offset = { 0, -14 }, max_width = options.size + 20 })
  table.insert(options, 1, pictures.icon(node.options(image, { sprite = icon, size = options.size * share })))
  if caption then table.insert(options, 2, caption) end
  local look = radius and looks.button(tone, radius) or looks.disc(tone)
  return layout.stack(buttons.pressable(node.options(options, { look = look })))
end

buttons.close_button = layout.styled(buttons.icon_button, { tone = "close", icon = "close", share = 0.5 })

-- One tab: `key` and `icon` in two looks, the objects "selected" and "noSelected". `chosen = true` starts it
-- in the first.
function buttons.tab(spec)
  local options = node.options(spec, { class = "TabBtn", width = 0, grow = 1, height = theme.touch })
  local key, icon, chosen = node.take(options, "key", "icon", "chosen")
  local function side(name, active, look, label)
    return layout.row { name = name, active = active, look = look, anchor = "fill",
      padding = { 10, 0, 10, 6 }, gap = 6, justify = "center",
      icon and pictures.icon { sprite = icon, size = 44 }, key and labels.label(label) }
  end
  table.insert(options, 1, side("noSelected", not chosen, looks.card,
    { key = key, style = "heading", size = 28 }))
  table.insert(options, 2, side("selected", chosen or false, looks.button "orange",
    { key = key, style = "light", size = 28, outline = "orange" }))
  return node.build(buttons.pressable(options))
end

-- A row of equal tabs.
buttons.tabs = layout.styled(layout.row, { gap = 8 })

return buttons
