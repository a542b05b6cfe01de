local ui = require "Kit.ui"

return ui.form { logic = "TalkForm", enter = "lift", dim = true, justify = "end", padding = { 0, 0, 0, 310 },
  ui.node(ui.pressable { on = "OnClick", anchor = "fill", plain = true }),
  ui.column { width = 680, gap = 0,
    ui.icon { "💁", size = 200, self = "start", offset = { 30, -14 } },
    ui.column { look = ui.looks.bubble, padding = { 36, 32, 36, 30 },
      ui.paragraph { bind = "text", size = 31, align = "start", min_height = 90 },
      ui.small { key = "TapToContinue", align = "end" },
    },
  },
}
