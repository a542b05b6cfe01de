-- sport:scene_object(): the part of a sport that is always in the scene, built or not.

local c = require "Kit.palette"
local effects = require "Kit.effects"
local layout = require "Kit.sports.layout"
local ui = require "Kit.ui"
local vector = require "Kit.vector"
local view = require "Kit.view"

-- Lower than a spectator, who must take the taps that are meant for them.
local TAP_HEIGHT = 0.8
-- Walkable areas that only touch might not join.
local OVERLAP = 0.6

local function mark(name, at, facing)
  return { name = name, pos = vector.point(at), rot = { 0, facing or 0, 0 } }
end

local function with(fields, more)
  for name, value in pairs(more or {}) do fields[name] = value end
  return fields
end

-- Sparks that race upwards over so many metres square.
local function boost(size)
  return { name = "fastExerciseEffect", active = false,
    effects.glitter { area = { size, 0.4, size }, rate = 8 + size * 4, speed = { 4, 7 }, spread = 3,
      size = { 0.5, 0.9 }, colors = { c.cyan, c.yellow, c.white } },
    effects.ring { pos = { 0, 0.4, 0 }, loop = true, duration = 0.6, size = size * 1.3, colors = { c.cyan } },
  }
end

local function places(sport)
  local group = { name = "Places" }
  for id, place in ipairs(sport.places) do
    local point = { sport.name .. "SportPoint", id = id, customerPoint = ".",
      multiSport = sport.group and "../.." or nil }
    local object = mark("sportPoints", place.at, place.facing)
    object.components = { with(point, place.fields) }
    object[1] = not sport.group and boost(1.4)
    if place.exit then
      point.exitCustomerPoint = mark("exitCustomerPoint", place.exit)
      table.insert(group, point.exitCustomerPoint)
    end
    table.insert(group, object)
  end
  return group
end

local function queue(sport)
  local head, tail = sport.queue.head, sport.queue.tail
  return { name = "lineUpPoint",
    components = { { sport.name .. "LineUpPoint", [sport.group and "multiSport" or "singleSport"] = ".." } },
    mark("exitPoint", head), mark("enterPoint", tail),
    mark("checkPoint", vector.add(vector.lerp(head, tail, 0.5), { sport.opens * 1.5, 0, 0 })),
  }
end

local function ways(sport)
  local outside, inside = sport.queue.head[1], sport.front - sport.opens * 1.1
  local group = { name = "Ways",
    mark("enterPoints", { outside, sport.doors.enter }), mark("enterPoints", { inside, sport.doors.enter }),
    mark("exitPoints", { inside, sport.doors.exit }), mark("exitPoints", { outside, sport.doors.exit }),
  }
  for _, rest in ipairs(sport.rests or { { inside, sport.doors.exit } }) do
    table.insert(group, mark("famousRestPoints", rest))
  end
  return group
end

local function ground(sport)
  local group = { name = "Ground" }
  local function add(shape, height)
    table.insert(group, { pos = { 0, height or 0, 0 }, components = { shape } })
  end
  local function rectangle(kind, area, more)
    return { kind, center = { area.x, area.z }, size = { area.width + (more or 0), area.depth } }
  end
  add(rectangle("NavGround", sport.apron, OVERLAP))
  for _, area in ipairs(sport.walkable) do add(rectangle("NavGround", area), area.height) end
  for _, run in ipairs(layout.front_runs(sport)) do add { "NavObstacle", line = run } end
  for _, obstacle in ipairs(sport.obstacles or {}) do
    add(obstacle.width and rectangle("NavObstacle", obstacle) or { "NavObstacle", line = obstacle })
  end
  if sport.water then
    local at = vector.point(sport.water.at)
    add { "NavObstacle", center = { at[1], at[3] }, size = { 0.4, 0.4 }, margin = 0.15 }
  end
  return group
end

local function tap_target(sport)
  return { name = "clickEventer", components = {
    { "SportClickEventer", SportEnum = sport.number },
    { "BoxCollider", center = { 0, TAP_HEIGHT / 2, 0 },
      size = { sport.lot.width, TAP_HEIGHT, sport.lot.depth } },
  } }
end

local function level_up(sport)
  local area = { sport.lot.width * 0.55, 0.5, sport.lot.depth * 0.55 }
  return { name = "upgradeParticleSystem", active = false,
    effects.stars { pos = { 0, 1, 0 }, area = area, burst = 16, speed = { 5, 9 }, spread = 20,
      size = { 0.6, 1.1 } },
    effects.glitter { pos = { 0, 1, 0 }, area = area, loop = false, rate = 0, burst = 22, speed = { 2, 5 },
      size = { 0.5, 1 } },
  }
end

local function countdown(sport)
  local at = vector.point(sport.countdown or { 0, 6, 0 })
  local plate = ui.looks.box { color = c.alpha(c.black, 0.72), radius = 100 }
  return { name = "timeText", pos = at, active = false, components = { "SportTimeText" },
    view.billboard { scale = 1.25, components = { { "SteadySign" } },
      ui.row { look = plate, anchor = "center", width = 250, height = 54, padding = { 20, 0 }, gap = 8,
        ui.caption { bind = "dText", grow = 1, align = "start" },
        ui.light { bind = "text", color = c.yellow, width = 78, align = "end" },
      },
    },
  }
end

return function(sport)
  local more = sport.scene or {}
  return { name = sport.name .. "Sport", tag = more.tag, pos = sport.origin,
    components = { with({ sport.name .. "Sport" }, more.fields) },
    places(sport), queue(sport), ways(sport), ground(sport), tap_target(sport), level_up(sport),
    sport.group and countdown(sport) or false,
    sport.group and boost(sport.lot.depth * 0.55) or false,
    table.unpack(more),
  }
end
