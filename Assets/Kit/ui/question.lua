-- The layout of a SureForm, which two forms share.

local ui = require "Kit.ui"

return function(tone)
  return ui.dialog { logic = "SureForm", title = { bind = "title" }, tone = tone,
    ui.paragraph { bind = "content", size = 31, min_height = 170 },
    ui.row { justify = "center",
      ui.button { on = "OnClickCanel", label = { bind = "cancel" }, width = 270 },
      ui.buy_button { on = "OnClickOK", label = { bind = "ok" }, width = 270 },
    },
  }
end
