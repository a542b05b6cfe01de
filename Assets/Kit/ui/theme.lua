-- The colours and measures of all forms, in the units of a 750 x 1334 screen.

local theme = {
  width = 750,
  -- The top bar lies over nearly every form, so nothing else goes this close to the top.
  top_bar = 112,
  touch = 84,
  gap = 16,

  ink = "#2b3f6c",
  faint = "#7886a6",
  white = "#ffffff",
  good = "#1f9d3f",
  bad = "#e5413f",
  gold = "#e58a00",
  diamond = "#1b95e0",
  night = "#14224a",
  dimmer = "#0d1838b0",
}

local function tone(top, bottom, lip, edge) return { top = top, bottom = bottom, lip = lip, edge = edge } end

theme.tones = {
  green = tone("#8fe443", "#45bd2c", "#2f9624", "#1d6420"),
  orange = tone("#ffd644", "#ff9d1c", "#dd7412", "#8a450b"),
  purple = tone("#c58bff", "#8c58f0", "#6a3cc8", "#3f2283"),
  blue = tone("#5cc8ff", "#2a8ff0", "#1d6acb", "#163f86"),
  red = tone("#ff8377", "#ef4148", "#c22a39", "#7a1729"),
  pink = tone("#ff9ccf", "#f4579f", "#cc387f", "#80204f"),
  teal = tone("#58e8d2", "#17b8b0", "#0f8f92", "#0a5560"),
  grey = tone("#cdd3dd", "#a2abba", "#818b9d", "#4d566a"),
  navy = tone("#44609f", "#2c4179", "#20315f", "#14224a"),
  white = tone("#ffffff", "#e9f2ff", "#b9cdec", "#2b4a8a"),
}

-- What a button does decides its colour.
local roles = { buy = "green", free = "orange", video = "purple", disabled = "grey", close = "red" }
for role, color in pairs(roles) do theme.tones[role] = theme.tones[color] end

function theme.tone(name) return theme.tones[name] or error("there is no tone '" .. tostring(name) .. "'") end

-- The name of one of the colours above, or a colour itself.
function theme.color(color) return theme[color] or color end

return theme
