local visitors = require "Kit.visitors"

return visitors.entity(require "Kit.visitors.investor", { components = { "Investor" },
  visitors.tap_target("InvestorClickEventer", "click"),
  visitors.spotlight "shinningEffect",
  visitors.bubble { name = "clickEffect", height = 4.1, icon = "💰" },
})
