-- The current main task, and the next achievements.

local tasks = require "Kit.tasks"
local ui = require "Kit.ui"

local ROWS = 12

local function section(icon, key)
  return ui.row { gap = 10, padding = { 6, 0 },
    ui.icon { icon, size = 44 },
    ui.heading { key = key, size = 30 },
  }
end

local function all_done(name, icon, key)
  return ui.panel_row { bind = name, active = false,
    ui.icon { icon, size = 76, motion = "bob" },
    ui.paragraph { key = key, size = 27, width = 0, grow = 1, align = "start" },
  }
end

local function achievement()
  return tasks.row { bind = "taskItems", class = "TaskItem", on_claim = "OnClick", alpha = 1,
    reward = ui.icon { "diamond", size = 48 } }
end

return ui.page { logic = "TaskForm", title = "HudTasks", icon = "🏅", on_close = "OnClickClose", gap = 10,
  padding = 18,
  section("🚩", "TasksMainTask"),
  tasks.row { bind = "mainTaskItem", class = "MainTaskItem", on_claim = "MainTaskGet", icon = "🚩",
    tone = "green",
    reward = ui.stack {
      ui.icon { "gold", bind = "goldIcon", size = 48 },
      ui.icon { "diamond", bind = "diamondIcon", size = 48 },
    },
  },
  all_done("mainTasksDone", "🎉", "TasksMainTasksDone"),
  section("🏅", "TasksAchievements"),
  all_done("achievementsDone", "👑", "TasksAchievementsDone"),
  ui.scroll { gap = 8, ui.each(ROWS, achievement) },
}
