-- The swimmer and the diver. Their space is their place's: the deck is at y = 0, and the water lies along +z.

local c = require "Kit.palette"
local effects = require "Kit.effects"
local poses = require "Kit.poses"
local s = require "Kit.shapes"
local shows = require "Kit.shows"
local sport = require "GameMain.Sports.Swimming.sport"

local pool, with = sport.pool, poses.with
local SURFACE = pool.surface

local swimmers = {}

-- Along a springboard, and when the diver's weight is on its tip.
swimmers.board = { heel = 1.5, tip = 4.8, presses = { 1.6, 2.2 }, dip = 0.3, seconds = 6.6 }

-- In the air and in the water a pose turns about its hips, which are where the actor is.
local HIPS = 0.72
local function afloat(lean, limbs) return with({ height = 0, body = { lean } }, limbs) end

local STRETCHED = { arms = { 175, -8, 0 }, legs = { 0, 1, 0, 60 } }
local TUCKED = { chest = { 35 }, head = { 20 }, arms = { 50, 10, 50 }, legs = { 115, 4, 130, 40 } }
local onTheMark = with { body = { 55 }, chest = { 25 }, head = { -35 }, arms = { 75, 6, 5 },
  legs = { 95, 5, 70 } }
local heaving = with { body = { 25 }, chest = { 15 }, arms = { 30, 20, 30 }, legR = { 95, 8, 110 },
  legL = { 10, 4, 30 } }

local QUARTER_STROKE = 0.17

