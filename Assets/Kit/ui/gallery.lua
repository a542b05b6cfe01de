-- Every widget of the kit on one page, to look at after changing the theme.
-- In playtest: `show Kit/ui/gallery`.

local ui = require "Kit.ui"

local ICONS = { "gold", "diamond", "gold_pile", "diamond_pile", "star", "up", "check", "video", "locker" }

return ui.page { title = { text = "Gallery" }, icon = "🎨", close = "Close", gap = 12,
  ui.tabs { ui.tab { key = "Upgrade", icon = "up", chosen = true }, ui.tab { key = "Reward", icon = "🎁" },
    ui.tab { key = "Buy" } },
  ui.scroll { grow = 1, gap = 12,
    ui.ribbon "Reward",
    ui.row { justify = "between", gap = 0, ui.each(ICONS, function(icon) return ui.icon(icon) end) },
    ui.card_row {
      ui.tile { icon = "🏀", tone = "orange" },
      ui.column { grow = 1, gap = 4,
        ui.row { ui.heading "Basketball", ui.tag { text = "Lv. 12", tone = "blue" } },
        ui.bar { value = 0.6, text = "15 / 25" },
        ui.small { key = "TapToContinue", align = "start" },
      },
      ui.price_button { key = "Upgrade", price = { text = "1.25K" }, ui.badge {} },
    },
    ui.grid { columns = 3, gap = 10,
      ui.free_button {},
      ui.video_button { text = "x2" },
      ui.disabled_button { key = "Claimed" },
      ui.price_button { currency = "diamond", price = { text = "200" }, min_width = 0 },
      ui.price_button { price = { text = "9.9M" }, disabled = true, min_width = 0 },
      ui.button { key = "Go", ui.badge { text = "12" } },
    },
    ui.panel_row { justify = "evenly", padding = { 12, 16, 12, 28 },
      ui.icon_button { icon = "🛒", key = "Buy", tone = "white", size = 104, radius = 30 },
      ui.icon_button { icon = "plus", tone = "green" },
      ui.icon_button { icon = "left" },
      ui.icon_button { icon = "help" },
      ui.sectors { size = 110, count = 8, colors = { "#ffd644", "#8c58f0" } },
      ui.image { size = 100, sprite = ui.looks.disc "teal", fill = "radial", amount = 0.7 },
    },
    ui.row {
      ui.showcase { icon = "gold_pile", size = 120, width = 200 },
      ui.card { look = ui.looks.marked "orange", grow = 1,
        ui.hero { text = "+12.5M" },
        ui.amount { icon = "diamond", text = "200" },
        ui.paragraph { text = "Play 🏀 投篮 プレー 경기", color = "good" },
      },
    },
    ui.row { ui.input { hint = "Level", grow = 1 },
      ui.dropdown { options = { "Gold", "Diamonds" }, upwards = true } },
    ui.slider { value = 0.4 },
  },
}
