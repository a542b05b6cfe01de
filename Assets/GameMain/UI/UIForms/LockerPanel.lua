local ui = require "Kit.ui"

return ui.sheet { logic = "LockerForm", title = "LockerTitle", icon = "👕", close = "m_CloseBtn",
  tone = "teal",
  ui.card_row {
    ui.tile { icon = "locker", tone = "orange", size = 124 },
    ui.column { grow = 1, gap = 12,
      ui.row { ui.heading "Level",
        ui.bar { bind = "m_LvSlider", grow = 1, height = 42, label = { bind = "m_LvText" } } },
      -- The count follows its label, clear of the corner of the card over the upgrade button, where the
      -- tutorial's hand comes down.
      ui.row { gap = 16, ui.body "LockerInUse", ui.number { bind = "m_EmptyNumText" } },
    },
  },
  ui.row {
    ui.paragraph { key = "LockerIntroduce", width = 0, grow = 1, align = "start", size = 26 },
    ui.upgrade_button { bind = "m_UpgradeBtn", key = "Upgrade", width = 260, height = 108 },
  },
}
