return require("GameMain.Sports.Swimming.sport"):empty_lot()
