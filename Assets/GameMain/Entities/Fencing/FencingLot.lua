return require("GameMain.Sports.Fencing.sport"):empty_lot()
