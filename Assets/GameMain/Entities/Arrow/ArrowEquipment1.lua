return require("GameMain.Sports.Arrow.lanes").straw()
