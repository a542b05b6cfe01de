return require("GameMain.Sports.Football.stages")[3]()
