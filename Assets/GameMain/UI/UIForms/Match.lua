-- The invitation to the timed match, and its fee.

local ui = require "Kit.ui"

local function term(label, field)
  return ui.card_row { padding = { 22, 10, 22, 14 },
    ui.body { key = label.key, bind = label.bind, align = "start", width = 0, grow = 1 },
    ui.amount { bind = field },
  }
end

return ui.dialog { logic = "MatchForm", title = "MatchTitle", tone = "pink", on_close = "OnClickCloseBtn",
  gap = 14,
  ui.showcase { icon = ui.sprites.badged("🏁", "⏱"), size = 160 },
  ui.paragraph "MatchRules",
  term({ key = "MatchCurrentProfit" }, "profitText"),
  term({ bind = "rewardLabel" }, "rewardText"),
  ui.price_button { bind = "okButton", on = "OnClickOKBtn", class = "UButton", key = "MatchEnter",
    price = { name = "feeText" }, min_width = 340, height = 108, self = "center" },
}
