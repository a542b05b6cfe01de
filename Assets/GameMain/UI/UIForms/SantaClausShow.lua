-- Santa Claus close up.

local ui = require "Kit.ui"
local visitors = require "Kit.visitors"

return ui.dialog { logic = "SantaClausShowForm", title = "SantaShowTitle", tone = "red", on_close = "OnClickClose",
  ui.stack(ui.pressable { on = "OnClickSantaClaus", plain = true,
    visitors.portrait(require "Kit.visitors.santa", { size = 520, color = "#9cd4ff" }),
    ui.icon { "🎄", size = 130, anchor = "bottom-left" },
    ui.icon { "🎁", size = 100, anchor = "bottom-right" },
  }),
  ui.paragraph "SantaShowHint",
}
