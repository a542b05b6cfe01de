local ui = require "Kit.ui"

return ui.dialog { logic = "QuitForm", title = "QuitTitle",
  ui.showcase "👋",
  ui.paragraph "QuitQuestion",
  ui.row { justify = "center",
    ui.button { bind = "quitBtn", key = "QuitYes", tone = "close", width = 270 },
    ui.buy_button { bind = "noBtn", key = "QuitNo", width = 270 },
  },
}
