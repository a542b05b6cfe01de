return require("GameMain.Sports.Skate.gates").wooden()
