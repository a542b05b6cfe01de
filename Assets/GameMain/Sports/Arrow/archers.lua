-- Whoever shoots: the customers' figure, and the famous archer.

local c = require "Kit.palette"
local clips = require "Kit.clips"
local effects = require "Kit.effects"
local gear = require "GameMain.Sports.Arrow.gear"
local people = require "Kit.people"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Arrow.sport"

local range, with = sport.range, poses.with

-- Side-on to the target, which lies along +z.
local stance = with { body = { 0, 62 }, head = { 0, -58 }, legs = { 0, 11, 4 }, aimL = { 0, 0, 1 } }
local lowered = with(stance,
  { reachL = { 0.05, 0.9, 0.55 }, aimL = { 0, -0.6, 1, 25 }, armR = { 5, 14, 25 } })
local fetching = with(lowered, { armR = { 150, 30, 110 }, head = { 6, -30 } })
local nocking = with(lowered, { reachL = { 0.15, 1.02, 0.6 }, aimL = { 0, -0.2, 1, 12 }, head = { 14, -45 },
  reachR = { 0.26, 1.02, 0.18 } })
local raised = with(stance, { reachL = { 0.12, 1.25, 0.72 }, reachR = { 0.26, 1.24, 0.2 } })
local drawn = with(raised, { chest = { -3, 12 }, head = { 0, -70 }, reachR = { 0.24, 1.26, -0.14 } })
local loosed = with(drawn, { chest = { -6, 16 }, reachR = { 0.3, 1.36, -0.55 } })

local NOCKED, RAISED, DRAWN, LOOSED, HIT = 0.85, 1.25, 1.8, 2.25, 2.8

-- One arrow, which is in the gold just as the board counts it.
local function shoot()
  local length = range.secondsAnArrow
  local gold = { 0, range.targetHeight - range.deckHeight, range.shootingLine - range.targetLine + 0.1 }
  local arrow = shows.ball { at = { 0.2, 1.02, 1.15 }, hidden = true }
  arrow:show(NOCKED):wait(NOCKED):fly(RAISED, { 0.18, 1.27, 1.2 }):fly(DRAWN,
    { 0.18, 1.27, 0.9 }):wait(LOOSED)
  arrow:fly(HIT, gold, 0.55)
  local flight = arrow:track "Arrow"
  flight.rot = { { LOOSED, { 0, 0, 0 } }, { LOOSED + 0.05, { -9, 0, 0 } }, { HIT, { 11, 0, 0 } } }
  local flash = { path = "Flash", pos = { { 0, gold } },
    scale = { { 0, 0 }, { HIT, 0 }, { HIT + 0.09, 1, "outQuad" }, { length, 0 } } }
  return clips.sequence { length = length, loop = true, tracks = { flight, flash },
    { 0, lowered }, { 0.4, fetching }, { NOCKED, nocking }, { RAISED, raised }, { DRAWN, drawn },
      { LOOSED, drawn },
    { LOOSED + 0.1, loosed, "outQuad" }, { HIT - 0.1, loosed } }
end

local shot = shoot()

local function missiles(color)
  return {
    s.model { name = "Arrow", scale = 0, glow = true, bottom = true, gear.arrow(color) },
    s.model { name = "Flash", scale = 0, glow = true, shadow = false,
      s.polygon { pos = { 0, 0, -0.3 }, rot = { -90, 0, 0 }, outline = s.star(12, 0.75, 0.3),
        color = c.lamplight } },
  }
end

local function quiver(paint)
  return { pos = { 0, 0.05, -0.26 }, rot = { 0, 0, -22 },
    s.cylinder { radius = 0.08, topRadius = 0.11, height = 0.55, sides = 4, color = paint, top = c.red } }
end

local archers = {}

local FAMOUS = 4 -- Among HumanEnum.

function archers.customer()
  return sport:figure { name = "ArrowAnimation", outfits = "arrow", states = { shoot = shot },
    carries = missiles(c.red),
    kit = { gear = { heldL = gear.bow { color = c.darkWood }, chest = quiver(c.wood) } } }
end

-- All in green and gold, with a feather in her cap and a cape, and sparkles wherever she goes.
function archers.famous()
  local feather = s.sheet { color = c.red,
    points = { { 0.27, 0.42, 0.1 }, { 0.36, 0.85, -0.1 }, { 0.38, 0.95, -0.42 }, { 0.3, 0.5, -0.15 } } }
  local cape = s.sheet { color = c.red,
    points = { { -0.22, 0.42, -0.2 }, { 0.22, 0.42, -0.2 }, { 0.4, -0.5, -0.42 }, { -0.4, -0.5, -0.42 } } }
  local body = { name = "Body", look = "WhiteWoman", controller = clips.controller { shoot = shot },
    kit = { hat = "beanie", skirt = true,
      gear = { heldL = gear.bow { color = c.gold }, head = feather, chest = cape } },
    outfit = { hair = c.autumn, top = c.darkLeaf, sleeves = "long", trim = c.gold, hat = c.green,
      bottom = c.green,
      legs = "none", socks = c.darkWood, shoes = c.darkWood },
    table.unpack(missiles(c.gold)) }
  return {
    components = { "NavMeshAgent", { "ArrowFamous", _humanEnum = FAMOUS, animators = { "Body" } } },
    people.body(body),
    effects.glitter { pos = { 0, 1.2, 0 }, rate = 4 },
    { name = "showEffect", active = false, effects.ring { pos = { 0, 1, 0 } },
      effects.puff { pos = { 0, 1, 0 } },
      effects.confetti { pos = { 0, 1, 0 }, burst = 30, speed = { 5, 9 } } },
  }
end

return archers
