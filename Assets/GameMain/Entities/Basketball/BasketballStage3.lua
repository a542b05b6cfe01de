return require("GameMain.Sports.Basketball.stages")[3]()
