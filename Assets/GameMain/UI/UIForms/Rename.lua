local palette = require "Kit.palette"
local ui = require "Kit.ui"

-- As many of the widest letters as the field and the name board can show.
local LONGEST_NAME = 16

local function wood(color, bottom, radius)
  return ui.looks.box { color = color, bottom = bottom, outline = 4, outlineColor = "#5e3519",
    lip = 6, lipColor = palette.darkWood, radius = radius }
end

-- The venue's name board on its two posts, and the pen that writes on it.
local BOARD = { size = { 200, 180 },
  { wood(palette.wood, palette.bark, 6), size = { 16, 120 }, at = { -54, -28 } },
  { wood(palette.wood, palette.bark, 6), size = { 16, 120 }, at = { 54, -28 } },
  { wood(palette.lightWood, palette.wood, 22), size = { 196, 104 }, at = { 0, 36 } },
  { { text = "ABC", ink = { color = ui.theme.ink } }, size = 160, at = { 0, 40 } },
  { "✏️", size = 76, at = { 72, -30 } },
}

return ui.dialog { logic = "RenameForm", title = "RenameTitle", on_close = "OnClickCloseBtn",
  ui.showcase { icon = BOARD, size = 150 },
  ui.paragraph "RenameQuestion",
  ui.input { bind = "inputField", hint = { bind = "placeHolderText" }, limit = LONGEST_NAME,
    on = "OnClickConfirmBtn" },
  ui.buy_button { on = "OnClickConfirmBtn", key = "Confirm", self = "center", min_width = 340, gap = 18,
    ui.tag { bind = "freeLabel", key = "Free", tone = "orange" },
    ui.amount { bind = "priceText", row = { bind = "priceRow" }, icon = "diamond", style = "light",
      outline = "buy" },
  },
}
