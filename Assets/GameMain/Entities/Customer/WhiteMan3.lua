return require "Kit.venue.customer"("WhiteMan", 3)
