-- The office: building sports, marketing and statistics.

local ui = require "Kit.ui"

local details = ui.styled(ui.column, { width = 0, grow = 1, gap = 4 })
local heading = ui.styled(ui.heading, { align = "start" })
local note = ui.styled(ui.small, { align = "start", wrap = true })

local function with(class) return { { class } } end

local function page(name, class, children)
  children.bind, children.components, children.active, children.anchor = name, with(class), false, "fill"
  return ui.column(children)
end

-- A figure on a pill, whose colour the game may change.
local function reading(background, text)
  return ui.stack { bind = background, look = ui.looks.pill "blue", height = 46, min_width = 130,
    padding = { 16, 0, 16, 2 },
    ui.light { bind = text, size = 27 } }
end

-- Building --------------------------------------------------------------------------------------------------

local build_row = ui.card_row { name = "Row", components = with "AdministrationBuildItem", height = 148,
  ui.node { bind = "highlight", anchor = "fill", look = ui.looks.marked "orange" },
  ui.tile { size = 108, tone = "blue", image = { bind = "m_SportImg" } },
  heading { bind = "m_SportText", size = 36, width = 0, grow = 1 },
  ui.purchase_button { bind = "m_BuildBtn", on = "OnClickBuildBtn", key = "BuildSport", width = 240,
    height = 104 },
  ui.row { bind = "m_BuildedImg", width = 240, justify = "center", gap = 8,
    ui.icon { "check", size = 52 },
    ui.heading { key = "SportBuilt", color = "good" },
  },
  ui.panel_row { bind = "m_ConditionImg", width = 240, height = 96, gap = 6, padding = { 12, 4 },
    ui.icon { "🔒", size = 44 },
    ui.small { bind = "m_ConditionText", color = "ink", width = 0, grow = 1, wrap = true, lines = 3,
      size = 22 },
  },
}

local build = page("m_BuildPanel", "AdministrationBuildPanel", {
  ui.scroll { bind = "m_BuildScrollRect", grow = 1, gap = 12, build_row },
})

-- Marketing -------------------------------------------------------------------------------------------------

local brand = ui.card {
  ui.row {
    ui.tile { icon = "📣", tone = "orange", size = 96 },
    details { heading { key = "MarketingBrand" }, note { key = "MarketingBrandInfo" } },
  },
  ui.row {
    details { gap = 12,
      ui.bar { bind = "m_Slider", height = 44, label = { bind = "m_LvText" } },
      ui.row { justify = "between", gap = 8,
        ui.body { key = "StatArrivals", size = 26 },
        reading("m_VolumeSpeedImg", "m_BronSpeedText"),
      },
    },
    ui.hold_button { bind = "m_UpgradeBrandBtn", on = "OnClickUpgradeButton", key = "Upgrade",
      width = 228, height = 108 },
    ui.icon { bind = "m_marketingTip", sprite = { { ui.sprites.next, rot = -90 } }, size = 84,
      anchor = "center",
      active = false },
  },
}

-- In the order of MarketingEnum.
local ACTIVITIES = { { "Press", "📰" }, { "Radio", "📻" }, { "TV", "📺" }, { "Network", "📱" } }

local function activity(entry, number)
  local name, icon = table.unpack(entry)
  return ui.card(ui.pressable { bind = "m_" .. name .. "Btn", class = { "MarketingButton", _bg = "." },
    on = { "OnClickActivityBtn", number }, width = 0, grow = 1, gap = 2, padding = 12, justify = "center",
    ui.icon { sprite = icon, height = 80, grow = 1, max_height = 170, width = 170, self = "center" },
    ui.heading { key = name, size = 30 },
    ui.row { justify = "center", gap = 18,
      ui.amount { bind = "effectText", icon = "🚶", size = 28, color = "good", row = { gap = 0 } },
      ui.amount { bind = "durationText", icon = "⏱", size = 26, style = "small", row = { gap = 4 } },
    },
  })
end

local function activity_pair(first)
  return ui.row { grow = 1, gap = 12, align = "stretch",
    activity(ACTIVITIES[first], first),
    activity(ACTIVITIES[first + 1], first + 1),
  }
end

