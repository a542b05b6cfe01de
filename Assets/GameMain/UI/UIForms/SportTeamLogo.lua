-- The choice of a team's logo.

local ui = require "Kit.ui"

local cell = ui.stack(ui.pressable { bind = "logoItem", on = "OnClickLogoBtn", height = 146,
  look = ui.looks.card, components = { { "SportTeamLogoItem" } },
  ui.node { bind = "choosenImagel", anchor = "fill", look = ui.looks.marked "orange" },
  ui.icon { "star", bind = "logoImage", size = 118 },
  ui.node { bind = "lockImage", anchor = "fill", look = ui.looks.box { color = "#14224a58", radius = 26 },
    ui.icon { "🔒", size = 46, anchor = "bottom-right", offset = { -4, 8 } },
  },
})

return ui.dialog { logic = "SportTeamLogoForm", title = "TeamLogoTitle", on_close = "OnClickCloseBtn",
  width = 690, gap = 12,
  ui.showcase { icon = "star", size = 200, image = { bind = "preview" } },
  ui.grid { columns = 4, gap = 10, cell },
  ui.stack { height = 44, ui.body { bind = "unlockCondition", color = "bad", size = 26 } },
  ui.buy_button { bind = "sureButton", on = "OnClickSureBtn", key = "Confirm", min_width = 320,
    self = "center" },
}
