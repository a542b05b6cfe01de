return require("GameMain.Sports.Tennis.sport"):empty_lot()
