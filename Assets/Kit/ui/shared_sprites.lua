-- The fields of UISprites: the pictures that forms choose between while the game runs.

local crests = require "Kit.teams.crests"
local layout = require "Kit.ui.layout"
local looks = require "Kit.ui.looks"
local sprites = require "Kit.ui.sprites"
local theme = require "Kit.ui.theme"

local function list(items, make) return { layout.each(items, make) } end

local function ink(tone_name)
  local tone = theme.tone(tone_name)
  return { color = tone.top, bottom = tone.bottom, outline = 4, outlineColor = tone.edge }
end

-- In the order of SportEnum.
local SPORTS = { "🏹", "🏀", "⚾", "🏊", "🥊", "⚽", "🎾", "⛳", "⛸", "🤺" }
local COACHES = { "🧔", "👨", "👴", "👩", "🧑", "👱", "👧", "🤵", "👸", "🕵" }

local REBIRTH_LEVELS = 7

-- By the name of its template, so that it is built only when a form shows it.
local function emblem(level)
  return { model = ("Assets/GameMain/Entities/Terrain/Emblem%d.lua"):format(level), zoom = 0.86 }
end

-- A landmark, two things beside it, and the ground.
local function diorama(setting)
  return {
    { sprites.round(ink(setting[4])), size = { 100, 24 }, at = { 0, -30 } },
    { setting[1], size = 64, at = { 0, 4 } },
    { setting[2], size = 32, at = { -32, -14 } },
    { setting[3], size = 30, at = { 32, -16 } },
  }
end

local function stars(count)
  local row = list(count, function(i) return { sprites.star, size = 40, at = { 40 * (i - (count + 1) / 2), 0 } } end)
  row.size = { 120, 40 }
  return row
end

-- The sports, and after them what else a rebirth's preview lists.
local function sport_icons()
  local icons = { table.unpack(SPORTS) }
  table.insert(icons, sprites.up)
  table.insert(icons, sprites.gold_pile)
  return icons
end

return {
  SportSprites = sport_icons(),
  UnknowSprites = sprites.help,
  SportCoachSprites = list(COACHES, function(coach, sport) return sprites.badged(coach, SPORTS[sport]) end),
  MarketingSelect = looks.marked "orange",
  MarketingNoSelect = looks.card,
  VolumeBgs = { looks.pill "green", looks.pill "orange", looks.pill "red" },
  GreenVolumeBg = looks.pill "green",
  RedVolumeBg = looks.pill "red",
  RedTipColor = theme.bad,
  GreenTipColor = theme.good,
  RebornBuildings = list(REBIRTH_LEVELS, emblem),
  RebornUnkonowBuilding = diorama { sprites.help, "☁", "☁", "grey" },
  OpenedSwitcher = sprites.switch_on,
  ClosedSwitcher = sprites.switch_off,
  SportTeamLogos = crests.logos,
  SportTeamRankIcons = crests.ranks,
  SportMathTypeIcons = crests.cups,
  upgradeIcon = require "Kit.ui.card_pictures",
  -- Qualities count from 1.
  upgradeLv = { stars(1), stars(1), stars(2), stars(3) },
}
