-- The shop: card boxes, and gold for diamonds. Nothing here sells diamonds: they are earned in play.

local ads = require "Kit.ads"
local celebrations = require "Kit.celebrations"
local chests = require "Kit.chests"
local ui = require "Kit.ui"

-- Longer times are cheaper by the hour.
local GOLD = {
  { minutes = 60, diamonds = 60, icon = "gold" },
  { minutes = 240, diamonds = 200, icon = "gold_pile" },
  { minutes = 1440, diamonds = 900, icon = "💰" },
}
local function section(key, tone)
  return ui.ribbon { key = key, tone = tone, min_width = 380, label = { size = 34 } }
end

local function shelf_item(spec)
  return ui.column { name = spec.name, width = 0, grow = 1, look = ui.looks.frame(spec.tone, 28), gap = 6,
    padding = { 14, 12, 14, 20 }, components = spec.components, table.unpack(spec) }
end

local function goods(icon, size)
  return ui.stack { height = size, ui.rays { size = size * 1.4, color = "#ffffffc0" },
    ui.icon { sprite = icon, size = size } }
end

local function box(spec)
  local picture = goods(chests[spec.kind], 200)
  table.insert(picture, ui.icon_button { on = spec.on_view, icon = "🔍", tone = "white", size = 80,
    anchor = "top-right", offset = { 8, 8 } })
  if spec.twinkles then
    table.insert(picture, celebrations.twinkles { effect = { area = { 220, 180, 0 }, rate = 5 } })
  end
  return shelf_item { tone = spec.tone,
    ui.light { key = spec.key, outline = spec.tone, size = 34 },
    picture,
    ui.caption { bind = spec.note_bind, key = spec.note, outline = spec.tone },
    ui.stack { align = "stretch", table.unpack(spec) },
  }
end

local wood_box = box { kind = "wood", tone = "teal", key = "ShopWoodBox", on_view = "OnClickBox1View",
  note_bind = "box1DescText",
  ads.button { bind = "box1BtnAd", on = "OnBox1", icon = false, ads.video_mark(),
    ui.light { key = "ShopOpen", size = 34, outline = "video" } },
  ui.free_button { bind = "box1BtnFree", on = "OnBox1", active = false },
  ui.disabled_button { bind = "box1BtnNo", key = "ShopTomorrow", active = false },
}

local gold_box = box { kind = "gold", tone = "red", key = "ShopGoldBox", on_view = "OnClickBox2View",
  note = "ShopGoldBoxNote", twinkles = true,
  ui.buy_button { bind = "btnGoldBox", on = "OnBox2", icon = "diamond", label = { bind = "goldBoxTxt" } },
}

local function gold_item(item)
  return shelf_item { name = "Gold" .. item.minutes, tone = "blue",
    components = { { "ShopCashItem", timeMinutes = item.minutes, diamond = item.diamonds } },
    ui.caption { bind = "timeText", outline = "blue", size = 26 },
    goods(item.icon, 104),
    ui.amount { bind = "cashText", style = "light", size = 26, outline = "blue" },
    ui.buy_button { bind = "button", on = "OnClick", icon = "diamond",
      label = { bind = "diamondText", size = 30 }, min_width = 0, padding = { 10, 6, 10, 14 }, gap = 4 },
  }
end

return ui.page { logic = "ShopForm", title = "ShopTitle", icon = "🏪", on_close = "OnClickClose",
  padding = { 8, 14 }, over = { (require "Kit.card_reveal") },
  ui.scroll { bind = "_scrollRect", grow = 1, gap = 18, content = { padding = { 14, 6, 14, 16 } },
    section("ShopBoxes", "purple"),
    ui.row { align = "stretch", wood_box, gold_box },
    section("ShopGold", "orange"),
    ui.row { align = "stretch", gap = 12, ui.each(GOLD, gold_item) },
  },
}
