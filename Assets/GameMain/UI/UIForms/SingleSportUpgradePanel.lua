return require "Kit.sport_upgrade" { logic = "SingleSportUpgradeForm" }
