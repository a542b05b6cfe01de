-- What appears for each place that is bought: a springboard, or a starting block with the rope of its lane.

local c = require "Kit.palette"
local s = require "Kit.shapes"
local sport = require "GameMain.Sports.Swimming.sport"
local swimmers = require "GameMain.Sports.Swimming.swimmers"

local pool, plank = sport.pool, swimmers.board
local FULCRUM = pool.boardRunUp - 0.5
local OVERHANG = plank.tip - FULCRUM

local function bounce()
  local bent = math.deg(math.asin(plank.dip / OVERHANG))
  local rot = { { 0, { 0, 0, 0 } }, ease = "smooth" }
  local function bend(time, share) table.insert(rot, { time, { bent * share, 0, 0 } }) end
  for _, time in ipairs(plank.presses) do
    bend(time - 0.15, 0)
    bend(time, 1)
    bend(time + 0.15, -0.7)
    bend(time + 0.3, 0.45)
  end
  for i, share in ipairs { -0.35, 0.25, -0.15, 0 } do bend(plank.presses[2] + 0.3 + i * 0.15, share) end
  return { length = plank.seconds, loop = true, { path = "Plank", rot = rot } }
end

local function at_place(id, component, shown)
  local place = sport.places[id]
  return { name = component[1], pos = place.at, rot = { 0, place.facing, 0 }, components = { component },
    shown }
end

local function springboard(board, look)
  local THICK, WIDTH, FOOT = 0.1, 0.85, 0.45
  local top, steps = board.height, math.ceil(board.height / 0.4)
  local function plate(from, to, y)
    return s.box { pos = { 0, y - THICK, (from + to) / 2 }, size = { WIDTH, THICK, to - from },
      color = c.white, top = look.plank }
  end
  local frame = { shadow = "hull", color = look.frame,
    s.box { pos = { 0, FULCRUM - 0.5 }, size = { 0.7, top - THICK, 1 }, taper = { 1, 1.2 } },
    s.times(steps, function(i)
      local z = FOOT + (plank.heel - FOOT) * i / steps
      return plate(z - 0.3, z, top * i / steps - 0.01)
    end),
    plate(plank.heel, FULCRUM, top) }
  local rails = s.mirror_x(s.tube { radius = 0.045, sides = 3, color = look.rails, shadow = false, points = {
    { 0.46, 0, FOOT }, { 0.46, 0.7, FOOT }, { 0.46, top + 0.7, plank.heel }, { 0.46, top + 0.7, FULCRUM },
    { 0.46, top - THICK, FULCRUM } } })
  local controller = { default = "Empty", states = { Empty = {}, [board.dive] = bounce() } }
  return at_place(board.id,
    { "Springboard", boardId = board.id, animator = "showObj", animationName = board.dive },
    s.model { name = "showObj", frame, rails, components = { { "Animator", controller = controller } },
      children = { s.model { name = "Plank", pos = { 0, top, FULCRUM }, shadow = false,
        plate(0, OVERHANG, 0) } } })
end

local function lane(look)
  local FLOATS, length = 11, pool.basin.width
  local rope = s.times(FLOATS, function(i)
    local function along(count) return { 0, pool.laneRunUp + length * count / FLOATS } end
    local isEnd = i == 1 or i == FLOATS
    return s.polyline { pos = { -pool.lanePitch / 2, pool.surface + 0.04, 0 }, width = 0.15,
      points = { along(i - 1), along(i) },
      color = isEnd and c.red or s.cycle(look.rope, i) }
  end)
  return s.model { name = "showObj", { shadow = false, rope },
    s.box { pos = { 0, pool.laneRunUp - 0.35 }, size = { 0.55, pool.blockHeight - 0.08, 0.5 }, taper = 0.8,
      color = look.frame },
    s.box { pos = { 0, pool.blockHeight - 0.08, pool.laneRunUp - 0.33 }, size = { 0.72, 0.08, 0.66 },
      color = c.white, top = look.plank, shadow = false } }
end

-- The objects of all eight places in one look: { frame, plank, rails, rope = { colours in turn } }.
return function(look)
  local starts, block = { name = "Starts" }, lane(look)
  for _, board in ipairs(pool.boards) do table.insert(starts, springboard(board, look)) end
  for _, place in ipairs(pool.lanes) do
    table.insert(starts, at_place(place.id, { "SwimmingTable", id = place.id }, block))
  end
  return starts
end
