-- The layout of a SureForm, which two forms share: the question under a picture of what it is about, on
-- rays of the frame's colour, and the answer that goes ahead in `ok_tone`.

local ui = require "Kit.ui"

return function(tone, icon, ok_tone)
  return ui.dialog { logic = "SureForm", title = { bind = "title" }, tone = tone, gap = 18,
    ui.showcase { icon = icon, size = 124, color = ui.theme.tone(tone).top },
    ui.paragraph { bind = "content", size = 30, min_height = 96 },
    ui.row { justify = "center", gap = 16,
      ui.button { on = "OnClickCanel", label = { bind = "cancel" }, width = 260 },
      ui.button { on = "OnClickOK", label = { bind = "ok" }, tone = ok_tone, width = 260 },
    },
  }
end
