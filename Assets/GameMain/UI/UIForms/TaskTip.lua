-- "Goal reached!", while the main screen is hidden.

local hud = require "Kit.hud"
local ui = require "Kit.ui"

return ui.form { logic = "TaskTipForm", enter = false, hud.task_done_tip { bind = "tip" } }
