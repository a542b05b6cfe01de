return require("GameMain.Sports.Golf.sport"):empty_lot()
