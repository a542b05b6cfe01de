-- The methods of a sport that make its stages and decorations. Places are in the lot's space.

local c = require "Kit.palette"
local effects = require "Kit.effects"
local fittings = require "Kit.sports.fittings"
local layout = require "Kit.sports.layout"
local props = require "Kit.props"
local s = require "Kit.shapes"
local spectators = require "Kit.visitors.spectators"
local vector = require "Kit.vector"

local Sport = {}

local DRINKER_DISTANCE = 0.9
local ARCH_HEIGHT = 2.9

-- The paving before the fence, with a dot for each place of the queue.
local function apron(sport, color)
  local dot = s.disc { pos = { 0, 0.02, 0 }, radius = 0.17, sides = 6,
    color = c.mix(color, sport.color, 0.45) }
  local function mat(z, paint)
    return s.patch { pos = { sport.front + sport.opens * 0.6, 0.02, z },
      size = { 1.2, layout.DOOR_WIDTH - 0.4 },
      color = paint }
  end
  return { shadow = false,
    fittings.bands(sport.apron, 0, math.floor(sport.apron.depth / 1.5), "z",
      { color, c.shade(color, 0.035) }),
    s.row(sport.queue.length, sport.queue.head, sport.queue.tail, dot),
    mat(sport.doors.enter, sport.color), mat(sport.doors.exit, c.shade(color, 0.15)),
  }
end

-- Over the way in: two posts, a beam, and a round board for the sport's picture.
local function arch(sport, color)
  local half = layout.DOOR_WIDTH / 2
  return s.at({ sport.front, sport.doors.enter }, {
    s.mirror_x(s.box { pos = { half + 0.1, 0 }, size = { 0.26, ARCH_HEIGHT, 0.26 }, color = color }),
    s.box { pos = { 0, ARCH_HEIGHT, 0 }, size = { half * 2 + 0.9, 0.26, 0.4 }, color = sport.color },
    s.cylinder { pos = { 0, ARCH_HEIGHT + 0.7, 0 }, rot = { 90, 0, 0 }, radius = 0.8, height = 0.46,
      center = true,
      sides = 12, color = sport.color, bottom = true },
    s.at({ 0, ARCH_HEIGHT + 0.7, 0 }, fittings.roundel(0.68, c.white, 0.245)),
  }, 90)
end

local function dispenser(sport)
  local water = sport.water
  return { name = "WaterDispenser",
    components = { { "WaterDispenser", sportEnum = sport.number, customerPoint = "." } },
    pos = layout.before(water, { 0, 0, DRINKER_DISTANCE }), rot = { 0, (water.facing or 0) + 180, 0 } }
end

local function stands(sport, look)
  return s.times(#(sport.stands or {}), function(i)
    local declared = sport.stands[i]
    local options = { width = declared.width, rows = declared.rows + (look.more_rows or 0),
      color = look.color,
      colors = look.colors, frame = look.frame, roof = look.roof }
    return s.at(declared.at, (look.colors and props.stands or props.bleachers)(options), declared.facing)
  end)
end

-- A stage's building: the shapes listed, and with them the apron, the front fence and its arch, the stands,
-- their spectators and the water dispenser, so that those always match the declaration. The ground behind the
-- fence is yours.
--   fence      { style, color, height } as props.fence takes them; `posts` is the colour of the arch
--   paving     the colour of the apron
--   stands     { color } for benches, or { colors, frame, roof } for seats; `more_rows` adds empty rows
--   bounce     shapes that spring up to 2.5 times their height when a level is bought: something low
--   children   more objects
function Sport:stage(spec)
  local fence, runs = spec.fence or {}, layout.front_runs(self)
  local model = s.model { name = "Building", { table.unpack(spec) },
    apron(self, spec.paving or c.paving), arch(self, fence.posts or c.white), stands(self, spec.stands or {}),
    s.times(#runs, function(i)
      return props.fence { points = runs[i], style = fence.style, color = fence.color, height = fence.height }
    end),
    self.water and s.at(self.water.at, fittings.water_dispenser(), self.water.facing) or false,
  }
  return { components = { "ModelClickGroups", "SportUpgradeAnimation" },
    { name = "Lot", pos = self.origin,
      model,
      s.model { name = "aniTransform", spec.bounce or error("a stage needs something to `bounce`") },
      fittings.picture { icon = self.icon, size = 0.95, facing = 90,
        pos = { self.front + 0.27, ARCH_HEIGHT + 0.7, self.doors.enter } },
      self.water and dispenser(self) or false,
      spectators(self),
      table.unpack(spec.children or {}),
    },
  }
end

local FIRST_POP, POP_INTERVAL = 0.15, 0.09

local function piece(spec, number)
  local at = vector.point(spec.at or { 0, 0 })
  return { name = spec.name or "Piece", pos = at, rot = { 0, spec.facing or 0, 0 },
    components = { { spec.driven and "SportBeautifyDelayNotDealWithAnimation" or "SporBeautifyDelay",
      delay = FIRST_POP + number * POP_INTERVAL } },
    { name = "effect", active = false, effects.puff { pos = { 0, 0.8, 0 }, area = { 1.5, 1.5, 1.5 } },
      effects.stars { pos = { 0, 1.5, 0 } } },
    #spec > 0 and s.model { name = "Model", table.unpack(spec) },
    table.unpack(spec.children or {}),
  }
end

-- The decoration of a level: the pieces of `tiers[1]` to `tiers[level]`, which pop in one after another. A
-- piece is { at =, facing =, shapes..., children = { objects } }; with `driven`, its animators are left
-- to a component of its own. Decorations outlast stages, so they need ground that every stage leaves free.
function Sport:decoration(tiers, level)
  local lot = { name = "Lot", pos = self.origin }
  for tier = 1, level do
    for _, spec in ipairs(tiers[tier]) do table.insert(lot, piece(spec, #lot)) end
  end
  return { lot }
end

return Sport
