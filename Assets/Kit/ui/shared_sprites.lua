-- The fields of UISprites: the pictures that forms choose between while the game runs.

local c = require "Kit.palette"
local crests = require "Kit.teams.crests"
local figure = require "Kit.figure"
local poses = require "Kit.poses"
local stills = require "Kit.stills"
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

-- A coach from the waist up, drawn from the same figures as the people of the venue.
local function coach(look, kit, outfit)
  return stills.picture(stills.bust { look = look, kit = kit, outfit = outfit, pose = poses.folded }, 8)
end

local GREY_HAIR, BEARD = "#d8d4cc", { head = figure.gear.beard }

-- In the order of SportEnum.
local COACHES = {
  coach("WhiteMan", { hair = "short", gear = BEARD },
    { hair = "#7a4526", top = c.green, trim = c.white, sleeves = "long", bottom = c.navy, legs = "long" }),
  coach("BlackMan", { hair = "short" }, { top = c.orange, trim = c.white, bottom = c.navy }),
  coach("WhiteMan", { hat = "cap", hair = "short" },
    { hair = GREY_HAIR, top = c.white, trim = c.red, hat = c.red, bottom = c.slate, legs = "long" }),
  coach("WhiteWoman", { hat = "swim_cap" }, { top = c.teal, hat = c.blue, bottom = c.teal }),
  coach("BlackMan", { hair = "bald", build = "strong" }, { top = c.red, trim = c.white, bottom = c.red }),
  coach("WhiteMan", { hair = "quiff" }, { hair = "#f5c451", top = c.blue, trim = c.white, bottom = c.white }),
  coach("BlackWoman", { gear = { head = figure.gear.headband } },
    { top = c.white, trim = c.green, gear = c.green, bottom = c.white }),
  coach("WhiteMan", { hat = "cap" },
    { top = c.navy, trim = c.white, hat = c.white, sleeves = "long", bottom = c.sand, legs = "long" }),
  coach("WhiteWoman", { hair = "bun" }, { hair = "#573527", top = c.pink, trim = c.white, sleeves = "long",
    bottom = c.purple, legs = "long" }),
  coach("BlackWoman", { hair = "bun" }, { top = c.white, trim = c.slate, sleeves = "long", bottom = c.white,
    legs = "long" }),
}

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
  SportCoachSprites = list(COACHES, function(coach, sport)
    return { { coach, size = 104, at = { -4, 2 } }, { SPORTS[sport], size = 40, at = { 30, -30 } } }
  end),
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
