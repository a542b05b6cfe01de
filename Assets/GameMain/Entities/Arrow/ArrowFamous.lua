return require("GameMain.Sports.Arrow.archers").famous()
