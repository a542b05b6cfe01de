return require("GameMain.Sports.Skate.gates").empty()
