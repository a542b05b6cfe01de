local ui = require "Kit.ui"

return ui.form { logic = "WaitingForm", dim = true,
  ui.column { align = "center", gap = 28, ui.spinner { size = 130 }, ui.light "PleaseWait" },
}
