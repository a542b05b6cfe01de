-- A controller for doors that follow the parameter IsOpen, shut at first. `shut` and `open` name its two
-- states, and each item is a door: { path, the degrees through which it opens }.
return function(spec)
  local function state(is_open, other)
    local clip = {}
    for i, door in ipairs(spec) do
      clip[i] = { path = door[1], rot = { { 0, { 0, is_open and door[2] or 0, 0 } } } }
    end
    return { clip = clip, transitions = { { to = other, when = { IsOpen = not is_open },
      fade = spec.seconds } } }
  end
  return { default = spec.shut, parameters = { IsOpen = false },
    states = { [spec.shut] = state(false, spec.open), [spec.open] = state(true, spec.shut) } }
end
