-- A pose is a table of any of these. Angles are degrees, and mean the same on the left (L) and the right (R).
--
--   body, chest, head = { lean forward, turn right, tilt left }     `body` turns the whole figure at the hips
--   armL, armR = { swing forward, raise sideways, bend the elbow, swing across }
--   legL, legR = { swing forward, spread, bend the knee, point the toes }      feet stay level unless told
--   reachL, reachR = { x, y, z }      puts the fist there, in the figure's space; an arm is 0.5 m long
--   aimL, aimR = { x, y, z, roll }    points the +Z of what that hand holds along this direction
--   heldL, heldR, cup = scale         0 hides the thing held; the cup is hidden unless brought out
--   planted = true                    the legs keep facing forward while `body` turns
--   shift = { x, z }, lift = metres   the lowest foot is put on the ground, and then lifted by `lift`
--   height = metres                   the hips' height instead, for sitting, lying or swimming
--
-- In poses.with(), `arms` and `legs` stand for both sides.
local poses = {}

local KEYS = {}
for key in ("body chest head armL armR legL legR reachL reachR aimL aimR heldL heldR cup planted shift lift \z
             height arms legs"):gmatch "%S+" do
  KEYS[key] = true
end

-- A new pose: each of those given, laid over the ones before. An arm that is set stops reaching.
function poses.with(...)
  local pose = {}
  for _, layer in ipairs { ... } do
    for _, side in ipairs { "L", "R" } do
      if layer.arms or layer["arm" .. side] then pose["reach" .. side] = nil end
      pose["arm" .. side] = layer.arms or pose["arm" .. side]
      pose["leg" .. side] = layer.legs or pose["leg" .. side]
    end
    for key, value in pairs(layer) do
      if not KEYS[key] then error("a pose has no '" .. tostring(key) .. "'", 2) end
      pose[key] = value
    end
    pose.arms, pose.legs = nil, nil
  end
  return pose
end

local overlaid = setmetatable({}, { __mode = "k" })

-- As with(), but the same table each time for the same two, so that it is solved only once.
function poses.over(pose, layer)
  if not layer then return pose end
  overlaid[layer] = overlaid[layer] or setmetatable({}, { __mode = "k" })
  overlaid[layer][pose] = overlaid[layer][pose] or poses.with(pose, layer)
  return overlaid[layer][pose]
end

-- The same pose to the other side.
function poses.mirror(pose)
  local mirrored = {}
  for key, value in pairs(poses.with(pose)) do
    if key == "body" or key == "chest" or key == "head" then
      value = { value[1] or 0, -(value[2] or 0), -(value[3] or 0) }
    elseif key == "shift" or key:find "^reach" or key:find "^aim" then
      value = { -value[1], value[2], value[3], value[4] and -value[4] }
    end
    mirrored[key:gsub("[LR]$", { L = "R", R = "L" })] = value
  end
  return mirrored
end

local with = poses.with

poses.stand = with { arms = { 2, 9, 14 }, legs = { 0, 3, 0 } }
local stand = poses.stand

poses.akimbo = with(stand,
  { legs = { 0, 7, 0 }, reachL = { -0.27, 0.8, 0.06 }, reachR = { 0.27, 0.8, 0.06 } })
poses.folded = with(stand, { reachL = { 0.06, 1.0, 0.25 }, reachR = { -0.06, 0.95, 0.25 } })
-- Knees bent and hands up, as before any ball.
poses.ready = with { chest = { 16 }, head = { -14 }, arms = { 28, 20, 65 }, legs = { 26, 11, 46 } }
poses.crouch = with { body = { 20 }, chest = { 16 }, head = { -26 }, arms = { -30, 14, 25 },
  legs = { 78, 8, 96 } }
poses.leap = with { chest = { -6 }, head = { -16 }, arms = { 165, -16, 10 }, legs = { 6, 5, 22, 35 },
  lift = 0.45 }
poses.hooray = with(stand, { chest = { -6 }, head = { -14 }, arms = { 12, 146, 12 }, legs = { 0, 8, 0 } })
poses.slump = with(stand, { chest = { 18 }, head = { 24 }, arms = { 20, 4, 4 }, legs = { 6, 3, 12 } })
-- Hands before the chest, and then pushed out, as with a ball.
poses.catch = with(poses.ready, { arms = { 38, 16, 85, 26 } })
poses.push = with(stand,
  { chest = { 12 }, arms = { 100, 2, 6, 10 }, legL = { 26, 4, 24 }, legR = { -18, 4, 8 } })
-- A right-handed throw, and a right-footed kick.
poses.wind_up = with { chest = { -8, 42 }, head = { 0, -38 }, armR = { 100, 95, 85 },
  armL = { 70, 20, 30, 20 },
  legL = { 30, 5, 28 }, legR = { -8, 6, 20 } }
poses.throw = with { chest = { 24, -34 }, head = { -18, 30 }, armR = { 92, 6, 8, -14 },
  armL = { -35, 22, 50 },
  legL = { 36, 4, 34 }, legR = { -32, 4, 22 } }
poses.back_swing = with { chest = { 12, 14 }, head = { 14 }, armL = { 45, 45, 25 }, armR = { -35, 25, 20 },
  legL = { 14, 2, 24 }, legR = { -42, 6, 85, 30 } }
poses.kick = with { body = { -10 }, chest = { 6, -18 }, head = { 12 }, armL = { 55, 35, 35 },
  armR = { -40, 35, 20 },
  legL = { -8, 2, 10 }, legR = { 68, 0, 8, 35 } }

-- On a seat of this height, whose middle is this far behind where the figure stands.
poses.seat_height, poses.seat_behind = 0.45, 0.3
poses.sit = with { height = poses.seat_height + 0.09, shift = { 0, -poses.seat_behind }, chest = { 4 },
  arms = { 22, 8, 48, 16 }, legs = { 82, 5, 74 } }

-- A gait is the poses of one step; the next step is their mirror. Two steps cover `stride` metres.
poses.gaits = {
  walk = { stride = 1.8,
    with { chest = { 4, 9 }, head = { -2, -7 }, armL = { 36, 9, 34 }, armR = { -32, 12, 12 },
      legR = { 33, 1, 6, -8 }, legL = { -26, 1, 16 } },
    with { body = { 0, 0, -2 }, chest = { 5 }, head = { -4, 0, 2 }, arms = { 0, 11, 20 },
      legR = { 2, 1, 6 }, legL = { 20, 1, 66 } },
  },
  run = { stride = 3.1,
    with { body = { 10 }, chest = { 6, 14 }, head = { -12, -12 }, armL = { 58, 10, 88 },
      armR = { -52, 16, 68 },
      legR = { 60, 1, 32 }, legL = { -30, 1, 52, 30 }, height = 0.78 },
    with { body = { 10 }, chest = { 9 }, head = { -14 }, arms = { 2, 14, 82 },
      legR = { 24, 1, 36 }, legL = { 34, 1, 112 } },
  },
  -- Sideways or backwards, without turning.
  shuffle = { stride = 1.5,
    with(poses.ready, { legs = { 20, 20, 38 } }),
    with(poses.ready, { legs = { 18, 3, 34 }, lift = 0.06 }),
  },
}

return poses
