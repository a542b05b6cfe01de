return require("GameMain.Sports.Arrow.archers").customer()
