return require("GameMain.Sports.Arrow.lanes").tournament()
