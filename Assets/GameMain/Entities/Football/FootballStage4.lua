return require("GameMain.Sports.Football.stages")[4]()
