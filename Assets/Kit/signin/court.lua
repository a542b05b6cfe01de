-- The half court over the sign-in calendar, where the ten players of the basketball gift run their plays. The
-- court and every pose are pictures, moved about as the court's camera would see them. A place is { x, y, z }
-- in metres, with x to the right and the hoop over { 0, 0, HOOP_Z }.

local c = require "Kit.palette"
local node = require "Kit.ui.node"
local parts = require "GameMain.Sports.Basketball.court"
local people = require "Kit.people"
local poses = require "Kit.poses"
local props = require "Kit.props"
local s = require "Kit.shapes"
local stills = require "Kit.stills"
local ui = require "Kit.ui"
local vector = require "Kit.vector"

local court = {}

local PITCH, UNITS = 20, 41 -- to the metre
local WIDTH, DEPTH, HOOP_Z, HOOP_SCALE = 15, 6.4, -2, 0.85
local RIM = { 0, 3 * HOOP_SCALE, HOOP_Z }
local MIDDLE = { 0, 1.5, 0 }
local COURT_FRAME, PLAYER_FRAME = 16.4, 2.6
local PICTURE_MARGIN = 1.04

local function seen(place)
  local at, pitch = vector.sub(place, MIDDLE), math.rad(PITCH)
  return { at[1] * UNITS, (at[2] * math.cos(pitch) - at[3] * math.sin(pitch)) * UNITS }
end

local function floor()
  local back = -DEPTH / 2
  local lines = { pos = { 0, 0.06, 0 }, color = c.white,
    s.frame { size = { WIDTH - 0.5, DEPTH - 0.5 }, width = 0.14 },
    s.frame { pos = { 0, 0, back + 1.85 }, size = { 3.4, 3.2 }, width = 0.14 },
    s.arc { pos = { 0, 0, back + 0.25 }, radius = 5.3, width = 0.14, from = -90, to = 90, sides = 20 } }
  local boards = s.row(WIDTH, { 0.5 - WIDTH / 2, 0.02, 0 }, { WIDTH / 2 - 0.5, 0.02, 0 }, function(i)
    return s.patch { size = { 1, DEPTH }, color = i % 2 == 0 and c.lightWood or c.mix(c.lightWood, c.wood,
      0.35) }
  end)
  return { boards, lines,
    s.slab { pos = { 0, -0.3, 0 }, size = { WIDTH + 0.8, DEPTH + 0.6 }, corner = 0.5, height = 0.3,
      color = c.blue },
    s.patch { pos = { 0, 0.04, back + 1.85 }, size = { 3.4, 3.2 }, color = c.coral },
    s.at({ 0, HOOP_Z }, parts.hoop { post = c.navy, board = c.white, trim = c.red, pad = c.red }, 0,
      HOOP_SCALE),
    s.mirror_x { s.at({ 7, back }, props.lamp { color = c.navy }, 0, 0.8),
      props.bunting { from = { 7, 2.5, back }, to = { 0.9, 2.9, back } } },
  }
end

local COURT = stills.picture(floor(), PITCH, { MIDDLE, COURT_FRAME })

local KIT = { gear = { head = people.gear.headband } }
local HOME = { top = c.red, sleeves = "none", trim = c.white, bottom = c.red }
local AWAY = { top = c.blue, sleeves = "none", trim = c.yellow, bottom = c.white }

local function still(look, outfit, pose, yaw)
  local person = stills.person { look = look, kit = KIT, outfit = outfit, pose = pose }
  return stills.picture(s.at({ 0, 0 }, person, yaw), PITCH, { { 0, 1, 0 }, PLAYER_FRAME })
end

-- Shows one of its children; its own place is the feet's.
local function player(name, place, children)
  return ui.node(node.with({ name = name, anchor = "center", offset = seen(place) }, children))
end

local function body(name, sprite)
  return ui.icon { name = name, sprite = sprite, size = PLAYER_FRAME * PICTURE_MARGIN * UNITS,
    anchor = "center",
    offset = { 0, math.cos(math.rad(PITCH)) * UNITS } }
end

local SHADOW = ui.sprites.round { color = "#5a301840" }
local function shadow()
  return ui.node { anchor = "center", width = UNITS, height = UNITS * 0.3, look = SHADOW }
