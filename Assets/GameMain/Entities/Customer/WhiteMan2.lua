return require "Kit.venue.customer"("WhiteMan", 2)
