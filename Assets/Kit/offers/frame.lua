-- What the offers' forms are made of: a dialog with a scene at the top, a card of perks, and a free button.

local celebrations = require "Kit.celebrations"
local node = require "Kit.ui.node"
local ui = require "Kit.ui"

local frame = {}

-- A dialog that begins with its `picture`, before rays on the gradient `sky` = { top, bottom }. `stage` is
-- the height of that part, `picture_size` the side of the picture's square, and `sticker` a widget on its
-- corner.
function frame.dialog(spec)
  local options = node.options(spec, { stage = 350, picture_size = 500, gap = 16 })
  local picture, size, sky = node.take(options, "picture", "picture_size", "sky")
  local height, sticker = node.take(options, "stage", "sticker")
  table.insert(options, 1, ui.stack { name = "Stage", height = height,
    look = ui.looks.box { color = sky[1], bottom = sky[2], radius = 26 },
    ui.node { anchor = "fill", clip = true, ui.rays { size = 580, color = "#fff6c880" } },
    ui.icon { sprite = picture, size = size, anchor = "center" },
    celebrations.twinkles { effect = { area = { 500, height - 80, 0 } } },
    sticker,
  })
  return ui.dialog(options)
end

-- Large letters, aslant on the stage's corner.
function frame.sticker(text)
  return ui.hero { text = text, size = 76, anchor = "top-right", offset = { -26, -14 }, rot = -8,
    motion = "pulse" }
end

-- A line of the card: an icon and a label with these options. `row` holds options for the whole line.
function frame.perk(icon, spec)
  local options = node.options(spec, { align = "start", width = 0, grow = 1, wrap = true, size = 29 }, "key")
  return ui.row(node.with(node.options(node.take(options, "row"), { gap = 14 }),
    { ui.icon { sprite = icon, size = 58 }, ui.heading(options) }))
end

-- A countdown, in the label of this name.
function frame.countdown(name)
  return ui.tag { tone = "red", self = "center", padding = { 24, 5, 24, 7 },
    label = { bind = name, size = 27 } }
end

-- It says "Owned" once it is disabled. `price` names its label.
function frame.buy_button(spec)
  local options = node.options(spec, { tone = "free", min_width = 380, min_height = 100, self = "center" })
  local price = node.take(options, "price") or "m_Text"
  options.class, options.label = { "UButtonText", m_Text = price }, { key = "Free", name = price, size = 40 }
  return ui.button(node.with(options,
    { ui.light { name = "m_DisableText", key = "Owned", outline = "disabled", active = false } }))
end

return frame