end

-- Back to front: { x, z, look, outfit, pose }.
local GUARDING = poses.with(poses.ready, { arms = { 20, 85, 25 } })
local OTHERS = {
  { -6.3, -2, "WhiteWoman", HOME, poses.hooray }, { 6.2, -1.8, "BlackWoman", HOME, poses.hooray },
  { -4.7, -1.6, "BlackMan", AWAY, GUARDING }, { 4.6, -1.5, "WhiteMan", AWAY, GUARDING },
  { -2.3, -1.2, "WhiteWoman", AWAY, GUARDING }, { 2.7, -0.9, "BlackWoman", AWAY, poses.ready },
  { -6.6, 1.8, "WhiteMan", AWAY, poses.akimbo }, { 6.5, 2, "BlackMan", HOME, poses.ready },
}
for _, other in ipairs(OTHERS) do other.sprite = still(other[3], other[4], other[5], other[1] * 5) end

local function others(moves)
  return ui.each(OTHERS, function(other, i)
    local hop = { states = { hop = { loop = true,
      { path = "Body", scale = { { 0, 1 }, { 0.25 + i % 3 * 0.06, { 1.04, 0.94, 1 } },
        { 0.55 + i % 4 * 0.07, 1 },
        ease = "smooth" } } } } }
    return ui.node { anchor = "center", offset = seen { other[1], 0, other[2] },
      motion = moves and hop or nil,
      shadow(), body("Body", other.sprite) }
  end)
end

-- The two who play, on the left and on the right, each turned towards the middle.
local POSES = { ready = poses.catch, step1 = poses.gaits.run[1], step2 = poses.mirror(poses.gaits.run[1]),
  shot = poses.with(poses.leap, { arms = { 150, 6, 20, 12 }, lift = 0 }), cheer = poses.hooray }
local STARS = { Left = { look = "BlackMan", yaw = -65, home = { -4, 0, 1.8 } },
  Right = { look = "WhiteMan", yaw = 65, home = { 4, 0, 1.8 } } }
local POSE_NAMES = { "ready", "step1", "step2", "shot", "cheer" }
for _, star in pairs(STARS) do
  for _, name in ipairs(POSE_NAMES) do
    star[name] = still(star.look, HOME, POSES[name], name == "cheer" and 0 or star.yaw)
  end
end

local function star_player(side)
  local star = STARS[side]
  return player(side, star.home, { ui.each(POSE_NAMES, function(name) return body(name, star[name]) end) })
end

-- Keys from { time, place, height }, where a height makes the way there an arc.
local function route(stops)
  local ARC_STEPS, keys = 8, {}
  for i, stop in ipairs(stops) do
    local from = stops[i - 1]
    for step = stop[3] and 1 or ARC_STEPS, ARC_STEPS do
      local t = step / ARC_STEPS
      local place = from and vector.lerp(from[2], stop[2], t) or stop[2]
      table.insert(keys, { from and from[1] + (stop[1] - from[1]) * t or stop[1],
        seen(vector.add(place, { 0, 4 * (stop[3] or 0) * t * (1 - t), 0 })) })
    end
  end
  return keys
end

-- `play` has a length, the ball's route, and for each side its route and its poses as { time, name }.
local function staged(play)
  local clip = { length = play.length, loop = true, { path = "Ball", anchoredPosition = route(play.ball),
    rot = { { 0, { 0, 0, 0 } }, { play.length, { 0, 0, -1440 } } } } }
  for _, side in ipairs { "Left", "Right" } do
    local part = play[side]
    table.insert(clip, { path = side, anchoredPosition = route(part.route or { { 0, STARS[side].home } }) })
    for _, name in ipairs(POSE_NAMES) do
      local shown = { ui.each(part, function(key) return { key[1], key[2] == name } end) }
      table.insert(clip, { path = side .. "/" .. name, active = shown })
    end
  end
  return ui.node { name = "objs", anchor = "fill", motion = { states = { play = clip } },
    star_player "Left", star_player "Right", ui.icon { "🏀", name = "Ball", size = 0.62 * UNITS,
      anchor = "center" },
  }
end

