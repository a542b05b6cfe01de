return require("GameMain.Sports.Arrow.lanes").empty()
