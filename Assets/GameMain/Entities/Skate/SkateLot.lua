return require("GameMain.Sports.Skate.sport"):empty_lot()
