return require "Kit.venue.customer"("BlackWoman", 2)
