return require "Kit.venue.customer"("WhiteWoman", 2)
