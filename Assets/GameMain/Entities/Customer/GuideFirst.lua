-- The tutorial's customer: the backpack is easy to follow.
return require "Kit.venue.customer"("WhiteMan", 2)
