return require "Kit.sport_upgrade" { logic = "MultiSportUpgradeForm", pause = true }
