-- Points, directions and rotations for templates that work things out. A vector is { x, y, z }; a rotation is
-- the three vectors that it turns X, Y and Z to.
local vector = {}

function vector.add(a, b) return { a[1] + b[1], a[2] + b[2], a[3] + b[3] } end
function vector.sub(a, b) return { a[1] - b[1], a[2] - b[2], a[3] - b[3] } end
function vector.scale(a, k) return { a[1] * k, a[2] * k, a[3] * k } end
function vector.dot(a, b) return a[1] * b[1] + a[2] * b[2] + a[3] * b[3] end
function vector.length(a) return math.sqrt(vector.dot(a, a)) end
function vector.distance(a, b) return vector.length(vector.sub(a, b)) end
function vector.unit(a) return vector.scale(a, 1 / math.max(vector.length(a), 1e-9)) end
function vector.lerp(a, b, t) return vector.add(a, vector.scale(vector.sub(b, a), t)) end

function vector.cross(a, b)
  return { a[2] * b[3] - a[3] * b[2], a[3] * b[1] - a[1] * b[3], a[1] * b[2] - a[2] * b[1] }
end

-- A point given as { x, y, z }, or as { x, z } at the height `y`.
function vector.point(p, y) return #p == 2 and { p[1], y or 0, p[2] } or p end

-- The degrees about Y that turn +Z to this direction.
function vector.yaw(direction) return math.deg(math.atan(direction[1], direction[3])) end

-- The same angle, by whole turns as near to `near` as it gets.
function vector.unwrap(angle, near) return near + (angle - near + 180) % 360 - 180 end

function vector.turn(rotation, v)
  local x, y, z = rotation[1], rotation[2], rotation[3]
  return {
    x[1] * v[1] + y[1] * v[2] + z[1] * v[3],
    x[2] * v[1] + y[2] * v[2] + z[2] * v[3],
    x[3] * v[1] + y[3] * v[2] + z[3] * v[3],
  }
end

function vector.unturn(rotation, v)
  return { vector.dot(rotation[1], v), vector.dot(rotation[2], v), vector.dot(rotation[3], v) }
end

-- `inner`, then `outer`.
function vector.compose(outer, inner)
  return { vector.turn(outer, inner[1]), vector.turn(outer, inner[2]), vector.turn(outer, inner[3]) }
end

-- From Euler angles.
function vector.rotation(angles)
  local x, y, z = math.rad(angles[1]), math.rad(angles[2]), math.rad(angles[3])
  local sx, cx, sy, cy, sz, cz = math.sin(x), math.cos(x), math.sin(y), math.cos(y), math.sin(z), math.cos(z)
  return {
    { cy * cz + sy * sx * sz, cx * sz, cy * sx * sz - sy * cz },
    { sy * sx * cz - cy * sz, cx * cz, sy * sz + cy * sx * cz },
    { sy * cx, -sx, cy * cx },
  }
end

-- To Euler angles.
function vector.angles(rotation)
  local x, y, z = rotation[1], rotation[2], rotation[3]
  if math.abs(z[2]) > 0.99999 then
    return { z[2] > 0 and -90 or 90, math.deg(math.atan(-x[3], x[1])), 0 }
  end
  return { math.deg(math.asin(-z[2])), vector.yaw(z), math.deg(math.atan(x[2], y[2])) }
end

-- The Euler angles that point +Z along a direction.
function vector.look(direction)
  return { math.deg(math.asin(-vector.unit(direction)[2])), vector.yaw(direction), 0 }
end

-- Of all Euler angles for one rotation, those nearest to `near`: the way from there is then the short one.
function vector.nearest_angles(angles, near)
  local function close(x, y, z)
    return { vector.unwrap(x, near[1]), vector.unwrap(y, near[2]), vector.unwrap(z, near[3]) }
  end
  local direct = close(angles[1], angles[2], angles[3])
  local flipped = close(180 - angles[1], angles[2] + 180, angles[3] + 180)
  return vector.distance(direct, near) <= vector.distance(flipped, near) and direct or flipped
end

return vector
