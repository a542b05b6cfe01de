local ui = require "Kit.ui"

local SPORTS = { "Arrow", "Basketball", "Baseball", "Swimming", "Boxing", "Football", "Tennis", "Golf",
  "Skate", "Fence" }

local function action(handler, key, icon)
  return ui.button { on = handler, key = key, icon = icon, label = { size = 26 }, gap = 4,
    padding = { 12, 6, 12, 14 } }
end

local function slider(key, bind, handler, value_label)
  return ui.row {
    ui.caption { key = key, width = 130, align = "start" },
    ui.slider { bind = bind, on = handler, grow = 1 },
    value_label,
  }
end

return ui.form { logic = "SucaiForm", justify = "end", padding = 16,
  ui.column { width = 718,
    ui.row { justify = "end",
      ui.icon_button { on = "ShowOrCloseUI", icon = "👀", tone = "navy" },
      ui.close_button { on = "OnClickClose" },
    },
    ui.column { bind = "canvasGroup", alpha = 1, look = ui.looks.glass, blocks = true, padding = 20, gap = 10,
      slider("DeveloperSpeed", "cameraSpeedSlider", "OnCameraSpeedChange"),
      slider("DeveloperView", "cameraViewXSlider", "OnCameraViewChange",
        ui.caption { bind = "viewXText", width = 70 }),
      ui.grid { columns = 3, gap = 10,
        action("RecordEndCameraView", "DeveloperRecord", "📍"),
        action("StartMoveCamera", "DeveloperFly", "🚁"),
        action("ChangeLanguage", "DeveloperLanguage", "🌐"),
        action("AddGold", "Gold", "gold"),
        action("AddDiamond", "Diamonds", "diamond"),
        action("GiveFamous", "DeveloperAthlete", "star"),
      },
      ui.row { gap = 10,
        ui.dropdown { bind = "dp", options = SPORTS, upwards = true, columns = 2, grow = 1 },
        ui.buy_button { on = "OnClickUpgradeGym", key = "Upgrade", width = 220 },
      },
    },
  },
}
