-- How teams and cups work.

local crests = require "Kit.teams.crests"
local ui = require "Kit.ui"

local TOPICS = {
  { "TeamHelpHire", crests.logos[1] },
  { "TeamHelpTrain", "💪" },
  { "TeamHelpCup", crests.cups[2] },
  { "TeamHelpMatch", "🔥" },
  { "TeamHelpRank", crests.ranks[3] },
  { "TeamHelpTrophy", "gold_pile" },
}

local function topic(entry)
  return ui.card_row {
    ui.icon { sprite = entry[2], size = 88 },
    ui.body { key = entry[1], size = 26, wrap = true, align = "start", width = 0, grow = 1 },
  }
end

return ui.dialog { logic = "SportTeamIntroduceForm", title = "TeamHelp", tone = "teal",
  on_close = "OnClickCloseBtn", width = 690,
  ui.scroll { bind = "scrollRect", gap = 10, ui.each(TOPICS, topic) },
}
