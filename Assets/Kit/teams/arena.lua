-- The stadium in which a cup match is seen being played: flat pictures of the three courts from the stands,
-- and a controller with a state for each. A place on a court is u, from -1 at the left end to 1 at the right,
-- and v, from -1 at the near side to 1 at the far one.

local c = require "Kit.palette"
local crests = require "Kit.teams.crests"
local ui = require "Kit.ui"

local WIDTH, HEIGHT = 710, 380
local LENGTH = 7.5 -- Seconds.
local SAMPLE_SECONDS = 1 / 15

local round = ui.sprites.round

local function screen(u, v, height) return { u * (285 - 40 * v), -72 + 88 * v + (height or 0) } end

local function block(color, at, size, radius)
  return { ui.looks.box { color = color, radius = radius }, at = at, size = size }
end

local function stroke(from, to, width, color)
  local dx, dy = to[1] - from[1], to[2] - from[2]
  return { round { color = color or c.white }, at = { from[1] + dx / 2, from[2] + dy / 2 },
    size = { math.sqrt(dx * dx + dy * dy) + width, width }, rot = math.deg(math.atan(dy, dx)) }
end

local function patch(points, color) return { { points = points, ink = { color = color } }, size = 100 } end

local function rectangle(u1, v1, u2, v2)
  return { screen(u1, v1), screen(u2, v1), screen(u2, v2), screen(u1, v2) }
end

-- Of an ellipse, between two angles in degrees from the +u axis.
local function arc(u, radius_u, radius_v, from, to)
  local points, steps = {}, 20
  for i = 0, steps do
    local angle = math.rad(from + (to - from) * i / steps)
    table.insert(points, screen(u + radius_u * math.cos(angle), radius_v * math.sin(angle)))
  end
  return points
end

