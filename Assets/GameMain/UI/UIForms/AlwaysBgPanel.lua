local ui = require "Kit.ui"

return ui.form { enter = false,
  ui.node { name = "Sky", anchor = "fill", components = { { "Backdrop", sprite = ui.looks.sky } } },
  ui.icon_button { name = "SucaiBtn", icon = "🎬", tone = "navy", anchor = "top", offset = { 0, -260 },
    components = { "SucaiBtn" } },
}
