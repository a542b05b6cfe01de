return require "Kit.venue.customer"("BlackMan", 1)
