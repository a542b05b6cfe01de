return require("GameMain.Sports.Skate.gates").lit()
