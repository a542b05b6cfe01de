-- A customer: one of the public (see Kit.people), in street clothes and changed for sport.
local people = require "Kit.people"

return function(look, variant)
  return {
    components = {
      { "NavMeshAgent" },
      { "Customer", _humanEnum = people.number(look), animators = { "OutSide", "InSide" } },
    },
    people.in_street_clothes(look, variant, { name = "OutSide", crowd = true }),
    people.in_sportswear(look, variant, { name = "InSide", crowd = true, active = false }),
  }
end