local campaign = ui.card_row {
  details { gap = 10,
    ui.row { justify = "between",
      heading { bind = "m_ActivityName" },
      ui.amount { bind = "m_ActivityPrecentText", icon = "🚶", color = "good", size = 32 },
    },
    ui.bar { bind = "m_ActivityTime", height = 44, tone = "orange", label = { bind = "m_ActivityTimeText" } },
  },
  ui.upgrade_button { bind = "m_MarketingActivity", on = "OnClickSubscribeActivityBtn",
    key = "MarketingStart",
    sold_out = "MarketingRunning", width = 212, min_width = 212, height = 108 },
}

local marketing = page("m_MarketingPanel", "AdministrationMarketingPanel", {
  brand,
  ui.panel { grow = 1, padding = 16,
    ui.column { gap = 2, ui.heading "MarketingCampaigns", ui.small { key = "MarketingCampaignsInfo",
      color = "ink" } },
    activity_pair(1),
    activity_pair(3),
    campaign,
  },
})

-- Statistics ------------------------------------------------------------------------------------------------

local function total(key, value)
  return ui.panel { width = 0, grow = 1, gap = 4, padding = { 8, 10, 8, 12 },
    ui.small { key = key, color = "ink", size = 22, height = 30 },
    value,
  }
end

local function figure(key, icon, text)
  return ui.column { width = 0, grow = 1, gap = 0,
    ui.small { key = key, size = 21 },
    ui.amount { bind = text, icon = icon, size = 26, row = { gap = 4 } },
  }
end

local sport_row = ui.card { name = "Row", components = with "AdministrationStatisticsItem", gap = 8,
  padding = { 16, 12, 16, 16 },
  ui.row {
    ui.tile { size = 84, image = { bind = "m_SportImg" } },
    details { gap = 2,
      heading { bind = "m_IntroduceText" },
      ui.row { gap = 8, height = 36,
        ui.small "Level",
        ui.number { bind = "m_LvText", size = 26 },
        ui.stack { bind = "m_TipImg", look = ui.sprites.round {}, padding = { 14, 2, 14, 4 },
          ui.label { bind = "m_TipText", size = 21, color = "white", weight = "heavy" } },
      },
    },
    ui.button { on = "OnClickGoToBtn", key = "Go", min_width = 150, min_height = ui.theme.touch },
  },
  ui.divider(),
  ui.row { gap = 6,
    figure("StatIncome", "gold", "m_ProfitText"),
    figure("StatServes", "🚶", "m_VolumeText"),
    figure("StatInvested", "💰", "m_ValueText"),
  },
}

local statistics = page("m_StatisticsPanel", "AdministrationStatisticsPanel", { gap = 10,
  ui.row { gap = 10,
    total("StatSportIncome", ui.amount { bind = "m_SportProfitText" }),
    total("StatTicketIncome", ui.amount { bind = "m_TicketProfitText" }),
  },
  ui.grid { columns = 2, gap = 10,
    total("StatArrivals", reading("m_CustomerNumBg", "m_CustomerNumText")),
    total("StatPlaces", reading("m_CustomerVolumeBg", "m_CustomerVolumeText")),
    total("StatGateLine", reading("m_GateLineUpNumBg", "m_GateLineUpNumText")),
    total("StatFreeLockers", reading("m_LockerNumBg", "m_LockerNumText")),
  },
  ui.scroll { bind = "m_Scroll", grow = 1, gap = 10, sport_row },
})

return ui.page { logic = "AdministrationForm", title = "OfficeTitle", icon = "🏛", close = "m_CloseBtn",
  on_close = "CloseSelf", padding = 18, gap = 14,
  ui.node { bind = "pages", alpha = 1, grow = 1, build, marketing, statistics },
  ui.tabs {
    ui.tab { bind = "m_BuildBtn", on = "OnClickBuildTab", key = "OfficeTabBuild", icon = "🏗" },
    ui.tab { bind = "m_MarketingBtn", on = "OnClickMarketingTab", key = "OfficeTabMarketing", icon = "📣" },
    ui.tab { bind = "m_StatisticsBtn", on = "OnClickStatisticsTab", key = "OfficeTabStatistics", icon = "📊" },
  },
}
