-- The bracket of the day's cup, and the ceremony after its final.

local crests = require "Kit.teams.crests"
local node = require "Kit.ui.node"
local teams = require "Kit.teams.widgets"
local ui = require "Kit.ui"

local SEAT_SIZE, LINE_WIDTH = 122, 10

-- The left half's seats: four teams, two semi-finalists and the finalist. The right half mirrors them.
local HALF = { { -292, 345 }, { -292, 115 }, { -292, -115 }, { -292, -345 }, { -162, 230 }, { -162, -230 },
  { -65, 0 } }
-- By seat, from 1: the two that meet, and the winner's.
local PAIRINGS = { { 1, 2, 5 }, { 3, 4, 6 }, { 5, 6, 7 } }

local PILL = ui.sprites.round {}
local SEAT = ui.looks.box { color = "#ffffff", bottom = "#e2e8f4", outline = 3, outlineColor = "#6f7fa8",
  lip = 6,
  lipColor = "#b4c0dc", radius = 30, shadow = 10 }

local function line(name, from, to)
  return ui.image { bind = name, sprite = PILL, anchor = "center",
    offset = { (from[1] + to[1]) / 2, (from[2] + to[2]) / 2 },
    width = math.abs(to[1] - from[1]) + LINE_WIDTH, height = math.abs(to[2] - from[2]) + LINE_WIDTH }
end

local function bracket()
  local lines, mids, seats, logos = {}, {}, {}, {}
  for _, side in ipairs { 1, -1 } do
    local function place(seat) return { HALF[seat][1] * side, HALF[seat][2] } end
    for _, pairing in ipairs(PAIRINGS) do
      local first, second, winner = place(pairing[1]), place(pairing[2]), place(pairing[3])
      local junction = { first[1], winner[2] }
      table.insert(lines, line("lines", first, junction))
      table.insert(lines, line("lines", second, junction))
      table.insert(mids, line("lineMids", junction, winner))
    end
    for seat = 1, #HALF do
      table.insert(logos, ui.icon { "help", bind = "teamLogos", size = SEAT_SIZE - 18, anchor = "center",
        offset = { 0, 3 } })
      table.insert(seats, ui.icon { sprite = SEAT, bind = "teamBgs", size = SEAT_SIZE, anchor = "center",
        offset = place(seat), logos[#logos] })
    end
  end

  local picture = { width = 720, height = 830, self = "center",
    ui.showcase { icon = "🏆", size = 150, anchor = "center", offset = { 0, 190 } },
    ui.hero { key = "CupFinal", size = 40, anchor = "center", offset = { 0, -104 }, max_width = 260 },
  }
  for _, layer in ipairs { lines, mids, seats } do table.move(layer, 1, #layer, #picture + 1, picture) end
  return ui.node(picture), { lines = lines, lineMids = mids, teamBgs = seats, teamLogos = logos }
end

local function final_result(name, cup, key, title, celebration)
  return ui.column { bind = name, align = "center", gap = 24, self = "stretch",
    ui.stack { celebration, ui.showcase(cup) },
    ui.hero { key = key, size = 76 },
    ui.light { bind = title, size = 38 },
  }
end

local final = teams.ceremony { bind = "rankObj",
  final_result("rank1", { icon = "🏆", size = 300 }, "CupChampion", "matchRankName1", teams.confetti()),
  final_result("rank2", { icon = "🏆", size = 300, color = "#cfe4ff", image = { grey = true } }, "CupRunnerUp",
    "matchRankName2"),
  teams.continue_button "OnClickRankContinueBtn",
}

local function star(index)
  local lands = 0.4 + 0.2 * index
  local land = { path = ".", scale = { { 0, 0 }, { lands - 0.2, 0 }, { lands, 1.4 }, { lands + 0.15, 1 } } }
  return ui.icon { "star_off", size = 110,
    ui.icon { "star", bind = "stars", size = 110, anchor = "center",
      motion = { states = { land = { land } } } },
  }
end

local function medal(badge) return ui.showcase { bind = "jiangpais", icon = badge, size = 300 } end

local rank = teams.ceremony { bind = "duanweiObj",
  ui.stack { ui.each(crests.ranks, medal) },
  ui.hero { bind = "duanweiName" },
  ui.row { ui.each(3, star) },
  teams.continue_button "OnClickDuanweiContinueBtn",
}

local picture, bracket_fields = bracket()
local logic = node.options({ "SportMatchForm", selfColor = "#ffd644", normalColor = "#cfe2ff",
  lineNormalColor = "#7f9fe0", lineWinColor = "#ffd644", wenhao = teams.question_mark }, bracket_fields)

return ui.form { logic = logic, backdrop = teams.night, enter = "lift", over = { final, rank },
  ui.column { width = 720, gap = 24,
    teams.title_row "OnClickCloseBtn",
    picture,
    ui.stack { height = 48,
      ui.light { bind = "timeText" },
      ui.light { bind = "cupOver", key = "CupOver" },
    },
    ui.stack { height = 116,
      ui.buy_button { bind = "vsBtn", on = "OnClickMatchBtn", key = "CupPlay", icon = "⚔️", min_width = 400,
        height = 116, label = { size = 42 } },
    },
  },
}
