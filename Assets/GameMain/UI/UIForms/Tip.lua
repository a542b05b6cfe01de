local ui = require "Kit.ui"

return ui.form { logic = "TipForm", enter = "pop", backdrop = ui.looks.box { color = "#0d183878" },
  ui.node(ui.pressable { bind = "_bg", anchor = "fill", plain = true }),
  ui.row { look = ui.looks.bubble, min_width = 420, max_width = 660, padding = { 32, 28, 36, 34 },
    justify = "center",
    ui.icon { "💡", size = 72 },
    ui.paragraph { bind = "_text", size = 31, align = "start" },
  },
}
