local visitors = require "Kit.visitors"

return visitors.entity(require "Kit.visitors.bodybuilder", { visitors.tap_target "BodybuildingStarClickEventer" })