-- Front crawl to a point, from the actor's last pose until `finish`. The arms go round and round, and are
-- wound back in a jump at the end.
local function crawl(actor, finish, to)
  local start = actor.frames[#actor.frames][1]
  local quarters = 4 * math.max(1, math.floor((finish - start) / QUARTER_STROKE / 4 + 0.5))
  local function stroke(quarter)
    local kick, roll = quarter % 2 == 0 and 20 or -20, ({ 0, 22, 0, -22 })[quarter % 4 + 1]
    return afloat(84, { chest = { -6, roll }, head = { -35, roll }, armR = { 180 - 90 * quarter, 14, 12 },
      armL = { 360 - 90 * quarter, 14, 12 }, legR = { kick, 3, 22, 60 }, legL = { -kick, 3, 22, 60 } })
  end
  for quarter = 1, quarters do
    actor:pose(start + (finish - 0.01 - start) * quarter / quarters, stroke(quarter), "linear")
  end
  actor:pose(finish, afloat(84, STRETCHED), "step"):slide(start, finish, to)
end

-- Out of the water at the edge, which is `edge` from the place, and back there.
local function climb_out(actor, start, x, edge)
  actor:pose(start + 0.25, with(heaving, { height = 0.1 })):pose(start + 0.6, poses.stand)
  actor:slide(start, start + 0.6, { x, 0, edge - 0.3 }, 0.2)
end

-- The clip, with a splash where the actor goes in at `entry`, and foam behind it until `exit`.
local function wet_clip(actor, length, entry, exit)
  local clip, at = actor:clip(length), actor:where(entry)
  local function shown(from, to) return { { 0, false }, { from, true }, { to, false }, ease = "step" } end
  table.insert(clip, { path = "../Splash", pos = { { 0, { at[1], SURFACE, at[3] } } },
    active = shown(entry, entry + 1.2) })
  table.insert(clip, { path = "Foam", active = shown(entry + 0.5, exit) })
  return clip
end

local function swim()
  local edge, ENTRY, TURN, BACK = pool.laneRunUp, 1.4, 4.3, 7.6
  local near, far = edge + 1, edge + pool.basin.width - 1.1
  local actor = shows.actor { pose = poses.stand }
  actor:slide(0, 0.35, { 0, pool.blockHeight, edge - 0.35 }, 0.2):pose(0.2, poses.ready)
  actor:pose(0.5, onTheMark):wait(0.85):pose(1.05, afloat(70, STRETCHED)):pose(ENTRY, afloat(115, STRETCHED))
  actor:slide(0.85, 1.05, { 0, 1.15, edge + 0.6 }):slide(1.05, ENTRY, { 0, SURFACE, edge + 2.4 }, 0.3)
  actor:slide(ENTRY, 1.8, { 0, SURFACE, edge + 3.8 }, -0.25):pose(1.8, afloat(84, STRETCHED))
  crawl(actor, TURN, { 0, SURFACE, far })
  actor:pose(TURN + 0.2, afloat(60, TUCKED)):pose(TURN + 0.45, afloat(84, STRETCHED))
  actor:spin(TURN, TURN + 0.4, 180)
  crawl(actor, BACK, { 0, SURFACE, near })
  climb_out(actor, BACK, 0.6, edge)
  return wet_clip(actor, BACK + 1.2, ENTRY, BACK)
end

local function dive(board)
  local BESIDE, ENTRY, SURFACED, BACK = 1.15, 3.2, 3.75, 5.1
  local plank, top, edge = swimmers.board, board.height, pool.boardRunUp
  local first, second = table.unpack(plank.presses)
  local function on_tip(lift) return { 0, top + lift, plank.tip - 0.25 } end
  local actor = shows.actor { pose = poses.stand }
  actor:run(1.4, on_tip(0), { via = { { 0, 0, 0.35 }, { 0, top, plank.heel } }, gait = poses.gaits.walk })
  actor:slide(1.4, first, on_tip(-plank.dip)):slide(first, second, on_tip(-plank.dip), 0.9)
  actor:pose(first, poses.crouch):pose((first + second) / 2, with(poses.leap, { lift = 0 }))
  actor:pose(second, poses.crouch):slide(second, second + 0.1, on_tip(HIPS))

  local turned, splashAt = 360 * board.somersaults, plank.tip + 1.7
  actor:pose(second + 0.1, afloat(10, STRETCHED)):pose(second + 0.28, afloat(100, TUCKED), "linear")
  actor:pose(ENTRY - 0.24, afloat(turned + 90, TUCKED), "linear")
  actor:pose(ENTRY - 0.08, afloat(turned + 170, STRETCHED), "linear"):wait(ENTRY + 0.25)
  actor:slide(second + 0.1, ENTRY, { 0, SURFACE + 0.4, splashAt }, 1.9 + top * 0.2)
  actor:slide(ENTRY, ENTRY + 0.25, { 0, -1.8, splashAt })

  actor:pose(ENTRY + 0.26, afloat(40, STRETCHED), "step"):pose(SURFACED, afloat(84, STRETCHED))
  actor:spin(ENTRY + 0.25, ENTRY + 0.3, 180):slide(ENTRY + 0.25, SURFACED, { BESIDE, SURFACE, splashAt })
  crawl(actor, BACK, { BESIDE, SURFACE, edge + 0.9 })
  climb_out(actor, BACK, BESIDE, edge)
  actor:run(plank.seconds - 0.05, { 0, 0 }, { via = { { BESIDE, 0.3 } } })
  return wet_clip(actor, plank.seconds, ENTRY, BACK)
end

local goggles = s.box { size = { 0.4, 0.12, 0.08 }, pos = { 0, 0.19, 0.225 }, color = c.navy }
local KIT = { hair = "bald", hat = "swim_cap", gear = { head = goggles } }
local SPRAY = { c.white, c.ice }

local function figure(name, outfits, states, circle)
  local foam = effects.puff { name = "Foam", pos = { 0, 0.1, -0.6 }, loop = true, burst = 0, rate = 16,
    area = { 0.5, 0, 0.4 }, direction = { 0, 0.15, -1 }, spread = 18, speed = { 2, 3 }, drag = 0.6,
    gravity = 0.8, lifetime = { 0.4, 0.65 }, size = { 0.3, 0.55 }, colors = SPRAY }
  return sport:figure { name = name, outfits = outfits, kit = KIT, states = states, shadow = false,
    roams = circle, carries = { foam },
    { name = "Splash", active = false,
      effects.puff { burst = 18, area = { 0.5, 0, 0.5 }, spread = 28, speed = { 3, 6.5 }, drag = 0.5,
        gravity = 12, lifetime = { 0.5, 0.85 }, size = { 0.3, 0.65 }, colors = SPRAY } } }
end

function swimmers.swimmer() return figure("SwimmingAnimation", "swimming", { swim = swim() }, -1.2) end

function swimmers.diver()
  local states = {}
  for _, board in ipairs(pool.boards) do states[board.dive] = dive(board) end
  return figure("SwimmingDiveAnimation", "diving", states, -0.3)
end

return swimmers