local function add_line(layers, points, closed, width)
  for i = 1, closed and #points or #points - 1 do
    table.insert(layers, stroke(points[i], points[i % #points + 1], width or 3))
  end
end

local function floor(surround, inside, stripe)
  local layers = { size = { WIDTH, HEIGHT }, block(surround, { 0, -75 }, { WIDTH, 230 }, { 0, 24 }),
    patch(rectangle(-1, -1, 1, 1), inside) }
  for u = -1, 0.9, 0.4 do table.insert(layers, patch(rectangle(u, -1, u + 0.2, 1), stripe or inside)) end
  add_line(layers, rectangle(-1, -1, 1, 1), true)
  return layers
end

local function basketball_court()
  local layers = floor(c.navy, c.lightWood, c.mix(c.lightWood, c.wood, 0.25))
  add_line(layers, { screen(0, -1), screen(0, 1) })
  add_line(layers, arc(0, 0.17, 0.33, 0, 360))
  for _, side in ipairs { -1, 1 } do
    local key = rectangle(side, -0.3, side * 0.64, 0.3)
    table.insert(layers, patch(key, side < 0 and c.blue or c.red))
    add_line(layers, key, true)
    add_line(layers, arc(side, -side * 0.58, 0.86, -90, 90))
    local foot, top = screen(side * 1.1, 0), screen(side * 1.1, 0, 140)
    local rim = screen(side * 0.93, 0, 122)
    local x, y = rim[1], rim[2]
    for _, layer in ipairs {
      stroke(foot, top, 9, c.steel),
      stroke(top, { x + side * 24, top[2] }, 7, c.steel),
      block(c.white, { x + side * 24, y + 20 }, { 10, 64 }, 4),
      patch({ { x - 18, y }, { x + 18, y }, { x + 10, y - 28 }, { x - 10, y - 28 } }, "#ffffffb0"),
      stroke({ x - 19, y }, { x + 19, y }, 6, c.coral),
    } do table.insert(layers, layer) end
  end
  return layers
end

local function football_pitch()
  local layers = floor(c.darkLeaf, c.turf, c.grass)
  add_line(layers, { screen(0, -1), screen(0, 1) })
  add_line(layers, arc(0, 0.2, 0.38, 0, 360))
  for _, side in ipairs { -1, 1 } do
    add_line(layers, rectangle(side, -0.6, side * 0.68, 0.6), true)
    local near, far = screen(side, -0.36, 64), screen(side, 0.36, 64)
    table.insert(layers, patch({ screen(side, -0.36), near, far, screen(side * 1.15, 0.36, 40),
      screen(side * 1.15, -0.36) }, "#ffffff70"))
    add_line(layers, { screen(side, -0.36), near, far, screen(side, 0.36) }, false, 6)
  end
  return layers
end

local function tennis_court()
  local layers = floor(c.turf, c.deepWater)
  for _, v in ipairs { -0.75, 0.75 } do add_line(layers, { screen(-1, v), screen(1, v) }) end
  add_line(layers, rectangle(-0.54, -0.75, 0.54, 0.75), true)
  add_line(layers, { screen(-0.54, 0), screen(0.54, 0) })
  -- The net leans a little, or it would be seen edge on.
  local net = { screen(0.09, -1.1), screen(0.09, -1.1, 46), screen(-0.1, 1.1, 40), screen(-0.1, 1.1) }
  table.insert(layers, patch(net, "#14224a90"))
  add_line(layers, net, false, 5)
  return layers
end

local SKINS = { "#ffd9b8", "#b9774a", "#f3c197", "#8a5636" }
local HAIRS = { "#4a2f23", "#23283a", "#e8b04a" }

-- Every other spectator, so that two such crowds can jump in turn.
local function crowd(parity)
  local layers = { size = { WIDTH, HEIGHT } }
  for row = 1, 3 do
    for seat = 1 + parity, 21, 2 do
      local x, y = (seat - 11) * 32 + (row % 2) * 12 - 6, 186 - 35 * row
      local look = seat * 7 + row * 5 + seat * seat // 3
      local shirt = look % 4 == 0 and c.festive[look % #c.festive + 1] or x < 0 and c.sky or c.coral
      table.insert(layers, block(shirt, { x, y - 8 }, { 25, 18 }, { 10, 2 }))
      table.insert(layers, block(SKINS[look % #SKINS + 1], { x, y + 8 }, 17, 9))
    end
  end
  return layers
end

local function hoardings()
  local layers = { size = { WIDTH, HEIGHT } }
  for i, color in ipairs(c.festive) do
    local x = (i - 3.5) * WIDTH / #c.festive
    table.insert(layers, block(color, { x, 53 }, { WIDTH / #c.festive, 26 }))
    table.insert(layers, { ui.sprites.star_shape {}, at = { x, 53 }, size = 20 })
  end
  return layers
end

local function shadow(width)
  return ui.node { anchor = "center", width = width, height = width / 3,
    look = round { color = "#14224a48" } }
end

-- Its feet are at its origin.
local function athlete(index, tone_name, racket)
  local tone, skin = ui.theme.tone(tone_name), SKINS[index % #SKINS + 1]
  local function limb(name, x, y, color, ...)
    return ui.node { name = name, anchor = "center", pivot = { 0.5, 0.85 }, offset = { x, y }, width = 10,
      height = 25,
      look = round { color = skin, bottom = color, outline = 1.5, outlineColor = tone.edge }, ... }
  end
  local figure = { size = { 40, 64 },
    block(tone.edge, { 0, -26 }, { 26, 13 }, 4),
    { ui.looks.box { color = tone.top, bottom = tone.bottom, outline = 2, outlineColor = tone.edge,
      radius = { 10, 3 } }, size = { 28, 27 }, at = { 0, -10 } },
    { ui.sprites.star_shape {}, size = 13, at = { 0, -10 } },
    block(HAIRS[index % #HAIRS + 1], { 0, 18 }, { 32, 29 }, 15),
    block(skin, { 0, 12 }, { 27, 21 }, { 6, 12 }),
    block(c.black, { -5.5, 13 }, { 3.5, 5.5 }, 2),
    block(c.black, { 5.5, 13 }, { 3.5, 5.5 }, 2),
  }
  return ui.node { name = "Athlete" .. index, anchor = "center", size = 0,
    shadow(40),
    limb("LegL", -6, 20, c.white),
    limb("LegR", 6, 20, c.white),
    limb("ArmL", -15, 45, skin),
    limb("ArmR", 15, 45, skin, racket and ui.node { anchor = "bottom", offset = { 0, -26 }, width = 22,
      height = 29, look = round { color = "#ffffff70", outline = 3.5, outlineColor = c.yellow } }),
    ui.node { anchor = "center", offset = { 0, 50 }, width = 40, height = 64, look = figure },
  }
end

-- Athletes are listed from the far side to the near, each with { seconds, u, v } to be at. The ball has
-- { seconds, u, v, height, how high it arcs on the way there }. Both teams score: the tally is on the cards.
local GAMES = {
  { name = "Basketball", court = basketball_court(), ball_icon = "🏀", ball_size = 28,
    athletes = {
      { "blue", { 0, -0.3, 0.7 }, { 1.4, 0.25, 0.65 }, { 3.5, 0.5, 0.6 }, { 6, -0.4, 0.7 } },
      { "red", { 0, 0.5, 0.5 }, { 3.5, 0.75, 0.35 }, { 4.8, 0.05, 0.45 }, { 6, -0.2, 0.4 } },
      { "red", { 0, 0.3, 0 }, { 3.4, 0.84, -0.05 }, { 3.9, 0.84, -0.05 }, { 7, -0.1, -0.1 } },
      { "blue", { 0, -0.6, 0 }, { 3, 0.1, -0.1 }, { 6.4, -0.72, -0.2 } },
      { "blue", { 0, -0.2, -0.6 }, { 2.1, 0.45, -0.55 }, { 3.5, 0.45, -0.55 }, { 6.5, -0.15, -0.6 } },
      { "red", { 0, 0.7, -0.7 }, { 3.4, 0.2, -0.8 }, { 5.6, -0.45, -0.7 } },
    },
    ball = { { 0, -0.25, 0.65, 36 }, { 0.3, -0.14, 0.65, 12 }, { 0.6, -0.02, 0.6, 36 },
      { 0.9, 0.12, 0.6, 12 },
      { 1.3, 0.28, 0.6, 42 }, { 2.1, 0.49, -0.55, 44, 24 }, { 2.3, 0.47, -0.55, 70 },
      { 3.2, 0.93, 0, 128, 95 },
      { 3.6, 0.93, 0, 12 }, { 3.9, 0.8, -0.05, 44 }, { 4.8, 0.02, 0.42, 44, 36 },
      { 5.6, -0.48, -0.7, 44, 24 }, { 5.8, -0.47, -0.7, 70 }, { 6.8, -0.93, 0, 128, 95 },
      { 7.15, -0.93, 0, 12 }, { 7.5, -0.86, -0.1, 12, 26 } },
  },
  { name = "Football", court = football_pitch(), ball_icon = "⚽", ball_size = 25,
    athletes = {
      { "blue", { 0, -0.3, 0.7 }, { 1.4, 0.2, 0.7 }, { 3.5, 0.45, 0.6 }, { 6.5, -0.3, 0.7 } },
      { "red", { 0, 0.5, 0.5 }, { 2, 0.55, 0.3 }, { 4.9, 0.1, 0.45 }, { 7, -0.5, 0.4 } },
      { "red", { 0, 0.9, 0 }, { 2.4, 0.9, 0 }, { 3, 0.9, -0.3 }, { 3.9, 0.92, 0.1 } },
      { "blue", { 0, -0.9, 0 }, { 3, -0.85, 0.15 }, { 6.2, -0.9, 0 }, { 6.9, -0.9, -0.32 } },
      { "blue", { 0, -0.1, -0.5 }, { 2.2, 0.45, -0.45 }, { 3.5, 0.55, -0.5 }, { 7, -0.1, -0.5 } },
      { "red", { 0, 0.35, -0.75 }, { 3.4, 0.2, -0.8 }, { 5.8, -0.36, -0.65 }, { 6.2, -0.48, -0.6 } },
    },
    ball = { { 0, -0.2, 0.68, 10 }, { 1.4, 0.27, 0.66, 10 }, { 2.2, 0.52, -0.45, 10, 40 },
      { 2.4, 0.54, -0.45, 10 }, { 3, 1.08, 0.2, 34, 26 }, { 3.4, 1.06, 0.2, 10 }, { 3.9, 0.86, 0.08, 10 },
      { 4.9, 0.03, 0.42, 10, 110 }, { 5.8, -0.43, -0.65, 10, 20 }, { 6.2, -0.55, -0.6, 10 },
      { 6.9, -1.08, 0.2, 36, 30 }, { 7.5, -1.06, 0.1, 10 } },
  },
  { name = "Tennis", court = tennis_court(), ball_icon = crests.tennis_ball, ball_size = 19, racket = true,
    athletes = {
      { "blue", { 0, -0.95, -0.3 }, { 0.7, -0.95, -0.3 }, { 2.7, -0.85, 0.5 }, { 4.7, -0.7, -0.6 },
        { 6.4, -0.45, 0.1 } },
      { "red", { 0, 0.9, 0 }, { 1.7, 0.92, 0.5 }, { 3.7, 0.9, -0.55 }, { 5.7, 0.8, 0.4 },
        { 7.2, 0.9, -0.3 } },
    },
    ball = { { 0, -0.9, -0.3, 46 }, { 0.7, -0.9, -0.3, 92, 60 }, { 1.4, 0.45, 0.35, 6, 44 },
      { 1.7, 0.84, 0.5, 44, 12 }, { 2.4, -0.45, 0.5, 6, 60 }, { 2.7, -0.77, 0.5, 44, 12 },
      { 3.4, 0.5, -0.3, 6, 60 }, { 3.7, 0.82, -0.55, 44, 12 }, { 4.4, -0.35, -0.6, 6, 60 },
      { 4.7, -0.62, -0.6, 44, 12 }, { 5.4, 0.45, 0.2, 6, 60 }, { 5.7, 0.72, 0.4, 44, 12 },
      { 6.4, -0.38, 0.1, 84, 80 }, { 6.9, 0.6, -0.3, 6 }, { 7.5, 1.1, -0.6, 6, 50 } },
  },
}

-- To and fro between two values, and back at `rest` by the end.
local function swinging(rest, first, second, beat)
  local keys = { { 0, rest }, ease = "smooth" }
  for i = 1, math.floor(LENGTH / beat) - 1 do
    table.insert(keys, { i * beat, i % 2 == 0 and first or second })
  end
  table.insert(keys, { LENGTH, rest })
  return keys
end

local function add_athlete_tracks(clip, path, steps, beat)
  local places = { ease = "smooth" }
  for i = 2, #steps do table.insert(places, { steps[i][1], screen(steps[i][2], steps[i][3]) }) end
  table.insert(clip, { path = path, anchoredPosition = places })
  for limb, angles in pairs { LegL = { 0, 26, -26 }, LegR = { 0, -26, 26 }, ArmL = { -20, -75, -15 },
    ArmR = { 20, 15, 85 } } do
    table.insert(clip, { path = path .. "/" .. limb,
      rot = swinging({ 0, 0, angles[1] }, { 0, 0, angles[2] }, { 0, 0, angles[3] }, beat) })
  end
end

local function add_ball_tracks(clip, game)
  local ground, air = {}, {}
  for i = 2, #game.ball do
    local from, to = game.ball[i - 1], game.ball[i]
    local samples = math.ceil((to[1] - from[1]) / SAMPLE_SECONDS)
    for sample = i == 2 and 0 or 1, samples do
      local t = sample / samples
      local function part(k) return from[k] + (to[k] - from[k]) * t end
      local time = from[1] * (1 - t) + to[1] * t
      table.insert(ground, { time, screen(part(2), part(3)) })
      table.insert(air, { time, { 0, part(4) + 4 * (to[5] or 0) * t * (1 - t) } })
    end
  end
  table.insert(clip, { path = game.name .. "/BallGround", anchoredPosition = ground })
  table.insert(clip, { path = game.name .. "/BallGround/Ball", anchoredPosition = air,
    rot = { { 0, { 0, 0, 0 } }, { LENGTH / 2, { 0, 0, -1080 } }, { LENGTH, { 0, 0, 0 } } } })
end

local function clip_of(game)
  local clip = { length = LENGTH,
    { path = "CrowdA", anchoredPosition = swinging({ 0, 0 }, { 0, 0 }, { 0, 7 }, 0.25) },
    { path = "CrowdB", anchoredPosition = swinging({ 0, 0 }, { 0, 7 }, { 0, 0 }, 0.25) },
  }
  for _, other in ipairs(GAMES) do
    table.insert(clip, { path = other.name, active = { { 0, other == game } } })
  end
  for index, steps in ipairs(game.athletes) do
    add_athlete_tracks(clip, game.name .. "/Athlete" .. index, steps, 0.17 + 0.01 * index)
  end
  add_ball_tracks(clip, game)
  return clip
end

local function scene_of(game)
  local scene = { name = game.name, anchor = "fill", look = game.court, active = false }
  for index, steps in ipairs(game.athletes) do table.insert(scene, athlete(index, steps[1], game.racket)) end
  table.insert(scene, ui.node { name = "BallGround", anchor = "center", size = 0,
    shadow(game.ball_size),
    ui.icon { sprite = game.ball_icon, name = "Ball", size = game.ball_size, anchor = "center" },
  })
  return ui.node(scene)
end

-- `bind` names the object with the animator.
return function(bind)
  local controller = { default = "Empty", states = { Empty = {} } }
  for _, game in ipairs(GAMES) do controller.states[game.name .. "_UI_Animation"] = clip_of(game) end
  return ui.node { bind = bind, width = WIDTH, height = HEIGHT, self = "center", motion = controller,
    ui.node { anchor = "fill", inset = -6, look = ui.looks.box { color = "#101c48", bottom = "#3a5088",
      outline = 6, outlineColor = c.white, radius = 30, shadow = 14 } },
    ui.node { name = "CrowdA", anchor = "fill", look = crowd(0) },
    ui.node { name = "CrowdB", anchor = "fill", look = crowd(1) },
    ui.node { anchor = "fill", look = hoardings() },
    ui.each(GAMES, scene_of),
  }
end
