return require("GameMain.Sports.Football.stages")[2]()