local LEFT, RIGHT = STARS.Left.home, STARS.Right.home
local LEFT_HANDS, RIGHT_HANDS = { -3.5, 1, 1.8 }, { 3.5, 1, 1.8 }
local UNDER_HOOP = { 0, 0.3, HOOP_Z }

local jump_shot = { length = 4,
  Left = { { 0, "ready" }, { 2.5, "cheer" }, { 3.5, "ready" } },
  Right = { { 0, "ready" }, { 1.3, "shot" }, { 1.9, "ready" }, { 2.5, "cheer" }, { 3.5, "ready" },
    route = { { 0, RIGHT }, { 1.3, RIGHT }, { 1.9, RIGHT, 0.7 }, { 2.5, RIGHT }, { 2.9, RIGHT, 0.4 } } },
  ball = { { 0, LEFT_HANDS }, { 0.3, LEFT_HANDS }, { 1, RIGHT_HANDS, 0.7 }, { 1.3, RIGHT_HANDS },
    { 1.55, { 3.7, 2.6, 1.8 } }, { 2.4, RIM, 1.3 }, { 2.8, UNDER_HOOP, 0.3 }, { 3.4, { -1.8, 0.3, 0 }, 1 },
    { 4, LEFT_HANDS, 0.7 } },
}

local TAKE_OFF, AT_RIM, LANDING = { -1.9, 0, 0 }, { -0.6, 1, HOOP_Z + 0.2 }, { -0.8, 0, -1.2 }

local dunk = { length = 4,
  Left = { { 0, "ready" }, { 0.3, "step1" }, { 0.5, "step2" }, { 0.7, "step1" }, { 0.9, "step2" },
    { 1.1, "shot" },
    { 2, "cheer" }, { 3, "step1" }, { 3.2, "step2" }, { 3.4, "step1" }, { 3.6, "step2" }, { 3.8, "ready" },
    route = { { 0, LEFT }, { 0.3, LEFT }, { 1.1, TAKE_OFF }, { 1.6, AT_RIM, 0.4 }, { 2, LANDING, 0.2 },
      { 2.4, LANDING, 0.4 }, { 3, LANDING }, { 3.8, LEFT } } },
  Right = { { 0, "ready" }, { 1.7, "cheer" }, { 3, "ready" },
    route = { { 0, RIGHT }, { 1.7, RIGHT }, { 2.1, RIGHT, 0.4 }, { 2.5, RIGHT, 0.4 } } },
  ball = { { 0, LEFT_HANDS }, { 0.3, LEFT_HANDS }, { 0.5, { -2.9, 0.3, 1.4 } }, { 0.7, { -2.4, 1, 0.9 } },
    { 0.9, { -1.9, 0.3, 0.5 } }, { 1.1, { -1.4, 1.4, 0 } }, { 1.6, vector.add(RIM, { 0, 0.3, 0 }), 0.5 },
    { 1.85, UNDER_HOOP }, { 2.5, { 1.6, 0.3, 0 }, 1.2 }, { 3, RIGHT_HANDS, 0.7 }, { 3.3, RIGHT_HANDS },
    { 4, LEFT_HANDS, 0.7 } },
}

local SKY = ui.looks.box { color = "#4fb4ff", bottom = "#d2f3ff", radius = 22 }

local function banner(spec)
  local options = node.options(spec, { height = 226, look = SKY })
  local scale = node.take(options, "scale")
  local scene = { anchor = "fill", scale = scale,
    ui.icon { sprite = COURT, size = COURT_FRAME * PICTURE_MARGIN * UNITS, anchor = "center" } }
  local children = node.take_children(options)
  return ui.node(node.with(options, { ui.node(node.with(scene, children)) }))
end

function court.animation()
  return banner { name = "aniPivot",
    components = { { "SignBasketballAnimationsController", times = { jump_shot.length, dunk.length } } },
    ui.node { anchor = "fill", others(true) }, staged(jump_shot), staged(dunk),
  }
end

-- The same at rest, for a panel 540 wide.
function court.preview()
  local function cheering(side)
    return player(side, STARS[side].home, { shadow(), body("Body", STARS[side].cheer) })
  end
  return banner { height = 190, scale = 0.8,
    ui.node { anchor = "fill", others(false) }, cheering "Left", cheering "Right",
  }
end

return court
