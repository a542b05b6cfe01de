-- The reward of a main task.

local ads = require "Kit.ads"
local ui = require "Kit.ui"

return ui.dialog { logic = "TaskRewardForm", title = "HudTaskAchieved", tone = "green", width = 600,
  ui.paragraph { bind = "description" },
  ui.stack {
    ui.showcase { bind = "goldIcon", icon = "gold_pile" },
    ui.showcase { bind = "diamondIcon", icon = "diamond_pile", color = "#8fe5ff" },
  },
  ui.hero { bind = "rewardText" },
  ui.column { align = "center",
    ads.button { bind = "adBtn", on = "BtnWatch", key = "MainTaskDouble", min_width = 340 },
    ui.free_button { on = "BtnClose", key = "Claim", min_width = 340 },
  },
}
